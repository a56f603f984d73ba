/*
 * Runs an event's calls in order over a copy of the list, optionally handing the sender to calls
 * whose object argument was left empty.
 */
#include "engine/content/PersistentEvent.h"

namespace engine::content {

void PersistentEvent::Invoke() const {
    // A copy: an operation may change the event it was called from.
    const auto snapshot = calls;
    for (const auto& call : snapshot) {
        if (Component* target = call.target.TryGet(); target != nullptr && call.invoke) call.invoke(*target, call.argument);
    }
}

void PersistentEvent::Invoke(Object& sender) const {
    const auto snapshot = calls;
    Argument dynamic;
    dynamic.kind = ArgumentKind::Object;
    dynamic.objectValue = Ref<Object>(&sender);
    for (const auto& call : snapshot) {
        Component* target = call.target.TryGet();
        if (target == nullptr || !call.invoke) continue;
        // An object argument that was written is kept, and arguments of other kinds pass through
        // unchanged even when a sender is given.
        const bool takesSender = call.argument.kind == ArgumentKind::Object && call.argument.objectValue.IsEmpty();
        call.invoke(*target, takesSender ? dynamic : call.argument);
    }
}

} // namespace engine::content
