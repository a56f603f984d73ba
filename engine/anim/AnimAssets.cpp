/*
 * Connects the two animation asset formats to the store. Each loader reads the whole file into a
 * string and hands it to the type's Parse together with the asset key, which a controller's parse
 * errors carry in front.
 */
#include "engine/anim/AnimAssets.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/assets/AssetStore.h"

#include <fstream>
#include <sstream>

namespace engine::anim {

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Throws instead of returning empty text, so a file that cannot be opened is reported by its
    // path and not as a parse error.
    if (!in) throw InvalidOperationException("Cannot read '" + file.generic_string() + "'.");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void AnimAssets::Install(const std::shared_ptr<AssetStore>& store) {
    store->RegisterLoader<TimelineAsset>({".timeline"}, [](const std::string& key, const std::filesystem::path& file) {
        return TimelineAsset::Parse(ReadFile(file), key);
    });
    store->RegisterLoader<AnimatorController>({".controller"}, [](const std::string& key, const std::filesystem::path& file) {
        return AnimatorController::Parse(ReadFile(file), key);
    });
}

} // namespace engine::anim
