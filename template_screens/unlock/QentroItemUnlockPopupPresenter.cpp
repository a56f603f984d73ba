/*
 * Offers one item for a rewarded ad and marks it owned once the ad pays. OnViewReady must run
 * first: it gives the get button its ad service and connects the three taps. BindData then starts
 * the button's wait for an ad, looks the item up and loads its picture. A tap on get leads through
 * the ad service to the inventory controller and closes the popup. Picture and payout arrive
 * later, so both continuations check that the presenter still exists.
 */
#include "template_screens/unlock/QentroItemUnlockPopupPresenter.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template_screens/base/PresenterByName.h"

#include <exception>
#include <utility>

namespace template_screens {

namespace {
constexpr const char* kHomeSimpleScreenPresenter = "QentroHomeSimpleScreenPresenter";
} // namespace

QentroItemUnlockPopupPresenter::QentroItemUnlockPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
    std::shared_ptr<game_template::QentroItemBlueprint> itemBlueprint,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)), screenManager(std::move(screenManager)),
      gameAssets(std::move(gameAssets)), adService(std::move(adService)), itemBlueprint(std::move(itemBlueprint)),
      inventoryDataController(std::move(inventoryDataController)) {}

void QentroItemUnlockPopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // Must precede BindData: the button copies this service into its wait there, and a wait
    // started with a null one never ends.
    View()->btnGet.Get()->OnViewReady(adService);
    InitButtonListener();
}

// Each call adds another set of handlers, so a second call on the same view would run every
// handler twice per tap.
void QentroItemUnlockPopupPresenter::InitButtonListener() {
    auto* view = View();
    // The view may outlive this presenter: a tap then reaches nothing.
    const auto connect = [this](engine::ui::Button* button, void (QentroItemUnlockPopupPresenter::*handler)()) {
        button->OnClick().Add([weak = weak_from_this(), this, handler] {
            // The lock also keeps the presenter alive until the handler returns, even if the
            // handler closes the popup.
            if (auto alive = weak.lock()) (this->*handler)();
        });
    };
    connect(view->btnHome.Get(), &QentroItemUnlockPopupPresenter::OnClickHome);
    connect(view->btnGet.Get(), &QentroItemUnlockPopupPresenter::OnClickGet);
    connect(view->btnSkip.Get(), &QentroItemUnlockPopupPresenter::OnClickSkip);
}

engine::Task<void> QentroItemUnlockPopupPresenter::BindData(std::shared_ptr<QentroItemUnlockPopupModel> model) {
    // Lives in the coroutine frame, so it can be tested after the await even when the presenter
    // itself is gone.
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    View()->btnGet.Get()->BindData(AdPlacement());
    const game_template::QentroItemRecord* row = itemBlueprint->Find(model->ItemId);
    if (row == nullptr) {
        Logger()->Error("QentroItemUnlockPopupPresenter: no item " + model->ItemId + " in the item table.");
        throw engine::InvalidOperationException("Sequence contains no matching element");
    }
    const std::string imageAddress = row->ImageAddress;
    std::shared_ptr<engine::ui::Sprite> sprite;
    try {
        const auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(imageAddress, true, std::string());
        sprite = co_await handle.Task();
    } catch (const std::exception& error) {
        // The loader has logged it; the popup still offers the item.
        engine::Log::Warning("QentroItemUnlockPopupPresenter: no picture for item " + model->ItemId + ": " + error.what());
    }
    // Expiry is tested first because HasLiveView reads this presenter. After a failed load the
    // sprite is still null and is passed on as such.
    if (self.expired() || !HasLiveView()) co_return;
    if (auto* image = View()->imgItem.TryGet()) image->SetSprite(sprite);
}

void QentroItemUnlockPopupPresenter::OnClickHome() { OpenPresenterByName(*screenManager, kHomeSimpleScreenPresenter).Forget(); }

void QentroItemUnlockPopupPresenter::OnClickGet() {
    // The button stops polling once it becomes interactable, so readiness is asked again at the
    // tap.
    if (!adService->IsRewardedAdReady(AdPlacement())) return;
    // The item of this opening, even if the ad pays after a newer one.
    const std::shared_ptr<QentroItemUnlockPopupModel> model = Model;
    adService->ShowRewardedAd(AdPlacement(), [weak = weak_from_this(), this, model] {
        // The expiry test comes before any member is used; a null model means there was no item to
        // grant.
        if (weak.expired() || model == nullptr) return;
        inventoryDataController->UpdateStatusItemData(model->ItemId, game_template::QentroItemData::Status::Owned);
        CloseView();
    });
}

void QentroItemUnlockPopupPresenter::OnClickSkip() { CloseView(); }

// Ends the button's pending wait before the base cleanup, so that no later frame makes it
// interactable.
void QentroItemUnlockPopupPresenter::Dispose() {
    if (HasLiveView()) {
        if (auto* button = View()->btnGet.TryGet()) button->Dispose();
    }
    QentroBasePopupPresenter::Dispose();
}

ENGINE_REGISTER_TYPE(QentroItemUnlockPopupPresenter, "Qentro.") {
    module.Class<QentroItemUnlockPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroItemUnlockPopupView", true, true, false));
    engine::di::Injectable<QentroItemUnlockPopupPresenter>();
}

} // namespace template_screens
