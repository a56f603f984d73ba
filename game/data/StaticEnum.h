#pragma once

#include <boost/describe/enum.hpp>

// The game's enumerations shared by the level code.
namespace game::StaticEnum {

enum class ECharacterGender { Male = 0, Female = 1 };
BOOST_DESCRIBE_ENUM(ECharacterGender, Male, Female)

} // namespace game::StaticEnum
