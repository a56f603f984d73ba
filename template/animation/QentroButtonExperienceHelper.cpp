/*
 * Listens for screens being shown and equips each button under a newly seen screen with a click
 * listener, and optionally with an animation component. Initialize must run for anything to
 * happen, since it makes the subscription that leads to OnScreenShowHandler. The set of presenters
 * already seen keeps a repeated show from adding a second listener. Dispose ends both the
 * subscription and the lifespan that the listeners check.
 */
#include "template/animation/QentroButtonExperienceHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Button.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/presenters/IScreenPresenter.h"
#include "screens/signals/ScreenShowSignal.h"
#include "screens/widgets/AnimationButton.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/smallservices/IVibrationService.h"

#include <utility>

namespace game_template {

QentroButtonExperienceHelper::QentroButtonExperienceHelper(std::shared_ptr<foundation::SignalBus> signalBus,
                                                           std::shared_ptr<IVibrationService> vibrationService,
                                                           std::shared_ptr<foundation::IAudioService> soundServices,
                                                           std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting)
    : signalBus(std::move(signalBus)), vibrationService(std::move(vibrationService)),
      soundServices(std::move(soundServices)), gameFeaturesSetting(std::move(gameFeaturesSetting)) {}

void QentroButtonExperienceHelper::Initialize() {
    using Bus = foundation::SignalBus;
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        Bus::Callback<screens::ScreenShowSignal>::Bind(this, &QentroButtonExperienceHelper::OnScreenShowHandler)));
}

void QentroButtonExperienceHelper::Dispose() {
    subscriptions.EndAll();
    // Ending the subscriptions stops new buttons being equipped; ending the lifespan silences the
    // listeners already out there.
    lifespan.End();
}

void QentroButtonExperienceHelper::OnScreenShowHandler(const screens::ScreenShowSignal& signal) {
    if (signal.ScreenPresenter == nullptr) return;
    // Dropping expired entries keeps the set from growing with every screen ever shown.
    std::erase_if(openedScreenList, [](const auto& presenter) { return presenter.expired(); });
    // A failed insert means this presenter was handled before; going on would play the vibration
    // and sound twice per click.
    if (!openedScreenList.insert(signal.ScreenPresenter).second) return;
    engine::RectTransform* view = signal.ScreenPresenter->CurrentTransform();
    if (view == nullptr) return;
    // Read once per first show, so a later change affects only screens not yet equipped. The
    // vibration preset and sound are read at each click instead.
    const bool scaleOnClick = gameFeaturesSetting->enableScaleAnimationOnCLicked;
    // The true argument takes in inactive buttons too, which matters because a presenter gets no
    // second pass.
    for (engine::ui::Button* button : view->GetComponentsInChildren<engine::ui::Button>(true)) {
        // The listener outlives this helper on a button of a screen kept alive elsewhere.
        button->OnClick() += [life = lifespan.Token(), vibration = vibrationService, audio = soundServices,
                              settings = gameFeaturesSetting] {
            // The listener captures shared pointers and a token rather than this, so the check is
            // valid after the helper is gone.
            if (life.IsCancellationRequested()) return;
            vibration->PlayPresetType(settings->vibrationPresetType);
            if (!settings->clickButtonSound.empty()) audio->PlaySound(settings->clickButtonSound);
        };
        // A button that already carries the component keeps its own and gets no second one.
        if (scaleOnClick && button->GetComponent<screens::AnimationButton>() == nullptr) {
            button->GetSceneObject()->AddComponent<screens::AnimationButton>();
        }
    }
}

ENGINE_REGISTER_TYPE(QentroButtonExperienceHelper, "Qentro.") {
    module.Class<QentroButtonExperienceHelper>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroButtonExperienceHelper>();
}

} // namespace game_template
