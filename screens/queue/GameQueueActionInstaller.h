#pragma once

#include "engine/di/ContainerBuilder.h"

namespace screens::GameQueueActionInstaller {

// GameQueueActionServices as a singleton under its interfaces and itself (so the scope's
// lifecycle adapter initialises it), and GameQueueActionContext as a singleton.
void RegisterGameQueueActionService(engine::di::ContainerBuilder& builder);

} // namespace screens::GameQueueActionInstaller
