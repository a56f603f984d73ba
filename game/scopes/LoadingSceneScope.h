#pragma once

#include "foundation/di/SceneScope.h"

namespace game {

// The loading scene's scope: it makes the loading presenter once the scene's container is built
// and attaches it to the loading view already in the scene, which then runs the start-up.
class LoadingSceneScope : public foundation::SceneScope {
protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    BOOST_DESCRIBE_CLASS(LoadingSceneScope, (foundation::SceneScope), (), (), ())
};

} // namespace game
