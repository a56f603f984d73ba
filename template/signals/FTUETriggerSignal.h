#pragma once

#include <string>
#include <utility>

namespace game_template {

// A tutorial trigger listener saw its step's trigger.
struct FTUETriggerSignal {
    FTUETriggerSignal() = default;
    explicit FTUETriggerSignal(std::string stepId) : StepId(std::move(stepId)) {}
    std::string StepId;
};

} // namespace game_template
