/*
 * Turns the game's signals into report lines on stdout. The constructor subscribes to screens,
 * level starts and ends, and ads, and each callback prints as its signal arrives. The ad callbacks
 * also share one flag, adShowing, which Autoplay reads in each frame to hold its taps. PrintLine
 * and Coins stand outside the class because Autoplay uses them too.
 */
#include "app/PlayReport.h"

#include "engine/di/LifetimeScope.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "foundation/signals/SignalBus.h"
#include "game/controllers/BaseGameplayController.h"
#include "screens/presenters/IScreenPresenter.h"
#include "screens/signals/ScreenShowSignal.h"
#include "services/ads/AdSignals.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/signals/LevelEndedSignal.h"
#include "template/signals/LevelStartedSignal.h"

#include <cstdio>
#include <string>
#include <utility>

namespace app {

void PrintLine(const std::string& text) {
    std::printf("game: %s\n", text.c_str());
    // Stdout to a file or pipe is normally buffered in blocks, so without the flush lines would
    // come late, or be lost if the process aborts.
    std::fflush(stdout);
}

int Coins(engine::di::LifetimeScope& project) {
    return project.Resolve<game_template::QentroInventoryDataController>()->GetCurrencyValue();
}

// In the body project is the member, as the moved-from parameter has another name.
PlayReport::PlayReport(std::shared_ptr<engine::di::LifetimeScope> scope) : project(std::move(scope)) {
    auto bus = project->Resolve<foundation::SignalBus>();
    using foundation::SignalBus;
    subscriptions.Add(bus->SubscribeScoped<screens::ScreenShowSignal>(
        SignalBus::Callback<screens::ScreenShowSignal>([](const screens::ScreenShowSignal& shown) {
            if (shown.ScreenPresenter != nullptr) PrintLine("screen " + shown.ScreenPresenter->ScreenId());
        })));
    subscriptions.Add(bus->SubscribeScoped<game_template::LevelStartedSignal>(
        SignalBus::Callback<game_template::LevelStartedSignal>([this](const game_template::LevelStartedSignal& started) {
            PrintLine("play level " + std::to_string(started.Level) + ", " + std::to_string(Coins(*project)) + " coins");
        })));
    subscriptions.Add(bus->SubscribeScoped<game_template::LevelEndedSignal>(
        SignalBus::Callback<game_template::LevelEndedSignal>([](const game_template::LevelEndedSignal& ended) {
            // The live level's root is named after its template.
            const auto* level = engine::Object::FindObjectOfType<game::BaseGameplayController>();
            // With no live level the brackets are left out: "level 7 won" alone.
            PrintLine("level " + std::to_string(ended.Level) + (ended.IsWin ? " won" : " lost") +
                      (level != nullptr ? " (" + level->GetSceneObject()->Name() + ")" : ""));
        })));
    // The facade and the network both announce a show: one line per ad.
    const auto shown = [this](const std::string& format, const std::string& placement) {
        // The first signal of a show sets the flag and prints; a second one before the close
        // returns here, so the placement printed is the first one's.
        if (adShowing) return;
        adShowing = true;
        PrintLine("ad " + format + " shown at " + placement);
    };
    subscriptions.Add(bus->SubscribeScoped<services::InterstitialAdCalledSignal>(
        SignalBus::Callback<services::InterstitialAdCalledSignal>(
            [shown](const services::InterstitialAdCalledSignal& ad) { shown("interstitial", ad.Placement); })));
    subscriptions.Add(bus->SubscribeScoped<services::RewardedAdCalledSignal>(SignalBus::Callback<services::RewardedAdCalledSignal>(
        [shown](const services::RewardedAdCalledSignal& ad) { shown("rewarded", ad.Placement); })));
    // A failed show must clear the flag just as a close does, or Autoplay would wait for good.
    // Both ad formats share it.
    const auto closed = [this] { adShowing = false; };
    subscriptions.Add(bus->SubscribeScoped<services::InterstitialAdClosedSignal>(SignalBus::Action(closed)));
    subscriptions.Add(bus->SubscribeScoped<services::InterstitialAdDisplayedFailedSignal>(SignalBus::Action(closed)));
    subscriptions.Add(bus->SubscribeScoped<services::RewardedAdClosedSignal>(SignalBus::Action(closed)));
    subscriptions.Add(bus->SubscribeScoped<services::RewardedAdShowFailedSignal>(SignalBus::Action(closed)));
}

} // namespace app
