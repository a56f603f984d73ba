/*
 * Plain settings for the racing event, held by the feature settings as racingConfig. The
 * initialisers are what a new asset starts with.
 */
#pragma once

#include "template/config/SerializedPairs.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

// The racing event's currency, scores, length and rewards.
struct GameEventRacingConfig {
    std::string RacingCurrency; // empty: none
    int RacingScoreMax = 1000;
    float RacingMaxProgressionPercent = 0.8f;
    int RacingDay = 7;
    SerializedPairs<std::string, int> RewardValue;
    std::vector<std::string> IconAddressableSet;
};
// Boost.Describe exposes just the members named here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(GameEventRacingConfig, (),
                      (RacingCurrency, RacingScoreMax, RacingMaxProgressionPercent, RacingDay, RewardValue,
                       IconAddressableSet))

} // namespace game_template
