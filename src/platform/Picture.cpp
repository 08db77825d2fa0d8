#include "platform/Picture.h"

Picture::Picture(std::string name, int width, int height, void* texture, std::function<void(void*)> release)
    : name_(std::move(name)), width_(width), height_(height), texture_(texture), release_(std::move(release)) {}

Picture::~Picture() {
    if (texture_ != nullptr && release_) release_(texture_);
}
