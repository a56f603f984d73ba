#pragma once

#include "game/scopes/MainSceneScope.h"

namespace game {

// A test scene's scope: exactly the main scene's registrations, so the scene runs the same game.
class TestSceneScope : public MainSceneScope {
    BOOST_DESCRIBE_CLASS(TestSceneScope, (MainSceneScope), (), (), ())
};

} // namespace game
