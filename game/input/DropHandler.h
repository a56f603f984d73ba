#pragma once

#include "game/input/BaseGameTarget.h"
#include "game/input/IDrop.h"

namespace game {

// A drop target; a drag of its Id lands on it.
class DropHandler : public BaseGameTarget, public IDrop {
public:
    int Id() const override { return id; }
    void SetId(int value) override { id = value; }

protected:
    int id = 0;

    BOOST_DESCRIBE_CLASS(DropHandler, (BaseGameTarget), (), (), ())
};

} // namespace game
