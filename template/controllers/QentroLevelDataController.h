#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/time/DateTime.h"
#include "template/controllers/IQentroControllerData.h"
#include "template/data/LevelData.h"
#include "template/data/QentroItemData.h"

#include <memory>
#include <vector>

namespace foundation {
class IHandleUserDataServices;
class SignalBus;
} // namespace foundation

namespace game_template {

class QentroInventoryDataController;
class QentroLevelBlueprint;
class QentroUserLevelData;

// The player's level progress: the current level, one record per level, the unlocked features and
// when each level was last started in this run. Fires LevelStartedSignal and LevelEndedSignal and
// saves all player data after every level result and level selection.
class QentroLevelDataController : public IQentroControllerData {
public:
    using Dependencies = engine::di::Deps<QentroLevelBlueprint, QentroUserLevelData, QentroInventoryDataController,
                                          foundation::SignalBus, foundation::IHandleUserDataServices>;
    QentroLevelDataController(std::shared_ptr<QentroLevelBlueprint> levelBlueprint,
                              std::shared_ptr<QentroUserLevelData> userLevelData,
                              std::shared_ptr<QentroInventoryDataController> inventoryDataController,
                              std::shared_ptr<foundation::SignalBus> signalBus,
                              std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices);

    // The level's record, made Locked and stored when there is none.
    std::shared_ptr<LevelData> GetLevelData(int level);
    std::shared_ptr<LevelData> GetCurrentLevelData();
    int CurrentLevel();
    // The highest Passed level; 0 when none is.
    int MaxLevel() const;
    int TotalLose() const;
    QentroItemData::UnlockType UnlockedFeature() const;
    // Not saved by itself.
    void UnlockFeature(QentroItemData::UnlockType feature);
    // One record per row of the level table, in its order (each made when missing).
    std::vector<std::shared_ptr<LevelData>> GetAllLevels();

    void PlayCurrentLevel();
    void SelectLevel(int level);
    void PassCurrentLevel();
    void LoseCurrentLevel();

private:
    // Whole seconds since the current level was started in this run: 0 when it was not, and when
    // the clock has stepped back since.
    int CurrentLevelPlayTime();
    void FireLevelEnded(int level, bool isWin);
    void SaveAll();

    std::shared_ptr<QentroLevelBlueprint> levelBlueprint;
    std::shared_ptr<QentroUserLevelData> userLevelData;
    std::shared_ptr<QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
    // Level number -> UTC time it was last started in this run.
    engine::Dictionary<int, engine::DateTime> levelToStartTime;
};

} // namespace game_template
