#pragma once

#include "engine/content/Argument.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine::content {

// A bindable operation of a component class: what a template-bound event calls by name.
struct Operation {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(Component&, const Argument&)> invoke;
    // For an object argument: whether the object fits the parameter's type.
    std::function<bool(const Object&)> accepts;
};

} // namespace engine::content
