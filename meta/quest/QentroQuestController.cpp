/*
 * Runs one quest, turning the readings of its condition handlers into status flags. Record and
 * Progress must be set before Initialize, since the methods read both. Handlers live in one map
 * keyed by the address of their progress entry, which is how the start, show, complete and reset
 * lists share it. Initialize fills the map to suit the stored status, UpdateStatus compares
 * readings and swaps handlers as flags are gained, and CollectReward ends the complete handlers
 * and pays.
 */
#include "meta/quest/QentroQuestController.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QuestStatusChangedSignal.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <utility>

namespace meta {

QentroQuestController::QentroQuestController(
    std::shared_ptr<foundation::IDependencyContainer> container, std::shared_ptr<foundation::SignalBus> signalBus,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<foundation::ILogService> logService)
    : container(std::move(container)), signalBus(std::move(signalBus)),
      inventoryDataController(std::move(inventoryDataController)), logService(std::move(logService)) {}

QentroQuestController::~QentroQuestController() { Dispose(); }

// The stored flags decide what runs: a quest loaded at 3 (Started and Shown) gets its reset and
// complete handlers, one at 15 only its reset handlers.
void QentroQuestController::Initialize() {
    StartHandlers(Record.ResetConditions, Progress->ResetProgress);
    if (!HasFlag(Progress->Status, QuestStatus::Started)) StartHandlers(Record.StartConditions, Progress->StartProgress);
    if (!HasFlag(Progress->Status, QuestStatus::Shown)) StartHandlers(Record.ShowConditions, Progress->ShowProgress);
    if (HasFlag(Progress->Status, QuestStatus::Started) && !HasFlag(Progress->Status, QuestStatus::Collected)) {
        StartHandlers(Record.CompleteConditions, Progress->CompleteProgress);
    }
}

void QentroQuestController::UpdateStatus() {
    // The flag is tested before the readings on purpose: once it is set the start handlers are
    // gone, and IsSatisfied would throw for a non-empty list.
    if (!HasFlag(Progress->Status, QuestStatus::Started) && IsSatisfied(Progress->StartProgress)) {
        Progress->Status |= QuestStatus::Started;
        StopHandlers(Progress->StartProgress);
        StartHandlers(Record.CompleteConditions, Progress->CompleteProgress);
        // The signal goes out last, when the new flag is stored and the complete handlers already
        // run.
        FireStatusChanged();
    }
    if (!HasFlag(Progress->Status, QuestStatus::Shown) && IsSatisfied(Progress->ShowProgress)) {
        Progress->Status |= QuestStatus::Shown;
        StopHandlers(Progress->ShowProgress);
        FireStatusChanged();
    }
    // The mask asks for Started without Completed: 3 & 5 is 1 and passes, 7 & 5 is 5 and does not.
    // Shown is not required, so a hidden quest can go from 1 to 5; it becomes collectable at 7,
    // once Shown is added. The complete handlers keep running here until the reward is collected.
    if ((Progress->Status & (QuestStatus::Started | QuestStatus::Completed)) == QuestStatus::Started &&
        IsSatisfied(Progress->CompleteProgress)) {
        Progress->Status |= QuestStatus::Completed;
        FireStatusChanged();
    }
}

bool QentroQuestController::CanBeReset() const {
    // An empty list counts as satisfied, so without the first test a quest with no reset
    // conditions would restart on every tick. The second keeps an unpaid reward from being dropped
    // by a reset.
    return !Record.ResetConditions.empty() && Progress->Status != QuestStatus::NotCollected &&
           IsSatisfied(Progress->ResetProgress);
}

engine::Task<void> QentroQuestController::CollectReward(engine::Ref<engine::RectTransform> startAnimRect) {
    if (Progress->Status != QuestStatus::NotCollected) co_return;
    // Checked before anything changes: a reward the inventory cannot pay would otherwise be lost
    // with the quest already collected.
    for (const auto& reward : Record.Rewards) {
        if (!inventoryDataController->CanAddGenericReward(reward->Id())) {
            logService->Error("Quest " + Record.Id + ": the reward " + reward->Id() +
                              " is neither a currency nor an item; the quest stays to collect.");
            co_return;
        }
    }
    // Keeps this controller alive in the coroutine frame while the payments are awaited, as a
    // reset may make the manager drop it meanwhile. It must already be owned by a shared_ptr.
    const auto self = shared_from_this();
    StopHandlers(Progress->CompleteProgress);
    // Set before the coroutine awaits anything, so a second call during the payments finds 15
    // instead of 7 and pays nothing.
    Progress->Status |= QuestStatus::Collected;
    std::vector<engine::Task<void>> payments;
    payments.reserve(Record.Rewards.size());
    for (const auto& reward : Record.Rewards) {
        payments.push_back(inventoryDataController->AddGenericReward(reward->Id(), reward->Value(), startAnimRect));
    }
    auto all = engine::WhenAll(std::move(payments));
    co_await all;
}

// For a non-empty list this throws before the quest is Started and after it is collected. The
// pointers are borrowed from the handlers map, so don't keep them past CollectReward or Dispose.
std::vector<QentroQuestController::Handler*> QentroQuestController::GetCompleteProgressHandlers() const {
    std::vector<Handler*> running;
    running.reserve(Progress->CompleteProgress.size());
    for (const auto& progress : Progress->CompleteProgress) running.push_back(&HandlerOf(progress));
    return running;
}

float QentroQuestController::CompleteMaxProgress(std::size_t index) const {
    const std::shared_ptr<ICondition::IProgress>& progress = Progress->CompleteProgress.at(index);
    if (const auto running = handlers.find(progress.get()); running != handlers.end()) {
        return running->second->MaxProgress();
    }
    // Also reached after collection, when the running handler has been stopped. The new one stays
    // out of the map, so it never counts as running.
    return MakeHandler(Record.CompleteConditions.at(index), progress)->MaxProgress();
}

std::shared_ptr<QentroQuestController::Handler> QentroQuestController::MakeHandler(
    const std::shared_ptr<ICondition>& condition, const std::shared_ptr<ICondition::IProgress>& progress) const {
    // The progress entry names the handler class to build; the upcast then turns the untyped
    // instance into a Handler.
    const engine::TypeKey type = progress->HandlerType();
    auto handler = engine::TypeRegistry::Global().Upcast<Handler>(container->Instantiate(type), type);
    handler->SetCondition(condition);
    handler->SetProgress(progress);
    return handler;
}

void QentroQuestController::Dispose() {
    // The map is emptied before any handler is disposed, so a handler that calls back into this
    // controller cannot disturb the loop. A repeated call, such as the destructor's, finds nothing
    // to stop.
    auto stopping = std::move(handlers);
    handlers.clear();
    for (auto& [progress, handler] : stopping) handler->Dispose();
}

void QentroQuestController::StartHandlers(const std::vector<std::shared_ptr<ICondition>>& conditions,
                                          const QentroQuestProgress::ProgressList& progress) {
    const std::size_t count = std::min(conditions.size(), progress.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<ICondition::IProgress>& entry = progress[i];
        // An entry that already has a handler is left alone, so starting a list twice does not
        // double its handlers.
        if (handlers.contains(entry.get())) continue;
        auto handler = MakeHandler(conditions[i], entry);
        // Added to the map only after Initialize succeeds, so a handler that throws there is not
        // taken for a running one.
        handler->Initialize();
        handlers.emplace(entry.get(), std::move(handler));
    }
    // Tested after the loop: with three conditions and two progress entries, two handlers are
    // running when this throws, and they stay until Dispose.
    if (conditions.size() != progress.size()) throw engine::InvalidOperationException("The number of items is different");
}

void QentroQuestController::StopHandlers(const QentroQuestProgress::ProgressList& progress) {
    for (const auto& entry : progress) {
        const auto found = handlers.find(entry.get());
        if (found == handlers.end()) continue;
        // Taken out of the map before Dispose, with this local keeping it alive, so a lookup made
        // during Dispose no longer finds it.
        const std::shared_ptr<Handler> handler = std::move(found->second);
        handlers.erase(found);
        handler->Dispose();
    }
}

// Every entry must reach its maximum, and going past it counts: 10 of 10 with 4 of 5 is false, 12
// of 10 with 5 of 5 is true. An empty list is true.
bool QentroQuestController::IsSatisfied(const QentroQuestProgress::ProgressList& progress) const {
    for (const auto& entry : progress) {
        const Handler& handler = HandlerOf(entry);
        if (handler.CurrentProgress() < handler.MaxProgress()) return false;
    }
    return true;
}

QentroQuestController::Handler& QentroQuestController::HandlerOf(
    const std::shared_ptr<ICondition::IProgress>& progress) const {
    // Lookup is by address, so a progress entry must stay the same object for as long as its
    // handler runs.
    const auto found = handlers.find(progress.get());
    if (found == handlers.end()) {
        throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    return *found->second;
}

void QentroQuestController::FireStatusChanged() { signalBus->Fire(QuestStatusChangedSignal(weak_from_this())); }

ENGINE_REGISTER_TYPE(QentroQuestController, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<QentroQuestController>(names);
    engine::di::Injectable<QentroQuestController>();
}

} // namespace meta
