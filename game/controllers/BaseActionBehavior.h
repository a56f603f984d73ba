#pragma once

#include "engine/content/PersistentEvent.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace game {

// A level template's small helper: runs a list of events, or moves its object and then raises
// OnFinish.
class BaseActionBehavior : public engine::Component {
public:
    // Every event of Actions, in list order.
    void Execute();
    // Tweens the object's world position over `time` seconds; OnFinish when it arrives. A tween
    // still running when the object is destroyed ends with it, without OnFinish.
    void MoveTo(const engine::Vector3& position, float time, engine::tween::Ease ease);

    int Id = 0;
    std::vector<engine::content::PersistentEvent> Actions;
    engine::content::PersistentEvent OnFinish;

private:
    BOOST_DESCRIBE_CLASS(BaseActionBehavior, (engine::Component), (Id, Actions, OnFinish), (), ())
};

} // namespace game
