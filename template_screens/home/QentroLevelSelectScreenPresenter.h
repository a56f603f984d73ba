#pragma once

#include "engine/di/Deps.h"
#include "screens/manager/IScreenManager.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/LevelData.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/home/QentroLevelSelectScreenView.h"

#include <memory>
#include <vector>

namespace template_screens {

// The level select (template "QentroLevelSelectScreenView"): at every opening the grid takes every
// level record and scrolls over a second to the cell whose index is the current level number,
// kept inside the grid.
class QentroLevelSelectScreenPresenter : public QentroBaseScreenPresenter<QentroLevelSelectScreenView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager,
                                          game_template::QentroInventoryDataController,
                                          game_template::QentroLevelDataController>;
    // The inventory is taken and not used.
    QentroLevelSelectScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                     std::shared_ptr<foundation::ILogService> logger,
                                     std::shared_ptr<screens::IScreenManager> screenManager,
                                     std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                     std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    engine::Task<void> BindData() override;
    void OnViewReady() override;
    virtual void OnClickHome();
    std::vector<std::shared_ptr<game_template::LevelData>> getLevelList();

    // The cell the grid scrolls to for a current level among count cells; -1 for none.
    static int ScrollIndex(int currentLevel, int count);

    const std::shared_ptr<screens::IScreenManager> ScreenManager;

protected:
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
};

} // namespace template_screens
