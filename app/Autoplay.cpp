#include "app/Autoplay.h"

#include "app/LevelScripts.h"
#include "app/PlayReport.h"
#include "engine/app/Application.h"
#include "engine/di/LifetimeScope.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/signals/SignalBus.h"
#include "template/signals/LevelStartedSignal.h"

#include <utility>

namespace app {

namespace {
// Frames a button must stay in view before it is tapped (its screen's opening animation), and
// frames of nothing after a tap (what the tap started).
constexpr int kSettleFrames = 40;
constexpr int kAfterTapFrames = 20;

// What a finger can press: shown, interactable, and not under a closed view (which lets touches
// through).
bool Pressable(const engine::ui::Button* button) {
    const engine::SceneObject& object = *button->GetSceneObject();
    return object.ActiveInHierarchy() && button->IsInteractable() && engine::ui::CanvasGroup::BlocksRaycasts(object);
}
} // namespace

Autoplay::Autoplay(engine::Runtime& runtime, std::shared_ptr<engine::di::LifetimeScope> project, const PlayReport& report,
                   int levels)
    : runtime(runtime), project(std::move(project)), report(report), levels(levels) {
    auto bus = this->project->Resolve<foundation::SignalBus>();
    using foundation::SignalBus;
    subscriptions.Add(bus->SubscribeScoped<game_template::LevelStartedSignal>(
        SignalBus::Callback<game_template::LevelStartedSignal>([this](const game_template::LevelStartedSignal& started) {
            if (currentLevel && *currentLevel != started.Level) {
                ++played;
                retried = false;
            }
            currentLevel = started.Level;
            if (played >= this->levels) {
                PrintLine("autoplay over at level " + std::to_string(started.Level) + ", " +
                          std::to_string(Coins(*this->project)) + " coins");
                finished = true;
                engine::Application::Quit();
            }
        })));
    frame = runtime.AddPhaseHandler(engine::FramePhase::Update, [this] { OnFrame(); });
}

void Autoplay::OnFrame() {
    if (finished) return;
    auto& input = runtime.GetInput();
    if (pressedAt) {
        input.QueueTouchUp(0, {pressedAt->first, pressedAt->second});
        pressedAt.reset();
        cooldown = kAfterTapFrames;
        return;
    }
    // A full-screen ad covers the game: nothing is tapped until it closes.
    if (report.AdShowing()) return;
    if (scripts.Drive(input, played % 3 == 2)) return;
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    engine::ui::Button* button = NextButton();
    if (button != candidate) {
        candidate = button;
        seenFrames = 0;
        return;
    }
    if (button == nullptr || ++seenFrames < kSettleFrames) return;
    const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float x = (corners[0].x + corners[2].x) / 2;
    const float y = (corners[0].y + corners[2].y) / 2;
    if (button->Name() == "BtnRetryAds") retried = true;
    PrintLine("tap " + button->Name());
    input.QueueTouchDown(0, {x, y});
    pressedAt = std::make_pair(x, y);
    candidate = nullptr;
    seenFrames = 0;
}

engine::ui::Button* Autoplay::NextButton() {
    // A popup's buttons come before the level's under it.
    engine::ui::Button* retry = nullptr;
    engine::ui::Button* decline = nullptr;
    engine::ui::Button* next = nullptr;
    engine::ui::Button* win = nullptr;
    engine::ui::Button* lose = nullptr;
    for (engine::ui::Button* button : engine::Object::FindObjectsOfType<engine::ui::Button>()) {
        if (!Pressable(button)) continue;
        const std::string& name = button->Name();
        if (name == "BtnRetryAds") retry = button;
        else if (name == "BtnNoThanks") decline = button;
        else if (name == "btnNext") next = button;
        else if (name == "Win") win = button;
        else if (name == "Lose") lose = button;
    }
    // Every third level is lost, retried once through the ad, lost again and declined.
    const bool losing = played % 3 == 2;
    if (retry != nullptr || decline != nullptr) return retried ? decline : retry;
    if (next != nullptr) return next;
    for (engine::ui::Button* scripted : scripts.NextTaps(losing)) {
        if (Pressable(scripted)) return scripted;
    }
    return losing ? lose : win;
}

} // namespace app
