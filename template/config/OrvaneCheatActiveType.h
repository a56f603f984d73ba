#pragma once

#include <boost/describe/enum.hpp>

namespace game_template {

// The gesture that opens the cheat view.
enum class OrvaneCheatActiveType : int { TripleTap = 0, DrawTripleCircle = 1 };
BOOST_DESCRIBE_ENUM(OrvaneCheatActiveType, TripleTap, DrawTripleCircle)

} // namespace game_template
