#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace meta {

// One racer of the racing event, the player or a generated rival.
struct QentroRacingPlayerData {
    std::string Name;
    // A flag's name: a lower-case country code.
    std::string CountryCode;
    std::string IconAddressable;
    int Score = 0;
    // Stored for the game's reward; nothing here sets it.
    bool IsClaimItem = false;
};
BOOST_DESCRIBE_STRUCT(QentroRacingPlayerData, (), (Name, CountryCode, IconAddressable, Score, IsClaimItem))

} // namespace meta
