#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "game/controllers/IBaseGameplayController.h"
#include "template/tables/QentroLevelBlueprint.h"

#include <memory>
#include <set>
#include <vector>

namespace foundation {
class IDependencyContainer;
class IGameAssets;
} // namespace foundation
namespace game_template {
class QentroLevelDataController;
}

namespace game {

class GameRemoteConfig;

// Turns the player's current level into a level template and drives the one live level. A level
// number folds onto the level table's rows (its loop), and the remote order then names the row
// each loop plays: the k-th number of the order plays row k. A loop the order does not name, or
// names at a row the table lacks, plays its own row (reported once per order).
//
// Level templates are loaded once and kept: nothing here releases them. Its operations that wait
// stop when it is disposed (OperationCanceledException).
class LevelManager : public engine::di::IDisposable {
public:
    using Dependencies =
        engine::di::Deps<foundation::IGameAssets, GameRemoteConfig, foundation::IDependencyContainer,
                         game_template::QentroLevelDataController, game_template::QentroLevelBlueprint>;
    LevelManager(std::shared_ptr<foundation::IGameAssets> gameAssets, std::shared_ptr<GameRemoteConfig> gameRemoteConfig,
                 std::shared_ptr<foundation::IDependencyContainer> diContainer,
                 std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                 std::shared_ptr<game_template::QentroLevelBlueprint> levelBlueprint);

    void Dispose() override;

    int CurrentLevel();
    // 1..n for n level rows, any level (the remainder is taken non-negative). No rows:
    // InvalidOperationException.
    int GetLevelLoop(int level) const;
    // The same rule for a table of `rows` rows.
    static int LevelLoop(int level, int rows);
    int GetCurrentLevelLoop();
    // The level-table key that plays the loop.
    int GetLevelFromRemote(int loop);
    // The record the current level plays (the two names give the same record).
    game_template::QentroLevelRecord CurrentLevelRecord();
    game_template::QentroLevelRecord CurrentLevelLoopRecord();

    // Destroys the live level, starts the current one in the level data, loads and instantiates
    // its template with injection, then preloads the next level's template.
    engine::Task<void> LoadCurrentLevel();
    engine::Task<void> InitCurrentLevel();
    engine::Task<void> StartCurrentLevel();
    engine::Task<void> WinLevel();
    engine::Task<void> LoseLevel();
    // Counts the win, advances the current level and saves.
    engine::Task<void> CompleteCurrentLevel();
    // Makes the level current and saves.
    engine::Task<void> CheatToLevel(int level);
    engine::Task<void> LoadChooseGenderGameObject();
    // Starts loading the template of the level after the current one; returns at once.
    void PreloadNextLevel();
    void DestroyCurrentLevel();
    // The current level's template; `level` is not read.
    engine::Task<void> LoadLevel(int level);

    // The live level and its controller; none between levels.
    engine::Ref<engine::SceneObject> CurrentLevelGameobject;
    engine::Ref<IBaseGameplayController> CurrentLevelController;

private:
    game_template::QentroLevelRecord RecordOfLevel(int level);
    engine::Task<engine::Ref<engine::SceneObject>> Instantiate(std::string key);

    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<GameRemoteConfig> gameRemoteConfig;
    std::shared_ptr<foundation::IDependencyContainer> diContainer;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    std::shared_ptr<game_template::QentroLevelBlueprint> levelBlueprint;
    // The order whose missing loops were reported, and those loops.
    std::vector<int> reportedOrder;
    std::set<int> reportedLoops;
    engine::Lifespan lifespan;
};

} // namespace game
