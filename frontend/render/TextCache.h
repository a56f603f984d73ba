#pragma once

#include "engine/text/TextAnchor.h"
#include "frontend/render/SdlPtr.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace frontend {

// Texts rasterised through SDL_ttf, once per string, pixel size, wrap width and alignment: a text
// that stays the same is drawn from its texture every frame, one that changes is rasterised
// again. Texts share atlas pages (shelves of rows), so a screen's texts draw from one texture and
// batch like images; a text too large for a page gets a texture of its own. Texts not drawn for
// kKeepFrames frames are forgotten, and a full page is left for a new one, freed once no text on
// it is left. The font file is read when the cache is made; sizes open from the bytes in memory,
// so no frame reads a file.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // Where on the texture, in pixels.
        SDL_Rect source{0, 0, 0, 0};
        int textureWidth = 0;
        int textureHeight = 0;
    };

    // A font that cannot be read leaves every text undrawn (logged once).
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // White text (tinted when drawn), wrapped at wrapWidth pixels (0: no wrapping), lines aligned
    // by the anchor's column. Null texture for an empty text.
    Entry Get(const std::string& text, int pixelSize, int wrapWidth, engine::TextAnchor alignment);
    // Forgets what was not drawn in the last kKeepFrames frames.
    void EndFrame();
    // Texts rasterised so far (tests and the benchmark read it).
    long long Rasterised() const { return rasterised_; }
    int Pages() const { return static_cast<int>(pages_.size()); }

    static constexpr int kKeepFrames = 120;
    static constexpr int kPageSize = 2048;

private:
    struct Page {
        SdlPtr<SDL_Texture> texture;
        int shelfTop = 0;
        int shelfHeight = 0;
        int cursor = 0;
        int texts = 0;
    };
    struct Owned {
        Entry entry;
        // Null for a text on a page.
        SdlPtr<SDL_Texture> own;
        Page* page = nullptr;
        long long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);
    // A place for a w x h text on the current page (a new page when it is full); null when the
    // text is larger than a page.
    Page* Place(int w, int h, SDL_Rect& where);

    SDL_Renderer* renderer_;
    std::vector<unsigned char> fontBytes_;
    std::map<int, SdlPtr<TTF_Font>> fonts_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<std::string, Owned> texts_;
    long long frame_ = 0;
    long long rasterised_ = 0;
};

} // namespace frontend
