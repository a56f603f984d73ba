#pragma once

#include "engine/di/Deps.h"
#include "engine/types/TypeKey.h"
#include "screens/manager/IScreenManager.h"
#include "screens/queue/GameQueueActionServices.h"
#include "screens/queue/ShowPopupQueueAction.h"

#include <memory>
#include <string>
#include <utility>

namespace screens {

// How services queue a screen to open over another one.
class GameQueueActionContext {
public:
    using Dependencies = engine::di::Deps<GameQueueActionServices, IScreenManager>;

    GameQueueActionContext(std::shared_ptr<GameQueueActionServices> gameQueueActionServices,
                           std::shared_ptr<IScreenManager> screenManager)
        : gameQueueActionServices(std::move(gameQueueActionServices)), screenManager(std::move(screenManager)) {}

    // `location`, or when empty the id of the active screen. With neither: InvalidOperationException
    // (give a location when no screen may be active).
    std::string GetCurrentLocation(const std::string& location) const;

    // Queues TPresenter to open with `model` on the screen at `location` (empty: the active one).
    // The id defaults to "ShowScreen_" + TPresenter's name.
    template <class TPresenter, class TModel>
    std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(std::shared_ptr<TModel> model, std::string actionId = {},
                                                             const std::string& location = {}) {
        if (actionId.empty()) actionId = "ShowScreen_" + engine::TypeKey::Of<TPresenter>().Name();
        auto action = std::make_shared<ShowPopupQueueAction<TPresenter, TModel>>(screenManager, std::move(actionId),
                                                                                 GetCurrentLocation(location));
        action->SetState(std::move(model));
        gameQueueActionServices->Append(action);
        return action;
    }
    // The same by the presenter's key, for a caller below the presenter's layer; the id defaults
    // to "ShowScreen_" + the presenter's name.
    template <class TModel>
    std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(engine::TypeKey presenterType, std::shared_ptr<TModel> model,
                                                             std::string actionId = {}, const std::string& location = {}) {
        if (actionId.empty()) actionId = "ShowScreen_" + presenterType.Name();
        auto action = std::make_shared<ShowPopupByTypeQueueAction<TModel>>(screenManager, presenterType,
                                                                           std::move(actionId), GetCurrentLocation(location));
        action->SetState(std::move(model));
        gameQueueActionServices->Append(action);
        return action;
    }

private:
    std::shared_ptr<GameQueueActionServices> gameQueueActionServices;
    std::shared_ptr<IScreenManager> screenManager;
};

} // namespace screens
