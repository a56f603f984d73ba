/*
 * Declares the presenter that joins the gift screen's view to its model, with the callback type as
 * the only link to the level.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/pick/GiftLevelScreenModel.h"
#include "minigames/pick/GiftLevelScreenView.h"
#include "screens/presenters/BaseScreenPresenter.h"

#include <memory>

namespace minigames {

// The gift level's full screen (template "GiftLevelScreenView"): every tap goes to the model.
class GiftLevelScreenPresenter : public screens::BaseScreenPresenter<GiftLevelScreenView, GiftLevelScreenModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    // Takes the services listed in Dependencies, in the same order.
    GiftLevelScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<foundation::ILogService> logService);

    // Completes at once and leaves the view as it is.
    engine::Task<void> BindData(std::shared_ptr<GiftLevelScreenModel> screenModel) override;
    // Attaches the tap handler, after the base's own step.
    void OnViewReady() override;
};

} // namespace minigames
