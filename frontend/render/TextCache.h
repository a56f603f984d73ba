#pragma once

#include "engine/text/TextAnchor.h"
#include "frontend/render/SdlPtr.h"

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace frontend {

// Texts rasterised through SDL_ttf, once per string, pixel size, wrap width and alignment: a text
// that stays the same is drawn from its texture every frame, one that changes is rasterised
// again. Textures not drawn for a while are freed. The font file is read when the cache is made;
// sizes open from the bytes in memory, so no frame reads a file.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A font that cannot be read leaves every text undrawn (logged once).
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile);

    // White text (tinted when drawn), wrapped at wrapWidth pixels (0: no wrapping), lines aligned
    // by the anchor's column. Null texture for an empty text.
    Entry Get(const std::string& text, int pixelSize, int wrapWidth, engine::TextAnchor alignment);
    // Frees what was not drawn in the last kKeepFrames frames.
    void EndFrame();
    // Texts rasterised so far (tests and the benchmark read it).
    long long Rasterised() const { return rasterised_; }

    static constexpr int kKeepFrames = 120;

private:
    struct Owned {
        SdlPtr<SDL_Texture> texture;
        Entry entry;
        long long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::vector<unsigned char> fontBytes_;
    std::map<int, SdlPtr<TTF_Font>> fonts_;
    std::unordered_map<std::string, Owned> texts_;
    long long frame_ = 0;
    long long rasterised_ = 0;
};

} // namespace frontend
