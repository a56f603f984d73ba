#pragma once

#include "app/scripts/LevelScript.h"

#include <memory>
#include <vector>

namespace app {

// Every family's scripted play, asked in this order.
std::vector<std::unique_ptr<LevelScript>> MakeLevelScripts();

} // namespace app
