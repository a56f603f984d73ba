#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"
#include "engine/types/Describe.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::anim {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
BOOST_DESCRIBE_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)

// Runs an AnimatorController. Each Update advances the current state's time (scaled time, or
// unscaled with UnscaledTime, times `speed`), then takes the first transition whose conditions
// hold ("Any" transitions first, then the current state's, each in written order): at most one
// per frame. Triggers stay set until a transition that tests them is taken, or ResetTrigger.
// Setting an unknown parameter, or one of another type, is logged and ignored.
class Animator : public Component {
public:
    // Loaded by key (controller) through the default asset store when first needed.
    const std::shared_ptr<AnimatorController>& RuntimeAnimatorController();
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

    // Enters the state at once (normalized time 0); an unknown name is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty without a controller.
    const std::string& GetCurrentStateName();
    bool IsInState(std::string_view stateName);
    float CurrentNormalizedTime() const;

    // The rig the clips are played on. Clips here move no bones, so it is kept as data; a swap
    // leaves the state, its time and the parameters as they are.
    const content::AssetKey& GetAvatar() const { return avatar; }
    void SetAvatar(content::AssetKey value) { avatar = std::move(value); }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

protected:
    void Update() override;

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float number = 0.0f;
        bool flag = false;
    };

    bool EnsureStarted();
    Value* FindValue(std::string_view name, AnimatorParameterType type);
    bool Holds(const AnimatorCondition& condition);
    bool TryTransitions(std::string_view from);
    void Enter(const AnimatorStateInfo& state, float normalizedTime);

    content::AssetKey controller;
    content::AssetKey avatar;

    std::shared_ptr<AnimatorController> controller_;
    bool loadFailed_ = false;
    bool started_ = false;
    std::vector<Value> values_;
    const AnimatorStateInfo* current_ = nullptr;
    std::string currentName_;
    float stateTime_ = 0.0f;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (speed, updateMode), (), (controller, avatar))
};

} // namespace engine::anim
