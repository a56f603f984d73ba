/*
 * Feeds the texting popup: BindData sets its starting state, and the level's controller then calls
 * UpdateProgress on the typing tween's updates and on release.
 */
#include "minigames/texting/Level16SecretTextingPopupPresenter.h"

#include "engine/types/RegisterType.h"
#include "game/data/UserLocalData.h"
#include "screens/views/PopupInfoAttribute.h"

#include <utility>

namespace minigames {

using ECharacterGender = game::StaticEnum::ECharacterGender;

Level16SecretTextingPopupPresenter::Level16SecretTextingPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<game::UserLocalData> userLocalData)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)), userLocalData(std::move(userLocalData)) {}

engine::Task<void> Level16SecretTextingPopupPresenter::BindData() {
    auto* view = View();
    view->progressSlider->SetValue(0.0f);
    // Each avatar is set on its own, so a gender that is neither Male nor Female shows none.
    view->caseMaleAvatar->SetActive(userLocalData->ECharacterGender == ECharacterGender::Male);
    view->caseFemaleAvatar->SetActive(userLocalData->ECharacterGender == ECharacterGender::Female);
    co_return;
}

// Takes a fraction, 40 of 100 being 0.4. The animator may be missing, the slider may not.
void Level16SecretTextingPopupPresenter::UpdateProgress(float value, bool isUpdating) {
    auto* view = View();
    view->progressSlider->SetValue(value);
    if (view->boxTextingAnimator) view->boxTextingAnimator->SetBool("texting", isUpdating);
}

// The attribute's first argument names the view this popup uses.
ENGINE_REGISTER_TYPE(Level16SecretTextingPopupPresenter, "Lumbrix.") {
    module.Class<Level16SecretTextingPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("Level16SecretTextingPopupView", true, true, false));
}

} // namespace minigames
