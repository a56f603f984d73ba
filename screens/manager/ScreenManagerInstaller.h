#pragma once

#include "engine/di/ContainerBuilder.h"

namespace screens::ScreenManagerInstaller {

// The screen module in the project scope: SceneDirector, the screen manager under its
// interfaces (so the scope's lifecycle adapter ticks it), the ten screen signals and
// AutoCooldownTimer per resolve. Needs screens::RegisterTypes in the global type registry.
void RegisterScreenManager(engine::di::ContainerBuilder& builder);

} // namespace screens::ScreenManagerInstaller
