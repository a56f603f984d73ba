#pragma once

#include "engine/scene/Component.h"

namespace game_template {

// Shows the flag catalogue on its own object's image: the device's flag at start, a random one on
// each _Next.
class Demo : public engine::Component {
public:
    void _Next();

protected:
    void Start() override;

    BOOST_DESCRIBE_CLASS(Demo, (engine::Component), (), (), ())
};

} // namespace game_template
