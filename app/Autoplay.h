#pragma once

#include "app/scripts/LevelScript.h"
#include "engine/broker/Subscriptions.h"
#include "engine/runtime/PhaseHandlers.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
namespace di {
class LifetimeScope;
}
namespace ui {
class Button;
}
} // namespace engine

namespace app {

class PlayReport;

// Plays the game as a scripted player: taps the button a person would, at its centre on the
// screen, one finger, a press in one frame and the lift in the next. The mini-games' own plays
// are the level scripts' (app/scripts/); the shared popups and the placeholder are its own. Of every three levels it
// wins two; the third it loses, retries through the rewarded ad, loses again and declines. It
// prints each tap and asks the application to quit once the given number of levels is over.
// Once in a run, when its coins buy a room not yet bought, it leaves a level through the HUD's
// decor button, buys that room, repairs one of its items and goes back to play.
class Autoplay {
public:
    Autoplay(engine::Runtime& runtime, std::shared_ptr<engine::di::LifetimeScope> project, const PlayReport& report,
             int levels);
    ~Autoplay();

    bool Finished() const { return finished; }

private:
    // Where the decor visit stands.
    enum class Decor { NotYet, Buy, Open, Repair, BackFromRoom, Leave, Done };

    void OnFrame();
    std::optional<ScriptedTap> NextTap();
    engine::ui::Button* NextDecorButton(const std::vector<engine::ui::Button*>& pressable) const;
    // The decor visit's next step, once its button is tapped.
    void DecorTapped();
    // The price of the cheapest room not yet bought, or none.
    std::optional<int> CheapestRoomOnSale() const;
    void PrintRooms(const std::string& what) const;

    engine::Runtime& runtime;
    std::shared_ptr<engine::di::LifetimeScope> project;
    const PlayReport& report;
    engine::Subscriptions subscriptions;
    engine::PhaseHandle frame;
    std::vector<std::unique_ptr<LevelScript>> scripts;
    int levels;
    // Levels over so far: won and left through Next, or declined.
    int played = 0;
    std::optional<int> currentLevel;
    bool retried = false;
    // The button seen and for how many frames, so a tap waits for a screen's opening to end.
    const void* candidate = nullptr;
    int seenFrames = 0;
    std::optional<std::pair<float, float>> pressedAt;
    int cooldown = 0;
    bool finished = false;
    Decor decor = Decor::NotYet;
    // The button NextTap chose for the decor visit, if it did.
    engine::ui::Button* decorButton = nullptr;
    // The decor world's rooms and prices, read on first need.
    mutable std::vector<std::pair<std::string, int>> roomPrices;
};

} // namespace app
