#pragma once

#include "engine/anim/FrameData.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/content/AssetKey.h"
#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/types/Describe.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine::anim {

// What advances a playing director's time: the scaled frame time, the unscaled one, or nothing
// (Manual: the time moves only by SetTime, and the graph is evaluated only by Evaluate).
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
BOOST_DESCRIBE_ENUM(DirectorUpdateMode, GameTime, UnscaledGameTime, Manual)

// What a playing director does at the end: None stops (the time goes back to initialTime), Hold
// stays at the end and keeps playing, Loop starts over.
enum class DirectorWrapMode { Hold, Loop, None };
BOOST_DESCRIBE_ENUM(DirectorWrapMode, Hold, Loop, None)

enum class PlayState { Stopped, Playing, Paused };

// A track's binding, set in a document by the track's name.
struct TrackBinding {
    std::string track;
    Ref<Object> target;
};
BOOST_DESCRIBE_STRUCT(TrackBinding, (), (track, target))

// Plays a timeline. While it plays, its graph (one mixer per track, one behaviour per clip) is
// evaluated at the director's time: once at Play, then in every Update of the director in which
// its update mode advances the time (in the Update phase, in component order). Markers fire
// when an evaluation passes them: those after the last evaluated time up to the current one (a
// jump back passes none; the first evaluation fires those exactly at its time).
//
// Events: `played` when it starts or resumes, `paused`, and `stopped` when a playing (or paused)
// director stops, by Stop or at the end in wrap mode None; a Stop while stopped fires nothing.
class PlayableDirector : public Component {
public:
    Action<PlayableDirector&> played;
    Action<PlayableDirector&> paused;
    Action<PlayableDirector&> stopped;

    // The timeline: set by code, or loaded by key (playableAsset) through the default asset store
    // when first needed.
    const std::shared_ptr<TimelineAsset>& PlayableAsset();
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);

    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();
    // Evaluates the graph at the current time now, building it if there is none (the state stays).
    void Evaluate();
    // Drops the graph and builds it again from the asset and bindings (clip instances start anew).
    void RebuildGraph();

    PlayState State() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }
    double Time() const { return time_; }
    void SetTime(double seconds);
    double Duration();

    DirectorUpdateMode TimeUpdateMode() const { return timeUpdateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { timeUpdateMode = mode; }
    DirectorWrapMode ExtrapolationMode() const { return extrapolationMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) { extrapolationMode = mode; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    double InitialTime() const { return initialTime; }
    void SetInitialTime(double seconds) { initialTime = seconds; }

    // What the track is bound to: a code binding, else the document's by track name, else null.
    Object* GetGenericBinding(const TrackAsset* track) const;
    void SetGenericBinding(const TrackAsset* track, Object* object);

    // The behaviour of a clip in the current graph, or null.
    ClipBehaviour* GetBehaviour(const TrackAsset* track, std::size_t clipIndex) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Graph;

    // Moves to `target` (applying the wrap mode while playing) and evaluates there.
    void Step(double target);
    void EnsureGraph();
    // Pauses the playing clips and drops the graph; no event.
    void ReleaseGraph();
    // Tells every playing clip that it stopped playing.
    void PausePlayingClips(Graph& graph);

    content::AssetKey playableAsset;
    bool playOnAwake = true;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    double initialTime = 0.0;
    std::vector<TrackBinding> bindings;

    std::shared_ptr<TimelineAsset> asset_;
    std::vector<std::pair<const TrackAsset*, Ref<Object>>> codeBindings_;
    std::shared_ptr<Graph> graph_;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    double lastEvaluated_ = 0.0;
    bool loadFailed_ = false;

    BOOST_DESCRIBE_CLASS(PlayableDirector, (Component), (), (),
                         (playableAsset, playOnAwake, timeUpdateMode, extrapolationMode, initialTime, bindings))
};

} // namespace engine::anim
