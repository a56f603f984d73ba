/*
 * Rasterises texts once and keeps their pictures, packed on shared texture pages so that many
 * texts can go out in one draw call. Get looks a text up or renders it and asks Place for room; a
 * text too large for a page gets its own texture. EndFrame advances the frame count that Get
 * stamps on entries, then drops stale texts and emptied pages, so it must run after the frame's
 * drawing.
 */
#include "frontend/render/TextCache.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace frontend {

namespace {

// Columns 0, 1 and 2 are left, centre and right. The anchor's row is left out because it moves the
// finished picture without changing it.
int Column(engine::TextAnchor alignment) { return static_cast<int>(alignment) % 3; }

// Texts on a page keep a pixel apart, so filtering never bleeds a neighbour in.
constexpr int kGap = 1;

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile) : renderer_(renderer) {
    // Returning early leaves the font bytes empty, which makes Font return null and Get return
    // empty entries.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::Log::Warning(std::string("frontend: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    std::ifstream in(fontFile, std::ios::binary);
    // The bytes stay in memory because every opened size reads from them for as long as it is
    // open.
    fontBytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (fontBytes_.empty()) engine::Log::Warning("frontend: no texts are drawn, the font " + fontFile.string() + " cannot be read");
}

// Texts go before the pages they point to, and fonts close while the bytes they read still exist.
TextCache::~TextCache() {
    texts_.clear();
    pages_.clear();
    fonts_.clear();
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (fontBytes_.empty()) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it == fonts_.end()) {
        SDL_RWops* bytes = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
        // The 1 hands the byte stream to SDL_ttf to close. A size that fails to open is stored as
        // null and not tried again.
        it = fonts_.emplace(pixelSize, SdlPtr<TTF_Font>(TTF_OpenFontRW(bytes, 1, pixelSize))).first;
    }
    return it->second.get();
}

// Fills the newest page in shelves, left to right. A 100 by 20 text goes to (0, 0) and a 50 by 30
// one to (101, 0); the shelf is then 31 high, and the next one starts there.
TextCache::Page* TextCache::Place(int w, int h, SDL_Rect& where) {
    if (w + kGap > kPageSize || h + kGap > kPageSize) return nullptr;
    Page* page = pages_.empty() ? nullptr : pages_.back().get();
    if (page != nullptr && page->cursor + w + kGap > kPageSize) {
        // The next shelf.
        page->shelfTop += page->shelfHeight;
        page->shelfHeight = 0;
        page->cursor = 0;
    }
    // Also reached when the shelf just begun is too low on the page. Older pages are not searched
    // for room.
    if (page == nullptr || page->shelfTop + h + kGap > kPageSize) {
        auto fresh = std::make_unique<Page>();
        fresh->texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
        if (!fresh->texture) return nullptr;
        SDL_SetTextureBlendMode(fresh->texture.get(), SDL_BLENDMODE_BLEND);
        // A new static texture has undefined contents; clearing it keeps the gaps between texts
        // transparent.
        const std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0u);
        SDL_UpdateTexture(fresh->texture.get(), nullptr, clear.data(), kPageSize * 4);
        pages_.push_back(std::move(fresh));
        page = pages_.back().get();
    }
    where = {page->cursor, page->shelfTop, w, h};
    page->cursor += w + kGap;
    page->shelfHeight = std::max(page->shelfHeight, h + kGap);
    return page;
}

TextCache::Entry TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, engine::TextAnchor alignment) {
    if (text.empty() || pixelSize <= 0) return {};
    const int column = Column(alignment);
    std::string key = text;
    // The separator keeps text and numbers apart: without it, "A1" at size 20 and "A" at size 120
    // would start the same key.
    key += '\0';
    key += std::to_string(pixelSize) + "/" + std::to_string(wrapWidth) + "/" + std::to_string(column);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.entry;
    }
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    // One font object serves all alignments of its size, so the alignment is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, column == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                  : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT);
    // White lets the vertex colour tint the picture, so one entry serves every colour and the key
    // needs none.
    const SDL_Color white{255, 255, 255, 255};
    SdlPtr<SDL_Surface> rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                static_cast<Uint32>(std::max(wrapWidth, 0))));
    ++rasterised_;
    Owned owned;
    owned.lastUsed = frame_;
    // A failed rendering is still stored, with an empty entry, so it is not repeated each frame
    // while the text stays in use.
    if (rendered) {
        SdlPtr<SDL_Surface> surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_Rect where{};
        if (surface && (owned.page = Place(surface->w, surface->h, where)) != nullptr) {
            SDL_UpdateTexture(owned.page->texture.get(), &where, surface->pixels, surface->pitch);
            ++owned.page->texts;
            owned.entry = {owned.page->texture.get(), where, kPageSize, kPageSize};
        } else if (surface) {
            owned.own.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            if (owned.own) SDL_SetTextureBlendMode(owned.own.get(), SDL_BLENDMODE_BLEND);
            owned.entry = {owned.own.get(), {0, 0, surface->w, surface->h}, surface->w, surface->h};
        }
    }
    // Copied out first, because the move below gives the record to the map.
    const Entry entry = owned.entry;
    texts_.emplace(std::move(key), std::move(owned));
    return entry;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // The count was raised just above, so a text used in the frame now ending has an age of 1,
        // not 0.
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        if (it->second.page != nullptr) --it->second.page->texts;
        it = texts_.erase(it);
    }
    // A full page nothing is drawn from any more; the current one is kept for new texts.
    if (pages_.size() > 1) {
        // Space left by single dropped texts is not reused; a page is freed as a whole once its
        // count reaches 0.
        const Page* current = pages_.back().get();
        std::erase_if(pages_, [current](const std::unique_ptr<Page>& page) { return page->texts == 0 && page.get() != current; });
    }
}

} // namespace frontend
