/*
 * Pays out and presents a win, then leads on to the next level. OnViewReady picks the couple to
 * show and binds Next; BindData pays the coins, shows the MREC and animates the bar, whose
 * completion moves the day text on. OnClickNext leaves through an interstitial, and its callback
 * hides the MREC, changes state and closes. The level is read and never advanced here, so the
 * popup must open after the win state has done that.
 */
#include "game/popups/PopupWinScreenPresenter.h"

#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SliderTweens.h"
#include "game/data/ConstantKeys.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AdsHelper.h"
#include "game/level/LevelManager.h"
#include "game/states/PrePlayGameState.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/statemachine/IStateMachine.h"

#include <string>
#include <utility>

namespace game {

namespace {

// The progress bar fills over this many levels.
constexpr float LevelsPerBar = 50.0f;

} // namespace

PopupWinScreenPresenter::PopupWinScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<game_template::IStateMachine> gameStateMachine,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<LevelManager> levelManager, std::shared_ptr<UserLocalData> userLocalData,
    std::shared_ptr<foundation::ILogService> logService, std::shared_ptr<AdsHelper> adsHelper)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      gameStateMachine(std::move(gameStateMachine)), adServiceWrapper(std::move(adServiceWrapper)),
      inventoryDataController(std::move(inventoryDataController)), levelManager(std::move(levelManager)),
      userLocalData(std::move(userLocalData)), adsHelper(std::move(adsHelper)) {}

void PopupWinScreenPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    auto* view = View();
    const bool female = userLocalData->ECharacterGender == StaticEnum::ECharacterGender::Female;
    // Both lists are set explicitly, so the result does not depend on what the template left
    // active. Any value other than Female shows the male list, and empty references are skipped.
    for (const auto& object : view->caseLoverFemale) {
        if (object) object->SetActive(female);
    }
    for (const auto& object : view->caseLoverMale) {
        if (object) object->SetActive(!female);
    }
    view->btnNext->OnClick().Add([this] { OnClickNext(); });
}

engine::Task<void> PopupWinScreenPresenter::BindData() {
    auto* view = View();
    // The win state advanced the level already.
    const int won = levelManager->CurrentLevel() - 1;
    view->TxtAddCurrency->SetText(engine::Format("+{0}", StaticValue::WinGameValue));
    // Started and not awaited, so the bar and the text do not wait for the payment. The amount is
    // the same constant as in the label above; change both together.
    inventoryDataController->AddCurrency(StaticValue::WinGameValue, "Coin", nullptr, {}, {}, 6, 10, 1.0f, 0.3f).Forget();
    adsHelper->ShowMREC(std::string(MRECAdsPlace::PopupWin));
    // Starts one level back so that the player sees the step. With CurrentLevel at 8, won is 7:
    // the text reads "6 days" and the bar runs from 0.12 to 0.14 in one second, then the text
    // becomes "7 days".
    SetDateDayText(won - 1);
    if (view->VFX_Win) view->VFX_Win->Play();
    view->slider->SetValue(static_cast<float>(won - 1) / LevelsPerBar);
    auto fill = engine::tween::TweenValue(view->slider.Get(), static_cast<float>(won) / LevelsPerBar, 1.0f);
    fill->WithEase(engine::tween::Ease::Linear);
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // won is captured by value because BindData has returned by the time the bar is full. The
    // presenter is checked before its view, as the popup may be closed during that second.
    fill->OnComplete.Add([this, self, won] {
        if (!self.expired() && HasLiveView()) SetDateDayText(won);
    });
    co_return;
}

void PopupWinScreenPresenter::SetDateDayText(int day) { View()->txtCountDay->SetText(engine::Format("{0} days", day)); }

void PopupWinScreenPresenter::OnClickNext() {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // The callback ignores its bool, so the player moves on whether or not an ad was shown.
    adServiceWrapper->ShowInterstitialAd(std::string(InterAdsPlace::PopupWin), [this, self](bool) {
        if (self.expired()) return;
        // This presenter has no close override that would hide the MREC, so it is done here, with
        // the same place key BindData used to show it.
        adsHelper->HideMREC(std::string(MRECAdsPlace::PopupWin));
        gameStateMachine->TransitionTo<PrePlayGameState>();
        CloseView();
    });
}

ENGINE_REGISTER_TYPE(PopupWinScreenPresenter, "Lumbrix.") {
    module.Class<PopupWinScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PopupWinScreenView", true, true, true));
}

} // namespace game
