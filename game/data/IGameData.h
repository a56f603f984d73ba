#pragma once

#include <boost/describe/class.hpp>

namespace game {

// Marks the records of the game's gameplay tables.
class IGameData {
public:
    virtual ~IGameData() = default;

    BOOST_DESCRIBE_CLASS(IGameData, (), (), (), ())
};

} // namespace game
