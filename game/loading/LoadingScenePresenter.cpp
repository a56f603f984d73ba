/*
 * Adds one step to the template's loading presenter: when loading completes, three templates are
 * preloaded, and only then does the base's own completion run. One of them comes from the level
 * table, by folding the current level onto its rows. The constructor passes ten services on to the
 * base and keeps the level table and the level data for that lookup.
 */
#include "game/loading/LoadingScenePresenter.h"

#include "engine/content/Document.h"
#include "engine/types/RegisterType.h"
#include "game/level/LevelManager.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <string>
#include <vector>

namespace game {

LoadingScenePresenter::LoadingScenePresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
    std::shared_ptr<datatables::BlueprintReaderManager> blueprintManager,
    std::shared_ptr<game_template::UserDataManager> userDataManager, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
    std::shared_ptr<game_template::QentroAdServiceWrapper> qentroAdServiceWrapper,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<services::IConsentInformation> consentInformation,
    std::shared_ptr<game_template::QentroLevelBlueprint> levelBlueprint,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : QentroLoadingScreenPresenter(std::move(signalBus), std::move(logger), std::move(adService),
                                   std::move(blueprintManager), std::move(userDataManager), std::move(gameAssets),
                                   std::move(objectPoolManager), std::move(qentroAdServiceWrapper),
                                   std::move(analyticServices), std::move(consentInformation)),
      levelBlueprint(std::move(levelBlueprint)),
      levelDataController(std::move(levelDataController)) {}

int LoadingScenePresenter::GetLevelLoop(int level) const {
    // Using LevelManager's static rule keeps both classes on the same loop without needing an
    // instance here. With 33 rows, level 35 gives 2; an empty table throws.
    return LevelManager::LevelLoop(level, static_cast<int>(levelBlueprint->Count()));
}

engine::Task<void> LoadingScenePresenter::OnLoadingCompleted() {
    const int loop = GetLevelLoop(levelDataController->CurrentLevel());
    // The loop serves directly as the row key. This matches the row LevelManager picks as long as
    // the order holds each number at its own place, as the default order does.
    const std::string prefabName = levelBlueprint->GetDataById(loop).PrefabName;
    // A named local, because its address is handed to the preload and it has to live across the
    // wait.
    const std::vector<std::string> keys{"ChooseGenderGameObject", "DecorWorld", prefabName};
    auto preload = PreloadAssets<engine::content::Prototype>(&keys);
    co_await preload;
    // The base's completion comes last, so an exception from the preload leaves before it starts.
    auto completed = QentroLoadingScreenPresenter::OnLoadingCompleted();
    co_await completed;
}

ENGINE_REGISTER_TYPE(LoadingScenePresenter, "Lumbrix.") {
    module.Class<LoadingScenePresenter>(names)
        .Base<template_screens::QentroLoadingScreenPresenter>()
        .Attribute(screens::ScreenInfoAttribute("LoadingScreenView"));
}

} // namespace game
