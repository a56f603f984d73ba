#pragma once

#include <boost/describe/enum.hpp>

namespace game_template {

// How ConfigHand lays the pointing hands out over the highlighted objects.
enum class TypeConfigHand { AllAppear = 0, AppearOneByOneWithDelay = 1, MoveOneByOneWithDelay = 2 };
BOOST_DESCRIBE_ENUM(TypeConfigHand, AllAppear, AppearOneByOneWithDelay, MoveOneByOneWithDelay)

} // namespace game_template
