#pragma once

#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "engine/math/Vector2.h"

#include <boost/describe.hpp>

#include <optional>
#include <string>

namespace game_template {

// One reward of a day: a currency or an item, and where its picture sits in the day's view.
struct QentroRewardRecord {
    std::string RewardId; // a currency id or an item id
    int RewardValue = 0;
    std::string RewardImage; // asset key, may be empty
    std::optional<engine::Vector2> Position;
    std::optional<engine::Vector2> Size;
    bool SpoilReward = false;
    bool ShowValue = false;
};
BOOST_DESCRIBE_STRUCT(QentroRewardRecord, (), (RewardId, RewardValue, RewardImage, Position, Size, SpoilReward, ShowValue))

// One day of the cycle. The rows after a day's row that leave Day empty add rewards to it.
struct QentroDailyRewardRecord {
    int Day = 0; // 1-based
    std::string PackImage; // asset key, may be empty
    datatables::BlueprintByRow<std::string, QentroRewardRecord> Reward;
};
BOOST_DESCRIBE_STRUCT(QentroDailyRewardRecord, (), (Day, PackImage, Reward))

// The daily reward table "QentroDailyReward", keyed by day, in file order.
class QentroDailyRewardBlueprint : public datatables::GenericBlueprintReaderByRow<int, QentroDailyRewardRecord> {};

} // namespace game_template
