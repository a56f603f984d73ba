#pragma once

#include "game/input/BaseGameTarget.h"
#include "game/input/IDrag.h"

namespace game {

// A drag target; its Id is matched against the drop target's at the end of the drag.
class DragHandler : public BaseGameTarget, public IDrag {
public:
    int Id() const override { return id; }
    void SetId(int value) override { id = value; }

protected:
    int id = 0;

    BOOST_DESCRIBE_CLASS(DragHandler, (BaseGameTarget), (), (), ())
};

} // namespace game
