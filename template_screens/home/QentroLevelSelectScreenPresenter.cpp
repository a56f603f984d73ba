/*
 * Fills the grid with the level records at each binding, scrolls it towards the current level, and
 * leads home when the home button is clicked. BindData takes both the records and the current
 * level from the level data controller, waits for the grid to take them and only then starts the
 * scroll.
 */
#include "template_screens/home/QentroLevelSelectScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"

#include <algorithm>

namespace template_screens {

QentroLevelSelectScreenPresenter::QentroLevelSelectScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<game_template::QentroInventoryDataController>,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), ScreenManager(std::move(screenManager)),
      levelDataController(std::move(levelDataController)) {}

void QentroLevelSelectScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    // The lambda holds a raw this, so the weak pointer is tested first: a click that comes after
    // the presenter is gone does nothing.
    View()->HomeButton.Get()->OnClick().Add([this, self] {
        if (!self.expired()) OnClickHome();
    });
}

void QentroLevelSelectScreenPresenter::OnClickHome() { ScreenManager->OpenScreen<QentroHomeSimpleScreenPresenter>().Forget(); }

std::vector<std::shared_ptr<game_template::LevelData>> QentroLevelSelectScreenPresenter::getLevelList() {
    return levelDataController->GetAllLevels();
}

int QentroLevelSelectScreenPresenter::ScrollIndex(int currentLevel, int count) {
    // The cell after the current level's own; the last one when the current level is the last or
    // beyond the table (a cycled level).
    if (count <= 0) return -1;
    // With 100 levels, current level 5 gives index 5, level 100 is cut to 99 and a negative level
    // gives 0. The early return has to come first, since std::clamp needs a lower bound no greater
    // than the upper one and a count of 0 would give -1.
    return std::clamp(currentLevel, 0, count - 1);
}

engine::Task<void> QentroLevelSelectScreenPresenter::BindData() {
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    std::vector<std::shared_ptr<game_template::LevelData>> records = levelDataController->GetAllLevels();
    const int currentLevel = levelDataController->GetCurrentLevelData()->Level;
    // Counted before the records are moved into the grid.
    const int count = static_cast<int>(records.size());
    QentroLevelGridAdapter* grid = View()->LevelGridAdapter.Get();
    auto fill = grid->InitItemAdapter(std::move(records));
    co_await fill;
    // The presenter or its view may have gone during the wait, so both are checked before View is
    // used again.
    if (self.expired() || !HasLiveView()) co_return;
    const int index = ScrollIndex(currentLevel, count);
    if (index >= 0) View()->LevelGridAdapter.Get()->SmoothScrollTo(index, 1.0f);
}

ENGINE_REGISTER_TYPE(QentroLevelSelectScreenPresenter, "Qentro.") {
    module.Class<QentroLevelSelectScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroLevelSelectScreenView"));
    engine::di::Injectable<QentroLevelSelectScreenPresenter>();
}

} // namespace template_screens
