/*
 * Builds a timeline from JSON text. Parse reads the top level and hands each track to ReadTrack,
 * which finds the track type in the registry, creates it, and lets its family read the clips'
 * data. Small helpers check shapes and carry a path such as $.tracks[0].clips[2] down to the place
 * of an error. Reading is strict: one bad member rejects the whole timeline, and no partial result
 * is returned.
 */
#include "engine/anim/TimelineAsset.h"

#include "engine/anim/AssetFieldContext.h"
#include "engine/anim/TrackFamily.h"
#include "engine/content/FieldCodec.h"
#include "engine/json/JsonRead.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <initializer_list>

namespace engine::anim {

namespace {

using content::codec::Fail;
using content::codec::WrongKind;

// Code after a failed check uses the value at once, so this file relies on WrongKind and Fail not
// returning.
const boost::json::object& RequireObject(const boost::json::value& json, const std::string& path) {
    if (!json.is_object()) WrongKind(path, "an object");
    return json.get_object();
}

// ReadOptional passes over absent members silently, so without this check a misspelt "duraton"
// would just leave the default in place.
void CheckMembers(const boost::json::object& object, std::initializer_list<std::string_view> known,
                  const std::string& path) {
    for (const auto& member : object) {
        if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
            Fail(path + "." + std::string(member.key()), "unknown member '" + std::string(member.key()) + "'");
        }
    }
}

// An absent member leaves the target as it was, so the defaults are those of the structs being
// filled.
template <class T>
void ReadOptional(const boost::json::object& object, std::string_view name, T& target, content::IFieldReadContext& context,
                  const std::string& path) {
    if (const auto* value = object.if_contains(name)) content::codec::Read(*value, target, context, path + "." + std::string(name));
}

// Null means the member is absent. A member written as JSON null is an error, since it is not an
// array.
const boost::json::array* OptionalArray(const boost::json::object& object, std::string_view name, const std::string& path) {
    const auto* value = object.if_contains(name);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) WrongKind(path + "." + std::string(name), "an array");
    return &value->get_array();
}

// Tracks, clips and markers keep the document's order; the director evaluates in that order and
// GetBehaviour takes a clip's index in it.
std::shared_ptr<TrackAsset> ReadTrack(const boost::json::value& json, const TypeRegistry& registry,
                                      content::IFieldReadContext& context, const std::string& path) {
    const auto& object = RequireObject(json, path);
    CheckMembers(object, {"type", "name", "clips", "markers"}, path);
    std::string typeName;
    ReadOptional(object, "type", typeName, context, path);
    if (typeName.empty()) Fail(path, "'type' is missing");
    const TrackFamilyAttribute* family = nullptr;
    const TypeInfo* info = nullptr;
    // A name may match several registered types; the first that carries a track family is taken
    // and the others are passed over.
    for (const TypeInfo* candidate : registry.FindByName(typeName)) {
        family = registry.GetAttribute<TrackFamilyAttribute>(candidate->Key());
        if (family != nullptr) {
            info = candidate;
            break;
        }
    }
    if (family == nullptr) Fail(path + ".type", "unknown track type '" + typeName + "'");
    auto track = registry.Create<TrackAsset>(info->Key());
    ReadOptional(object, "name", track->name, context, path);

    if (const auto* clips = OptionalArray(object, "clips", path)) {
        for (std::size_t i = 0; i < clips->size(); ++i) {
            const std::string at = path + ".clips[" + std::to_string(i) + "]";
            const auto& clipJson = RequireObject((*clips)[i], at);
            CheckMembers(clipJson, {"start", "duration", "displayName", "data"}, at);
            TimelineClip clip;
            ReadOptional(clipJson, "start", clip.start, context, at);
            ReadOptional(clipJson, "duration", clip.duration, context, at);
            ReadOptional(clipJson, "displayName", clip.displayName, context, at);
            // The director clamps a clip's local time to the range from 0 to its duration, which
            // needs a duration that is not below 0.
            if (clip.start < 0 || clip.duration < 0) Fail(at, "a clip's start and duration cannot be negative");
            const auto* data = clipJson.if_contains("data");
            // The reader is called even without a "data" member, with a null pointer, so the
            // family decides what that means. A family without a reader accepts no data and its
            // clips keep no asset.
            if (family->readClip) {
                clip.asset = family->readClip(data, context, at + ".data");
            } else if (data != nullptr) {
                Fail(at + ".data", "clips of '" + typeName + "' carry no data");
            }
            track->clips.push_back(std::move(clip));
        }
    }
    if (const auto* markers = OptionalArray(object, "markers", path)) {
        for (std::size_t i = 0; i < markers->size(); ++i) {
            const std::string at = path + ".markers[" + std::to_string(i) + "]";
            const auto& markerJson = RequireObject((*markers)[i], at);
            CheckMembers(markerJson, {"time", "name", "operation", "argument"}, at);
            TimelineMarker marker;
            ReadOptional(markerJson, "time", marker.time, context, at);
            ReadOptional(markerJson, "name", marker.name, context, at);
            ReadOptional(markerJson, "operation", marker.operation, context, at);
            ReadOptional(markerJson, "argument", marker.argument, context, at);
            if (marker.time < 0) Fail(at + ".time", "a marker's time cannot be negative");
            track->markers.push_back(std::move(marker));
        }
    }
    return track;
}

} // namespace

// Names are not checked for duplicates when reading; the first track with the name wins.
TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& track : tracks) {
        if (track->name == name) return track.get();
    }
    return nullptr;
}

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, const std::string& name) {
    return Parse(text, name, TypeRegistry::Global());
}

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, const std::string& name,
                                                    const TypeRegistry& registry) {
    // Format errors and other standard exceptions both leave as a FormatException starting with
    // the timeline's name, so callers have one type to catch and can tell which document failed.
    try {
        const boost::json::value json = engine::json::Parse(text);
        AssetFieldContext context;
        const auto& object = RequireObject(json, "$");
        CheckMembers(object, {"duration", "tracks"}, "$");
        auto timeline = std::make_shared<TimelineAsset>();
        // Presence is noted apart from the value, because a written duration of 0 must stay 0 and
        // not be worked out from the tracks.
        bool hasDuration = object.contains("duration");
        ReadOptional(object, "duration", timeline->duration, context, "$");
        if (timeline->duration < 0) Fail("$.duration", "the duration cannot be negative");
        if (const auto* tracks = OptionalArray(object, "tracks", "$")) {
            for (std::size_t i = 0; i < tracks->size(); ++i) {
                timeline->tracks.push_back(ReadTrack((*tracks)[i], registry, context, "$.tracks[" + std::to_string(i) + "]"));
            }
        }
        // Without a duration the timeline lasts until its last clip or marker.
        if (!hasDuration) {
            // A clip at 2 lasting 3 and a marker at 6 give a duration of 6; with no clips or
            // markers it keeps its default.
            for (const auto& track : timeline->tracks) {
                for (const auto& clip : track->clips) timeline->duration = std::max(timeline->duration, clip.End());
                for (const auto& marker : track->markers) timeline->duration = std::max(timeline->duration, marker.time);
            }
        }
        return timeline;
    } catch (const FormatException& e) {
        throw FormatException(name + ": " + e.what());
    } catch (const std::exception& e) {
        // Boost.JSON's syntax errors.
        throw FormatException(name + ": " + e.what());
    }
}

} // namespace engine::anim
