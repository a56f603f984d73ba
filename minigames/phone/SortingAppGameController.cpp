/*
 * Runs the sort-apps popup as a level: InitLevel opens it with a callback that wins the level, and
 * DestroyLevel starts closing it.
 */
#include "minigames/phone/SortingAppGameController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "minigames/phone/MiniGameSortAppsUIPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames {

engine::Task<void> SortingAppGameController::InitLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    auto model = std::make_shared<MiniGameSortAppsUIModel>();
    // A Ref and not a plain this, so the callback does nothing if the controller is destroyed
    // before the popup reports its win.
    model->OnWinGame = [self = engine::Ref<SortingAppGameController>(this)] {
        if (self) self->WinLevel().Forget();
    };
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<MiniGameSortAppsUIPresenter>(std::move(model));
    // The controller can be destroyed while the popup opens. DestroyLevel had no presenter to
    // close at that point, so the popup is closed here, and the throw keeps the code below from
    // touching members.
    if (life.IsCancellationRequested()) {
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    presenter = std::move(opened);
    co_await BaseGameplayController::InitLevel();
}

engine::Task<void> SortingAppGameController::DestroyLevel() {
    if (presenter) presenter->CloseViewAsync().Forget();
    co_return;
}

ENGINE_REGISTER_TYPE(SortingAppGameController, "Lumbrix.") {
    engine::content::RegisterComponent<SortingAppGameController>(module, names).Base<game::BaseGameplayController>();
    engine::di::Injectable<SortingAppGameController>();
}

} // namespace minigames
