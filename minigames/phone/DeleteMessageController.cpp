#include "minigames/phone/DeleteMessageController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "minigames/phone/MiniGameDeleteMessageUIPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames {

engine::Task<void> DeleteMessageController::InitLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    auto screens = screenManager;
    auto opened = co_await screens->OpenScreen<MiniGameDeleteMessageUIPresenter>();
    // A level gone during the open closes the popup it no longer owns.
    if (life.IsCancellationRequested()) {
        if (opened) opened->CloseView();
        life.ThrowIfCancellationRequested();
    }
    presenter = std::move(opened);
    if (presenter && CanvasSpace) {
        if (auto* rect = presenter->CurrentTransform()) rect->SetParent(CanvasSpace->GetTransform(), false);
    }
    co_await BaseGameplayController::InitLevel();
}

engine::Task<void> DeleteMessageController::DestroyLevel() {
    if (presenter) presenter->CloseView();
    co_return;
}

void DeleteMessageController::OnDestroy() {
    // The view goes with the level's canvas: a close now would move it out of the level as it is
    // destroyed, and leave it on the screen.
    if (presenter) presenter->DestroyView();
    BaseGameplayController::OnDestroy();
}

ENGINE_REGISTER_TYPE(DeleteMessageController, "Lumbrix.") {
    engine::content::RegisterComponent<DeleteMessageController>(module, names).Base<game::BaseGameplayController>();
    engine::di::Injectable<DeleteMessageController>();
}

} // namespace minigames
