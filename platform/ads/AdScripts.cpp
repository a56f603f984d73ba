/*
 * Turns an ad show script into timed callbacks on the dispatcher. A failing show schedules one
 * callback; a displayed one schedules two, for display and for closing.
 */
#include "platform/ads/AdScripts.h"

#include <memory>
#include <utility>

namespace platform {

void RunAdShow(SdkDispatcher& dispatcher, const AdShowScript& script, bool rewardedFormat, AdShowSteps steps) {
    // Both callbacks outlive this call and use the same steps, so they share ownership.
    auto shared = std::make_shared<AdShowSteps>(std::move(steps));
    if (!script.displays) {
        // The error is copied because the script may be gone when the delay ends.
        dispatcher.After(script.displayedAfter, [shared, error = script.displayError] {
            if (shared->failed) shared->failed(error);
        });
        return;
    }
    const bool clicks = script.clicks;
    dispatcher.After(script.displayedAfter, [shared, clicks] {
        if (shared->displayed) shared->displayed();
        if (shared->paid) shared->paid();
        if (clicks && shared->clicked) shared->clicked();
    });
    const bool rewards = rewardedFormat && script.rewards;
    // Both delays count from now: with displayedAfter 1 and closedAfter 5, the ad closes at 6
    // seconds. The reward comes before the close.
    dispatcher.After(script.displayedAfter + script.closedAfter, [shared, rewards] {
        if (rewards && shared->rewarded) shared->rewarded();
        if (shared->closed) shared->closed();
    });
}

} // namespace platform
