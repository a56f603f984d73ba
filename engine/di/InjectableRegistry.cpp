/*
 * Keeps one process-wide table, created on first use; pointers from Find survive later additions
 * but not Reset.
 */
#include "engine/di/InjectableRegistry.h"

namespace engine::di {

InjectableRegistry& InjectableRegistry::Global() {
    static InjectableRegistry registry;
    return registry;
}

const InjectableType* InjectableRegistry::Find(TypeKey type) const {
    const auto found = types_.find(type);
    return found != types_.end() ? &found->second : nullptr;
}

} // namespace engine::di
