#pragma once

#include "frontend/render/SdlPtr.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace frontend {

// The textures of the content's sprites, by asset key (the PNG's path under the content folder
// without its extension), decoded and uploaded once when the cache is made, so no frame reads a
// file. A key that is not a PNG (a ".sprite" size document, a sprite made by code) has none and
// is drawn as a flat panel. The panel is a white rounded rectangle drawn sliced and tinted. Each
// sprite also has a greyscale twin (its pixels' luminance), for the greyscale material.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Every PNG under contentRoot; one that does not decode is logged and skipped.
    TextureCache(SDL_Renderer* renderer, const std::filesystem::path& contentRoot);

    // Null texture when the key has no PNG.
    Entry Find(const std::string& key, bool grayscale = false) const;
    const Entry& Panel() const { return panel_; }
    // The panel's unstretched corner, in its own pixels.
    static constexpr int kPanelRadius = 24;
    int Count() const { return static_cast<int>(textures_.size()); }

private:
    struct Owned {
        SdlPtr<SDL_Texture> texture;
        Entry entry;
    };

    std::unordered_map<std::string, Owned> textures_;
    std::unordered_map<std::string, Owned> grayscale_;
    SdlPtr<SDL_Texture> panelTexture_;
    Entry panel_;
};

} // namespace frontend
