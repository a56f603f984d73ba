#pragma once

#include "engine/di/ContainerBuilder.h"

namespace engine {
// The scene object transform of the project scope; scene objects do not exist yet.
class Transform;
} // namespace engine

namespace foundation::CorvaleInstaller {

// The foundation's one registration entry, called once, first, when the project scope is
// configured: everything registered here lives for the whole run and every scene scope sees it.
// Needs foundation::RegisterTypes in the global type registry (registration under interfaces) and
// the configuration asset "GameConfigs/VuskConfig" in the packed resources (absent fails here).
// `rootTransform` is where foundation components on new scene objects go; unused until scene
// objects exist.
void RegisterCorvale(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform);

} // namespace foundation::CorvaleInstaller
