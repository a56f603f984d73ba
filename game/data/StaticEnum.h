#pragma once

#include <boost/describe/enum.hpp>

namespace game {

// The game's enumerations shared by the levels; stored and read as numbers, named in tables.
struct StaticEnum {
    StaticEnum() = delete;

    enum class ECharacterGender { Male = 0, Female = 1 };
    // Whose bubble a chat line is: the contact's or the player's.
    enum class ETextType { Response = 0, Option = 1 };
    // The scene tags of the level templates, by name.
    enum class ETag { Untagged = 0, Respawn = 1, Finish = 2, EditorOnly = 3, MainCamera = 4, Player = 5,
                      GameController = 6, Map = 7, DirtyBlock = 8 };

    BOOST_DESCRIBE_NESTED_ENUM(ECharacterGender, Male, Female)
    BOOST_DESCRIBE_NESTED_ENUM(ETextType, Response, Option)
    BOOST_DESCRIBE_NESTED_ENUM(ETag, Untagged, Respawn, Finish, EditorOnly, MainCamera, Player, GameController, Map,
                               DirtyBlock)
};

// The zones of the lucky bar.
enum class ELuckyBar { Red = 0, Yellow = 1, Green = 2 };
BOOST_DESCRIBE_ENUM(ELuckyBar, Red, Yellow, Green)

} // namespace game
