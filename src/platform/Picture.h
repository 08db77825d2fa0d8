#pragma once
#include <functional>
#include <memory>
#include <string>

// A picture the game can show: its resource name (the file name without folder and extension) and
// size in pixels. The pixels live in the backend (a texture); in the windowless mode there are none.
class Picture {
public:
    Picture(std::string name, int width, int height, void* texture, std::function<void(void*)> release);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void* Texture() const { return texture_; }

private:
    std::string name_;
    int width_;
    int height_;
    void* texture_;
    std::function<void(void*)> release_;
};

using PictureRef = std::shared_ptr<Picture>;
