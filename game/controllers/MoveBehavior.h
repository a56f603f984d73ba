#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/controllers/BaseBehavior.h"

namespace game {

// A move of its own object; Execute completes at once and nothing calls DOMove. Its authored Id
// is not the behaviour id, which reads 0.
class MoveBehavior : public BaseBehavior {
public:
    int BehaviorID() const override { return behaviorID; }
    engine::Task<void> Execute(engine::SceneObject* source, std::string value) override;
    // Tweens the object's position to Destination over Duration seconds.
    void DOMove();

    int Id = 0;
    engine::Vector3 Destination;
    float Duration = 0.0f;
    engine::tween::Ease Ease = engine::tween::Ease::Linear;

private:
    int behaviorID = 0;

    BOOST_DESCRIBE_CLASS(MoveBehavior, (BaseBehavior), (Id, Destination, Duration, Ease), (), ())
};

} // namespace game
