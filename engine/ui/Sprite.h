#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AssetStore;
}

namespace engine::ui {

// An image asset as the UI sees it: its size in pixels and how many pixels make a world unit;
// the pixels themselves are the front-end's business. Border (left, bottom, right, top, pixels)
// is what a sliced image keeps unstretched.
struct Sprite {
    std::string name;
    // The asset key it was loaded from (empty for a sprite made by code): what a front-end finds
    // its pixels by.
    std::string key;
    Vector2 size;
    float pixelsPerUnit = 100.0f;
    Vector4 border;

    // Loads from a ".sprite" JSON document {"width", "height", "pixelsPerUnit"?, "border"?} or a
    // PNG's header. A file that is neither: FormatException.
    static Sprite Load(const std::string& name, const std::filesystem::path& file);
    // Registers the loader for Sprite with the store (extensions ".sprite", ".png").
    static void Install(AssetStore& store);
    // The sprite at `key` from AssetStore::Default(), waited for; null, with a warning that starts
    // with `owner` ("Image 'Coin'"), when it does not load.
    static std::shared_ptr<const Sprite> LoadDefault(const std::string& key, const std::string& owner);
};

} // namespace engine::ui
