/*
 * Joins the suggest view and model to the ad and asset services, leaving the reward to subclasses.
 * The view is wired in OnViewReady and filled in BindData; claim, close and success are separate
 * virtual steps, so a subclass can replace one and keep the others.
 */
#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/unlock/QentroSuggestPopupModel.h"
#include "template_screens/unlock/QentroSuggestPopupView.h"

#include <memory>

namespace template_screens {

// The suggest popup (template "QentroSuggestPopupView"): the opener's item behind a rewarded ad
// of the placement "Suggest". What the reward gives is a subclass's OnClaimSuccess; the template
// gives nothing and stays open.
class QentroSuggestPopupPresenter : public QentroBasePopupPresenter<QentroSuggestPopupView, QentroSuggestPopupModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, foundation::IGameAssets,
                                          game_template::QentroAdServiceWrapper>;
    QentroSuggestPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                std::shared_ptr<foundation::ILogService> logger,
                                std::shared_ptr<foundation::IGameAssets> gameAssets,
                                std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper);

    void OnViewReady() override;
    // The name does not wait for the icon, and a failed icon load does not fail the opening.
    engine::Task<void> BindData(std::shared_ptr<QentroSuggestPopupModel> model) override;

    virtual void OnCloseButtonClicked();
    virtual void OnClaimButtonClicked();
    // An override that should end the popup has to call CloseView itself.
    virtual void OnClaimSuccess() {}

    // Null when there is no live view, so callers need to check the result.
    QentroSuggestPopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    // Null until the first BindData, then replaced by each later one; an OnClaimSuccess override
    // can read the offered item here.
    std::shared_ptr<QentroSuggestPopupModel> PopupModel;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
};

} // namespace template_screens
