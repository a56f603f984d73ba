#pragma once

#include "engine/di/ContainerBuilder.h"

namespace game_template::QentroLocalDataInstaller {

// Registers, as singletons found in the type registry: every concrete local-data class of every
// module as itself, every data controller (IQentroControllerData) under its interfaces and itself,
// then UserDataManager as itself. A new class is registered without touching this installer.
void RegisterQentroLocalData(engine::di::ContainerBuilder& builder);

} // namespace game_template::QentroLocalDataInstaller
