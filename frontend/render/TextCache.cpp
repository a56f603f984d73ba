#include "frontend/render/TextCache.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace frontend {

namespace {

int Column(engine::TextAnchor alignment) { return static_cast<int>(alignment) % 3; }

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile) : renderer_(renderer) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::Log::Warning(std::string("frontend: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    std::ifstream in(fontFile, std::ios::binary);
    fontBytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (fontBytes_.empty()) engine::Log::Warning("frontend: no texts are drawn, the font " + fontFile.string() + " cannot be read");
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (fontBytes_.empty()) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it == fonts_.end()) {
        SDL_RWops* bytes = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
        it = fonts_.emplace(pixelSize, SdlPtr<TTF_Font>(TTF_OpenFontRW(bytes, 1, pixelSize))).first;
    }
    return it->second.get();
}

TextCache::Entry TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, engine::TextAnchor alignment) {
    if (text.empty() || pixelSize <= 0) return {};
    const int column = Column(alignment);
    std::string key = text;
    key += '\0';
    key += std::to_string(pixelSize) + "/" + std::to_string(wrapWidth) + "/" + std::to_string(column);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.entry;
    }
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    TTF_SetFontWrappedAlign(font, column == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                  : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                               static_cast<Uint32>(std::max(wrapWidth, 0))));
    ++rasterised_;
    Owned owned;
    if (surface) {
        owned.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (owned.texture) SDL_SetTextureBlendMode(owned.texture.get(), SDL_BLENDMODE_BLEND);
        owned.entry = {owned.texture.get(), surface->w, surface->h};
    }
    owned.lastUsed = frame_;
    const Entry entry = owned.entry;
    texts_.emplace(std::move(key), std::move(owned));
    return entry;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(texts_, [this](const auto& pair) { return frame_ - pair.second.lastUsed > kKeepFrames; });
}

} // namespace frontend
