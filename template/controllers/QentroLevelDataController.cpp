/*
 * Keeps the player's level progress by working directly on the shared user-data object: lookups
 * hand out the stored records themselves, so a change through a returned pointer changes the
 * player's data. Playing a level notes its start time and announces it; passing or losing
 * announces the result with the elapsed time, then saves. The end signal goes out before the
 * current level moves on, because the elapsed time is looked up under whichever level is current
 * at that moment. Listeners may change the data while a signal is being handled, so the current
 * record is fetched again afterwards.
 */
#include "template/controllers/QentroLevelDataController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/signals/LevelEndedSignal.h"
#include "template/signals/LevelStartedSignal.h"
#include "template/tables/QentroLevelBlueprint.h"

#include <algorithm>

namespace game_template {

QentroLevelDataController::QentroLevelDataController(
    std::shared_ptr<QentroLevelBlueprint> levelBlueprint, std::shared_ptr<QentroUserLevelData> userLevelData,
    std::shared_ptr<QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<foundation::SignalBus> signalBus,
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices)
    : levelBlueprint(std::move(levelBlueprint)), userLevelData(std::move(userLevelData)),
      inventoryDataController(std::move(inventoryDataController)), signalBus(std::move(signalBus)),
      handleUserDataServices(std::move(handleUserDataServices)) {}

// The reference points at the map's own slot, so filling it stores the new record. Even a plain
// read of an untouched level therefore adds an entry.
std::shared_ptr<LevelData> QentroLevelDataController::GetLevelData(int level) {
    std::shared_ptr<LevelData>& record = userLevelData->LevelToLevelData[level];
    // A stored null counts as no record.
    if (record == nullptr) record = std::make_shared<LevelData>(level, LevelData::Status::Locked, 0, 0, 0);
    return record;
}

std::shared_ptr<LevelData> QentroLevelDataController::GetCurrentLevelData() {
    return GetLevelData(userLevelData->CurrentLevel);
}

// Goes through the record, so asking for the number also makes the current level's record when
// there is none.
int QentroLevelDataController::CurrentLevel() { return GetCurrentLevelData()->Level; }

int QentroLevelDataController::MaxLevel() const {
    int max = 0;
    for (const auto& [level, record] : userLevelData->LevelToLevelData) {
        // Skipped levels do not count: with 1 Passed and 2 Skipped the result is 1.
        if (record != nullptr && record->LevelStatus == LevelData::Status::Passed) max = std::max(max, record->Level);
    }
    return max;
}

int QentroLevelDataController::TotalLose() const {
    int total = 0;
    for (const auto& [level, record] : userLevelData->LevelToLevelData) {
        if (record != nullptr) total += record->LoseCount;
    }
    return total;
}

QentroItemData::UnlockType QentroLevelDataController::UnlockedFeature() const {
    return userLevelData->UnlockedFeature;
}

void QentroLevelDataController::UnlockFeature(QentroItemData::UnlockType feature) {
    // Or-ing keeps the features unlocked earlier, and unlocking one twice changes nothing.
    userLevelData->UnlockedFeature = userLevelData->UnlockedFeature | feature;
}

std::vector<std::shared_ptr<LevelData>> QentroLevelDataController::GetAllLevels() {
    std::vector<std::shared_ptr<LevelData>> levels;
    levels.reserve(levelBlueprint->Count());
    for (const auto& [level, row] : *levelBlueprint) levels.push_back(GetLevelData(row.Level));
    return levels;
}

void QentroLevelDataController::PlayCurrentLevel() {
    const int level = CurrentLevel();
    // Stored before the signal, so a listener that ends the level at once finds a start time.
    // Replaying a level overwrites its earlier start.
    levelToStartTime.Set(level, engine::DateTime::UtcNow());
    signalBus->Fire(LevelStartedSignal(level));
}

void QentroLevelDataController::SelectLevel(int level) {
    userLevelData->CurrentLevel = level;
    SaveAll();
}

void QentroLevelDataController::PassCurrentLevel() {
    // The pointer is held by value, so the record stays alive whatever listeners do to the map.
    // Win count and status are set before the signal, so listeners already see the level as
    // Passed.
    const std::shared_ptr<LevelData> record = GetCurrentLevelData();
    ++record->WinCount;
    record->LevelStatus = LevelData::Status::Passed;
    FireLevelEnded(record->Level, true);
    // A listener may have changed the data.
    if (const std::shared_ptr<LevelData> now = GetCurrentLevelData(); now->LevelStatus == LevelData::Status::Locked) {
        now->LevelStatus = LevelData::Status::Passed;
    }
    // Counts on from the level that is current after the listeners ran: 4 becomes 5 if none of
    // them changed it.
    ++userLevelData->CurrentLevel;
    SaveAll();
}

void QentroLevelDataController::LoseCurrentLevel() {
    // Listeners still see the old lose count, since it is raised only after the signal.
    FireLevelEnded(CurrentLevel(), false);
    ++GetCurrentLevelData()->LoseCount;
    SaveAll();
}

int QentroLevelDataController::CurrentLevelPlayTime() {
    const engine::DateTime* started = levelToStartTime.Find(CurrentLevel());
    if (started == nullptr) return 0;
    const double seconds = (engine::DateTime::UtcNow() - *started).TotalSeconds();
    if (seconds <= 0) return 0;
    // Converting a double beyond the int range is undefined, so long times stop at the largest
    // int; fractions are dropped, 59.9 giving 59.
    return seconds >= 2147483647.0 ? 2147483647 : static_cast<int>(seconds);
}

void QentroLevelDataController::FireLevelEnded(int level, bool isWin) {
    LevelEndedSignal signal;
    signal.Level = level;
    signal.IsWin = isWin;
    signal.Time = CurrentLevelPlayTime();
    signalBus->Fire(signal);
}

void QentroLevelDataController::SaveAll() { handleUserDataServices->SaveAll().Forget(); }

ENGINE_REGISTER_TYPE(QentroLevelDataController, "Qentro.") {
    module.Class<QentroLevelDataController>(names).Interface<IQentroControllerData>();
    engine::di::Injectable<QentroLevelDataController>();
}

} // namespace game_template
