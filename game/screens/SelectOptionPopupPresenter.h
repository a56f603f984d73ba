#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/helpers/AdsHelper.h"
#include "game/screens/SelectOptionPopupModel.h"
#include "game/screens/SelectOptionPopupView.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace game {

// The option popup of the timeline levels (overlay, template "SelectOptionPopupView"). Choosing
// an option runs its action, then the finished action of the model the popup was opened with,
// then hides the grid; the popup stays open until the level rebinds or closes it.
class SelectOptionPopupPresenter
    : public template_screens::QentroBasePopupPresenter<SelectOptionPopupView, SelectOptionPopupModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService,
                                          game_template::QentroAdServiceWrapper, AdsHelper>;
    SelectOptionPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<foundation::ILogService> logService,
                               std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                               std::shared_ptr<AdsHelper> adsHelper);

    // Starts RebindGridAdapter and completes at once.
    engine::Task<void> BindData(std::shared_ptr<SelectOptionPopupModel> model) override;
    // Shows the grid again with the model's options, each calling OnClickOption. The finished
    // action stays the opening model's.
    void RebindGridAdapter(std::shared_ptr<SelectOptionPopupModel> model);
    virtual void OnClickOption(const SelectOptionItemModelPtr& model);
    // Disposes the grid's cell presenters, then closes.
    engine::Task<void> CloseViewAsync() override;

private:
    engine::Task<void> Rebind(std::shared_ptr<SelectOptionPopupModel> model);
    void SetGridShown(bool shown);

    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    // Kept; the popup shows no MREC itself.
    std::shared_ptr<AdsHelper> adsHelper;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace game
