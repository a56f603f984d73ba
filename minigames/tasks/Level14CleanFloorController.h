#pragma once

#include "engine/broker/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/input/PlayerSwipeDirection.h"

#include <array>
#include <vector>

namespace minigames {

// Level 14: at the end of each swipe the vacuum slides along the swipe's axis to the first "Map"
// wall its ray meets, set back by offsetValue; dirty pieces it touches go. The level is won once
// none is left.
class Level14CleanFloorController : public game::BaseGameplayController {
public:
    // Not before the template says vacuuming may begin; input on, swipes heard, then the base.
    engine::Task<void> InitLevel() override;
    // Shows the cleaning effect.
    engine::Task<void> EndLevel() override;
    // Stops hearing swipes.
    engine::Task<void> DestroyLevel() override;

    void SetCanVacuumRoach(bool value) { canVacuumRoach = value; }
    bool CanVacuumRoach() const { return canVacuumRoach; }
    // The win, once every dirty piece is inactive.
    void CheckFinishGame();
    void OnSwipe(const game::PlayerSwipeDirection& swipe);
    bool IsMoving() const { return isMoving; }

    engine::Ref<engine::Transform> vacuum;
    // Set back from the wall by Direction.x * x and Direction.z * z.
    engine::Vector3 offsetValue;
    // World units per second.
    float speed = 1.0f;
    engine::Ref<engine::SceneObject> vfxCleanFloor;
    std::vector<engine::Ref<engine::SceneObject>> listDirtyFloor;

private:
    engine::Task<void> MoveTo(engine::Vector3 target, float seconds);

    std::array<engine::RaycastHit, 20> raycastHitBuffer{};
    bool isMoving = false;
    bool canVacuumRoach = false;
    engine::Subscription swipeSubscription;

    BOOST_DESCRIBE_CLASS(Level14CleanFloorController, (game::BaseGameplayController),
                         (vacuum, offsetValue, speed, vfxCleanFloor, listDirtyFloor), (), ())
};

} // namespace minigames
