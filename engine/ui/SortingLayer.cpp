/*
 * Keeps one shared list of layer names in which a name's index is its draw order. The first query
 * reads the project's resource, unless SetLayers has already stored a list. Both routes pass
 * through WithDefault, so the lookups can count on "Default" being there.
 */
#include "engine/ui/SortingLayer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace engine::ui {

namespace {

constexpr std::string_view kResource = "ProjectSettings/SortingLayers";

// An empty optional means "not read yet"; a stored list holds at least "Default".
std::optional<std::vector<std::string>>& Current() {
    static std::optional<std::vector<std::string>> layers;
    return layers;
}

std::vector<std::string> WithDefault(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), SortingLayer::kDefault) == names.end()) {
        names.insert(names.begin(), std::string(SortingLayer::kDefault));
    }
    return names;
}

// A malformed list is the project's mistake: logged, and only "Default" exists.
std::vector<std::string> ReadProjectLayers() {
    std::vector<std::string> names;
    try {
        // No text means no names and no log entry, which leaves just "Default".
        if (const auto text = Resources::LoadText(kResource)) {
            const auto json = json::Parse(*text);
            if (!json.is_array()) throw FormatException("expected an array of layer names");
            for (const auto& name : json.get_array()) {
                if (!name.is_string()) throw FormatException("a layer name is not a text");
                names.emplace_back(name.get_string());
            }
        }
    } catch (const std::exception& e) {
        Log::Error(std::string(kResource) + ": " + e.what());
        // Drops the names read before the bad element, so a half-read list never sets the order.
        names.clear();
    }
    return WithDefault(std::move(names));
}

} // namespace

// The reference is to the shared list itself, so do not hold it across SetLayers or Reset.
const std::vector<std::string>& SortingLayer::Layers() {
    auto& layers = Current();
    if (!layers) layers = ReadProjectLayers();
    return *layers;
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

int SortingLayer::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    // With {"Back", "Default", "Front"} an unknown name gives 1, the place of "Default".
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), kDefault);
    return static_cast<int>(found - layers.begin());
}

void SortingLayer::SetLayers(std::vector<std::string> names) { Current() = WithDefault(std::move(names)); }

void SortingLayer::Reset() { Current().reset(); }

} // namespace engine::ui
