/*
 * Runs a level that is nothing but a chat: InitLevel opens the popup and keeps its presenter,
 * StartLevel plays the first row, OnDestroy closes it. StartLevel does nothing while no presenter
 * is held, so InitLevel has to finish first.
 */
#include "minigames/chat/PhoneTextingGameController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "minigames/chat/ChatLevel.h"
#include "minigames/chat/PhoneTextingScreenPresenter.h"

#include <utility>
#include <vector>

namespace minigames {

engine::Task<void> PhoneTextingGameController::InitLevel() {
    std::vector<int> rows = {1, 2, 3, 4};
    phoneTextingScreenPresenter = co_await ChatLevel::OpenChat(*screenManager, *this, kTargetName, kTargetName, std::move(rows));
}

engine::Task<void> PhoneTextingGameController::StartLevel() {
    if (phoneTextingScreenPresenter) phoneTextingScreenPresenter->StartChatting();
    co_return;
}

void PhoneTextingGameController::OnDestroy() {
    // The close also cancels the chat's waits, so a finish action still in its one-second delay
    // does not run for a destroyed level.
    if (phoneTextingScreenPresenter) phoneTextingScreenPresenter->CloseView();
    BaseGameplayController::OnDestroy();
}

ENGINE_REGISTER_TYPE(PhoneTextingGameController, "Lumbrix.") {
    engine::content::RegisterComponent<PhoneTextingGameController>(module, names).Base<game::BaseGameplayController>();
    engine::di::Injectable<PhoneTextingGameController>();
}

} // namespace minigames
