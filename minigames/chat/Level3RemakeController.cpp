/*
 * Runs a level that is one phone chat: InitChat opens it with fixed rows through ChatLevel, and
 * the rest starts once the popup is there. The kept presenter lets OnDestroy close the chat with
 * the level.
 */
#include "minigames/chat/Level3RemakeController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "minigames/chat/ChatLevel.h"
#include "minigames/chat/PhoneTextingScreenPresenter.h"

#include <utility>
#include <vector>

namespace minigames {

void Level3RemakeController::InitChat() { OpenChat(GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<void> Level3RemakeController::OpenChat(engine::CancellationToken life) {
    std::vector<int> rows = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    auto presenter = co_await ChatLevel::OpenChat(*screenManager, *this, kTargetName, kTargetSpriteAddress, std::move(rows));
    // Must come before the member is written, as the controller may be gone after the wait.
    life.ThrowIfCancellationRequested();
    phoneTextingScreenPresenter = presenter;
    if (phoneTextingScreenPresenter) phoneTextingScreenPresenter->StartChatting();
}

void Level3RemakeController::OnDestroy() {
    // Null if the chat never finished opening; ChatLevel closes it in that case.
    if (phoneTextingScreenPresenter) phoneTextingScreenPresenter->CloseView();
    BaseGameplayController::OnDestroy();
}

ENGINE_REGISTER_TYPE(Level3RemakeController, "Lumbrix.") {
    // Publishes InitChat by name, so renaming the string breaks whatever calls it that way.
    engine::content::RegisterComponent<Level3RemakeController>(module, names)
        .Base<game::BaseGameplayController>()
        .Operation("InitChat", &Level3RemakeController::InitChat);
    engine::di::Injectable<Level3RemakeController>();
}

} // namespace minigames
