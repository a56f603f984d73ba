#pragma once

#include "engine/tasks/Task.h"

namespace game {

// What the level manager drives of the one controller a level template carries.
class IBaseGameplayController {
public:
    virtual ~IBaseGameplayController() = default;

    virtual engine::Task<void> InitLevel() = 0;
    virtual engine::Task<void> StartLevel() = 0;
    virtual engine::Task<void> EndLevel() = 0;
    virtual engine::Task<void> WinLevel() = 0;
    virtual engine::Task<void> LoseLevel() = 0;
    virtual engine::Task<void> ResetLevel() = 0;
    virtual engine::Task<void> DestroyLevel() = 0;
};

} // namespace game
