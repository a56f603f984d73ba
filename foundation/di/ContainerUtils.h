#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/types/TypeKey.h"

namespace foundation::ContainerUtils {

// Registers, under `service`, the first concrete type of the registry that derives from it (module
// order, then declaration order), `service` itself only when nothing else is found; so a game class
// replaces the framework class it derives from. No type at all is an InvalidOperationException.
engine::di::Registration& RegisterFromDerivedType(engine::di::ContainerBuilder& builder, engine::TypeKey service,
                                                  engine::di::Lifetime lifetime);

template <class T>
engine::di::Registration& RegisterFromDerivedType(engine::di::ContainerBuilder& builder,
                                                  engine::di::Lifetime lifetime) {
    return RegisterFromDerivedType(builder, engine::TypeKey::Of<T>(), lifetime);
}

} // namespace foundation::ContainerUtils
