#pragma once

#include "engine/anim/TrackAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetStore;
class TypeRegistry;
} // namespace engine

namespace engine::anim {

// A timeline: tracks of clips and markers over `duration` seconds. Written as a JSON asset
// ("<key>.timeline", see docs/CONTENT.md) and loaded by key through the asset store.
class TimelineAsset {
public:
    double duration = 0.0;
    std::vector<std::shared_ptr<TrackAsset>> tracks;

    // The first track of that name, or null.
    TrackAsset* FindTrack(std::string_view name) const;

    // Reads a timeline's text; track types are looked up by short name in the registry. Every
    // problem is a FormatException "<name>: <JSON path>: <what is wrong>".
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, const std::string& name,
                                                const TypeRegistry& registry);
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, const std::string& name);
};

} // namespace engine::anim
