/*
 * Declares the presenter that stands between level 9 and its tap view. The services come through
 * the constructor, the model later through BindData, and taps are reported only from then on.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/tap/Level9TapTimelineModel.h"
#include "minigames/tap/Level9TapTimelineScreenView.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

#include <memory>

namespace minigames {

// Level 9's full screen: its button reports each tap.
class Level9TapTimelineScreenPresenter
    : public template_screens::QentroBaseScreenPresenter<Level9TapTimelineScreenView, Level9TapTimelineModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    Level9TapTimelineScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                     std::shared_ptr<foundation::ILogService> logService);

    // Replaces the button's earlier handlers, so the last model bound is the one that hears the
    // taps.
    engine::Task<void> BindData(std::shared_ptr<Level9TapTimelineModel> screenModel) override;
};

} // namespace minigames
