#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A body the physics would move. The engine keeps its flags for the code that reads and sets
// them; motion, torque and triggers are not simulated.
class Rigidbody : public Component {
public:
    bool useGravity = true;
    bool isKinematic = false;

private:
    BOOST_DESCRIBE_CLASS(Rigidbody, (Component), (useGravity, isKinematic), (), ())
};

} // namespace engine
