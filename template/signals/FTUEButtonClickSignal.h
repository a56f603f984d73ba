#pragma once

#include "template/signals/IHaveStepId.h"

#include <string>
#include <utility>

namespace game_template {

// The highlighted button of a tutorial step was clicked.
class FTUEButtonClickSignal : public IHaveStepId {
public:
    FTUEButtonClickSignal() = default;
    explicit FTUEButtonClickSignal(std::string stepId) : stepId_(std::move(stepId)) {}
    const std::string& StepId() const override { return stepId_; }

private:
    std::string stepId_;
};

} // namespace game_template
