/*
 * Puts a model set-up ahead of the base timeline set-up.
 */
#include "minigames/timeline/Level12SelectOptionController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace minigames {

engine::Task<void> Level12SelectOptionController::InitLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    // Awaited so that the base starts only once the models are done; the check after it keeps a
    // cancelled controller from starting the base at all.
    co_await SetupModel(false);
    life.ThrowIfCancellationRequested();
    BaseTimelineGameplayController::InitLevel().Forget();
}

ENGINE_REGISTER_TYPE(Level12SelectOptionController, "Lumbrix.") {
    engine::content::RegisterComponent<Level12SelectOptionController>(module, names)
        .Base<game::BaseTimelineGameplayController>();
    engine::di::Injectable<Level12SelectOptionController>();
}

} // namespace minigames
