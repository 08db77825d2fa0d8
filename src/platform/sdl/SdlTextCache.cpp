#include "platform/sdl/SdlTextCache.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
constexpr const char* REGULAR_FONT = "Fonts/DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "Fonts/DejaVuSans-Bold.ttf";
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextCache::~SdlTextCache() {
    for (Entry& entry : recent_) SDL_DestroyTexture(entry.line.texture);
    CloseFonts();
}

std::string SdlTextCache::KeyOf(const std::string& utf8, int pixelSize, bool bold) {
    return std::to_string(pixelSize) + (bold ? 'b' : 'r') + utf8;
}

const SdlTextCache::Line* SdlTextCache::Find(const std::string& utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return nullptr;
    std::string key = KeyOf(utf8, pixelSize, bold);
    if (auto found = index_.find(key); found != index_.end()) {
        recent_.splice(recent_.begin(), recent_, found->second);
        return &found->second->line;
    }
    Line line;
    if (!Rasterise(utf8, pixelSize, bold, line)) return nullptr;
    if (recent_.size() >= MAX_LINES) {
        SDL_DestroyTexture(recent_.back().line.texture);
        index_.erase(recent_.back().key);
        recent_.pop_back();
    }
    recent_.push_front({key, line});
    index_.emplace(std::move(key), recent_.begin());
    return &recent_.front().line;
}

SDL_Point SdlTextCache::Measure(const std::string& utf8, int pixelSize, bool bold) {
    if (auto found = index_.find(KeyOf(utf8, pixelSize, bold)); found != index_.end()) {
        return {found->second->line.width, found->second->line.height};
    }
    TTF_Font* font = Font(pixelSize, bold);
    SDL_Point size{0, 0};
    if (font && TTF_SizeUTF8(font, utf8.c_str(), &size.x, &size.y) != 0) size = {0, 0};
    return size;
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    const auto id = std::make_pair(pixelSize, bold);
    if (auto found = fonts_.find(id); found != fonts_.end()) return found->second;
    if (fonts_.size() >= MAX_FONTS) CloseFonts();
    const std::string path = Resources::PathOf(bold ? BOLD_FONT : REGULAR_FONT);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !reportedMissingFont_[bold]) {
        reportedMissingFont_[bold] = true;
        Log::Error("Texts in this face stay blank: cannot open the font " + path + " (" + TTF_GetError() + ")");
    }
    fonts_.emplace(id, font);
    return font;
}

bool SdlTextCache::Rasterise(const std::string& utf8, int pixelSize, bool bold, Line& line) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return false;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return false;
    line = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!line.texture) {
        Log::Error(std::string("A text could not be made into a texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    // Lines are drawn pixel for pixel at the output's density, where nearest sampling is the crisp one.
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeNearest);
    return true;
}

void SdlTextCache::CloseFonts() {
    for (auto& [id, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}
