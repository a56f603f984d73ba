/*
 * Turns button taps on the two baby screens into a single call of the model's callback. BindData
 * clears a flag and wires the buttons; the first accepted tap sets the flag, and later taps are
 * dropped until the next BindData. Neither presenter closes its own screen here: that is left to
 * the callback, as Level28NameBabyController does.
 */
#include "minigames/choice/Level28Presenters.h"

#include "engine/text/Ascii.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <utility>

namespace minigames {

using ECharacterGender = game::StaticEnum::ECharacterGender;

Level28ChooseBabyGenderScreenPresenter::Level28ChooseBabyGenderScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> Level28ChooseBabyGenderScreenPresenter::BindData(
    std::shared_ptr<Level28ChooseBabyGenderScreenModel> screenModel) {
    chosen = false;
    // Both buttons share this one gate, and the captured screenModel stays alive as long as the
    // click handlers do.
    const auto choose = [this, screenModel](ECharacterGender gender) {
        if (chosen) return;
        // Set before the callback runs, so a tap arriving during it is already refused.
        chosen = true;
        if (screenModel->OnClickChooseGender) screenModel->OnClickChooseGender(gender);
    };
    // Cleared first, so binding the same view again does not leave two handlers on a button.
    View()->btnChooseBoy->OnClick().Clear();
    View()->btnChooseGirl->OnClick().Clear();
    View()->btnChooseBoy->OnClick().Add([choose] { choose(ECharacterGender::Male); });
    View()->btnChooseGirl->OnClick().Add([choose] { choose(ECharacterGender::Female); });
    co_return;
}

Level28NameBabyScreenPresenter::Level28NameBabyScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                               std::shared_ptr<foundation::ILogService> logService)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> Level28NameBabyScreenPresenter::BindData(std::shared_ptr<Level28NameBabyScreenModel> screenModel) {
    // Confirm reads the model without a null check, so it is stored before the button is wired.
    model = std::move(screenModel);
    named = false;
    View()->btnConfirm->OnClick().Clear();
    View()->btnConfirm->OnClick().Add([this] { Confirm(); });
    co_return;
}

void Level28NameBabyScreenPresenter::Confirm() {
    const std::string& typed = View()->inputNameBaby->GetText();
    // Trimming serves the test only: "  Mia " goes on with its blanks, while "   " is refused and
    // leaves named false, so the player can try again.
    if (named || engine::ascii::Trim(typed).empty()) return;
    named = true;
    if (model->OnNamedFinish) model->OnNamedFinish(typed);
}

ENGINE_REGISTER_TYPE(Level28ChooseBabyGenderScreenPresenter, "Lumbrix.") {
    module.Class<Level28ChooseBabyGenderScreenPresenter>(names).Attribute(
        screens::ScreenInfoAttribute("Level28ChooseBabyGenderScreenView"));
}

ENGINE_REGISTER_TYPE(Level28NameBabyScreenPresenter, "Lumbrix.") {
    module.Class<Level28NameBabyScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("Level28NameBabyScreenView"));
}

} // namespace minigames
