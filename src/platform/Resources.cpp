#include "platform/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include "platform/Log.h"
#include "platform/PngHeader.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* EXTENSION = ".png";

struct ResourcesState {
    std::string root;
    Resources::Loader loader;
    Resources::PictureMaker maker;
    // Misses are cached too (as none), so a missing picture asked for every frame is looked up once.
    std::map<std::string, PictureRef> cache;
    // The decoder alone is used from the web worker, hence its own lock.
    std::mutex decoderMutex;
    Resources::PixelDecoder decoder;
};

std::string DefaultRoot() {
    const char* fromEnvironment = std::getenv("POCKET_HOLDEM_ASSETS");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
    return POCKET_HOLDEM_DEFAULT_ASSET_DIR;
}

// Never destroyed: textures must not be released after the backend's renderer is gone at exit, and the
// web worker may still decode while the process ends.
ResourcesState& State() {
    static ResourcesState* state = [] {
        auto* fresh = new ResourcesState;
        fresh->root = DefaultRoot();
        return fresh;
    }();
    return *state;
}

// Width and height from the PNG header, so the windowless mode still knows every picture's size without
// decoding it. 0x0 when the file is not a PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    std::array<uint8_t, PngHeader::BYTES> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return {0, 0};
    const PngHeader png = PngHeader::Read(header.data(), header.size());
    if (png.width > INT32_MAX || png.height > INT32_MAX) return {0, 0};
    return {int(png.width), int(png.height)};
}

PictureRef LoadFile(const fs::path& file, const std::string& name) {
    ResourcesState& state = State();
    if (state.loader) return state.loader(file.string(), name);
    const auto [width, height] = PngSize(file);
    return std::make_shared<Picture>(name, width, height, nullptr, nullptr);
}

PictureRef LoadUncached(const std::string& path) {
    const fs::path file = fs::path(State().root) / (path + EXTENSION);
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(file, error)) {
        Log::Info("no picture " + path);
        return nullptr;
    }
    PictureRef picture = LoadFile(file, fs::path(path).filename().string());
    if (!picture) Log::Error("cannot read the picture " + file.string());
    return picture;
}

// The resource names of the pictures directly in a folder, sorted; none when the folder is missing.
std::vector<std::string> PictureNamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->path().extension() == EXTENSION && it->is_regular_file(typeError)) {
            names.push_back(it->path().stem().string());
        }
    }
    if (error) Log::Info("no picture folder " + folder.string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void Resources::SetRoot(const std::string& assetFolder) {
    State().root = assetFolder;
    ClearCache();
}

const std::string& Resources::Root() { return State().root; }

void Resources::SetLoader(Loader loader) {
    State().loader = std::move(loader);
    ClearCache();
}

void Resources::SetPixelDecoder(PixelDecoder decoder) {
    ResourcesState& state = State();
    std::lock_guard lock(state.decoderMutex);
    state.decoder = std::move(decoder);
}

void Resources::SetPictureMaker(PictureMaker maker) { State().maker = std::move(maker); }

PictureRef Resources::Load(const std::string& path) {
    auto& cache = State().cache;
    const auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    PictureRef picture = LoadUncached(path);
    cache.emplace(path, picture);
    return picture;
}

std::vector<PictureRef> Resources::LoadAll(const std::string& folder) {
    std::vector<PictureRef> pictures;
    for (const std::string& name : PictureNamesIn(fs::path(Root()) / folder)) {
        if (PictureRef picture = Load(folder + "/" + name)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

DecodedImage Resources::Decode(const std::vector<uint8_t>& bytes) {
    PixelDecoder decoder;
    {
        ResourcesState& state = State();
        std::lock_guard lock(state.decoderMutex);
        decoder = state.decoder;
    }
    return decoder ? decoder(bytes) : DecodedImage{};
}

PictureRef Resources::FromPixels(const DecodedImage& image, const std::string& name) {
    if (!image.Valid()) return nullptr;
    const auto& maker = State().maker;
    if (maker) return maker(image, name);
    return std::make_shared<Picture>(name, image.width, image.height, nullptr, nullptr);
}

std::string Resources::PathOf(const std::string& relativePath) { return (fs::path(Root()) / relativePath).string(); }

void Resources::ClearCache() { State().cache.clear(); }
