/*
 * Fills a chat popup's header from a model that carries its own lines: the bind keeps the model,
 * then writes the contact's name and avatar, and plays none of the model's items. The popup is
 * registered under the view name that the table-driven chat also uses.
 */
#include "minigames/chat/LocalModelPhoneTextingScreenPresenter.h"

#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "screens/views/PopupInfoAttribute.h"

#include <utility>

namespace minigames {

LocalModelPhoneTextingScreenPresenter::LocalModelPhoneTextingScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)), gameAssets(std::move(gameAssets)) {}

engine::Task<void> LocalModelPhoneTextingScreenPresenter::BindData(
    std::shared_ptr<LocalModelPhoneTextingScreenModel> screenModel) {
    Model = screenModel;
    View()->TxtTargetName->SetText(screenModel->TargetName);
    // The load is not awaited; its result goes straight into the image, so the whole bind runs
    // without a suspension point.
    View()->ImgTarget->SetSprite(gameAssets->ForceLoadAsset<engine::ui::Sprite>(screenModel->TargetSpriteAddress));
    co_return;
}

ENGINE_REGISTER_TYPE(LocalModelPhoneTextingScreenPresenter, "Lumbrix.") {
    module.Class<LocalModelPhoneTextingScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PhoneTextingScreenView", true, true, true));
}

} // namespace minigames
