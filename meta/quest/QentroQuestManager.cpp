/*
 * Keeps one controller per quest row and drives them all. Initialize makes them from the
 * blueprint, joining each row to its stored progress or to fresh progress. Tick then works in two
 * passes, first re-making the quests that may be reset and then updating statuses, so a restarted
 * quest is updated in the same tick. Exceptions are caught per quest, which keeps one bad row from
 * stopping the rest.
 */
#include "meta/quest/QentroQuestManager.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "meta/quest/QentroQuestBlueprint.h"
#include "meta/quest/QentroQuestController.h"
#include "meta/quest/QentroQuestProgress.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <utility>

namespace meta {

namespace {

// Compares list lengths only, because handlers are paired with progress by index: two stored
// complete entries against three conditions is a mismatch, while a condition swapped for another
// kind is not noticed.
bool SameShape(const QentroQuestProgress::Quest& quest, const QuestRecord& record) {
    return quest.StartProgress.size() == record.StartConditions.size() &&
           quest.ShowProgress.size() == record.ShowConditions.size() &&
           quest.CompleteProgress.size() == record.CompleteConditions.size() &&
           quest.ResetProgress.size() == record.ResetConditions.size();
}

} // namespace

QentroQuestManager::QentroQuestManager(std::shared_ptr<foundation::IDependencyContainer> container,
                                       std::shared_ptr<QentroQuestBlueprint> questBlueprint,
                                       std::shared_ptr<QentroQuestProgress> questProgress,
                                       std::shared_ptr<foundation::ILogService> logService)
    : container(std::move(container)), questBlueprint(std::move(questBlueprint)),
      questProgress(std::move(questProgress)), logService(std::move(logService)) {}

void QentroQuestManager::Initialize() {
    // A quest that fails here gets no controller and is not tried again by Tick, which walks only
    // the existing ones.
    for (const auto& [id, record] : *questBlueprint) CreateController(id);
}

void QentroQuestManager::Tick() {
    // A copy, because the loop below removes from and adds to controllers. It also keeps a
    // replaced controller alive until the tick ends.
    const std::vector<std::pair<std::string, std::shared_ptr<QentroQuestController>>> pairs(controllers.begin(),
                                                                                           controllers.end());
    for (const auto& [id, controller] : pairs) {
        try {
            if (!controller->CanBeReset()) continue;
        } catch (const std::exception& exception) {
            LogFailure(id, "its reset check failed", exception);
            continue;
        }
        // The old handlers stop before their progress is dropped. The stored entry must go before
        // CreateController runs, or it would be picked up again with its old flags and nothing
        // would restart.
        controller->Dispose();
        controllers.Remove(id);
        questProgress->Storage.Remove(id);
        CreateController(id);
    }
    for (const auto& [id, controller] : pairs) {
        // A quest re-made above is updated under its new controller.
        const std::shared_ptr<QentroQuestController>* live = controllers.Find(id);
        // Empty when re-making the quest failed above; that failure is already logged.
        if (live == nullptr) continue;
        try {
            (*live)->UpdateStatus();
        } catch (const std::exception& exception) {
            LogFailure(id, "its update failed", exception);
        }
    }
}

void QentroQuestManager::Dispose() {
    // The controllers stay in the dictionary, so GetController still finds them afterwards, with
    // no handlers running.
    for (const auto& [id, controller] : controllers) controller->Dispose();
}

std::shared_ptr<QentroQuestController> QentroQuestManager::GetController(const std::string& id) const {
    return controllers.At(id);
}

// A snapshot: after a later reset it still holds the old, disposed controller.
std::vector<std::shared_ptr<QentroQuestController>> QentroQuestManager::GetAllControllers() const {
    std::vector<std::shared_ptr<QentroQuestController>> all;
    all.reserve(controllers.Count());
    for (const auto& [id, controller] : controllers) all.push_back(controller);
    return all;
}

void QentroQuestManager::LogFailure(const std::string& id, std::string_view what, const std::exception& exception) {
    logService->Error("Quest " + id + ": " + std::string(what) + ": " + engine::DescribeException(exception));
}

bool QentroQuestManager::CreateController(const std::string& id) {
    try {
        const QuestRecord& record = questBlueprint->GetDataById(id);
        std::shared_ptr<QentroQuestProgress::Quest> quest;
        if (questProgress->Storage.TryGetValue(id, quest) && quest != nullptr && !SameShape(*quest, record)) {
            // The table changed under stored progress: pairing would fail for good.
            logService->Warning("Quest " + id + ": its stored progress does not match its conditions; it starts over.");
            quest = nullptr;
        }
        // Covers a quest with no stored progress, a null entry and the mismatch above; only the
        // last is warned about.
        if (quest == nullptr) {
            quest = std::make_shared<QentroQuestProgress::Quest>(record);
            // Storage and the controller share this one object, which is how status changes reach
            // the player data without a copy back.
            questProgress->Storage.Set(id, quest);
        }
        auto controller = container->Instantiate<QentroQuestController>();
        // Record and Progress must be in place before Initialize, which reads both.
        controller->Record = record;
        controller->Progress = quest;
        controller->Initialize();
        // Added only once Initialize has succeeded, so Tick never meets a half-started quest.
        controllers.Add(id, std::move(controller));
        return true;
    } catch (const std::exception& exception) {
        LogFailure(id, "its controller could not be made", exception);
        return false;
    }
}

ENGINE_REGISTER_TYPE(QentroQuestManager, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<QentroQuestManager>(names).Interface<foundation::IInitializable, foundation::ITickable,
                                                      engine::di::IDisposable>();
    engine::di::Injectable<QentroQuestManager>();
}

} // namespace meta
