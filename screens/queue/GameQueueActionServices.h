#pragma once

#include "engine/broker/Subscription.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "screens/manager/IScreenManager.h"
#include "screens/queue/IGameQueueAction.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace screens {

// Runs queued actions on their screens. A location's actions run only while its screen is the
// active one (a pass one frame after the screen became active, after late update), in list
// order, passing over those whose dependencies have not completed, one action at a time per
// location: the next starts when the running one completes.
class GameQueueActionServices : public foundation::IInitializable,
                                public std::enable_shared_from_this<GameQueueActionServices> {
public:
    using Dependencies = engine::di::Deps<IScreenManager>;

    explicit GameQueueActionServices(std::shared_ptr<IScreenManager> screenManager);

    // Follows the active screen from now on, starting with the current one.
    void Initialize() override;

    // Queues at `index` (negative or past the end: at the end). An action with the same id already
    // queued there is replaced (in its place unless another index is given) and false returned.
    bool Insert(const std::string& location, std::shared_ptr<IGameQueueAction> action, int index);
    bool Append(const std::string& location, std::shared_ptr<IGameQueueAction> action);
    bool Append(std::shared_ptr<IGameQueueAction> action);

private:
    using ActionList = std::vector<std::shared_ptr<IGameQueueAction>>;

    void OnStartAtLocation(const std::shared_ptr<IScreenPresenter>& screen);
    engine::Task<void> DequeueNextFrame(std::string listLocation);
    void Dequeue(const std::string& listLocation);
    bool CheckAllDependActionComplete(const IGameQueueAction& action) const;
    bool IsRunning(const std::string& listLocation) const;
    void Remove(const std::string& listLocation, const IGameQueueAction& action);
    void OnActionCompleted(const std::string& listLocation, IGameQueueAction& action);

    std::shared_ptr<IScreenManager> screenManager;
    std::unordered_map<std::string, ActionList> queueActions;
    std::unordered_set<std::string> trackUnCompleteActions;
    bool isDequeuing = false;
    std::string curLocation;
    // Per list, the action started from it and not yet completed; it blocks the list's next start
    // while it runs (and stops blocking if it ends without completing).
    std::unordered_map<std::string, std::weak_ptr<IGameQueueAction>> running_;
    engine::Subscription activeScreenSubscription_;
};

} // namespace screens
