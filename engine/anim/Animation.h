#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Describe.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

// How a state goes on past its clip's end. Default takes the Animation's own wrapMode (Once when
// that is Default too); Once stops and rewinds; Loop and PingPong keep playing; ClampForever keeps
// playing at the end.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
BOOST_DESCRIBE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

enum class PlayMode { StopSameLayer, StopAll };

// A named clip: its length and wrap mode. Clips hold no curves: states keep only time and state,
// for code and timelines to follow.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length, wrapMode))

// The playback of one clip on an Animation. `time` keeps growing past the end while a looping
// state plays (normalized time over 1).
class AnimationState {
public:
    std::string name;
    float length = 1.0f;
    float time = 0.0f;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    // Playing.
    bool enabled = false;
    float weight = 0.0f;

    float NormalizedTime() const { return length > 0.0f ? time / length : 0.0f; }

private:
    friend class Animation;
    float fadeTarget_ = 0.0f;
    // Weight change per second while fading; 0 when not fading.
    float fadeRate_ = 0.0f;
};

// Named animation states, one per clip, advanced on scaled time in the component's Update.
// Play(name) plays one at full weight and stops the others; CrossFade fades it in over
// fadeLength while the others fade out and stop.
class Animation : public Component {
public:
    // The state of that clip name, or null.
    AnimationState* GetState(std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& States();

    // The default clip (`clip`); false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // False when there is no such clip. An already playing state goes on from its time.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Stops and rewinds every state, or that one.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Adds a clip (replacing one of the same name) and its state.
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& Clips() const { return clips; }

    std::string clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

protected:
    void Awake() override;
    void Update() override;

private:
    void EnsureStates();
    void StopState(AnimationState& state);
    WrapMode EffectiveWrap(const AnimationState& state) const;

    std::vector<AnimationClip> clips;
    std::vector<std::unique_ptr<AnimationState>> states_;
    bool statesBuilt_ = false;

    BOOST_DESCRIBE_CLASS(Animation, (Component), (clip, playAutomatically, wrapMode), (), (clips))
};

} // namespace engine::anim
