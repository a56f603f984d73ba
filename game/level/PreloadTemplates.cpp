/*
 * Starts the preloads of all the keys with one call and waits for them together, passing over
 * empty handles.
 */
#include "game/level/PreloadTemplates.h"

#include "engine/content/Prototype.h"
#include "engine/tasks/TaskCombinators.h"
#include "foundation/assets/IGameAssets.h"

#include <utility>

namespace game {

// Arguments taken by value live in the coroutine's frame, so they outlast a caller that forgets
// the task.
engine::Task<void> PreloadTemplates(std::shared_ptr<foundation::IGameAssets> gameAssets, std::string targetScene,
                                    std::vector<std::string> keys) {
    std::vector<engine::Task<std::shared_ptr<engine::content::Prototype>>> loads;
    for (const auto& handle : gameAssets->PreloadAsync<engine::content::Prototype>(targetScene, &keys)) {
        if (!handle.IsEmpty()) loads.push_back(handle.Task());
    }
    co_await engine::WhenAll(std::move(loads));
}

} // namespace game
