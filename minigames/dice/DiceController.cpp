/*
 * Throws a die with real physics but settles the result beforehand. RollDice puts the body back in
 * its start pose, pushes it with an impulse and a torque from the table, waits until it sleeps or
 * time runs out, then freezes it and has TurnUp rotate the chosen face to the top. The torque only
 * varies the tumble; TurnUp is what makes the shown face match the returned value. Rolls share one
 * body, so the next should start after the previous has ended.
 */
#include "minigames/dice/DiceController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <string>

namespace minigames {

// The table's keys are face values, each with three to five torques. A new face value needs an
// entry here, or GetTorque throws for it.
DiceController::DiceController()
    : diceInitialPosition(-0.235f, 1.0f, -0.631f), diceInitialRotation(engine::Quaternion::Euler(30.0f, 30.0f, 0.0f)),
      ValueToTorqueList{
          {1, {{-1, 2, 1}, {-3, 2, -1}, {-1, -3, 4}, {-2, -4, 3}}},
          {2, {{1, 2, 1}, {-2, 3, 0}, {-4, 2, 0}}},
          {3, {{-1, -1, 0}, {3, 5, 4}, {5, 5, 1}, {-3, -4, 4}, {-2, 4, 3}}},
          {4, {{-1, -1, -2}, {-4, -2, 1}, {-2, -4, -3}}},
          {5, {{3, 2, 1}, {-1, -1, 1}, {-1, 2, -2}, {2, 4, 3}, {0.1f, 1.5f, 1}}},
          {6, {{0, 0, 0}, {0, 3, -2}, {-3, -4, 2}}},
      } {}

engine::Vector3 DiceController::GetTorque(int value) {
    const auto found = ValueToTorqueList.find(value);
    if (found == ValueToTorqueList.end() || found->second.empty()) {
        throw engine::KeyNotFoundException("The given key '" + std::to_string(value) + "' was not present in the dictionary.");
    }
    const auto& torques = found->second;
    // The upper bound is exclusive: value 3 has five torques, so the index runs from 0 to 4.
    return torques[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(torques.size())))];
}

engine::Task<int> DiceController::RollDiceRandomly() {
    if (diceFaces.empty()) throw engine::InvalidOperationException("The die has no faces.");
    const int index = engine::Random::Shared().Range(0, static_cast<int>(diceFaces.size()));
    co_return co_await RollDice(diceFaces[static_cast<std::size_t>(index)].Get());
}

engine::Task<int> DiceController::RollDice(DiceFace* face) {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    // Read before the first await, so the result is fixed before the die moves.
    const int value = face->faceValue;
    engine::Rigidbody* body = diceRigidbody.Get();
    engine::Transform* transform = body->GetTransform();
    transform->SetPosition(diceInitialPosition);
    transform->SetRotation(diceInitialRotation);
    // The previous roll left the body kinematic, and a kinematic body does not react to forces, so
    // this comes before the impulses.
    body->isKinematic = false;
    body->AddForce({0.0f, 3.0f, -0.5f}, engine::ForceMode::Impulse);
    const engine::Vector3 torque = GetTorque(value);
    engine::Log::Info(engine::Format("LVT: ({0:F2}, {1:F2}, {2:F2}) {3}", torque.x, torque.y, torque.z, value));
    body->AddTorque(torque, engine::ForceMode::Impulse);
    // A throw that never settles (wedged against a wall) must not keep the roll button away.
    float rolling = 0.0f;
    // Frame times are summed, so the limit counts game time: at 0.02 s a frame it is reached after
    // about 250 frames.
    while (!diceRigidbody->IsSleeping() && rolling < MaxRollSeconds) {
        co_await engine::NextFrame(life);
        rolling += engine::Time::DeltaTime();
    }
    // Physics has to let go of the body first, or it would work against the rotation TurnUp sets.
    // A die that ran out of time is frozen where it is.
    diceRigidbody->isKinematic = true;
    co_await TurnUp(face, life);
    co_return value;
}

engine::Task<void> DiceController::TurnUp(DiceFace* face, engine::CancellationToken life) {
    engine::Transform* transform = diceRigidbody->GetTransform();
    const engine::Quaternion from = transform->Rotation();
    const engine::Vector3 side = face->GetTransform()->Position() - transform->Position();
    // The extra turn takes the face's current world direction to straight up and is multiplied on
    // the left, so it applies after the resting rotation. A face pointing sideways gets a quarter
    // turn; one already on top gets none.
    const engine::Quaternion to = engine::Quaternion::FromToRotation(side, engine::Vector3::Up()) * from;
    float turned = 0.0f;
    while (turned < TurnUpSeconds) {
        co_await engine::NextFrame(life);
        turned += engine::Time::DeltaTime();
        // The cap makes the last step land exactly on the target: frames of 0.1 s give 0.4, 0.8,
        // then 1.0 instead of 1.2.
        transform->SetRotation(engine::Quaternion::Slerp(from, to, std::min(turned / TurnUpSeconds, 1.0f)));
    }
}

DiceFace* DiceController::TopFace() const {
    DiceFace* top = nullptr;
    // Below the lowest possible dot product of -1, so the first face present is taken even if it
    // points straight down. On a tie the earlier face stays.
    float best = -2.0f;
    const engine::Vector3 centre = GetTransform()->Position();
    for (const auto& face : diceFaces) {
        if (!face) continue;
        const float up = engine::Vector3::Dot((face->GetTransform()->Position() - centre).Normalized(), engine::Vector3::Up());
        if (up > best) {
            best = up;
            top = face.Get();
        }
    }
    return top;
}

ENGINE_REGISTER_TYPE(DiceController, "Lumbrix.") {
    engine::content::RegisterComponent<DiceController>(module, names).Base<engine::Component>();
}

} // namespace minigames
