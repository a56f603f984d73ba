#pragma once

#include "template/data/QentroDailyRewardData.h"
#include "template/tables/QentroDailyRewardBlueprint.h"

#include <functional>
#include <memory>

namespace template_screens {

class QentroDailyRewardPackPresenter;

// One day of the cycle as the popup shows it.
struct QentroDailyRewardPackModel {
    QentroDailyRewardPackModel() = default;
    QentroDailyRewardPackModel(game_template::QentroDailyRewardRecord record, game_template::RewardStatus status,
                               std::function<void(const std::shared_ptr<QentroDailyRewardPackPresenter>&)> click)
        : OnClick(std::move(click)), RewardStatus(status), DailyRewardRecord(std::move(record)) {}

    // The popup's tap handler; called with the tapped pack.
    std::function<void(const std::shared_ptr<QentroDailyRewardPackPresenter>&)> OnClick;
    game_template::RewardStatus RewardStatus = game_template::RewardStatus::Locked;
    game_template::QentroDailyRewardRecord DailyRewardRecord;
    // The day may be claimed early behind a rewarded ad.
    bool IsGetWithAds = false;
};

} // namespace template_screens
