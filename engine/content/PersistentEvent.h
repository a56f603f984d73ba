#pragma once

#include "engine/content/Argument.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::content {

// One template-bound call: an operation, bound by name through the target component's table of
// bindable operations, with its argument.
struct PersistentCall {
    Ref<Component> target;
    std::string operation;
    Argument argument;
    // Bound when the document is loaded (or the call is set up with PersistentEvent::Bind).
    std::function<void(Component&, const Argument&)> invoke;
};

// A component field that calls operations set up in a template ("Controller.OnNext"): written in
// documents as {"calls": [{"target": "Path#Type", "operation": "OnNext", "argument": 3}]}.
// Cloning a template re-points the targets (and object arguments) into the clone.
struct PersistentEvent {
    std::vector<PersistentCall> calls;

    // Calls each bound operation in order; a call whose target is gone is skipped.
    void Invoke() const;
    // The same, with the sender as the argument of every call to an operation that takes an object
    // and was written without one (the editor's dynamic argument: a target passing itself).
    void Invoke(Object& sender) const;
    int CallCount() const { return static_cast<int>(calls.size()); }
};

} // namespace engine::content
