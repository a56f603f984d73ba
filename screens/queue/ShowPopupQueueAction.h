#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/TypeKey.h"
#include "screens/manager/IScreenManager.h"
#include "screens/presenters/ScreenStatus.h"
#include "screens/queue/BaseQueueAction.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

namespace screens {

// Opens the presenter of `presenterType` with the model held in its state (a
// std::shared_ptr<TModel>; none opens it with its previous model) and completes once that screen
// is no longer open and has finished closing.
template <class TModel>
class ShowPopupByTypeQueueAction : public BaseQueueAction {
public:
    ShowPopupByTypeQueueAction(std::shared_ptr<IScreenManager> screenManager, engine::TypeKey presenterType,
                               std::string actionId, std::string location)
        : BaseQueueAction(std::move(actionId), std::move(location)), screenManager(std::move(screenManager)),
          presenterType(presenterType) {}

protected:
    void Action() override { ShowAndWait().Forget(); }

private:
    // A failure ends the step unreported to the queue: the action never completes.
    engine::Task<void> ShowAndWait() {
        // Held while the popup is up (the queue has let go of it), till it completes or is disposed.
        const auto self = shared_from_this();
        const engine::CancellationToken life = lifespan.Token();
        BaseQueueAction::Action();
        auto opening = screenManager->template OpenScreen<TModel>(presenterType, Model());
        const std::shared_ptr<IScreenPresenter> presenter = co_await opening;
        life.ThrowIfCancellationRequested();
        if (presenter == nullptr) {
            throw engine::InvalidOperationException("The " + presenterType.Name() + " screen of the queued action " +
                                                    ActionId() + " was not opened.");
        }
        // Done once the screen is no longer open and its close, if any, has ended: until the
        // manager hears the close it is still the active screen, and a next action opening the
        // same presenter during its outro would leave it "Opened" but closed.
        auto closed = engine::WaitWhile([presenter, manager = screenManager] {
            const ScreenStatus status = presenter->GetScreenStatus();
            const bool closing = status == ScreenStatus::Closed && manager->CurrentActiveScreen().Value() == presenter;
            return status == ScreenStatus::Opened || closing;
        }, engine::LoopTiming::Update, life);
        co_await closed;
        Complete();
    }

    std::shared_ptr<TModel> Model() const {
        if (!state.has_value()) return nullptr;
        if (const auto* model = std::any_cast<std::shared_ptr<TModel>>(&state)) return *model;
        throw engine::InvalidCastException("The state of the queued action " + ActionId() + " is not a model of " +
                                           presenterType.Name() + ".");
    }

    std::shared_ptr<IScreenManager> screenManager;
    engine::TypeKey presenterType;
};

// The same for TPresenter, made injectable on first use.
template <class TPresenter, class TModel>
class ShowPopupQueueAction : public ShowPopupByTypeQueueAction<TModel> {
public:
    ShowPopupQueueAction(std::shared_ptr<IScreenManager> screenManager, std::string actionId, std::string location)
        : ShowPopupByTypeQueueAction<TModel>(std::move(screenManager), IScreenManager::MakeInjectable<TPresenter>(),
                                             std::move(actionId), std::move(location)) {}
};

} // namespace screens
