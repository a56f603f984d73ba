#include "engine/content/PersistentEvent.h"

namespace engine::content {

void PersistentEvent::Invoke() const {
    // A copy: an operation may change the event it was called from.
    const auto snapshot = calls;
    for (const auto& call : snapshot) {
        if (Component* target = call.target.TryGet(); target != nullptr && call.invoke) call.invoke(*target, call.argument);
    }
}

} // namespace engine::content
