#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>

namespace foundation {
class SignalBus;
}
namespace services {
class ThirdPartiesConfig;
}

namespace game_template {

class BreakAdsPopupPresenter;
class BreakAdsPopupView;

// What the break-ads popup does while it is up: it closes on the interstitial's display, close or
// display failure, or by itself after the configured delay (scaled time). A game replaces it with
// a subclass; the composition root registers the first subclass the type registry knows.
class BreakAdsViewHelper {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, services::ThirdPartiesConfig>;
    BreakAdsViewHelper(std::shared_ptr<foundation::SignalBus> signalBus,
                       std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig);
    virtual ~BreakAdsViewHelper();

    // Stores the view and the presenter it serves (held weakly: the popup goes with its scene).
    virtual void OnViewReady(BreakAdsPopupView* popupView, const std::shared_ptr<BreakAdsPopupPresenter>& presenter);
    // Subscribes the presenter's close to the interstitial signals and arms the automatic close.
    virtual engine::Task<void> BindData();
    // Ends the subscriptions and the automatic close.
    virtual void Dispose();

protected:
    engine::Ref<BreakAdsPopupView> View;
    std::weak_ptr<BreakAdsPopupPresenter> breakAdsPopupPresenter;
    std::optional<engine::CancellationTokenSource> Cts;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig;
    engine::Subscriptions subscriptions;

private:
    void CloseView();
    void AutoClose();
};

} // namespace game_template
