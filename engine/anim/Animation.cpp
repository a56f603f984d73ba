/*
 * Keeps one playback state per clip and moves its time and weight forward in Update. The states
 * are built from the clip list on first use. Play and CrossFade only set weights, fade targets and
 * rates; Update then carries out the fades, advances the time and stops states that have faded out
 * or run to their end.
 */
#include "engine/anim/Animation.h"

#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace engine::anim {

// Runs once, so later changes to the clip list reach the states only through AddClip. Each state
// is allocated on its own, which keeps pointers from GetState valid when states_ grows.
void Animation::EnsureStates() {
    if (statesBuilt_) return;
    statesBuilt_ = true;
    for (const auto& entry : clips) {
        auto state = std::make_unique<AnimationState>();
        state->name = entry.name;
        state->length = entry.length;
        state->wrapMode = entry.wrapMode;
        states_.push_back(std::move(state));
    }
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    for (auto& state : states_) {
        if (state->name == name) return state.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::States() {
    EnsureStates();
    return states_;
}

// Replacing a clip keeps its state object with its time, speed, weight and fade, so a playing
// state goes on with the new length and wrap mode. A new name gets a disabled state.
void Animation::AddClip(AnimationClip added) {
    EnsureStates();
    auto found = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == added.name; });
    if (found != clips.end()) {
        *found = added;
    } else {
        clips.push_back(added);
    }
    AnimationState* state = GetState(added.name);
    if (state == nullptr) {
        states_.push_back(std::make_unique<AnimationState>());
        state = states_.back().get();
        state->name = added.name;
    }
    state->length = added.length;
    state->wrapMode = added.wrapMode;
}

bool Animation::Play(PlayMode mode) { return !clip.empty() && Play(clip, mode); }

bool Animation::Play(std::string_view name, PlayMode) {
    // One layer: both modes stop every other state.
    AnimationState* target = GetState(name);
    // Returns before any state is touched, so an unknown name leaves what is playing as it was.
    if (target == nullptr) return false;
    for (auto& state : states_) {
        if (state.get() != target) StopState(*state);
    }
    target->enabled = true;
    target->weight = 1.0f;
    // Ends a fade still under way, which Update would otherwise go on applying to the weight.
    target->fadeRate_ = 0.0f;
    target->fadeTarget_ = 1.0f;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* target = GetState(name);
    if (target == nullptr) return;
    // A length of zero or less gives no usable rate, so the switch is made at once.
    if (fadeLength <= 0.0f) {
        Play(name, mode);
        return;
    }
    // The rate is for a full change from 0 to 1. A fadeLength of 0.5 gives 2 per second, so a
    // state at weight 0.5 reaches its target in 0.25 seconds.
    const float rate = 1.0f / fadeLength;
    for (auto& state : states_) {
        if (state.get() == target || !state->enabled) continue;
        state->fadeTarget_ = 0.0f;
        state->fadeRate_ = rate;
    }
    // The weight is not reset: a stopped state fades in from 0, one that was fading out turns back
    // from where it is.
    target->enabled = true;
    target->fadeTarget_ = 1.0f;
    target->fadeRate_ = rate;
}

void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.time = 0.0f;
    state.weight = 0.0f;
    state.fadeRate_ = 0.0f;
    state.fadeTarget_ = 0.0f;
}

void Animation::Stop() {
    EnsureStates();
    for (auto& state : states_) StopState(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) StopState(*state);
}

// Does not build the states, so before they exist the answer is false.
bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name == name) return state->enabled;
    }
    return false;
}

// The state's own mode comes first, then the component's, then Once, so the result is never
// Default.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    WrapMode mode = state.wrapMode != WrapMode::Default ? state.wrapMode : wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::Awake() {
    EnsureStates();
    if (playAutomatically) Play();
}

void Animation::Update() {
    const float delta = engine::Time::DeltaTime();
    for (auto& owned : states_) {
        AnimationState& state = *owned;
        if (!state.enabled) continue;
        if (state.fadeRate_ > 0.0f) {
            const float step = state.fadeRate_ * delta;
            // The clamp lands exactly on the target, which makes the equality test below
            // dependable. Weight 0.9 with rate 2 and delta 0.1 has a step of 0.2 and ends at 1,
            // not 1.1.
            if (state.weight < state.fadeTarget_) {
                state.weight = std::min(state.fadeTarget_, state.weight + step);
            } else {
                state.weight = std::max(state.fadeTarget_, state.weight - step);
            }
            if (state.weight == state.fadeTarget_) {
                state.fadeRate_ = 0.0f;
                if (state.fadeTarget_ == 0.0f) {
                    StopState(state);
                    // StopState has just rewound the state; going on would give a stopped state a
                    // time other than zero.
                    continue;
                }
            }
        }
        state.time += delta * state.speed;
        const WrapMode mode = EffectiveWrap(state);
        // The end depends on the direction: with length 2, a forward state ends at 2 and a
        // backward one at 0. A backward state under Once therefore needs a time above zero to
        // begin with, or its first Update stops it.
        const bool pastEnd = state.speed >= 0.0f ? state.time >= state.length : state.time <= 0.0f;
        if (pastEnd && mode == WrapMode::Once) StopState(state);
    }
}

ENGINE_REGISTER_TYPE(Animation, "Engine.") {
    content::RegisterComponent<Animation>(module, names)
        .Base<Component>()
        .Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

} // namespace engine::anim
