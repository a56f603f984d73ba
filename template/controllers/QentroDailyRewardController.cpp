/*
 * Runs a reward calendar held as a vector of statuses, where index i stands for day i + 1. A check
 * opens the next Locked day or starts the list afresh, a claim pays the Unlocked days from their
 * table rows through the inventory controller, and the queries read the same vector. The state
 * sits in the shared QentroDailyRewardData, not in the controller. The list can be empty before
 * the first check, and the queries allow for that.
 */
#include "template/controllers/QentroDailyRewardController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "template/connectivity/IInternetService.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/tables/QentroDailyRewardBlueprint.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <string>

namespace game_template {

QentroDailyRewardController::QentroDailyRewardController(
    std::shared_ptr<IInternetService> internetService, std::shared_ptr<QentroDailyRewardData> dailyRewardData,
    std::shared_ptr<QentroDailyRewardBlueprint> dailyRewardBlueprint,
    std::shared_ptr<QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<foundation::ILogService> logService)
    : internetService(std::move(internetService)), dailyRewardData(std::move(dailyRewardData)), dailyRewardBlueprint(std::move(dailyRewardBlueprint)),
      inventoryDataController(std::move(inventoryDataController)), logService(std::move(logService)) {}

engine::Task<void> QentroDailyRewardController::CheckRewardStatus() {
    // Main thread, no suspension: one check runs at a time without a semaphore.
    if (dailyRewardBlueprint->Count() == 0) {
        logService->Warning("Daily reward: the daily-reward table has no rows, so there is no cycle.");
        co_return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    if (!internetService->IsDifferentDay(dailyRewardData->LastRewardedDate, now)) co_return;
    std::vector<RewardStatus>& statuses = dailyRewardData->RewardStatus;
    // The first Locked day opens even when earlier days are still unclaimed: [Unlocked, Locked,
    // Locked] becomes [Unlocked, Unlocked, Locked]. Open days therefore pile up and one claim pays
    // them together.
    const auto locked = std::find(statuses.begin(), statuses.end(), RewardStatus::Locked);
    if (locked != statuses.end()) {
        *locked = RewardStatus::Unlocked;
        dailyRewardData->LastRewardedDate = now;
    } else if (std::find(statuses.begin(), statuses.end(), RewardStatus::Unlocked) == statuses.end()) {
        // Reached when nothing is Locked or Unlocked: either every day is claimed or the list is
        // still empty. If an unclaimed day remains, neither branch runs and the date stays as it
        // was, so a new cycle cannot wipe out an unpaid day.
        StartNewCycle(now);
    }
}

// The table must have at least one row, because front() on an empty vector is undefined;
// CheckRewardStatus returns early in that case. assign also resizes the list, so a changed row
// count takes effect here and not in the middle of a cycle.
void QentroDailyRewardController::StartNewCycle(engine::DateTime now) {
    dailyRewardData->RewardStatus.assign(dailyRewardBlueprint->Count(), RewardStatus::Locked);
    dailyRewardData->RewardStatus.front() = RewardStatus::Unlocked;
    dailyRewardData->LastRewardedDate = now;
}

void QentroDailyRewardController::ClaimAllAvailableReward(const DayToView& dayToView,
                                                          const std::string& claimSoundKey) {
    std::vector<RewardStatus>& statuses = dailyRewardData->RewardStatus;
    for (std::size_t index = 0; index < statuses.size(); ++index) {
        if (statuses[index] != RewardStatus::Unlocked) continue;
        const int day = static_cast<int>(index) + 1;
        const QentroDailyRewardRecord& row = dailyRewardBlueprint->GetDataById(day);
        const engine::Ref<engine::RectTransform>* view = dayToView.Find(day);
        for (const auto& [rewardId, reward] : row.Reward) {
            // Applied at once; only the flying icons run on. A failure ends the forgotten task,
            // which writes it to the log, and the day's other rewards are still paid.
            inventoryDataController
                ->AddGenericReward(reward.RewardId, reward.RewardValue, view != nullptr ? *view : nullptr, claimSoundKey)
                .Forget();
        }
        // Written after the row lookup and the payments, so a lookup that throws leaves this day
        // Unlocked while the days before it stay Claimed.
        statuses[index] = RewardStatus::Claimed;
    }
}

bool QentroDailyRewardController::CanClaimReward() const {
    const auto& statuses = dailyRewardData->RewardStatus;
    return std::find(statuses.begin(), statuses.end(), RewardStatus::Unlocked) != statuses.end();
}

int QentroDailyRewardController::GetCurrentDayIndex() const {
    const auto& statuses = dailyRewardData->RewardStatus;
    const auto locked = std::find(statuses.begin(), statuses.end(), RewardStatus::Locked);
    // With no Locked day the last index is returned, which is -1 for an empty list. Otherwise
    // [Claimed, Unlocked, Locked] has its first Locked day at index 2 and gives 1.
    if (locked == statuses.end()) return static_cast<int>(statuses.size()) - 1;
    return static_cast<int>(locked - statuses.begin()) - 1;
}

RewardStatus QentroDailyRewardController::GetDateRewardStatus(int day) const {
    // A day the stored cycle does not hold (no check ran yet, or the table grew) is not reached.
    const auto& statuses = dailyRewardData->RewardStatus;
    // The test for day < 1 comes first, so a negative day never reaches the unsigned cast.
    if (day < 1 || static_cast<std::size_t>(day) > statuses.size()) return RewardStatus::Locked;
    return statuses[static_cast<std::size_t>(day - 1)];
}

void QentroDailyRewardController::UnlockDailyReward(int day) {
    if (day < 1) throw engine::ArgumentOutOfRangeException("day", std::to_string(day));
    auto& statuses = dailyRewardData->RewardStatus;
    // Days skipped over are added as Locked: with 2 stored days, day 5 grows the list to 5 and
    // leaves days 3 and 4 Locked. LastRewardedDate is not touched, so the timing of the next check
    // does not change.
    if (static_cast<std::size_t>(day) > statuses.size()) statuses.resize(static_cast<std::size_t>(day), RewardStatus::Locked);
    // The old status is not looked at, so a Claimed day becomes claimable again.
    statuses[static_cast<std::size_t>(day - 1)] = RewardStatus::Unlocked;
}

engine::DateTime QentroDailyRewardController::GetFirstTimeOpenedDate() const {
    return dailyRewardData->FirstTimeOpenedDate;
}

ENGINE_REGISTER_TYPE(QentroDailyRewardController, "Qentro.") {
    module.Class<QentroDailyRewardController>(names).Interface<IQentroControllerData>();
    engine::di::Injectable<QentroDailyRewardController>();
}

} // namespace game_template
