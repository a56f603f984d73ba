#include "app/scripts/TimelineChoiceScripts.h"

#include "engine/input/InputSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Transform.h"
#include "game/screens/SelectOptionItemView.h"
#include "minigames/tasks/PregnancyTest.h"
#include "minigames/timeline/Level12SelectOptionController.h"
#include "minigames/timeline/Level2RemakeController.h"
#include "minigames/timeline/Level4Controller.h"

namespace app {

namespace {

// Frames the stick rests before the finger takes it: the intro's first marker lets it follow.
constexpr int kBeforeDragFrames = 30;

} // namespace

std::optional<ScriptedTap> TimelineChoiceScripts::NextTap(bool losing) {
    if (auto tap = NextOption(losing)) return tap;
    return NextSeed();
}

// The option popup shows its cells in the options' order: the first wins, the second loses.
std::optional<ScriptedTap> TimelineChoiceScripts::NextOption(bool losing) {
    if (Live<minigames::Level2RemakeController>() == nullptr && Live<minigames::Level12SelectOptionController>() == nullptr) {
        return std::nullopt;
    }
    const auto options = engine::Object::FindObjectsOfType<game::SelectOptionItemView>();
    if (options.size() < 2) return std::nullopt;
    return TapIfPressable((losing ? options[1] : options[0])->btnOnclick.Get());
}

std::optional<ScriptedTap> TimelineChoiceScripts::NextSeed() {
    auto* level = Live<minigames::Level4Controller>();
    if (level == nullptr || !LevelInputOn()) return std::nullopt;
    for (const auto& target : level->listGameTarget) {
        if (!target || target->IsCompleted()) continue;
        const auto at = ScreenPointOf(target->GetTransform()->Position());
        if (!at) return std::nullopt;
        return ScriptedTap{target.Get(), target->GetSceneObject()->Name(), at->x, at->y};
    }
    return std::nullopt;
}

// Level 25 cannot be lost: the finger takes the stick, moves it over the cup and stays down until
// the test has finished (the input goes off) or the level is gone.
bool TimelineChoiceScripts::Drive(engine::InputSystem& input, bool /*losing*/) {
    auto* live = Live<minigames::PregnancyTest>();
    const auto* mesh = live != nullptr ? live->GetComponent<engine::MeshCollider>() : nullptr;
    const bool playing = live != nullptr && LevelInputOn() && (mesh == nullptr || mesh->Enabled());
    if (!playing) {
        if (!holdingAt) return false;
        input.QueueTouchUp(0, *holdingAt);
        holdingAt.reset();
        return true;
    }
    if (stick.TryGet() != live) {
        stick = live;
        waitFrames = kBeforeDragFrames;
    }
    if (waitFrames > 0) {
        --waitFrames;
        return true;
    }
    if (!holdingAt) {
        holdingAt = ScreenPointOf(live->GetTransform()->Position());
        if (!holdingAt) return false;
        input.QueueTouchDown(0, *holdingAt);
        moved = false;
        return true;
    }
    if (!moved) {
        const engine::Transform* cup = live->GetTransform()->Parent()->Find("Cup");
        if (const auto at = cup != nullptr ? ScreenPointOf(cup->Position()) : std::nullopt) {
            holdingAt = at;
            input.QueueTouchMove(0, *at);
        }
        moved = true;
    }
    return true;
}

} // namespace app
