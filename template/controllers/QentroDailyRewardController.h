#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "template/controllers/IQentroControllerData.h"
#include "template/data/QentroDailyRewardData.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
}

namespace foundation {
class ILogService;
}

namespace game_template {

class QentroDailyRewardBlueprint;
class QentroInventoryDataController;
class IInternetService;

// The daily-reward cycle: one status per row of the daily-reward table, one more day claimable at
// least 24 hours (local clock) after the cycle last advanced, a new cycle once every day is claimed.
// Claimed days pay through the inventory controller. Nothing here saves.
class QentroDailyRewardController : public IQentroControllerData {
public:
    using DayToView = engine::Dictionary<int, engine::Ref<engine::RectTransform>>;
    using Dependencies = engine::di::Deps<IInternetService, QentroDailyRewardData, QentroDailyRewardBlueprint,
                                          QentroInventoryDataController, foundation::ILogService>;
    QentroDailyRewardController(std::shared_ptr<IInternetService> internetService,
                                std::shared_ptr<QentroDailyRewardData> dailyRewardData,
                                std::shared_ptr<QentroDailyRewardBlueprint> dailyRewardBlueprint,
                                std::shared_ptr<QentroInventoryDataController> inventoryDataController,
                                std::shared_ptr<foundation::ILogService> logService);

    // Advances the cycle by at most one day. With an empty table it logs and changes nothing.
    engine::Task<void> CheckRewardStatus();
    // Pays every Unlocked day, in day order, and marks it Claimed once its rewards were applied; a
    // reward that fails is logged. A day without a view pays without animation.
    void ClaimAllAvailableReward(const DayToView& dayToView, const std::string& claimSoundKey);
    bool CanClaimReward() const;
    // The zero-based index of the last reachable day: the first Locked day's minus one, else the last.
    int GetCurrentDayIndex() const;
    // Days are one-based; a day the stored cycle does not hold reads Locked.
    RewardStatus GetDateRewardStatus(int day) const;
    // A day past the stored cycle is taken into it; below 1: ArgumentOutOfRangeException.
    void UnlockDailyReward(int day);
    engine::DateTime GetFirstTimeOpenedDate() const;

private:
    void StartNewCycle(engine::DateTime now);

    std::shared_ptr<IInternetService> internetService;
    std::shared_ptr<QentroDailyRewardData> dailyRewardData;
    std::shared_ptr<QentroDailyRewardBlueprint> dailyRewardBlueprint;
    std::shared_ptr<QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<foundation::ILogService> logService;
};

} // namespace game_template
