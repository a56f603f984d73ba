/*
 * Builds the chat's model from a contact and row ids, opens the popup and returns its presenter.
 * The model's finish callback wins the level, and the level's cancellation token decides whether
 * the opened chat is kept.
 */
#include "minigames/chat/ChatLevel.h"

#include "engine/scene/Ref.h"
#include "minigames/chat/PhoneTextingScreenModel.h"
#include "minigames/chat/PhoneTextingScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames::ChatLevel {

engine::Task<std::shared_ptr<PhoneTextingScreenPresenter>> OpenChat(screens::IScreenManager& screenManager,
                                                                      game::BaseGameplayController& level,
                                                                      std::string name, std::string avatar,
                                                                      std::vector<int> rows) {
    // Taken before the wait, since the level reference may no longer be valid afterwards.
    const engine::CancellationToken life = level.GetCancellationTokenOnDestroy();
    auto chat = std::make_shared<PhoneTextingScreenModel>();
    chat->TargetName = std::move(name);
    chat->TargetSpriteAddress = std::move(avatar);
    chat->listId = std::move(rows);
    // The Ref tests false once the level is gone, so a late finish does nothing.
    chat->OnFinishTexting = [won = engine::Ref<game::BaseGameplayController>(&level)] {
        if (won) won->WinLevel().Forget();
    };
    auto presenter = co_await screenManager.OpenScreen<PhoneTextingScreenPresenter>(std::move(chat));
    // A level gone during the open closes the chat it no longer owns.
    if (life.IsCancellationRequested()) {
        if (presenter) presenter->CloseView();
        // Throws, so the caller never receives the closed presenter.
        life.ThrowIfCancellationRequested();
    }
    co_return presenter;
}

} // namespace minigames::ChatLevel
