/*
 * Finds the template for the player's level and keeps the one live instance of it. A level number
 * becomes a loop, the loop a row key, and the row's record names the template, which is loaded,
 * instantiated through the container and searched for its controller. LoadCurrentLevel runs that
 * whole path after removing the previous level; the init, start, win and lose calls then go to the
 * stored controller. The loading coroutines check the lifespan's token after their waits, so
 * nothing is stored once Dispose has ended it.
 */
#include "game/level/LevelManager.h"

#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/ConstantKeys.h"
#include "game/level/GameRemoteConfig.h"
#include "game/level/PreloadTemplates.h"
#include "template/controllers/QentroLevelDataController.h"

#include <utility>

namespace game {

using game_template::QentroLevelRecord;
using Prototype = engine::content::Prototype;

LevelManager::LevelManager(std::shared_ptr<foundation::IGameAssets> gameAssets,
                           std::shared_ptr<GameRemoteConfig> gameRemoteConfig,
                           std::shared_ptr<foundation::IDependencyContainer> diContainer,
                           std::shared_ptr<game_template::QentroLevelDataController> levelDataController,
                           std::shared_ptr<game_template::QentroLevelBlueprint> levelBlueprint)
    : gameAssets(std::move(gameAssets)),
      gameRemoteConfig(std::move(gameRemoteConfig)),
      diContainer(std::move(diContainer)),
      levelDataController(std::move(levelDataController)),
      levelBlueprint(std::move(levelBlueprint)) {}

void LevelManager::Dispose() { lifespan.End(); }

int LevelManager::CurrentLevel() { return levelDataController->CurrentLevel(); }

int LevelManager::GetLevelLoop(int level) const { return LevelLoop(level, static_cast<int>(levelBlueprint->Count())); }

int LevelManager::LevelLoop(int level, int rows) {
    // Checked before the remainder, since a division by zero is undefined.
    if (rows <= 0) throw engine::InvalidOperationException("The level table has no rows.");
    // In C++ the remainder of a negative number is negative, hence the added rows and the second
    // remainder. With 33 rows, level 34 gives 1, level 66 gives 0 and so 33, and level -1 gives
    // 32.
    const int remainder = ((level % rows) + rows) % rows;
    return remainder == 0 ? rows : remainder;
}

int LevelManager::GetCurrentLevelLoop() { return GetLevelLoop(CurrentLevel()); }

int LevelManager::GetLevelFromRemote(int loop) {
    // Positions are zero-based and row keys start at 1. With the order 3,1,2, loop 1 stands at
    // position 1 and plays row 2; an absent loop gives key 0 and falls through to the warning.
    const int key = gameRemoteConfig->GetLevelFromRemote(loop) + 1;
    if (key > 0 && levelBlueprint->ContainsKey(key)) return key;
    // The set of reported loops belongs to one order: when the list has changed, it is emptied so
    // that the new order gets its own warnings.
    if (reportedOrder != gameRemoteConfig->ListOrderLevel) {
        reportedOrder = gameRemoteConfig->ListOrderLevel;
        reportedLoops.clear();
    }
    // The insert succeeds just the first time for a loop, which keeps repeated record lookups from
    // repeating the warning.
    if (reportedLoops.insert(loop).second) {
        engine::Log::Warning("The level order names no row of the level table for loop " + std::to_string(loop) +
                             "; it plays its own row.");
    }
    return loop;
}

QentroLevelRecord LevelManager::RecordOfLevel(int level) {
    return (*levelBlueprint)[GetLevelFromRemote(GetLevelLoop(level))];
}

QentroLevelRecord LevelManager::CurrentLevelRecord() { return RecordOfLevel(CurrentLevel()); }

QentroLevelRecord LevelManager::CurrentLevelLoopRecord() { return CurrentLevelRecord(); }

engine::Task<void> LevelManager::LoadCurrentLevel() {
    const engine::CancellationToken life = lifespan.Token();
    DestroyCurrentLevel();
    auto destroyed = engine::WaitUntil([this] { return !CurrentLevelGameobject; }, engine::LoopTiming::Update, life);
    co_await destroyed;
    life.ThrowIfCancellationRequested();
    levelDataController->PlayCurrentLevel();
    co_await LoadLevel(CurrentLevel());
    life.ThrowIfCancellationRequested();
    // Reached only after a successful load, as a failure or a cancellation leaves the coroutine
    // earlier.
    PreloadNextLevel();
}

void LevelManager::DestroyCurrentLevel() {
    if (CurrentLevelGameobject) {
        // The controller is told before its object is destroyed, and its task is not awaited, so
        // this method stays synchronous.
        if (auto* controller = CurrentLevelController.TryGet()) controller->DestroyLevel().Forget();
        engine::Object::Destroy(CurrentLevelGameobject.Get());
    }
    // Both references are cleared even when there was no live object, which makes a second call
    // harmless.
    CurrentLevelGameobject = nullptr;
    CurrentLevelController = nullptr;
}

engine::Task<void> LevelManager::LoadLevel(int /*level*/) {
    const engine::CancellationToken life = lifespan.Token();
    const std::string key = CurrentLevelRecord().PrefabName;
    const engine::Ref<engine::SceneObject> level = co_await Instantiate(key);
    life.ThrowIfCancellationRequested();
    auto* controller = level->GetComponent<IBaseGameplayController>();
    if (controller == nullptr) {
        // The new instance is removed before the throw, or it would stay in the scene with no
        // reference to it. The two fields are set only after this check, so they change together.
        engine::Object::Destroy(level.Get());
        throw engine::InvalidOperationException("The level template '" + key + "' has no level controller.");
    }
    CurrentLevelGameobject = level;
    CurrentLevelController = controller;
}

// The key is taken by value: the coroutine needs it after its wait for the error text, when a
// caller's string might be gone.
engine::Task<engine::Ref<engine::SceneObject>> LevelManager::Instantiate(std::string key) {
    const engine::CancellationToken life = lifespan.Token();
    const auto handle = gameAssets->LoadAssetAsync<Prototype>(key, true, "");
    // An empty handle has no load behind it, so it is turned into an error before anything awaits
    // it.
    if (handle.IsEmpty()) throw engine::InvalidOperationException("The template '" + key + "' cannot be loaded.");
    const std::shared_ptr<Prototype> prototype = co_await handle.Task();
    life.ThrowIfCancellationRequested();
    if (prototype->Root() == nullptr) throw engine::InvalidOperationException("The template '" + key + "' is empty.");
    co_return engine::Ref<engine::SceneObject>(diContainer->InstantiatePrefab(*prototype->Root()));
}

void LevelManager::PreloadNextLevel() {
    // The next level is folded and reordered like the current one: at level 33 of 33 rows, it is
    // loop 1 whose template is preloaded.
    PreloadTemplates(gameAssets, "MainScene", {RecordOfLevel(CurrentLevel() + 1).PrefabName}).Forget();
}

// Needs a controller stored by LoadLevel, as do the three calls that follow.
engine::Task<void> LevelManager::InitCurrentLevel() { co_await CurrentLevelController->InitLevel(); }

engine::Task<void> LevelManager::StartCurrentLevel() { co_await CurrentLevelController->StartLevel(); }

engine::Task<void> LevelManager::WinLevel() { co_await CurrentLevelController->WinLevel(); }

engine::Task<void> LevelManager::LoseLevel() { co_await CurrentLevelController->LoseLevel(); }

engine::Task<void> LevelManager::CompleteCurrentLevel() {
    levelDataController->PassCurrentLevel();
    co_return;
}

engine::Task<void> LevelManager::CheatToLevel(int level) {
    // This body touches just the level data; the live level stays in place until it is destroyed
    // or LoadCurrentLevel runs.
    levelDataController->SelectLevel(level);
    co_return;
}

engine::Task<void> LevelManager::LoadChooseGenderGameObject() {
    const engine::CancellationToken life = lifespan.Token();
    const engine::Ref<engine::SceneObject> chooser = co_await Instantiate(std::string(StaticValue::ChooseRenderGameObject));
    life.ThrowIfCancellationRequested();
    // No controller is stored for the chooser. Since it takes the live level's place, the next
    // DestroyCurrentLevel removes it too.
    CurrentLevelGameobject = chooser;
}

ENGINE_REGISTER_TYPE(LevelManager, "Lumbrix.") {
    module.Class<LevelManager>(names).Interface<engine::di::IDisposable>();
    engine::di::Injectable<LevelManager>();
}

} // namespace game
