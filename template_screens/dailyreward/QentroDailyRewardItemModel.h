#pragma once

#include "template/data/QentroDailyRewardData.h"
#include "template/tables/QentroDailyRewardBlueprint.h"

namespace template_screens {

// One reward of a day, with the day's status and ad flag copied from its pack.
struct QentroDailyRewardItemModel {
    game_template::QentroDailyRewardRecord DailyRewardRecord;
    game_template::QentroRewardRecord RewardRecord;
    game_template::RewardStatus RewardStatus = game_template::RewardStatus::Locked;
    bool IsGetWithAds = false;
};

} // namespace template_screens
