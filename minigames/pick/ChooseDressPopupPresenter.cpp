/*
 * Turns the popup's two buttons into the model's callbacks and controls when they can be seen.
 * Each opening starts with them hidden, the owner shows them through SetButtonStatus, and a press
 * runs its callback and then hides both.
 */
#include "minigames/pick/ChooseDressPopupPresenter.h"

#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"

#include <functional>
#include <utility>

namespace minigames {

ChooseDressPopupPresenter::ChooseDressPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                     std::shared_ptr<foundation::ILogService> logService)
    : BasePopupPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> ChooseDressPopupPresenter::BindData(std::shared_ptr<ChooseDressPopupModel> /*screenModel*/) {
    // Hidden at the start, so no verdict can be given until the owner asks for one.
    SetButtonStatus(false);
    co_return;
}

void ChooseDressPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    // Bound once per view; each press runs the action of the model of the latest opening.
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    const auto press = [this, self](std::function<void()> ChooseDressPopupModel::*action) {
        // The handlers capture a bare this, so expiry must be tested first; HasLiveView is a
        // member call and needs a living presenter.
        if (self.expired() || !HasLiveView()) return;
        if (Model != nullptr && Model.get()->*action) (Model.get()->*action)();
        // Runs after the callback, and even when there is none. The callback may have closed the
        // view, which SetButtonStatus checks for itself.
        SetButtonStatus(false);
    };
    View()->agreeBtn->OnClick().Add([press] { press(&ChooseDressPopupModel::OnAccept); });
    View()->rejectBtn->OnClick().Add([press] { press(&ChooseDressPopupModel::OnReject); });
}

void ChooseDressPopupPresenter::SetButtonStatus(bool status) {
    if (!HasLiveView()) return;
    View()->agreeBtn->GetSceneObject()->SetActive(status);
    View()->rejectBtn->GetSceneObject()->SetActive(status);
}

ENGINE_REGISTER_TYPE(ChooseDressPopupPresenter, "Lumbrix.") {
    module.Class<ChooseDressPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("ChooseDressPopupView", false, false, false));
}

} // namespace minigames
