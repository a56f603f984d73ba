#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/input/PointerHander.h"

#include <memory>

namespace game {
class AudioHelper;
}

namespace minigames {

// A corn seed of the popcorn level: a tap target whose press (bound to Pop) shows its popcorn and,
// when the popcorn has a rigid body, pops it with a sound and a push.
class CornSeed : public game::PointerHander {
public:
    void Pop();

    engine::Ref<engine::SceneObject> popcorn;
    engine::Vector3 force;

protected:
    // The sound helper of the current scene.
    void Awake() override;

private:
    std::shared_ptr<game::AudioHelper> audioHelper;

    BOOST_DESCRIBE_CLASS(CornSeed, (game::PointerHander), (popcorn, force), (), ())
};

} // namespace minigames
