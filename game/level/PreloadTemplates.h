#pragma once

#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation {
class IGameAssets;
}

namespace game {

// Preloads the object templates of `keys` under the scene label and completes once every load
// that could start has ended; the reason of one that could not is logged by the asset service.
engine::Task<void> PreloadTemplates(std::shared_ptr<foundation::IGameAssets> gameAssets, std::string targetScene,
                                    std::vector<std::string> keys);

} // namespace game
