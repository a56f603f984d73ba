#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AssetStore;
}

namespace engine::ui {

// A material as the UI sees it: the name of the front-end's shader that draws a graphic with it.
// Loaded from a ".mat" JSON document {"shader": "UI/Grayscale"}; a graphic without one draws
// with the default shader (its pixels as they are, tinted by its colour).
struct Material {
    // Draws the tinted pixels in their luminance.
    static constexpr const char* GrayscaleShader = "UI/Grayscale";

    std::string name;
    // The asset key it was loaded from.
    std::string key;
    std::string shader;

    // A file that is not such a document: FormatException.
    static Material Load(const std::string& name, const std::filesystem::path& file);
    // Registers the loader for Material with the store (extension ".mat").
    static void Install(AssetStore& store);
};

} // namespace engine::ui
