/*
 * Keeps a list of actions per location and runs them while that location's screen is active. A
 * screen change or an insert leads to OnStartAtLocation, which schedules a pass for the next
 * frame. Dequeue starts one eligible action; its OnStart takes it out of the list and its
 * OnComplete calls Dequeue again.
 */
#include "screens/queue/GameQueueActionServices.h"

#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/extensions/ListExtension.h"

#include <algorithm>
#include <utility>

namespace screens {

GameQueueActionServices::GameQueueActionServices(std::shared_ptr<IScreenManager> screenManager)
    : screenManager(std::move(screenManager)) {}

// Until this runs curLocation is empty, so an insert at a named location only stores the action.
void GameQueueActionServices::Initialize() {
    activeScreenSubscription_ = screenManager->CurrentActiveScreen().Subscribe(
        [this](const std::shared_ptr<IScreenPresenter>& screen) { OnStartAtLocation(screen); });
}

bool GameQueueActionServices::Insert(const std::string& location, std::shared_ptr<IGameQueueAction> action,
                                     int index) {
    auto found = queueActions.find(location);
    if (found != queueActions.end()) {
        auto& list = found->second;
        const auto same = std::find_if(list.begin(), list.end(), [&](const auto& queued) {
            return queued->ActionId() == action->ActionId();
        });
        if (same != list.end()) {
            const int position = static_cast<int>(same - list.begin());
            // The index counts in the list without the old entry: with A, B, C queued, a new B at
            // index 0 gives B, A, C, and at index 2 gives A, C, B.
            if (index < 0 || index == position) {
                *same = std::move(action);
            } else {
                list.erase(same);
                foundation::ListExtension::TryInsert(list, std::move(action), index);
            }
            return false;
        }
        foundation::ListExtension::TryInsert(list, action, index);
    } else {
        queueActions.emplace(location, ActionList{action});
    }
    trackUnCompleteActions.insert(action->ActionId());
    // While isDequeuing is set an insert requests no pass of its own, so three inserts in one
    // frame for the active screen schedule one pass.
    if (location == curLocation && !isDequeuing) OnStartAtLocation(screenManager->CurrentActiveScreen().Value());
    return true;
}

bool GameQueueActionServices::Append(const std::string& location, std::shared_ptr<IGameQueueAction> action) {
    return Insert(location, std::move(action), -1);
}

bool GameQueueActionServices::Append(std::shared_ptr<IGameQueueAction> action) {
    const std::string location = action->Location();
    return Insert(location, std::move(action), -1);
}

void GameQueueActionServices::OnStartAtLocation(const std::shared_ptr<IScreenPresenter>& screen) {
    curLocation = screen != nullptr ? screen->ScreenId() : std::string();
    isDequeuing = false;
    const auto found = queueActions.find(curLocation);
    if (found == queueActions.end() || found->second.empty()) return;
    isDequeuing = true;
    DequeueNextFrame(curLocation).Forget();
}

// Takes the location by value, as curLocation may change during the wait, and holds the service
// weakly, so a pending pass does not prolong its life.
engine::Task<void> GameQueueActionServices::DequeueNextFrame(std::string listLocation) {
    const std::weak_ptr<GameQueueActionServices> weak = weak_from_this();
    auto nextFrame = engine::NextFrame(engine::LoopTiming::LateUpdate);
    co_await nextFrame;
    if (const auto alive = weak.lock()) Dequeue(listLocation);
}

void GameQueueActionServices::Dequeue(const std::string& listLocation) {
    auto& list = queueActions[listLocation];
    if (list.empty()) {
        isDequeuing = false;
        return;
    }
    // A started action has left the list and the loop below cannot see it; running_ is what holds
    // its successor back.
    if (IsRunning(listLocation)) return;
    for (const auto& queued : list) {
        if (queued->IsExecuting()) return;
        // A skipped action keeps its place: if X depends on Y and the list is X, Y, then Y starts
        // first and X is reconsidered when Y completes.
        if (queued->Location() != curLocation || !CheckAllDependActionComplete(*queued)) continue;
        // Held here: the start takes it out of the list.
        const std::shared_ptr<IGameQueueAction> action = queued;
        const std::weak_ptr<GameQueueActionServices> weak = weak_from_this();
        action->OnComplete().Add([weak, listLocation](IGameQueueAction& completed) {
            if (const auto alive = weak.lock()) alive->OnActionCompleted(listLocation, completed);
        });
        action->OnStart().Add([weak, listLocation](IGameQueueAction& started) {
            if (const auto alive = weak.lock()) alive->Remove(listLocation, started);
        });
        // Recorded before Execute, which may start and complete the action within the call;
        // OnActionCompleted must find the entry to erase it.
        running_[listLocation] = action;
        action->Execute();
        // The loop must end here, because Execute may have erased from the list and invalidated
        // its iterators.
        return;
    }
}

// An id blocks from its insert until its completion, so a dependency that was never queued does
// not hold the action back.
bool GameQueueActionServices::CheckAllDependActionComplete(const IGameQueueAction& action) const {
    return std::none_of(action.DependActions().begin(), action.DependActions().end(),
                        [this](const std::string& id) { return trackUnCompleteActions.contains(id); });
}

bool GameQueueActionServices::IsRunning(const std::string& listLocation) const {
    const auto found = running_.find(listLocation);
    if (found == running_.end()) return false;
    const auto action = found->second.lock();
    return action != nullptr && action->IsExecuting();
}

void GameQueueActionServices::Remove(const std::string& listLocation, const IGameQueueAction& action) {
    auto& list = queueActions[listLocation];
    // Matched by object and not by id, so a new action queued under the same id while this one
    // runs stays in the list.
    std::erase_if(list, [&](const auto& queued) { return queued.get() == &action; });
}

void GameQueueActionServices::OnActionCompleted(const std::string& listLocation, IGameQueueAction& action) {
    trackUnCompleteActions.erase(action.ActionId());
    Remove(listLocation, action);
    // OnComplete is raised before Dispose, so the action still reports IsExecuting here; without
    // this erase IsRunning would stop the Dequeue below from starting the next one.
    if (const auto found = running_.find(listLocation);
        found != running_.end() && found->second.lock().get() == &action) {
        running_.erase(found);
    }
    Dequeue(listLocation);
}

ENGINE_REGISTER_TYPE(GameQueueActionServices, "Corvale.") {
    module.Class<GameQueueActionServices>(names).Interface<foundation::IInitializable>();
}

} // namespace screens
