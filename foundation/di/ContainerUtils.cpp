/*
 * Chooses the implementation of a service from the registered types and binds it in the builder
 * under the service's key.
 */
#include "foundation/di/ContainerUtils.h"

#include "engine/core/Exceptions.h"
#include "foundation/extensions/ReflectionExtensions.h"

#include <algorithm>

namespace foundation::ContainerUtils {

engine::di::Registration& RegisterFromDerivedType(engine::di::ContainerBuilder& builder, engine::TypeKey service,
                                                  engine::di::Lifetime lifetime) {
    auto types = ReflectionExtensions::GetDerivedTypes(service);
    // Moves `service` behind its derived types and keeps their order: [Base, GameA, GameB] becomes
    // [GameA, GameB, Base], so front() is GameA.
    std::stable_partition(types.begin(), types.end(), [&](engine::TypeKey type) { return type != service; });
    if (types.empty()) throw engine::InvalidOperationException("No derived type found for " + service.Name());
    return builder.Register(types.front(), lifetime).As(service);
}

} // namespace foundation::ContainerUtils
