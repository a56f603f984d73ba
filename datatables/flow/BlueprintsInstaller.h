#pragma once

#include "engine/di/ContainerBuilder.h"

namespace datatables::BlueprintsInstaller {

// The data tables' registrations, all Singletons: the info fetch, the downloader, the reader
// manager, the configuration (from the configuration asset, a default one when the asset has none),
// every concrete table class in the global type registry (registry order) under its interfaces and
// itself, then the three loading signals. Needs datatables::RegisterTypes (and the game's tables) in the global type registry.
void RegisterBlueprints(engine::di::ContainerBuilder& builder);

} // namespace datatables::BlueprintsInstaller
