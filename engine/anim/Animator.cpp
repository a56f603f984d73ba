/*
 * Runs a controller's state machine on one component. EnsureStarted is the gate for nearly every
 * call: it fetches the controller, copies the parameter defaults into values_ and enters the start
 * state. After that, setters change values_, and Update advances the time and lets TryTransitions
 * compare the values with the conditions. Enter is the one place where the current state changes.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/AssetStore.h"
#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

const std::shared_ptr<AnimatorController>& Animator::RuntimeAnimatorController() {
    // Update comes here every frame until a controller is present, so loadFailed_ keeps a bad key
    // from being loaded and logged again each time. Setting a controller clears it.
    if (controller_ == nullptr && !controller.IsEmpty() && !loadFailed_) {
        auto& store = *AssetStore::Default();
        auto handle = store.LoadAssetAsync<AnimatorController>(controller.key);
        // Waits for the load to finish, so the first use of an Animator can hold up its caller.
        controller_ = handle.WaitForCompletion();
        if (controller_ == nullptr) {
            loadFailed_ = true;
            Log::Error("Animator '" + Name() + "': cannot load controller '" + controller.key + "': " + handle.ErrorMessage());
        }
        // Released only after the error message has been read. The shared pointer in controller_
        // keeps the controller alive from here on.
        store.Release(handle);
    }
    return controller_;
}

// Always starts over, even with the same controller: parameters return to their defaults and the
// start state is entered. Null with a key set loads the controller from that key again.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> value) {
    controller_ = std::move(value);
    loadFailed_ = false;
    started_ = false;
    EnsureStarted();
}

// True when there is a current state to work with. Without a controller it stays unstarted, so a
// later call tries again.
bool Animator::EnsureStarted() {
    if (started_) return current_ != nullptr;
    const auto& asset = RuntimeAnimatorController();
    if (asset == nullptr) return false;
    started_ = true;
    values_.clear();
    for (const auto& parameter : asset->parameters) {
        Value value{parameter.name, parameter.type};
        // Int and Float share one field, so Holds can compare both in the same way. As a float it
        // holds whole numbers exactly up to 16777216.
        value.number = parameter.type == AnimatorParameterType::Int ? static_cast<float>(parameter.defaultInt)
                                                                    : parameter.defaultFloat;
        // Bool and Trigger share the flag, so a trigger whose defaultBool is true starts out set.
        value.flag = parameter.defaultBool;
        values_.push_back(std::move(value));
    }
    // Parse guarantees at least one state and a defaultState that exists, so neither is tested
    // here. A controller built in code has to keep the same rules.
    const AnimatorStateInfo* first =
        asset->defaultState.empty() ? &asset->states.front() : asset->FindState(asset->defaultState);
    Enter(*first, 0.0f);
    return true;
}

// The first parameter of that name decides: if its type differs, the search ends with a warning.
// The pointer is good until the values are rebuilt by a new start.
Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
    if (!EnsureStarted()) return nullptr;
    for (auto& value : values_) {
        if (value.name != name) continue;
        if (value.type == type) return &value;
        break;
    }
    Log::Warning("Animator '" + Name() + "': no parameter '" + std::string(name) + "' of that type.");
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* value = FindValue(name, AnimatorParameterType::Trigger)) value->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* value = FindValue(name, AnimatorParameterType::Trigger)) value->flag = false;
}
void Animator::SetBool(std::string_view name, bool flag) {
    if (Value* value = FindValue(name, AnimatorParameterType::Bool)) value->flag = flag;
}
bool Animator::GetBool(std::string_view name) {
    Value* value = FindValue(name, AnimatorParameterType::Bool);
    return value != nullptr && value->flag;
}
void Animator::SetInteger(std::string_view name, int number) {
    if (Value* value = FindValue(name, AnimatorParameterType::Int)) value->number = static_cast<float>(number);
}
int Animator::GetInteger(std::string_view name) {
    Value* value = FindValue(name, AnimatorParameterType::Int);
    return value != nullptr ? static_cast<int>(value->number) : 0;
}
void Animator::SetFloat(std::string_view name, float number) {
    if (Value* value = FindValue(name, AnimatorParameterType::Float)) value->number = number;
}
float Animator::GetFloat(std::string_view name) {
    Value* value = FindValue(name, AnimatorParameterType::Float);
    return value != nullptr ? value->number : 0.0f;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!EnsureStarted()) return;
    const AnimatorStateInfo* state = controller_->FindState(stateName);
    if (state == nullptr) {
        Log::Warning("Animator '" + Name() + "': no state '" + std::string(stateName) + "'.");
        return;
    }
    // Playing the current state again restarts it. Parameters and set triggers stay as they are.
    Enter(*state, normalizedTime);
}

const std::string& Animator::GetCurrentStateName() {
    EnsureStarted();
    return currentName_;
}

bool Animator::IsInState(std::string_view stateName) { return EnsureStarted() && currentName_ == stateName; }

// A looping state goes past 1: at 5 seconds with length 2 the result is 2.5. A length of zero
// gives 0 instead of a division by zero.
float Animator::CurrentNormalizedTime() const {
    if (current_ == nullptr || current_->length <= 0.0f) return 0.0f;
    return stateTime_ / current_->length;
}

// current_ points into the controller's states, so that list must not change while the controller
// is in use. Normalized time 0.5 in a state of length 4 starts at 2 seconds.
void Animator::Enter(const AnimatorStateInfo& state, float normalizedTime) {
    current_ = &state;
    currentName_ = state.name;
    stateTime_ = normalizedTime * state.length;
}

// The mode, not the parameter's type, chooses whether the flag or the number is read. An unknown
// parameter makes the condition false, even for IfNot and NotEqual.
bool Animator::Holds(const AnimatorCondition& condition) {
    for (const auto& value : values_) {
        if (value.name != condition.parameter) continue;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.flag;
        case AnimatorConditionMode::IfNot:
            return !value.flag;
        case AnimatorConditionMode::Greater:
            return value.number > condition.threshold;
        case AnimatorConditionMode::Less:
            return value.number < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value.number == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return value.number != condition.threshold;
        }
    }
    return false;
}

bool Animator::TryTransitions(std::string_view from) {
    for (const auto& transition : controller_->transitions) {
        if (transition.from != from) continue;
        // An "Any" transition does not re-enter the state it leads to.
        if (from == "Any" && transition.to == currentName_) continue;
        // With exitTime 0.75 and length 2 the transition opens at 1.5 seconds. A looping state's
        // time is not wrapped, so it stays open on later passes; a state that does not loop is
        // held at 1 and cannot reach a larger exitTime.
        if (transition.hasExitTime && CurrentNormalizedTime() < transition.exitTime) continue;
        // An empty condition list counts as true, so such a transition is taken as soon as its
        // exit time, if it has one, allows. When one condition fails, triggers tested by the
        // others stay set.
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [&](const AnimatorCondition& c) { return Holds(c); })) {
            continue;
        }
        // The transition consumes the triggers it tested.
        for (const auto& condition : transition.conditions) {
            for (auto& value : values_) {
                if (value.name == condition.parameter && value.type == AnimatorParameterType::Trigger) value.flag = false;
            }
        }
        // Parse has checked that the target exists, so the result is dereferenced without a test.
        Enter(*controller_->FindState(transition.to), 0.0f);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (!EnsureStarted()) return;
    const float delta = updateMode == AnimatorUpdateMode::UnscaledTime ? engine::Time::UnscaledDeltaTime()
                                                                        : engine::Time::DeltaTime();
    // Time moves before the transitions are tried, so exit times see this frame's value. The
    // speeds multiply: delta 0.1 with speed 2 and state speed 0.5 adds 0.1.
    stateTime_ += delta * speed * current_->speed;
    // Holds the state at its end, where the normalized time is 1 and the default exitTime is met.
    if (!current_->loop) stateTime_ = std::min(stateTime_, current_->length);
    // The second call runs only when the first took nothing, so a state just entered has its own
    // transitions tested from the next Update on.
    if (!TryTransitions("Any")) TryTransitions(current_->name);
}

ENGINE_REGISTER_TYPE(Animator, "Engine.") {
    content::RegisterComponent<Animator>(module, names)
        .Base<Component>()
        .Operation("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
}

} // namespace engine::anim
