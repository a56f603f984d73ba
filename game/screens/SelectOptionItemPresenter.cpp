#include "game/screens/SelectOptionItemPresenter.h"

#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "game/data/ConstantKeys.h"

#include <exception>
#include <string>

namespace game {

SelectOptionItemPresenter::SelectOptionItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                                     std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper)
    : BaseUIItemPresenter(std::move(gameAssets)), adServiceWrapper(std::move(adServiceWrapper)) {}

void SelectOptionItemPresenter::OnViewReady() {
    SelectOptionItemView* view = View();
    if (view != nullptr && view->btnOnclick) {
        // The grid keeps one presenter per cell; the listener does nothing once the presenter is gone.
        view->btnOnclick->OnClick().Add([this, life = std::weak_ptr<int>(alive)] {
            if (!life.expired() && !disposed) OnClick();
        });
    }
    BaseUIItemPresenter::OnViewReady();
}

void SelectOptionItemPresenter::OnClick() {
    if (model == nullptr) return;
    if (!model->isAds) {
        OnClickSuccess();
        return;
    }
    // The payout runs the option that was clicked, whatever the cell shows by then.
    adServiceWrapper->ShowRewardedAd(std::string(RewardAdsPlace::SelectOption), [clicked = model] {
        if (clicked->OnClickBtn) clicked->OnClickBtn(clicked);
    });
}

void SelectOptionItemPresenter::OnClickSuccess() {
    if (model != nullptr && model->OnClickBtn) model->OnClickBtn(model);
}

void SelectOptionItemPresenter::BindData(const SelectOptionItemModelPtr& value) {
    model = value;
    disposed = false;
    SelectOptionItemView* view = View();
    if (view == nullptr || model == nullptr) return;
    if (view->adsIcon) view->adsIcon->SetActive(model->isAds);
    std::shared_ptr<engine::ui::Sprite> icon;
    try {
        icon = GameAssets->ForceLoadAsset<engine::ui::Sprite>(model->iconAddress);
    } catch (const std::exception& failure) {
        engine::Log::Exception(failure);
    }
    // A refused or missing key shows no icon rather than the one the cell showed before.
    if (icon == nullptr) engine::Log::Warning("Option icon '" + model->iconAddress + "' cannot be loaded");
    if (view->imgIcon) view->imgIcon->SetSprite(icon);
}

void SelectOptionItemPresenter::Dispose() { disposed = true; }

ENGINE_REGISTER_TYPE(SelectOptionItemPresenter, "Lumbrix.") {
    module.Class<SelectOptionItemPresenter>(names);
}

} // namespace game
