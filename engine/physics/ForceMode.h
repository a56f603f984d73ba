#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// How Rigidbody::AddForce and AddTorque apply their vector: a force (or torque) over the next
// fixed step, or an impulse that changes the velocity at once.
enum class ForceMode { Force = 0, Impulse = 1 };
BOOST_DESCRIBE_ENUM(ForceMode, Force, Impulse)

} // namespace engine
