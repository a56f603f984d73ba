#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/data/PhoneTextingDataBlueprint.h"
#include "game/data/StaticEnum.h"
#include "minigames/chat/BoxImageChat.h"
#include "minigames/chat/OptionItemModel.h"
#include "minigames/chat/PhoneTextingScreenModel.h"
#include "minigames/chat/PhoneTextingScreenView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation {
class IDependencyContainer;
class IGameAssets;
} // namespace foundation
namespace game {
class UserLocalData;
}
namespace game_template {
class QentroAdServiceWrapper;
}
namespace screens {
class IScreenManager;
}

namespace minigames {

// The scripted phone chat: plays the model's chat-table rows in order. A row offers its replies
// (or, with no reply text, the contact writes unprompted); a reply adds the player's bubble, its
// follow-up lines, the typing indicator and the contact's answer, text or a blurred picture. An
// ad reply first plays a rewarded ad that unblurs the latest picture and shows it full size. A
// second after the last row the model's finish action runs.
//
// Every wait of a chat ends with it: a new bind, a close, a dispose, a destroy of the popup or of
// its view cancels it, so no step of an old chat runs on.
class PhoneTextingScreenPresenter
    : public template_screens::QentroBasePopupPresenter<PhoneTextingScreenView, PhoneTextingScreenModel> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game::PhoneTextingDataBlueprint,
                         screens::IScreenManager, foundation::IDependencyContainer, foundation::IGameAssets,
                         game_template::QentroAdServiceWrapper, game::UserLocalData>;
    PhoneTextingScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                std::shared_ptr<foundation::ILogService> logService,
                                std::shared_ptr<game::PhoneTextingDataBlueprint> phoneTextingDataBlueprint,
                                std::shared_ptr<screens::IScreenManager> screenManager,
                                std::shared_ptr<foundation::IDependencyContainer> container,
                                std::shared_ptr<foundation::IGameAssets> gameAssets,
                                std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                                std::shared_ptr<game::UserLocalData> userLocalData);

    // A new chat: the old one stopped, its bubbles gone, the contact shown, row 0 next.
    engine::Task<void> BindData(std::shared_ptr<PhoneTextingScreenModel> screenModel) override;
    // Plays the row at the current position (the first after a bind).
    void StartChatting();

    void CloseView() override;
    void Dispose() override;
    void DestroyView() override;

    // The bubbles made since the last bind, oldest first.
    const std::vector<engine::Ref<engine::SceneObject>>& TextItems() const { return listTextItem; }

private:
    void InitIcon();
    void InstantiateChat(const game::TextingDataRecord& record);
    void InitOption(const game::TextingDataRecord& record);
    void OnClickAction(const OptionItemModel& option);
    engine::Task<void> Unprompted(game::SelectOptionRecord first, engine::CancellationToken chat);
    engine::Task<void> OnClickOption(OptionItemModel option, engine::CancellationToken chat);
    engine::Task<void> PlayAutoOptionText(std::vector<std::string> lines, engine::CancellationToken chat);
    engine::Task<void> InitText(std::string text, game::StaticEnum::ETextType type, bool isSprite,
                                engine::CancellationToken chat);
    engine::Task<void> RefreshLater(engine::CancellationToken chat);
    void NextChat(engine::CancellationToken chat);
    engine::Task<void> FinishLater(engine::CancellationToken chat);
    void ScrollToBottom();
    void CancelChat();

    std::shared_ptr<game::PhoneTextingDataBlueprint> phoneTextingDataBlueprint;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<foundation::IDependencyContainer> container;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    // Held, not read.
    std::shared_ptr<game::UserLocalData> userLocalData;

    std::vector<int> listId;
    std::vector<engine::Ref<engine::SceneObject>> listTextItem;
    std::size_t index = 0;
    game::TextingDataRecord currentTextingDataRecord;
    std::shared_ptr<PhoneTextingScreenModel> model;
    engine::Ref<BoxImageChat> newestBoxImageChat;
    // One per bind; also ended by the view's destruction.
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
};

} // namespace minigames
