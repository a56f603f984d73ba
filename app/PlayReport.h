#pragma once

#include "engine/broker/Subscriptions.h"

#include <memory>
#include <string>

namespace engine::di {
class LifetimeScope;
}

namespace app {

// What a player sees of the game, one line each on stdout: the screens shown, each level started
// with the coins at its start, each level won or lost with its template, and each full-screen ad
// shown.
class PlayReport {
public:
    explicit PlayReport(std::shared_ptr<engine::di::LifetimeScope> project);

    // From an ad's show to its close or failure.
    bool AdShowing() const { return adShowing; }

private:
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::Subscriptions subscriptions;
    bool adShowing = false;
};

// One report line, "game: " and the text.
void PrintLine(const std::string& text);

// The player's coins in the project scope's inventory.
int Coins(engine::di::LifetimeScope& project);

} // namespace app
