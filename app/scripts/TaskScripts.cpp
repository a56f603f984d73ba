/*
 * Plays the task levels by planning a whole finger gesture as a queue of touch steps and feeding
 * one step to the input per Drive call. When the queue is empty and the pause after the last
 * gesture is over, Plan asks each level's planner for the next one. Finished gestures are counted
 * in made, which several planners use to choose their next target, and Begin resets it when
 * another controller is live.
 */
#include "app/scripts/TaskScripts.h"

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/input/EngineActionDropTargetView.h"
#include "minigames/tasks/BabyPowder.h"
#include "minigames/tasks/Level13LightBulbController.h"
#include "minigames/tasks/Level14CleanFloorController.h"
#include "minigames/tasks/Level21PaintFace.h"
#include "minigames/tasks/Level30CleanBabyController.h"
#include "minigames/tasks/PizzaGameController.h"

#include <string>

namespace app {

namespace {
// Frames left after a gesture for what it started (a slide, a drop) to show.
constexpr int kAfterGestureFrames = 20;
constexpr int kStepsPerLeg = 10;

engine::Vector3 At(const engine::Component* component) { return component->GetTransform()->Position(); }

// Null when either the path or the component is absent; the planners then plan nothing and look
// again at a later call.
template <class T>
T* Child(const engine::Component& root, const std::string& path) {
    const engine::Transform* found = root.GetTransform()->Find(path);
    return found != nullptr ? found->GetSceneObject()->GetComponent<T>() : nullptr;
}
} // namespace

// Returns true only on calls that queue a step. The pause returns false, which leaves room for a
// tap such as the pizza's next-step button.
bool TaskScripts::Drive(engine::InputSystem& input, bool losing) {
    if (steps.empty()) {
        if (waitFrames > 0) {
            --waitFrames;
            return false;
        }
        // The level's touch input must be on to take a gesture.
        if (!LevelInputOn() || !Plan(losing)) return false;
    }
    // Copied, not referenced, because pop_front destroys the element.
    const Step step = steps.front();
    steps.pop_front();
    switch (step.kind) {
    case Step::Kind::Down: input.QueueTouchDown(0, step.at); break;
    case Step::Kind::Move: input.QueueTouchMove(0, step.at); break;
    case Step::Kind::Up:
        input.QueueTouchUp(0, step.at);
        waitFrames = kAfterGestureFrames;
        // Counted at the lift whatever the gesture achieved, so a drop that did not take still
        // moves the planners on to their next target.
        ++made;
        break;
    }
    return true;
}

std::optional<ScriptedTap> TaskScripts::NextTap(bool /*losing*/) {
    auto* pizza = Live<minigames::PizzaGameController>();
    // No tap is offered while a gesture is still queued, so a press cannot cut into a drag.
    if (pizza == nullptr || !steps.empty()) return std::nullopt;
    return TapIfPressable(pizza->btnNextStep.Get());
}

// Must run before a planner reads made; otherwise a new level would carry on from the count of the
// last one.
void TaskScripts::Begin(engine::Component* live) {
    if (!level || level.Get() != live) {
        level = engine::Ref<engine::Component>(live);
        made = 0;
    }
}

// A planner returns false when its level is not live, and also when that level has nothing to do
// yet, so the order matters only if two of these controllers are live at once.
bool TaskScripts::Plan(bool losing) {
    return PlanFloor() || PlanPizza(losing) || PlanBaby() || PlanBulb() || PlanFace(losing);
}

// Needs at least one point. Every point is projected now, so the path does not follow objects that
// move later. Two points with 10 parts give one press, 10 moves and one lift: 12 steps, hence 12
// Drive calls.
void TaskScripts::Gesture(const engine::Camera& camera, const std::vector<engine::Vector3>& through, int parts) {
    const auto screen = [&camera](const engine::Vector3& world) {
        const engine::Vector3 at = camera.WorldToScreenPoint(world);
        return engine::Vector2(at.x, at.y);
    };
    steps.push_back({Step::Kind::Down, screen(through.front())});
    for (std::size_t leg = 1; leg < through.size(); ++leg) {
        for (int i = 1; i <= parts; ++i) {
            // At i equal to parts, t is 1, so each leg ends exactly on its point and the lift can
            // reuse the last move's place.
            const float t = static_cast<float>(i) / static_cast<float>(parts);
            steps.push_back({Step::Kind::Move, screen(through[leg - 1] + (through[leg] - through[leg - 1]) * t)});
        }
    }
    steps.push_back({Step::Kind::Up, steps.back().at});
}

bool TaskScripts::PlanFloor() {
    auto* floor = Live<minigames::Level14CleanFloorController>();
    if (floor == nullptr) return false;
    Begin(floor);
    // While the floor is moving no swipe is planned, so made does not advance and no wall is
    // skipped.
    if (!floor->CanVacuumRoach() || floor->IsMoving()) return false;
    // From the middle the four walls in this order pass over every piece of the template.
    static const engine::Vector3 kRound[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    // Swipes 0 to 3 go right, up, left and down; swipe 4 starts the round again.
    const engine::Vector3 direction = kRound[made % 4];
    // A swipe is read on the screen: right and up there are +x and +z on the floor below.
    const engine::Vector2 start(540.0f, 960.0f);
    const engine::Vector2 delta(direction.x * 300.0f, direction.z * 300.0f);
    steps.push_back({Step::Kind::Down, start});
    // A swipe to the right moves through x = 640, 740 and 840 with y kept at 960.
    for (int i = 1; i <= 3; ++i) steps.push_back({Step::Kind::Move, start + delta * (static_cast<float>(i) / 3.0f)});
    steps.push_back({Step::Kind::Up, start + delta});
    return true;
}

bool TaskScripts::PlanPizza(bool losing) {
    auto* pizza = Live<minigames::PizzaGameController>();
    if (pizza == nullptr) return false;
    Begin(pizza);
    if (!pizza->LevelCamera) return false;
    static const char* const kGood[] = {"Tomato", "Cheese", "Mushroom", "Basil"};
    static const char* const kBad[] = {"Tomato", "Soap", "Cheese", "Basil"};
    // Keeps the index inside the four-name tables and stops the drags once all four are made. With
    // made at 1, a win drags Cheese and a loss drags Soap.
    if (made >= 4) return false;
    const auto* bowl = Child<minigames::PizzaIngredientDragView>(*pizza, std::string("Bowls/") + (losing ? kBad : kGood)[made]);
    const auto* dough = Child<game::EngineActionDropTargetView>(*pizza, "Tray/Dough");
    if (bowl == nullptr || dough == nullptr) return false;
    Gesture(*pizza->LevelCamera, {At(bowl), At(dough)}, kStepsPerLeg);
    return true;
}

bool TaskScripts::PlanBaby() {
    auto* baby = Live<minigames::Level30CleanBabyController>();
    if (baby == nullptr) return false;
    Begin(baby);
    if (!baby->LevelCamera) return false;
    const auto* powder = Child<minigames::BabyPowder>(*baby, "Powder");
    if (powder == nullptr) return false;
    // One drag starts at the powder and visits each spot not yet completed. Three such spots make
    // three legs, or 30 moves.
    std::vector<engine::Vector3> through{At(powder)};
    // The lower spots first: the way up to the others passes them anyway.
    for (auto it = baby->listGameTarget.rbegin(); it != baby->listGameTarget.rend(); ++it) {
        if (*it && !(*it)->IsCompleted()) through.push_back(At(it->Get()));
    }
    // Only the powder's own place is in the path, so no spot is left to visit.
    if (through.size() < 2) return false;
    Gesture(*baby->LevelCamera, through, kStepsPerLeg);
    return true;
}

bool TaskScripts::PlanBulb() {
    auto* bulbLevel = Live<minigames::Level13LightBulbController>();
    if (bulbLevel == nullptr) return false;
    Begin(bulbLevel);
    if (!bulbLevel->LevelCamera || !bulbLevel->lightBulb) return false;
    const auto* box = bulbLevel->lightBulb->GetSceneObject()->GetComponent<engine::BoxCollider>();
    // In its socket the bulb's collider is off; the light follows by itself.
    if (box == nullptr || !box->Enabled()) return false;
    // The drag starts from the bulb's present place, so if the collider is still on after the
    // pause, the same pull is planned again from there.
    const engine::Vector3 bulb = At(bulbLevel->lightBulb.Get());
    Gesture(*bulbLevel->LevelCamera, {bulb, bulb + engine::Vector3(-2.5f, 0, 0)}, kStepsPerLeg);
    return true;
}

bool TaskScripts::PlanFace(bool losing) {
    auto* face = Live<minigames::Level21PaintFace>();
    if (face == nullptr) return false;
    Begin(face);
    if (!face->LevelCamera) return false;
    static const char* const kPaint[] = {"Face/CheekLeft", "Face/CheekRight", "Face/Lips"};
    static const char* const kSmudge[] = {"Face/CheekLeft", "Face/Smudge"};
    // Must match the length of the table in use, as made indexes it below. A loss paints the left
    // cheek and then the smudge.
    const int count = losing ? 2 : 3;
    if (made >= count) return false;
    const auto* spot = Child<game::EngineActionDropTargetView>(*face, (losing ? kSmudge : kPaint)[made]);
    const auto* brush = Child<game::DragHandler>(*face, "Brush");
    if (spot == nullptr || brush == nullptr) return false;
    Gesture(*face->LevelCamera, {At(brush), At(spot)}, kStepsPerLeg);
    return true;
}

} // namespace app
