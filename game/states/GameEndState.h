#pragma once

#include "game/states/IGameState.h"

namespace game {

// Registered with the others; nothing enters it.
class GameEndState : public IGameState {
public:
    void Enter() override {}
    void Exit() override {}
};

} // namespace game
