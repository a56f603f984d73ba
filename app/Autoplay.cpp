/*
 * Plays the game by itself through queued touches, one step per frame. LevelStartedSignal moves
 * the count of levels over and quits once enough are done. OnFrame, run in the update phase, lifts
 * the last press, waits out ads and scripts that drive the input, then asks NextTap for a button.
 * NextTap tries the decor visit first, then popups, the level scripts and the plain Win and Lose
 * buttons. A button is pressed only after it has stayed the choice for kSettleFrames, and retried
 * and decor change at that press, not when the button is chosen.
 */
#include "app/Autoplay.h"

#include "app/PlayReport.h"
#include "app/scripts/LevelScriptList.h"
#include "decor/data/RoomDecorLocalData.h"
#include "decor/screens/BuildButton.h"
#include "decor/screens/DecorRoomScreenView.h"
#include "decor/screens/UpgradeRoomScreenView.h"
#include "decor/world/DecorRoomController.h"
#include "engine/content/Document.h"
#include "engine/content/Prototype.h"
#include "engine/app/Application.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/signals/SignalBus.h"
#include "template/signals/LevelStartedSignal.h"

#include <utility>

namespace app {

namespace {
// Frames a button must stay in view before it is tapped (its screen's opening animation), and
// frames of nothing after a tap (what the tap started).
constexpr int kSettleFrames = 40;
constexpr int kAfterTapFrames = 20;

} // namespace

Autoplay::Autoplay(engine::Runtime& runtime, std::shared_ptr<engine::di::LifetimeScope> project, const PlayReport& report,
                   int levels)
    : runtime(runtime), project(std::move(project)), report(report), scripts(MakeLevelScripts()), levels(levels) {
    // The parameter hides the member here and was moved from above, so the scope is reached
    // through this->.
    auto bus = this->project->Resolve<foundation::SignalBus>();
    using foundation::SignalBus;
    subscriptions.Add(bus->SubscribeScoped<game_template::LevelStartedSignal>(
        SignalBus::Callback<game_template::LevelStartedSignal>([this](const game_template::LevelStartedSignal& started) {
            // Only a different level number counts, so a retry of the same level leaves played
            // alone. With levels = 3, starts of 1, 2, 2, 3 and 4 take played to 3 at level 4, and
            // the run ends there.
            if (currentLevel && *currentLevel != started.Level) {
                ++played;
                retried = false;
            }
            if (!currentLevel) PrintRooms("decor rooms at start:");
            currentLevel = started.Level;
            if (played >= this->levels) {
                PrintLine("autoplay over at level " + std::to_string(started.Level) + ", " +
                          std::to_string(Coins(*this->project)) + " coins");
                finished = true;
                engine::Application::Quit();
            }
        })));
    // Both callbacks hold this, so the object must stay at one address while they are registered.
    frame = runtime.AddPhaseHandler(engine::FramePhase::Update, [this] { OnFrame(); });
}

Autoplay::~Autoplay() = default;

void Autoplay::OnFrame() {
    if (finished) return;
    auto& input = runtime.GetInput();
    // The lift comes before the ad check, so a tap that opens an ad does not leave the finger down
    // behind it.
    if (pressedAt) {
        input.QueueTouchUp(0, {pressedAt->first, pressedAt->second});
        pressedAt.reset();
        cooldown = kAfterTapFrames;
        return;
    }
    // A full-screen ad covers the game: nothing is tapped until it closes.
    if (report.AdShowing()) return;
    // The first script that drives the input ends the frame, so the cooldown and the settle count
    // stand still meanwhile. With played at 0 and 1 the level is to be won, at 2 lost, at 3 won
    // again.
    for (const auto& script : scripts) {
        if (script->Drive(input, played % 3 == 2)) return;
    }
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    const std::optional<ScriptedTap> tap = NextTap();
    const void* target = tap ? tap->target : nullptr;
    // A change of choice, even to no button, starts the wait again. A button first seen in frame
    // 100 is pressed in frame 140, lifted in 141, and after 20 idle frames NextTap is asked again
    // in 162.
    if (target != candidate) {
        candidate = target;
        seenFrames = 0;
        return;
    }
    if (!tap || ++seenFrames < kSettleFrames) return;
    // Set only at the press: NextTap runs in each frame of the wait and would turn to the decline
    // button if this were set sooner.
    if (tap->name == "BtnRetryAds") retried = true;
    if (decorButton != nullptr && tap->target == decorButton) DecorTapped();
    PrintLine("tap " + tap->name);
    input.QueueTouchDown(0, {tap->x, tap->y});
    pressedAt = std::make_pair(tap->x, tap->y);
    candidate = nullptr;
    seenFrames = 0;
}

std::optional<ScriptedTap> Autoplay::NextTap() {
    // Cleared on each call, so OnFrame never takes an earlier frame's choice for a decor step.
    decorButton = nullptr;
    std::vector<engine::ui::Button*> pressable;
    for (engine::ui::Button* button : engine::Object::FindObjectsOfType<engine::ui::Button>()) {
        if (Pressable(button)) pressable.push_back(button);
    }
    if (engine::ui::Button* button = NextDecorButton(pressable)) {
        decorButton = button;
        return TapOn(button);
    }
    // In the middle of the visit nothing else may be tapped: the next decor button may still be on
    // its way into view.
    if (decor != Decor::NotYet && decor != Decor::Done) return std::nullopt;
    // A popup's buttons come before the level's under it.
    engine::ui::Button* retry = nullptr;
    engine::ui::Button* decline = nullptr;
    engine::ui::Button* next = nullptr;
    engine::ui::Button* win = nullptr;
    engine::ui::Button* lose = nullptr;
    for (engine::ui::Button* button : pressable) {
        const std::string& name = button->Name();
        if (name == "BtnRetryAds") retry = button;
        else if (name == "BtnNoThanks") decline = button;
        else if (name == "btnNext") next = button;
        else if (name == "Win") win = button;
        else if (name == "Lose") lose = button;
    }
    // Every third level is lost, retried once through the ad, lost again and declined.
    const bool losing = played % 3 == 2;
    // Returns even when the wanted button is not in view yet, so the level under the popup is left
    // alone.
    if (retry != nullptr || decline != nullptr) return TapIfPressable(retried ? decline : retry);
    if (next != nullptr) return TapOn(next);
    for (const auto& script : scripts) {
        if (std::optional<ScriptedTap> tap = script->NextTap(losing)) return tap;
    }
    return TapIfPressable(losing ? lose : win);
}

namespace {
// Two screens have a button named BtnBack; the view found among its parents tells which one it is.
template <class TView>
bool Under(const engine::ui::Button* button) {
    return button->GetComponentInParent<TView>() != nullptr;
}
} // namespace

// Only looks and never moves decor on, as it runs each frame. Null in NotYet or Done lets normal
// play go on; in the other states it makes NextTap wait.
engine::ui::Button* Autoplay::NextDecorButton(const std::vector<engine::ui::Button*>& pressable) const {
    const auto find = [&](const std::string& name, auto&& fits) -> engine::ui::Button* {
        for (engine::ui::Button* button : pressable) {
            if (button->Name() == name && fits(button)) return button;
        }
        return nullptr;
    };
    const auto any = [](const engine::ui::Button*) { return true; };
    switch (decor) {
    case Decor::NotYet: {
        // Only from a level in play, when the coins buy a room.
        if (find("Win", any) == nullptr) return nullptr;
        // No price means no room is left to buy. Coins equal to the price are enough.
        const std::optional<int> price = CheapestRoomOnSale();
        if (!price || Coins(*project) < *price) return nullptr;
        return find("BtnDecorMode", any);
    }
    case Decor::Buy:
        // The button over the first room the coins buy.
        return find("BtnBuy", [&](const engine::ui::Button* button) {
            // The price comes from the label on the button, not from roomPrices.
            const auto* room = button->GetComponentInParent<decor::BuildButton>();
            return room != nullptr && room->TxtPrice && std::stoi(room->TxtPrice->GetText()) <= Coins(*project);
        });
    case Decor::Open:
        return find("BtnBuild", any);
    case Decor::Repair:
        // The button without an ad is preferred; the ad one is the fallback when it cannot be
        // pressed.
        if (engine::ui::Button* repair = find("BtnUpgrade", any)) return repair;
        return find("BtnUpgradeAds", any);
    case Decor::BackFromRoom:
        return find("BtnBack", Under<decor::UpgradeRoomScreenView>);
    case Decor::Leave:
        return find("BtnBack", Under<decor::DecorRoomScreenView>);
    case Decor::Done:
        return nullptr;
    }
    return nullptr;
}

// Called before the touch is queued, so the rooms and coins printed show what earlier taps led to,
// not the one being made.
void Autoplay::DecorTapped() {
    switch (decor) {
    case Decor::NotYet: decor = Decor::Buy; break;
    case Decor::Buy: decor = Decor::Open; break;
    case Decor::Open:
        PrintRooms("decor room bought, " + std::to_string(Coins(*project)) + " coins:");
        decor = Decor::Repair;
        break;
    case Decor::Repair: decor = Decor::BackFromRoom; break;
    case Decor::BackFromRoom:
        PrintRooms("decor item repaired, " + std::to_string(Coins(*project)) + " coins:");
        decor = Decor::Leave;
        break;
    case Decor::Leave: decor = Decor::Done; break;
    case Decor::Done: break;
    }
}

std::optional<int> Autoplay::CheapestRoomOnSale() const {
    // Names and prices are copied out, since world is gone at the end of this block.
    if (roomPrices.empty()) {
        // The world's price list, read once from its document.
        const engine::content::Prototype world = engine::content::LoadDocument("DecorWorld");
        for (const auto* room : world.Root()->GetComponentsInChildren<decor::DecorRoomController>(true)) {
            roomPrices.emplace_back(room->RoomName, room->RoomPrice);
        }
    }
    const auto& bought = project->Resolve<decor::RoomDecorLocalData>()->DecorRoomModels;
    std::optional<int> cheapest;
    for (const auto& [name, price] : roomPrices) {
        // With rooms at 300 (bought), 500 and 200, the answer is 200; with all bought it stays
        // empty.
        if (!bought.ContainsKey(name) && (!cheapest || price < *cheapest)) cheapest = price;
    }
    return cheapest;
}

// One line: what happened, then each bought room with its repaired items.
void Autoplay::PrintRooms(const std::string& what) const {
    std::string line = what;
    const auto& rooms = project->Resolve<decor::RoomDecorLocalData>()->DecorRoomModels;
    // A level below zero is printed as 0.
    for (const auto& [room, level] : rooms) line += " " + room + " " + std::to_string(level < 0 ? 0 : level);
    PrintLine(rooms.IsEmpty() ? line + " none" : line);
}

} // namespace app
