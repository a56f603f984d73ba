#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

// When the connectivity watcher checks, and whether it freezes the game while offline.
struct NoInternetConfig {
    bool isCustomScreenTrigger = false;
    std::vector<std::string> screenTriggerIds;
    int SessionToShow = 2;
    int ContinuesFailToShow = 3;
    float DelayToCheck = 30.0f; // seconds
    float CheckInterval = 1.0f; // seconds
    bool PauseGameByTimeScale = false;
};
BOOST_DESCRIBE_STRUCT(NoInternetConfig, (),
                      (isCustomScreenTrigger, screenTriggerIds, SessionToShow, ContinuesFailToShow, DelayToCheck,
                       CheckInterval, PauseGameByTimeScale))

} // namespace game_template
