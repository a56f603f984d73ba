#pragma once

#include "engine/anim/ClipAsset.h"
#include "engine/anim/TrackAsset.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/FieldContext.h"
#include "engine/types/TypeRegistry.h"

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine::anim {

// The type-registry attribute that makes a track class a family timeline documents can name
// ("type": "<short name>"): how its clips' "data" becomes their clip asset.
struct TrackFamilyAttribute {
    static constexpr bool Inherited = false;
    // data is null when the clip has none. Failures are FormatExceptions starting with the path.
    std::function<std::shared_ptr<ClipAsset>(const boost::json::value* data, content::IFieldReadContext& context,
                                             const std::string& path)>
        readClip;
};

// Registers a track family: `Track` derives from TrackAsset; `Clip` is its clip asset, whose
// described fields (or, for a TemplateClipAsset, those of its template behaviour) a clip's "data"
// sets by name, as component fields are set in documents. Clip = void: clips carry no asset.
template <class Track, class Clip = void>
TypeBuilder<Track> RegisterTrack(ModuleBuilder module, std::string name, std::string fullName) {
    static_assert(std::is_base_of_v<TrackAsset, Track>, "RegisterTrack<Track>: Track must derive from TrackAsset");
    auto type = module.Class<Track>(std::move(name), std::move(fullName));
    if constexpr (!std::is_same_v<Track, TrackAsset>) type.template Base<TrackAsset>();
    type.Factory();
    TrackFamilyAttribute family;
    if constexpr (!std::is_void_v<Clip>) {
        static_assert(std::is_base_of_v<ClipAsset, Clip>, "RegisterTrack<Track, Clip>: Clip must derive from ClipAsset");
        family.readClip = [](const boost::json::value* data, content::IFieldReadContext& context, const std::string& path) {
            auto clip = std::make_shared<Clip>();
            if (data != nullptr) {
                if constexpr (requires { clip->templateBehaviour; }) {
                    content::codec::Read(*data, clip->templateBehaviour, context, path);
                } else {
                    content::codec::Read(*data, *clip, context, path);
                }
            }
            return std::shared_ptr<ClipAsset>(std::move(clip));
        };
    }
    type.Attribute(std::move(family));
    return type;
}

template <class Track, class Clip = void>
TypeBuilder<Track> RegisterTrack(ModuleBuilder module, const TypeNames& names) {
    return RegisterTrack<Track, Clip>(module, names.name, names.fullName);
}

} // namespace engine::anim
