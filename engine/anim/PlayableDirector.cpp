/*
 * Drives a timeline through a graph built on demand from the asset and its bindings. Every
 * evaluation goes through Step, which settles the time, tells clips when they start or stop being
 * covered, processes clips and mixers track by track, and then calls the markers passed. Callbacks
 * may stop the director or replace its graph at nearly any point, so the code holds the graph by a
 * local shared pointer and compares it with graph_ before going on. The state, time_ and
 * lastEvaluated_ live outside the graph and survive a rebuild.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/OperationArgument.h"
#include "engine/assets/AssetStore.h"
#include "engine/content/ComponentType.h"
#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

// Clip and mixer callbacks are the families' code: one that throws is logged and the others run.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// The range is half open, so of two clips at 0 to 2 and 2 to 4 only the second covers time 2. If
// the timeline ends at 4, the second also covers 4 itself.
bool Covers(const TimelineClip& clip, double time, double timelineEnd) {
    if (time < clip.start) return false;
    // A clip that reaches the timeline's end still covers the end, where Hold keeps the playhead.
    return time < clip.End() || (clip.End() >= timelineEnd && time <= clip.End());
}

// Offers the marker to the bound component alone or, for a bound scene object, to its components
// in order. The first one that has the operation takes it, and an argument that does not read ends
// the search rather than trying the next component.
void CallMarker(const TrackAsset& track, const TimelineMarker& marker, Object* binding) {
    if (binding == nullptr) {
        Log::Warning("Timeline marker '" + marker.name + "': track '" + track.name + "' is not bound.");
        return;
    }
    std::vector<Component*> candidates;
    if (auto* component = dynamic_cast<Component*>(binding)) {
        candidates.push_back(component);
    } else if (auto* object = dynamic_cast<SceneObject*>(binding)) {
        candidates = object->GetComponents<Component>();
    }
    const auto& registry = TypeRegistry::Global();
    for (Component* component : candidates) {
        const content::Operation* operation =
            content::ComponentTypes::FindOperation(registry, TypeKey::OfInstance(*component), marker.operation);
        if (operation == nullptr) continue;
        content::Argument argument;
        if (!TryReadArgument(operation->argument, marker.argument, argument)) {
            Log::Warning("Timeline marker '" + marker.name + "': '" + marker.argument + "' is not an argument for '" +
                         marker.operation + "'.");
            return;
        }
        Guarded([&] { operation->invoke(*component, argument); });
        return;
    }
    Log::Warning("Timeline marker '" + marker.name + "': '" + binding->Name() + "' has no operation '" +
                 marker.operation + "'.");
}

} // namespace

// The state of one build. In each track, behaviours, inputs and playing are parallel to the
// asset's clips, so one index serves all of them. The graph shares ownership of the asset because
// tracks and inputs point into it.
struct PlayableDirector::Graph {
    struct Track {
        TrackAsset* asset = nullptr;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<std::shared_ptr<ClipBehaviour>> behaviours;
        std::vector<ClipInput> inputs;
        // Whether the clip was last told to play; Step compares this with the current coverage to
        // find starts and stops.
        std::vector<bool> playing;
    };
    std::shared_ptr<TimelineAsset> asset;
    std::vector<Track> tracks;
    std::int64_t frames = 0;
};

const std::shared_ptr<TimelineAsset>& PlayableDirector::PlayableAsset() {
    // A failed load is remembered, so the store is not asked and the error not logged again on
    // each call, until a different asset is set.
    if (asset_ == nullptr && !playableAsset.IsEmpty() && !loadFailed_) {
        auto& store = *AssetStore::Default();
        auto handle = store.LoadAssetAsync<TimelineAsset>(playableAsset.key);
        asset_ = handle.WaitForCompletion();
        if (asset_ == nullptr) {
            loadFailed_ = true;
            Log::Error("PlayableDirector '" + Name() + "': cannot load timeline '" + playableAsset.key +
                       "': " + handle.ErrorMessage());
        }
        // Released only after the error message has been read from it; asset_ holds its own share
        // of the timeline.
        store.Release(handle);
    }
    return asset_;
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Paused counts too: a director that was not stopped gets its new graph at once and keeps its
    // state and time.
    const bool wasPlaying = state_ != PlayState::Stopped;
    ReleaseGraph();
    asset_ = std::move(asset);
    loadFailed_ = false;
    if (wasPlaying) EnsureGraph();
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    if (state_ == PlayState::Paused) {
        Resume();
        return;
    }
    EnsureGraph();
    if (graph_ == nullptr) {
        Log::Warning("PlayableDirector '" + Name() + "' has no timeline to play.");
        return;
    }
    // Set before the event so that handlers see a playing director. A handler may pause or stop
    // it, hence the second check before the first evaluation.
    state_ = PlayState::Playing;
    played.Invoke(*this);
    if (state_ == PlayState::Playing) Step(time_);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    if (auto graph = graph_) PausePlayingClips(*graph);
    paused.Invoke(*this);
}

// Does not evaluate. Pause cleared the clips' playing flags, so the next Step sends
// OnBehaviourPlay to those it finds covered.
void PlayableDirector::Resume() {
    if (state_ != PlayState::Paused) return;
    state_ = PlayState::Playing;
    played.Invoke(*this);
}

void PlayableDirector::Stop() {
    const bool wasRunning = state_ != PlayState::Stopped;
    // Clips get their pause call while the state and time are still those of the run; both are
    // reset afterwards.
    ReleaseGraph();
    state_ = PlayState::Stopped;
    time_ = initialTime;
    lastEvaluated_ = initialTime;
    if (wasRunning) stopped.Invoke(*this);
}

void PlayableDirector::Evaluate() { Step(time_); }

// The new graph counts its evaluations from 0, so the next one has a delta of 0 and fires only
// markers exactly at its time, unless it wraps.
void PlayableDirector::RebuildGraph() {
    ReleaseGraph();
    EnsureGraph();
}

// Negative, infinite and NaN times become 0. Nothing is evaluated here: after a jump forward the
// next evaluation of the same graph covers the whole gap, in its delta and in its markers.
void PlayableDirector::SetTime(double seconds) { time_ = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

double PlayableDirector::Duration() {
    const auto& asset = PlayableAsset();
    return asset != nullptr ? asset->duration : 0.0;
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (track == nullptr) return nullptr;
    for (const auto& [bound, target] : codeBindings_) {
        // A code binding ends the search whatever its target gives, so it hides the document's
        // binding even when it yields null.
        if (bound == track) return target.TryGet();
    }
    for (const auto& binding : bindings) {
        if (binding.track == track->name) return binding.target.TryGet();
    }
    return nullptr;
}

// Replaces the track's entry if it has one, so a track never has two. Step looks bindings up again
// on each evaluation, but a mixer already created was given the old one.
void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* object) {
    if (track == nullptr) return;
    for (auto& [bound, target] : codeBindings_) {
        if (bound == track) {
            target = Ref<Object>(object);
            return;
        }
    }
    codeBindings_.emplace_back(track, Ref<Object>(object));
}

ClipBehaviour* PlayableDirector::GetBehaviour(const TrackAsset* track, std::size_t clipIndex) const {
    if (graph_ == nullptr) return nullptr;
    for (const auto& entry : graph_->tracks) {
        if (entry.asset == track) return clipIndex < entry.behaviours.size() ? entry.behaviours[clipIndex].get() : nullptr;
    }
    return nullptr;
}

void PlayableDirector::Awake() {
    time_ = initialTime;
    lastEvaluated_ = initialTime;
    if (playOnAwake) Play();
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime:
        Step(time_ + engine::Time::DeltaTime());
        break;
    case DirectorUpdateMode::UnscaledGameTime:
        Step(time_ + engine::Time::UnscaledDeltaTime());
        break;
    case DirectorUpdateMode::Manual:
        break;
    }
}

// Unlike Stop, this raises no event and leaves the time alone.
void PlayableDirector::OnDestroy() {
    ReleaseGraph();
    state_ = PlayState::Stopped;
}

void PlayableDirector::EnsureGraph() {
    if (graph_ != nullptr) return;
    const auto& asset = PlayableAsset();
    if (asset == nullptr) return;
    auto graph = std::make_shared<Graph>();
    graph->asset = asset;
    // Published before the tracks are filled, so a mixer or clip that calls back into the director
    // while being made meets this graph instead of starting a second build.
    graph_ = graph;
    for (const auto& track : asset->tracks) {
        Graph::Track entry;
        entry.asset = track.get();
        Object* binding = GetGenericBinding(track.get());
        // The mixer first: a family may hand its clips what they need before they are made.
        Guarded([&] { entry.mixer = track->CreateTrackMixer(*this, binding); });
        // Covers both a family that returns null and one that throws, so Step can call the mixer
        // without a check.
        if (entry.mixer == nullptr) entry.mixer = std::make_unique<TrackMixer>();
        for (const auto& clip : track->clips) {
            // Stays null when the clip has no asset or creation throws. The entry is added all the
            // same, to keep the indexes in line with the clips.
            std::shared_ptr<ClipBehaviour> behaviour;
            if (clip.asset != nullptr) Guarded([&] { behaviour = clip.asset->CreateBehaviour(*this); });
            ClipInput input;
            input.duration = clip.duration;
            input.behaviour = behaviour.get();
            input.clip = &clip;
            entry.behaviours.push_back(std::move(behaviour));
            entry.inputs.push_back(input);
            entry.playing.push_back(false);
        }
        graph->tracks.push_back(std::move(entry));
    }
}

void PlayableDirector::ReleaseGraph() {
    // Taken out of the member first, so pause callbacks find no current graph and a nested release
    // has nothing to do.
    auto graph = std::move(graph_);
    graph_.reset();
    if (graph != nullptr) PausePlayingClips(*graph);
}

void PlayableDirector::PausePlayingClips(Graph& graph) {
    const FrameData frame{graph.frames, 0.0};
    for (auto& track : graph.tracks) {
        for (std::size_t i = 0; i < track.inputs.size(); ++i) {
            if (!track.playing[i]) continue;
            // Cleared before the callback, so a nested call cannot pause the clip twice. The input
            // passed is still the one from the last evaluation.
            track.playing[i] = false;
            if (auto* behaviour = track.inputs[i].behaviour) Guarded([&] { behaviour->OnBehaviourPause(track.inputs[i], frame); });
        }
    }
}

void PlayableDirector::Step(double target) {
    EnsureGraph();
    auto graph = graph_;
    if (graph == nullptr) return;
    const double end = graph->asset->duration;
    const double previous = lastEvaluated_;
    bool wrapped = false;
    bool ended = false;
    // Wrapping applies only while playing; Evaluate on a stopped or paused director may go past
    // the end.
    if (state_ == PlayState::Playing && target >= end) {
        switch (extrapolationMode) {
        case DirectorWrapMode::None:
            // The end is still evaluated in full; the stop follows at the bottom, after the
            // markers.
            target = end;
            ended = true;
            break;
        case DirectorWrapMode::Hold:
            target = end;
            break;
        case DirectorWrapMode::Loop:
            if (end > 0.0) {
                // Several passes in one step fold into one: with an end of 10, a target of 23
                // becomes 3.
                target = std::fmod(target, end);
                wrapped = true;
            } else {
                target = 0.0;
            }
            break;
        }
    }
    // Stored before any callback, so callbacks read the new time and a SetTime made by one is not
    // overwritten by the rest of this step.
    time_ = target;
    lastEvaluated_ = target;
    const bool first = graph->frames == 0;
    // After a wrap the delta joins both parts: with an end of 10, going from 9.5 to 10.5 gives a
    // target of 0.5 and a delta of 0.5 + 0.5 = 1.
    const FrameData frame{graph->frames++,
                          first ? 0.0 : wrapped ? (end - previous) + target : std::max(0.0, target - previous)};

    for (auto& track : graph->tracks) {
        if (graph_ != graph) return;
        Object* binding = GetGenericBinding(track.asset);
        for (std::size_t i = 0; i < track.inputs.size(); ++i) {
            const TimelineClip& clip = track.asset->clips[i];
            ClipInput& input = track.inputs[i];
            const bool covers = Covers(clip, target, end);
            input.weight = covers ? 1.0f : 0.0f;
            // For a clip at 2 lasting 3, time 6 gives 3 and time 1 gives 0.
            input.localTime = std::clamp(target - clip.start, 0.0, clip.duration);
            if (covers != track.playing[i]) {
                // Set before the callback: if that callback stops the director, the release sees
                // this clip as playing and sends its pause.
                track.playing[i] = covers;
                if (input.behaviour != nullptr) {
                    if (covers) {
                        Guarded([&] { input.behaviour->OnBehaviourPlay(input, frame); });
                    } else {
                        Guarded([&] { input.behaviour->OnBehaviourPause(input, frame); });
                    }
                }
            }
        }
        // A second pass, so that every input of the track is up to date before its first clip is
        // processed. The mixer comes after them all.
        for (std::size_t i = 0; i < track.inputs.size(); ++i) {
            if (graph_ != graph) return;
            if (track.playing[i] && track.inputs[i].behaviour != nullptr) {
                Guarded([&] { track.inputs[i].behaviour->ProcessFrame(track.inputs[i], frame, binding); });
            }
        }
        if (graph_ != graph) return;
        Guarded([&] { track.mixer->ProcessFrame(track.inputs, frame, binding); });
    }

    // Markers the playhead passed since the last evaluation (going back passes none).
    for (auto& track : graph->tracks) {
        for (const auto& marker : track.asset->markers) {
            if (graph_ != graph) return;
            const double at = marker.time;
            // After a wrap from 9.5 to 0.5 with an end of 10, markers at 9.8 and 0.2 fire and one
            // at 5 does not. Otherwise the last evaluated time is excluded, so a marker exactly
            // there does not fire twice.
            const bool passed = wrapped ? (at > previous || at <= target)
                                        : first ? at == target
                                                : (at > previous && at <= target);
            if (passed && !marker.operation.empty()) CallMarker(*track.asset, marker, GetGenericBinding(track.asset));
        }
    }

    // Skipped if a callback has already replaced the graph, paused or stopped, so the end does not
    // override that choice.
    if (ended && graph_ == graph && state_ == PlayState::Playing) Stop();
}

// Operations registered here can be called by name, as markers do; the cast picks the Play
// overload without parameters.
ENGINE_REGISTER_TYPE(PlayableDirector, "Engine.Playables.") {
    content::RegisterComponent<PlayableDirector>(module, names)
        .Base<Component>()
        .Operation("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
        .Operation("Pause", &PlayableDirector::Pause)
        .Operation("Resume", &PlayableDirector::Resume)
        .Operation("Stop", &PlayableDirector::Stop);
}

} // namespace engine::anim
