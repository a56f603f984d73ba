/*
 * Fills and animates the win screen, and records what the win did to the item being unlocked.
 * BindData starts ItemUnlockProgress without waiting for it, plays the sound, starts the glow and
 * waits for the stars alone. ItemUnlockProgress moves text, slider and picture from the old
 * progress to the new, and writes the item's status through inventoryDataController: InProgress
 * below 1 unless it is already Owned, and Owned through OnItemUnlock when full. The ads button
 * gets its service in OnViewReady, its placement in BindData and its release in Dispose.
 */
#include "template_screens/endgame/QentroWinScreenPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/text/Format.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SliderTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTweens.h"
#include "foundation/assets/IGameAssets.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template_screens/base/PresenterByName.h"
#include "template_screens/endgame/EndGameScreens.h"

#include <exception>
#include <utility>
#include <vector>

namespace template_screens {

namespace {

using game_template::QentroItemData;
using engine::tween::Ease;
using engine::tween::TweenTime;

// Shared by text, slider and picture so that they move at the same pace.
constexpr float kProgressSeconds = 0.5f;

// Turns a fraction into a whole percentage: 0.25 becomes "25%" and 1 becomes "100%".
std::string Percent(float value) { return engine::Format("{0:N0}%", value * 100.0f); }

// The win view's elements are all authored: a missing one fails the step that needs it.
template <class T>
T* Require(T* element, const char* field) {
    if (element == nullptr) throw engine::MissingReferenceException(std::string("QentroWinScreenView has no ") + field + ".");
    return element;
}

} // namespace

// The parameters follow the order of Dependencies, which differs from that of the lose screen's
// presenter.
QentroWinScreenPresenter::QentroWinScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<game_template::QentroSoundServices> soundServices,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), ScreenManager(std::move(screenManager)),
      gameAssets(std::move(gameAssets)), inventoryDataController(std::move(inventoryDataController)),
      SoundServices(std::move(soundServices)), adService(std::move(adService)) {}

// Missing buttons are passed over here, while BindData insists on the ads button.
void QentroWinScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    auto* view = View();
    if (auto* ads = view->BtnAds()) ads->OnViewReady(adService);
    if (auto* home = view->BtnHome()) home->OnClick().Add([this] { OnClickHome(); });
    if (auto* replay = view->BtnReplay()) replay->OnClick().Add([this] { OnClickReplay(); });
    if (auto* next = view->BtnNext()) next->OnClick().Add([this] { OnClickNext(); });
    if (auto* ads = view->BtnAds()) ads->OnClick().Add([this] { OnClickAds(); });
}

engine::Task<void> QentroWinScreenPresenter::BindData(std::shared_ptr<QentroWinScreenModel> screenModel) {
    auto* view = View();
    // Comes first, so a view without the ads button fails before any sound, tween or status
    // change.
    Require(view->BtnAds(), "btnAds")->BindData(AdPlacement());
    ItemUnlockProgress(screenModel->ItemUnlockLastValue, screenModel->ItemUnlockNewValue).Forget();
    SoundServices->PlaySoundWin();
    if (view->UseLightGlow()) {
        // A second binding would otherwise leave two tweens turning the same transform.
        if (tweenSpin) tweenSpin->Kill();
        tweenSpin = engine::tween::TweenRotateBy(Require(view->ImgLightGlow(), "imgLightGlow")->GetTransform(), engine::Vector3(0.0f, 0.0f, -360.0f), 5.0f);
        // The loop has no end of its own, so Dispose must kill it. Yoyo reverses every other pass:
        // one full turn in 5 seconds, then the same turn back. Unscaled time keeps it moving while
        // the game's time scale is zero.
        tweenSpin->WithEase(Ease::Linear).WithLoops(-1, engine::tween::LoopType::Yoyo).WithTime(TweenTime::Unscaled);
    }
    if (view->UseStarRate()) co_await Require(view->StarRateView(), "starRateView")->SetStarRate(screenModel->StarRate);
}

engine::Task<void> QentroWinScreenPresenter::ItemUnlockProgress(float lastValue, float newValue) {
    // Held in the coroutine, this pointer keeps the presenter alive across the awaits below, even
    // after the screen has closed.
    const auto self = std::dynamic_pointer_cast<QentroWinScreenPresenter>(shared_from_this());
    const std::string itemId = Model->ItemId;
    std::vector<std::shared_ptr<engine::tween::Tween>> tweens;
    auto* view = View();
    if (view->UseItemUnlockProgressText()) {
        auto* text = Require(view->TxtItemUnlockProgress(), "txtItemUnlockProgress");
        text->SetText(Percent(lastValue));
        auto count = engine::tween::AnimateFloat(lastValue, newValue, kProgressSeconds,
                                                 [text](float value) { text->SetText(Percent(value)); });
        // The callback holds a bare pointer to the text, so the tween must not outlive it.
        count->BindTo(text);
        count->WithEase(Ease::Linear).WithTime(TweenTime::Unscaled);
        tweens.push_back(count);
    }
    if (view->UseItemUnlockProgressSlider()) {
        auto* slider = Require(view->SliderItemUnlockProgress(), "sliderItemUnlockProgress");
        slider->SetValue(lastValue);
        auto fill = engine::tween::TweenValue(slider, newValue, kProgressSeconds);
        fill->WithEase(Ease::Linear).WithTime(TweenTime::Unscaled);
        tweens.push_back(fill);
    }
    // Written before the picture is loaded, so a slow or failed load does not delay it. With
    // progress from 0.4 to 0.7 the item becomes InProgress here and the method later returns
    // without an unlock; at 1 this step is skipped and Owned is the one status written.
    if (newValue < 1.0f) {
        // Progress never takes an item back from Owned.
        if (inventoryDataController->GetItemData(itemId, QentroItemData::Status::Locked)->CurrentStatus !=
            QentroItemData::Status::Owned) {
            inventoryDataController->UpdateStatusItemData(itemId, QentroItemData::Status::InProgress);
        }
    }
    if (view->UseItemUnlockProgressImage()) {
        const auto record = inventoryDataController->GetItemData(itemId, QentroItemData::Status::Locked);
        const std::string address = record->ItemBlueprintRecord != nullptr ? record->ItemBlueprintRecord->ImageAddress : "";
        std::shared_ptr<engine::ui::Sprite> sprite;
        bool loaded = true;
        try {
            sprite = co_await gameAssets->LoadAssetAsync<engine::ui::Sprite>(address).Task();
        } catch (const std::exception& e) {
            // A picture that does not load must not cost the player the unlock.
            loaded = false;
            Logger()->Error("QentroWinScreenPresenter: the picture of " + itemId + " did not load: " + e.what());
        }
        // The screen may have closed during the load, so the view is tested and fetched again
        // instead of using the pointer from before the await.
        if (loaded && self->HasLiveView()) {
            view = self->View();
            auto* image = Require(view->ImgItemUnlockProgress(), "imgItemUnlockProgress");
            image->SetSprite(sprite);
            Require(view->ImgItemUnlockProgressBackground(), "imgItemUnlockProgressBackground")->SetSprite(sprite);
            image->SetFillAmount(lastValue);
            auto fill = engine::tween::TweenFillAmount(image, newValue, kProgressSeconds);
            fill->WithEase(Ease::Linear).WithTime(TweenTime::Unscaled);
            // This fill starts after the load and so ends last: with a load of 0.3 seconds it
            // finishes about 0.8 seconds after the start, and the unlock waits for it.
            tweens.push_back(fill);
        }
    }
    if (newValue < 1.0f) co_return;
    // A tween that ended with its view ends the wait too: the unlock is recorded all the same.
    for (const auto& tween : tweens) co_await tween->Await();
    self->OnItemUnlock();
}

// Reached when the new progress is 1 or more. An override that does not call this one has to
// record the Owned status itself.
void QentroWinScreenPresenter::OnItemUnlock() {
    inventoryDataController->UpdateStatusItemData(Model->ItemId, QentroItemData::Status::Owned);
}

// The three handlers are separate virtual methods, so a game can redirect one button without
// touching the others.
void QentroWinScreenPresenter::OnClickHome() { OpenPresenterByName(*ScreenManager, HomeSimpleScreenPresenter).Forget(); }
void QentroWinScreenPresenter::OnClickReplay() { OpenPresenterByName(*ScreenManager, HomeSimpleScreenPresenter).Forget(); }
void QentroWinScreenPresenter::OnClickNext() { OpenPresenterByName(*ScreenManager, HomeSimpleScreenPresenter).Forget(); }

void QentroWinScreenPresenter::OnClickAds() {
    // Uses the same AdPlacement() that BindData gave the button, so an override changes both
    // together.
    adService->ShowRewardedAd(AdPlacement(), [] {});
}

// Does not stop ItemUnlockProgress, which holds the presenter itself and may still write the
// unlock afterwards.
void QentroWinScreenPresenter::Dispose() {
    QentroBaseScreenPresenter::Dispose();
    if (HasLiveView()) {
        if (auto* ads = View()->BtnAds()) ads->Dispose();
    }
    // Outside the view test, because the endless spin has to be killed whether or not the view is
    // still live.
    if (tweenSpin) tweenSpin->Kill();
    tweenSpin.reset();
}

ENGINE_REGISTER_TYPE(QentroWinScreenPresenter, "Qentro.") {
    // The name must match the view's template, since this attribute is what ties the presenter to
    // it.
    module.Class<QentroWinScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroWinScreenView"));
    engine::di::Injectable<QentroWinScreenPresenter>();
}

} // namespace template_screens
