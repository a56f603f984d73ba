#pragma once

#include "engine/scene/Component.h"

namespace game {

// A marker a level template puts on objects; it has no fields and no behaviour.
class AutoTriggerCollide : public engine::Component {
    BOOST_DESCRIBE_CLASS(AutoTriggerCollide, (engine::Component), (), (), ())
};

} // namespace game
