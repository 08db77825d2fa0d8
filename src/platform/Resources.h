#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/Picture.h"

// Pixels in RGBA order, 4 bytes each, rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool Valid() const { return width > 0 && height > 0 && rgba.size() == size_t(width) * height * 4; }
};

// Pictures from the asset folder, by path without extension ("Sprites/Cards/14_4") or by folder.
// Loaded pictures are cached by path; a missing picture is none (nullptr), never an error for the player.
class Resources {
public:
    // Decodes a PNG file into a picture; set by the backend. Without one (windowless mode) pictures
    // carry their name and size but no pixels.
    using Loader = std::function<PictureRef(const std::string& file, const std::string& name)>;
    // Turns encoded image data (PNG, JPEG) into pixels; safe to call on a worker thread. Set by the backend.
    using PixelDecoder = std::function<DecodedImage(const std::vector<uint8_t>& bytes)>;
    // Makes a picture from decoded pixels; game thread only (it may create a texture). Set by the backend.
    using PictureMaker = std::function<PictureRef(const DecodedImage& image, const std::string& name)>;

    static void SetRoot(const std::string& assetFolder);
    static const std::string& Root();
    static void SetLoader(Loader loader);
    static void SetPixelDecoder(PixelDecoder decoder);
    static void SetPictureMaker(PictureMaker maker);

    static PictureRef Load(const std::string& path);
    // Every picture directly in the folder, sorted by name, each with its resource name.
    static std::vector<PictureRef> LoadAll(const std::string& folder);
    // Pixels of encoded image data; an invalid image when the data cannot be decoded. Any thread.
    static DecodedImage Decode(const std::vector<uint8_t>& bytes);
    // A picture from decoded pixels; none for an invalid image. Game thread.
    static PictureRef FromPixels(const DecodedImage& image, const std::string& name);
    // The absolute path of an asset file (fonts, sounds).
    static std::string PathOf(const std::string& relativePath);
    static void ClearCache();
};
