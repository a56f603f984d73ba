#pragma once

#include <string>

namespace game_template {

// A tutorial signal that names the step it is about.
class IHaveStepId {
public:
    virtual ~IHaveStepId() = default;
    virtual const std::string& StepId() const = 0;
};

} // namespace game_template
