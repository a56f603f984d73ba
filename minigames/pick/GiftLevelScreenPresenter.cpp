/*
 * Passes taps on the full-screen button to the model's callback. The handler is attached when the
 * view is ready and looks up Model at each tap, so BindData has nothing to copy.
 */
#include "minigames/pick/GiftLevelScreenPresenter.h"

#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <utility>

namespace minigames {

GiftLevelScreenPresenter::GiftLevelScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                   std::shared_ptr<foundation::ILogService> logService)
    : BaseScreenPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> GiftLevelScreenPresenter::BindData(std::shared_ptr<GiftLevelScreenModel> /*screenModel*/) {
    co_return;
}

void GiftLevelScreenPresenter::OnViewReady() {
    BaseScreenPresenter::OnViewReady();
    // Bound once per view; a tap reaches the model of the latest opening.
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    View()->fullScreenButton->OnClick().Add([this, self] {
        // Expiry is tested first because Model is reached through the bare this; a missing model
        // or an empty callback makes the tap do nothing.
        if (!self.expired() && Model != nullptr && Model->OnGiftSelect) Model->OnGiftSelect();
    });
}

ENGINE_REGISTER_TYPE(GiftLevelScreenPresenter, "Lumbrix.") {
    module.Class<GiftLevelScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("GiftLevelScreenView"));
}

} // namespace minigames
