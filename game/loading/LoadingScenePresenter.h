#pragma once

#include "template/controllers/QentroLevelDataController.h"
#include "template/tables/QentroLevelBlueprint.h"
#include "template_screens/loading/QentroLoadingScreenPresenter.h"

#include <memory>

namespace game {

// The game's loading presenter: the template's start-up, and before the main scene loads it
// preloads what the first pre-play needs (the gender chooser, the decor world and the current
// level's template), so they instantiate from memory.
class LoadingScenePresenter : public template_screens::QentroLoadingScreenPresenter {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroAdServiceWrapper,
                         datatables::BlueprintReaderManager, game_template::UserDataManager, foundation::IGameAssets,
                         foundation::ObjectPoolManager, game_template::QentroAdServiceWrapper,
                         services::IAnalyticServices, services::IConsentInformation,
                         game_template::QentroLevelBlueprint, game_template::QentroLevelDataController>;

    LoadingScenePresenter(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
                          std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                          std::shared_ptr<datatables::BlueprintReaderManager> blueprintManager,
                          std::shared_ptr<game_template::UserDataManager> userDataManager,
                          std::shared_ptr<foundation::IGameAssets> gameAssets,
                          std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                          std::shared_ptr<game_template::QentroAdServiceWrapper> qentroAdServiceWrapper,
                          std::shared_ptr<services::IAnalyticServices> analyticServices,
                          std::shared_ptr<services::IConsentInformation> consentInformation,
                          std::shared_ptr<game_template::QentroLevelBlueprint> levelBlueprint,
                          std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    // The template of the current level's loop row, without the remote order (the main scene
    // preloads a reordered one itself). A table without that row fails, and the start-up stops.
    engine::Task<void> OnLoadingCompleted() override;
    int GetLevelLoop(int level) const;
    void CopyLevel() {}

private:
    std::shared_ptr<game_template::QentroLevelBlueprint> levelBlueprint;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
};

} // namespace game
