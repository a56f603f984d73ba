/*
 * Keeps three things in step: the selected tab, the bar's height and the banner ad. Awake resolves
 * the services, gathers the tabs and selects the default one, and Init then starts listening to
 * the screen signals. A tap and a shown screen both end in OnClickBottomBarButton, while
 * OnChangeFocusScreen compares the subclass's wish with IsShowingBar and acts only on a change.
 * CurrentActiveIndex and IsShowingBar carry the state between these calls.
 */
#include "template_screens/bottombar/QentroBottomNavigatorBarView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"

#include <string>

namespace template_screens {

void QentroBottomNavigatorBarView::Awake() {
    auto container = foundation::DIExtensions::GetCurrentContainer();
    signalBus = container->Resolve<foundation::SignalBus>();
    adService = container->Resolve<game_template::QentroAdServiceWrapper>();
    screenManager = container->Resolve<screens::IScreenManager>();
    vibrationService = container->Resolve<game_template::IVibrationService>();
    gameFeaturesSetting = container->Resolve<game_template::GameFeaturesSetting>();
    audioService = container->Resolve<foundation::IAudioService>();
    // Needs the services resolved above, and asks the subclass's IsShouldShowBar before the tabs
    // are gathered and before RegisterScreens has run.
    OnChangeFocusScreen();
    Buttons.clear();
    if (auto* parent = buttonParent.TryGet()) {
        // The order of this list sets the tab numbers that DefaultActiveIndex, the
        // AllcurrentScreen values and OnCLickButton share.
        for (auto* tab : parent->GetComponentsInChildren<BottomBarNavigatorTabButtonView>(false)) Buttons.emplace_back(tab);
    }
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        auto* tab = Buttons[i].Get();
        tab->Init();
        // The tab's listeners die with the tab; the bar may go first.
        tab->Button.Get()->OnClick().Add([bar = engine::Ref<QentroBottomNavigatorBarView>(this), index = static_cast<int>(i)] {
            auto* self = bar.TryGet();
            if (self == nullptr) return;
            self->OnClickBottomBarButton(index);
            self->vibrationService->PlayPresetType(self->gameFeaturesSetting->vibrationPresetType);
            if (!self->gameFeaturesSetting->clickButtonSound.empty()) {
                self->audioService->PlaySound(self->gameFeaturesSetting->clickButtonSound, false, 1.0f, 1.0f, false);
            }
        });
    }
    OnClickBottomBarButton(DefaultActiveIndex());
    Init();
}

void QentroBottomNavigatorBarView::OnDestroy() {
    // The signal callbacks hold a bare this, so they must end before the component goes.
    subscriptions.EndAll();
    Component::OnDestroy();
}

void QentroBottomNavigatorBarView::Init() {
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        foundation::SignalBus::Callback<screens::ScreenShowSignal>::Bind(this, &QentroBottomNavigatorBarView::OnScreenShowSignalHandler)));
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenCloseSignal>(
        foundation::SignalBus::Callback<screens::ScreenCloseSignal>::Bind(this, &QentroBottomNavigatorBarView::OnScreenCloseSignalHandler)));
    RegisterScreens();
}

int QentroBottomNavigatorBarView::Height() const {
    // With the default heights, removed ads give 250 whatever the setting; ads still on and
    // showBottomBarWithBanner set give 480.
    if (adService->IsRemovedAds() || !gameFeaturesSetting->showBottomBarWithBanner) return NoBannerHeight();
    return HasBannerHeight();
}

void QentroBottomNavigatorBarView::OnScreenShowSignalHandler(const screens::ScreenShowSignal&) {
    const auto& current = screenManager->CurrentActiveScreen().Value();
    const int* tab = current != nullptr ? AllcurrentScreen().Find(engine::TypeKey::OfInstance(*current)) : nullptr;
    // Stored before OnChangeFocusScreen, so a subclass's IsShouldShowBar already sees the new
    // index. A screen without a mapped tab leaves the old selection standing.
    if (tab != nullptr) CurrentActiveIndex = *tab;
    OnChangeFocusScreen();
    // OnCLickButton runs on this path too, so the subclass also hears of tabs selected by a screen
    // and not by a tap.
    if (tab != nullptr) OnClickBottomBarButton(CurrentActiveIndex);
}

void QentroBottomNavigatorBarView::OnScreenCloseSignalHandler(const screens::ScreenCloseSignal&) { OnChangeFocusScreen(); }

void QentroBottomNavigatorBarView::OnChangeFocusScreen() {
    const bool show = IsShouldShowBar();
    // IsShowingBar starts true, so a bar wanted at creation gets no tween and no banner call.
    if (show == IsShowingBar) return;
    IsShowingBar = show;
    auto* rect = GetSceneObject()->GetComponent<engine::RectTransform>();
    if (rect != nullptr) {
        // Ends a slide still running on this rect, so that two tweens do not pull its size in
        // different directions.
        engine::tween::TweenManager::Current().KillTarget(rect);
        const float height = static_cast<float>(show ? Height() : HiddenHeight());
        engine::tween::TweenSizeDelta(rect, {0.0f, height}, 0.5f)
            ->WithEase(show ? engine::tween::Ease::OutBack : engine::tween::Ease::InBack)
            .WithTime(engine::tween::TweenTime::Unscaled);
    }
    OnChangeBarState(show);
}

void QentroBottomNavigatorBarView::OnChangeBarState(bool isActive) {
    if (gameFeaturesSetting->showBottomBarWithBanner) return;
    if (isActive) {
        adService->HideBannerAd();
    } else {
        adService->ShowBannerAd(320, 50, false);
    }
}

void QentroBottomNavigatorBarView::OnClickBottomBarButton(int index) {
    // With four tabs, 0 to 3 pass; -1 and 4 are turned away and the selection stays as it was.
    if (index < 0 || index >= static_cast<int>(Buttons.size())) {
        engine::Log::Error("QentroBottomNavigatorBarView: no tab " + std::to_string(index) + " among " +
                           std::to_string(Buttons.size()));
        return;
    }
    CurrentActiveIndex = index;
    if (auto* selected = Buttons[static_cast<std::size_t>(index)].TryGet()) selected->SetActive(true);
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        auto* tab = Buttons[i].TryGet();
        if (tab != nullptr && static_cast<int>(i) != index) tab->SetActive(false);
    }
    // The first valid index, which Awake's default normally supplies, spends this flag; later ones
    // reach OnCLickButton.
    if (IsFirstTimeOpenDefaultTab) {
        IsFirstTimeOpenDefaultTab = false;
        return;
    }
    OnCLickButton(index);
}

ENGINE_REGISTER_TYPE(QentroBottomNavigatorBarView, "Qentro.") {
    engine::content::RegisterComponent<QentroBottomNavigatorBarView>(module, names).Base<engine::Component>();
}

} // namespace template_screens
