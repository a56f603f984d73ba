#pragma once

#include "engine/di/ContainerBuilder.h"

// Switching quests on: nothing of the game calls it. Call it from a scope built after the tables
// and player data have loaded (the main scene's), since the manager's start-up reads both.
namespace meta::QuestInstaller {

// The quest manager as a singleton under its interfaces and itself (start-up, tick, dispose),
// and the two quest signals declared.
void RegisterQuestManager(engine::di::ContainerBuilder& builder);

} // namespace meta::QuestInstaller
