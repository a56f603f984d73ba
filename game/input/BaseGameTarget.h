#pragma once

#include "game/input/ComponentInjectable.h"
#include "game/input/IGameTarget.h"

namespace game {

// A touch target of a level that reports when it is done; action levels count these.
class BaseGameTarget : public ComponentInjectable, public IGameTarget {
public:
    bool IsCompleted() const override { return isCompleted; }
    void SetIsCompleted(bool value) override { isCompleted = value; }
    engine::Action<>& CompleteEvent() override { return completeEvent; }
    void SetCompleteEvent(engine::Action<> value) override { completeEvent = std::move(value); }
    void OnCompleted() override = 0;

protected:
    bool isCompleted = false;
    engine::Action<> completeEvent;

    BOOST_DESCRIBE_CLASS(BaseGameTarget, (ComponentInjectable), (), (isCompleted), ())
};

} // namespace game
