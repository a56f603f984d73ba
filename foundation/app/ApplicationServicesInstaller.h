#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Transform.h"

namespace foundation::ApplicationServicesInstaller {

// The application's pause, resume and quit handling: MinimizeAppService on a new scene object
// under `rootTransform` (a root of the active scene when null), made and handed the project
// scope's signal bus and player-data store as soon as the container is built, and the three
// application signals. The builder must also hold SignalBus and IHandleUserDataServices.
void RegisterApplicationServices(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform);

} // namespace foundation::ApplicationServicesInstaller
