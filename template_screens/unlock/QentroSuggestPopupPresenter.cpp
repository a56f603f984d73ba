/*
 * Fills the suggest popup from its model and puts the claim button behind a rewarded ad.
 * OnViewReady connects the two buttons, then BindData shows the name at once and the icon when its
 * load ends. A claim asks the ad service for an ad and passes OnClaimSuccess as the reward
 * callback; close only closes the popup.
 */
#include "template_screens/unlock/QentroSuggestPopupPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template_screens/base/WhileAlive.h"

#include <exception>
#include <string>
#include <utility>

namespace template_screens {

QentroSuggestPopupPresenter::QentroSuggestPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<foundation::IGameAssets> gameAssets, std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)), gameAssets(std::move(gameAssets)),
      adServiceWrapper(std::move(adServiceWrapper)) {}

void QentroSuggestPopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // The view may outlive this presenter: a tap then reaches nothing.
    View()->ButtonClaim()->OnClick().Add([weak = weak_from_this(), this] {
        // The captured this is used only while the lock holds, which also keeps the presenter
        // alive through the handler.
        if (auto alive = weak.lock()) OnClaimButtonClicked();
    });
    View()->ButtonClose()->OnClick().Add([weak = weak_from_this(), this] {
        if (auto alive = weak.lock()) OnCloseButtonClicked();
    });
}

engine::Task<void> QentroSuggestPopupPresenter::BindData(std::shared_ptr<QentroSuggestPopupModel> model) {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // Stored before the await, so a claim made while the icon is still loading already finds the
    // model.
    PopupModel = model;
    View()->SetItemName(model->ItemName);
    std::shared_ptr<engine::ui::Sprite> sprite;
    try {
        const auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(model->ItemIcon, true, std::string());
        sprite = co_await handle.Task();
    } catch (const std::exception& error) {
        // The loader has logged it; the popup shows the name without an icon.
        engine::Log::Warning("QentroSuggestPopupPresenter: no icon " + model->ItemIcon + ": " + error.what());
    }
    // The presenter or its view may have gone during the load; the weak pointer is tested first
    // because HasLiveView needs a living presenter.
    if (self.expired() || !HasLiveView()) co_return;
    View()->SetItemIcon(sprite);
}

void QentroSuggestPopupPresenter::OnClaimButtonClicked() {
    // The member pointer names a virtual method, so a subclass's override is what runs.
    adServiceWrapper->ShowRewardedAd("Suggest", WhileAlive<QentroSuggestPopupPresenter>(
                                                    shared_from_this(), &QentroSuggestPopupPresenter::OnClaimSuccess));
}

void QentroSuggestPopupPresenter::OnCloseButtonClicked() { CloseView(); }

ENGINE_REGISTER_TYPE(QentroSuggestPopupPresenter, "Qentro.") {
    module.Class<QentroSuggestPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroSuggestPopupView", true, true, false));
    engine::di::Injectable<QentroSuggestPopupPresenter>();
}

} // namespace template_screens
