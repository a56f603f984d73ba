#pragma once

#include "engine/events/Action.h"

namespace game {

// A target that counts towards a level: it completes once and stays complete.
class IGameTarget {
public:
    virtual ~IGameTarget() = default;
    virtual bool IsCompleted() const = 0;
    virtual void SetIsCompleted(bool value) = 0;
    // Nothing in the game sets or raises it.
    virtual engine::Action<>& CompleteEvent() = 0;
    virtual void SetCompleteEvent(engine::Action<> value) = 0;
    virtual void OnCompleted() = 0;
};

} // namespace game
