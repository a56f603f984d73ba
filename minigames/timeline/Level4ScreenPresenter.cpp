/*
 * Fills the view's OptionHolder with pooled options, taking from the models just how many there
 * are. BindModel hands the pool, the holder and that count to the SpawnOptions coroutine, which
 * spawns them one by one and stops if the holder goes away.
 */
#include "minigames/timeline/Level4ScreenPresenter.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace minigames {

Level4ScreenPresenter::Level4ScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                             std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                                             std::shared_ptr<foundation::ILogService> logService,
                                             std::shared_ptr<foundation::IGameAssets> gameAssets)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      objectPoolManager(std::move(objectPoolManager)), gameAssets(std::move(gameAssets)) {}

engine::Task<void> Level4ScreenPresenter::BindData() { co_return; }

void Level4ScreenPresenter::BindModel(std::vector<Level4ScreenModel> models) {
    // Without a view there is no holder to fill, so the models are dropped.
    if (View() == nullptr) return;
    // Not awaited, so BindModel can return before the options exist. SpawnOptions is static and
    // takes its arguments by value, so it needs nothing from the presenter while suspended.
    SpawnOptions(objectPoolManager, View()->OptionHolder, models.size()).Forget();
}

engine::Task<void> Level4ScreenPresenter::SpawnOptions(std::shared_ptr<foundation::ObjectPoolManager> pool,
                                                       engine::Ref<engine::Transform> holder, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The screen went away meanwhile: nothing left to fill.
        if (!holder) co_return;
        // Waiting for each spawn before starting the next keeps the options in order.
        co_await pool->Spawn("Level4ScreenOption", holder.Get());
    }
}

ENGINE_REGISTER_TYPE(Level4ScreenPresenter, "Lumbrix.") { module.Class<Level4ScreenPresenter>(names); }

} // namespace minigames
