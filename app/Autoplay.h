#pragma once

#include "app/LevelScripts.h"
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

class DiceAndBoardScripts;
class PlayReport;

// A tap the scripted player makes: what it presses (for telling a new target from the last), its
// name as printed, and where on the screen.
struct ScriptedTap {
    const void* target = nullptr;
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
};
// What a finger can press: shown, interactable, and not under a closed view (which lets touches
// through).
bool Pressable(const engine::ui::Button* button);
// A tap at the button's centre.
ScriptedTap TapOn(const engine::ui::Button* button);

// Plays the game as a scripted player: taps the button a person would, at its centre on the
// screen, one finger, a press in one frame and the lift in the next. Of every three levels it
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
    engine::ui::Button* NextButton();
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
    LevelScripts scripts;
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
    // The button NextButton chose for the decor visit, if it did.
    engine::ui::Button* decorButton = nullptr;
    // The decor world's rooms and prices, read on first need.
    mutable std::vector<std::pair<std::string, int>> roomPrices;
    // --- the mini-games' scripted plays
    std::unique_ptr<DiceAndBoardScripts> diceAndBoard;
};

} // namespace app
