#pragma once

#include "engine/di/ContainerBuilder.h"

namespace engine {
// The scene object transform of the project scope; scene objects do not exist yet.
class Transform;
} // namespace engine

namespace foundation::ApplicationServicesInstaller {

// The application's pause, resume and quit handling. `rootTransform` is where the service's scene
// object will go; unused until scene objects exist.
void RegisterApplicationServices(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform);

} // namespace foundation::ApplicationServicesInstaller
