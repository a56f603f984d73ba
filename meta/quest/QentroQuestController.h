#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "meta/quest/QentroQuestProgress.h"
#include "meta/quest/QuestRecord.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class RectTransform;
}
namespace foundation {
class IDependencyContainer;
class ILogService;
class SignalBus;
}
namespace game_template {
class QentroInventoryDataController;
}

namespace meta {

// One quest at run time: the live handlers its status needs, the status moved forward as their
// lists are met (each gain announced with QuestStatusChangedSignal), and the reward paid on
// collection. Progress is the stored quest itself, so every change is in the player data at once.
class QentroQuestController : public std::enable_shared_from_this<QentroQuestController> {
public:
    using Handler = ICondition::IProgress::IHandler;

    using Dependencies = engine::di::Deps<foundation::IDependencyContainer, foundation::SignalBus,
                                          game_template::QentroInventoryDataController, foundation::ILogService>;
    QentroQuestController(std::shared_ptr<foundation::IDependencyContainer> container,
                          std::shared_ptr<foundation::SignalBus> signalBus,
                          std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                          std::shared_ptr<foundation::ILogService> logService);
    ~QentroQuestController();

    QuestRecord Record;
    std::shared_ptr<QentroQuestProgress::Quest> Progress;

    // Starts the reset handlers, the start and show handlers not yet met, and the complete
    // handlers once Started and until Collected. Lists of different lengths are an
    // InvalidOperationException "The number of items is different".
    void Initialize();
    // Started, then Shown, then Completed, each step seeing the one before.
    void UpdateStatus();
    // Has reset conditions, is not waiting for collection (exactly 7) and they are all met.
    bool CanBeReset() const;
    // Only at exactly NotCollected (7): every reward id is checked with the inventory first (an
    // unknown one is logged and nothing changes), then the complete handlers stop, Collected is
    // added and the rewards are paid in order, awaited together. Fires no status signal.
    engine::Task<void> CollectReward(engine::Ref<engine::RectTransform> startAnimRect = nullptr);
    // The complete list's handlers in list order; a progress without one is a KeyNotFoundException.
    std::vector<Handler*> GetCompleteProgressHandlers() const;
    // The maximum of the complete list's condition at `index`: its running handler's, or, before
    // the quest is Started, that of a handler made only for the reading (never started).
    float CompleteMaxProgress(std::size_t index) const;
    // Stops every handler.
    void Dispose();

private:
    void StartHandlers(const std::vector<std::shared_ptr<ICondition>>& conditions,
                       const QentroQuestProgress::ProgressList& progress);
    void StopHandlers(const QentroQuestProgress::ProgressList& progress);
    bool IsSatisfied(const QentroQuestProgress::ProgressList& progress) const;
    Handler& HandlerOf(const std::shared_ptr<ICondition::IProgress>& progress) const;
    std::shared_ptr<Handler> MakeHandler(const std::shared_ptr<ICondition>& condition,
                                         const std::shared_ptr<ICondition::IProgress>& progress) const;
    void FireStatusChanged();

    std::shared_ptr<foundation::IDependencyContainer> container;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<foundation::ILogService> logService;
    // The running handlers, by their progress object.
    std::unordered_map<const ICondition::IProgress*, std::shared_ptr<Handler>> handlers;
};

} // namespace meta
