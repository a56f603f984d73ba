#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine::content {

// What a bindable operation takes: nothing, one value, or a scene object or component.
enum class ArgumentKind { None, Int, Float, Bool, String, Object };

// The argument a template-bound call passes to its operation; only the member of its kind is set.
struct Argument {
    ArgumentKind kind = ArgumentKind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    std::string stringValue;
    Ref<Object> objectValue;
};

} // namespace engine::content
