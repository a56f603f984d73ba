#pragma once

#include "template/config/SerializedPairs.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

enum class PreReceiveDailyRewardStrategy : int { None = 0, NextDay = 1, Custom = 2 };
BOOST_DESCRIBE_ENUM(PreReceiveDailyRewardStrategy, None, NextDay, Custom)

// Day -> boolean.
using IntToBooleanSerializable = SerializedPairs<int, bool>;

// Where and when the daily reward popup opens, and its ad placement and reminder notification.
struct DailyRewardConfig {
    bool isCustomScreenTrigger = false;
    std::vector<std::string> screenTriggerIds; // presenter names on which the popup may open
    PreReceiveDailyRewardStrategy preReceiveDailyRewardStrategy = PreReceiveDailyRewardStrategy::None;
    bool showOnFirstOpen = false;
    IntToBooleanSerializable preReceiveConfig;
    std::string dailyRewardAdPlacementId = "DailyReward";
    std::string notificationId = "daily_reward";
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (),
                      (isCustomScreenTrigger, screenTriggerIds, preReceiveDailyRewardStrategy, showOnFirstOpen,
                       preReceiveConfig, dailyRewardAdPlacementId, notificationId))

} // namespace game_template
