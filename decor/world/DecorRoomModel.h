#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <boost/describe/class.hpp>

namespace decor {

// One repairable item of a room, authored in the room's list: the broken and the fixed look
// (either may be absent) and the coins its repair costs.
struct DecorRoomModel {
    engine::Ref<engine::SceneObject> BrokenItem;
    engine::Ref<engine::SceneObject> FixedItem;
    int Price = 0;

    // The broken look off, the fixed one on, each when present.
    void Repair() const {
        if (BrokenItem) BrokenItem->SetActive(false);
        if (FixedItem) FixedItem->SetActive(true);
    }
};

BOOST_DESCRIBE_STRUCT(DecorRoomModel, (), (BrokenItem, FixedItem, Price))

} // namespace decor
