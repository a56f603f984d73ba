#pragma once

#include "engine/di/IObjectResolver.h"
#include "template/statemachine/IState.h"

#include <memory>
#include <vector>

namespace game::GameStates {

// One new instance of every concrete IState type the type registry knows, in registry order,
// each made through `resolver` with constructor injection and registered nowhere: the state
// machine's list, which becomes their only owner.
std::vector<std::shared_ptr<game_template::IState>> CreateAll(engine::di::IObjectResolver& resolver);

} // namespace game::GameStates
