#pragma once

#include "foundation/di/SceneScope.h"

namespace game {

// The main scene's scope, where the game loop lives: the level manager, the helpers and the
// touch input, all singletons of the scene.
class MainSceneScope : public foundation::SceneScope {
protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    BOOST_DESCRIBE_CLASS(MainSceneScope, (foundation::SceneScope), (), (), ())
};

} // namespace game
