#pragma once

#include <string>

namespace meta {

// A tutorial step's prerequisite, named in the step's RequireCondition by Id.
class IFtueCondition {
public:
    virtual ~IFtueCondition() = default;
    virtual std::string Id() const = 0;
    // data: the condition's own JSON (the row's ConditionDetail).
    virtual bool IsPassedCondition(const std::string& data) = 0;
};

} // namespace meta
