#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "minigames/dice/DiceFace.h"

#include <map>
#include <vector>

namespace minigames {

// The die: thrown by the physics with a torque drawn for the face chosen before the throw. The
// number a throw returns is the chosen one; once the die has come to rest it turns that face up,
// so the face shown is the face counted.
class DiceController : public engine::Component {
public:
    DiceController();

    // Throws for `face` and returns its value once the die has come to rest with it on top. A
    // throw still moving after MaxRollSeconds of game time ends there too.
    engine::Task<int> RollDice(DiceFace* face);
    // Throws for one of diceFaces, each as likely as the others.
    engine::Task<int> RollDiceRandomly();
    // One of the face's torques, each as likely as the others.
    engine::Vector3 GetTorque(int value);
    // The face whose side points most nearly up, or null without faces.
    DiceFace* TopFace() const;

    static constexpr float MaxRollSeconds = 5.0f;
    static constexpr float TurnUpSeconds = 0.25f;

    std::vector<engine::Ref<DiceFace>> diceFaces;
    engine::Ref<engine::Rigidbody> diceRigidbody;
    engine::Vector3 diceInitialPosition;
    engine::Quaternion diceInitialRotation;
    std::map<int, std::vector<engine::Vector3>> ValueToTorqueList;

private:
    engine::Task<void> TurnUp(DiceFace* face, engine::CancellationToken life);

    BOOST_DESCRIBE_CLASS(DiceController, (engine::Component), (diceFaces, diceRigidbody), (), ())
};

} // namespace minigames
