#pragma once

#include "engine/tasks/Task.h"
#include "game/controllers/BaseGameplayController.h"

#include <memory>

namespace minigames {

class MiniGameSortAppsUIPresenter;

// Level 7: the sort-apps phone game, won when its popup reports every group sorted. It never
// loses.
class SortingAppGameController : public game::BaseGameplayController {
public:
    // Opens the popup with the win as its OnWinGame, then the base's set-up.
    engine::Task<void> InitLevel() override;
    // Starts closing the popup without waiting.
    engine::Task<void> DestroyLevel() override;

private:

    std::shared_ptr<MiniGameSortAppsUIPresenter> presenter;

    BOOST_DESCRIBE_CLASS(SortingAppGameController, (game::BaseGameplayController), (), (), ())
};

} // namespace minigames
