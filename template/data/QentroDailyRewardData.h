#pragma once

#include "engine/time/DateTime.h"
#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <vector>

namespace game_template {

// The status of one day of the daily-reward cycle.
enum class RewardStatus { Locked = 0, Unlocked = 1, Claimed = 2 };
BOOST_DESCRIBE_ENUM(RewardStatus, Locked, Unlocked, Claimed)

// The daily-reward cycle, owned by QentroDailyRewardController.
class QentroDailyRewardData : public foundation::ILocalData, public IQentroLocalData {
public:
    // Day 1 first.
    std::vector<game_template::RewardStatus> RewardStatus;
    // When the cycle last advanced (a day unlocked or a new cycle started).
    engine::DateTime LastRewardedDate = engine::DateTime::MinValue;
    // Local time of the first start: stored, so a restart keeps it.
    engine::DateTime FirstTimeOpenedDate = engine::DateTime::Now();

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroDailyRewardData, (), (RewardStatus, LastRewardedDate, FirstTimeOpenedDate), (), ())
};

} // namespace game_template
