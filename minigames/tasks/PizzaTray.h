#pragma once

#include "engine/scene/Component.h"

namespace minigames {

// Marks the pizza's tray in the level; it has no behaviour.
class PizzaTray : public engine::Component {
private:
    BOOST_DESCRIBE_CLASS(PizzaTray, (engine::Component), (), (), ())
};

} // namespace minigames
