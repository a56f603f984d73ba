/*
 * Connects a settings button and three toggles to the settings data and the screen manager. Awake
 * resolves both services, adds the click handlers and puts the view in its folded state. A toggle
 * click changes the setting in the controller, then InitButton reads all three states back from
 * it, so the toggles show the controller's values. OnClick either opens the popup or plays the
 * folding sequence as a coroutine.
 */
#include "template_screens/widgets/QentroSettingButtonView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "screens/manager/IScreenManager.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template_screens/base/PresenterByName.h"


namespace template_screens {

namespace {

using engine::tween::Ease;

// Each update reads the current scale and replaces only y, so x and z keep their values. The
// lambdas hold the raw rect pointer and don't own it.
std::shared_ptr<engine::tween::Tween> ScaleY(engine::RectTransform* rect, float end, float duration, Ease ease) {
    auto tween = engine::tween::Animate<float>(
        rect, [rect] { return rect->LocalScale().y; },
        [rect](const float& y) {
            engine::Vector3 scale = rect->LocalScale();
            scale.y = y;
            rect->SetLocalScale(scale);
        },
        end, duration);
    tween->WithEase(ease);
    return tween;
}

// Makes a toggle without a button fail in Awake with the toggle's name in the message, instead of
// as a null dereference.
engine::ui::Button& ButtonOf(const QentroOnOffButton& toggle) {
    auto* button = toggle.Button();
    if (button == nullptr) {
        throw engine::MissingReferenceException("The toggle " + toggle.GetSceneObject()->Name() + " has no button.");
    }
    return *button;
}

} // namespace

void QentroSettingButtonView::Awake() {
    auto container = foundation::DIExtensions::GetCurrentContainer();
    screenManager = container->Resolve<screens::IScreenManager>();
    settingDataController = container->Resolve<game_template::QentroSettingDataController>();
    SettingButton->OnClick().Add([this] { OnClick().Forget(); });
    ButtonOf(*MusicButton).OnClick().Add([this] { OnClickMusicButton(); });
    ButtonOf(*SoundButton).OnClick().Add([this] { OnClickSoundButton(); });
    ButtonOf(*VibrateButton).OnClick().Add([this] { OnVibrationButton(); });
    // Folding runs through the entries backwards, so the last one shown is the first to go. The
    // copy is made once; later changes to ButtonList don't reach it.
    reverseButtonList.assign(ButtonList.rbegin(), ButtonList.rend());
    InitDropdown();
    InitButton();
}

void QentroSettingButtonView::InitDropdown() {
    IsDropped = false;
    // Only the height of the background is animated, so its x and z stay at 1.
    BG->SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
    for (const auto& container : ButtonList) container->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

// Reads the controller, so it can run only after Awake has resolved it.
void QentroSettingButtonView::InitButton() {
    SoundButton->SetOnOff(settingDataController->IsSoundOn());
    MusicButton->SetOnOff(settingDataController->IsMusicOn());
    VibrateButton->SetOnOff(settingDataController->IsVibrationOn());
}

void QentroSettingButtonView::OnClickSoundButton() {
    settingDataController->SetSoundOnOff();
    InitButton();
}

void QentroSettingButtonView::OnClickMusicButton() {
    settingDataController->SetMusicOnOff();
    InitButton();
}

void QentroSettingButtonView::OnVibrationButton() {
    settingDataController->SetVibrationOnOff();
    InitButton();
}

void QentroSettingButtonView::OpenSettingPopup() {
    OpenPresenterByName(*screenManager, SettingPopupPresenter).Forget();
}

engine::Task<void> QentroSettingButtonView::OnClick() {
    if (!IsDropdown) {
        OpenSettingPopup();
        co_return;
    }
    if (isAnimating) co_return;
    // Set before the first wait, because another click can arrive while the coroutine is
    // suspended.
    isAnimating = true;
    const engine::Ref<QentroSettingButtonView> self(this);
    if (IsDropped) {
        co_await ScaleY(BG.Get(), 0.0f, 0.4f, Ease::InBack)->Await();
        for (const auto& container : reverseButtonList) {
            if (!self) co_return;
            // The tween isn't awaited: it lasts 0.15 s and the next entry starts after 100 ms, so
            // neighbours overlap by about 50 ms.
            engine::tween::TweenLocalScale(container.Get(), 0.0f, 0.15f)->WithEase(Ease::InBack);
            co_await engine::Delay(100);
        }
    } else {
        InitDropdown();
        co_await ScaleY(BG.Get(), 1.0f, 0.4f, Ease::OutBack)->Await();
        for (const auto& container : ButtonList) {
            co_await engine::Delay(100);
            if (!self) co_return;
            engine::tween::TweenLocalScale(container.Get(), 1.0f, 0.15f)->WithEase(Ease::OutBounce);
        }
    }
    if (!self) co_return;
    // Flipped only after the last entry's step, so Dropped() reports the earlier state while the
    // sequence runs.
    IsDropped = !IsDropped;
    isAnimating = false;
}

ENGINE_REGISTER_TYPE(QentroSettingButtonView, "Qentro.") {
    engine::content::RegisterComponent<QentroSettingButtonView>(module, names).Base<engine::Component>();
}

} // namespace template_screens
