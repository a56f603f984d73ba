#pragma once

#include "template/signals/IHaveStepId.h"

#include <string>
#include <utility>

namespace game_template {

// The tutorial system runs a step's action.
class FTUEDoActionSignal : public IHaveStepId {
public:
    FTUEDoActionSignal() = default;
    explicit FTUEDoActionSignal(std::string stepId) : stepId_(std::move(stepId)) {}
    const std::string& StepId() const override { return stepId_; }

private:
    std::string stepId_;
};

} // namespace game_template
