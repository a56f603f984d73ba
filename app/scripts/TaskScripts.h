#pragma once

#include "app/scripts/LevelScript.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ref.h"

#include <deque>
#include <optional>
#include <vector>

namespace app {

// The scripted player's plays of the drag, swipe and trigger tasks, by finger: the floor is
// swiped right, up, left, down and round again until clean; the pizza gets four ingredients (the
// terrible one second on a level to lose) and its bake button; the powder is rubbed over the
// baby's spots; the bulb is dragged to the left until it sits in its socket; the face's cheeks and
// lips are painted, or a cheek and then the smudge on a level to lose.
class TaskScripts : public LevelScript {
public:
    bool Drive(engine::InputSystem& input, bool losing) override;
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    struct Step {
        enum class Kind { Down, Move, Up } kind;
        engine::Vector2 at;
    };
    // The next gesture on the live task, or false when there is none to make now.
    bool Plan(bool losing);
    bool PlanFloor();
    bool PlanPizza(bool losing);
    bool PlanBaby();
    bool PlanBulb();
    bool PlanFace(bool losing);
    // Down at the first point, moves in `steps` even parts along each leg, up at the last.
    void Gesture(const engine::Camera& camera, const std::vector<engine::Vector3>& through, int steps);
    // A new level (another, or the last one gone): its gestures start from the first.
    void Begin(engine::Component* live);

    std::deque<Step> steps;
    engine::Ref<engine::Component> level;
    int made = 0;
    int waitFrames = 0;
};

} // namespace app
