/*
 * Plain settings for the rate-us prompt, held by the feature settings as rateUsConfig.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

// When the rate-us prompt opens.
struct RateUsConfig {
    bool isUsingCommonLogic = true;
    bool isCustomScreenTrigger = false;
    std::vector<std::string> screenTriggerIds;
    int SessionToShow = 2;
    int DelayInSecondsTillShow = 60;
};
// A field missing from this list is not part of the Boost.Describe description.
BOOST_DESCRIBE_STRUCT(RateUsConfig, (),
                      (isUsingCommonLogic, isCustomScreenTrigger, screenTriggerIds, SessionToShow, DelayInSecondsTillShow))

} // namespace game_template
