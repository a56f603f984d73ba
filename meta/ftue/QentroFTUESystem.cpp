/*
 * Runs the tutorial from signal to signal. A trigger signal reaches OnTriggerFTUE, which checks
 * the step, switches its scene objects, pays its reward, starts its highlight and may start a
 * timer. A button click, or the timer's own signal, reaches OnFTUEStepFinishedHandler, which
 * undoes the running state, records the step and triggers the next one directly. Initialize must
 * run before signals are heard, and Dispose ends the subscriptions and timers. At most one step is
 * active, as tracked by the controller.
 */
#include "meta/ftue/QentroFTUESystem.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "meta/ftue/IFtueCondition.h"
#include "meta/ftue/QentroFTUEController.h"
#include "screens/manager/IScreenManager.h"
#include "template/controllers/QentroFTUEDataController.h"
#include "template/signals/FTUEButtonClickSignal.h"
#include "template/signals/FTUEDoActionSignal.h"
#include "template/signals/FTUETriggerSignal.h"
#include "template/tables/QentroFTUEBlueprint.h"

#include <chrono>

namespace meta {

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it; its
// copy of the bus pointer keeps the bus alive during the wait. With seconds at 2.5, the signal
// that finishes the step is fired after two and a half seconds.
engine::Task<void> FireDoActionAfter(std::shared_ptr<foundation::SignalBus> bus, std::string stepId, float seconds,
                                     engine::CancellationToken token) {
    co_await engine::Delay(std::chrono::duration<float>(seconds), token);
    bus->Fire(game_template::FTUEDoActionSignal(stepId));
}

} // namespace

QentroFTUESystem::QentroFTUESystem(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<game_template::QentroFTUEDataController> ftueDataController,
                                   std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint,
                                   std::shared_ptr<QentroFTUEController> ftueController,
                                   std::shared_ptr<screens::IScreenManager> screenManager,
                                   std::vector<std::shared_ptr<IFtueCondition>> conditions)
    : signalBus(std::move(signalBus)), ftueDataController(std::move(ftueDataController)),
      ftueBlueprint(std::move(ftueBlueprint)), ftueController(std::move(ftueController)),
      screenManager(std::move(screenManager)) {
    for (auto& condition : conditions) idToFtueConditions.Add(condition->Id(), std::move(condition));
}

void QentroFTUESystem::Initialize() {
    using namespace game_template;
    // The callbacks hold a bare this, so the subscriptions must not outlive the system; Dispose
    // ends them.
    subscriptions.Add(signalBus->SubscribeScoped<FTUETriggerSignal>(
        foundation::SignalBus::Callback<FTUETriggerSignal>::Bind(this, &QentroFTUESystem::OnTriggerFTUE)));
    // Both finishing signals are passed on as IHaveStepId, so a click and a timeout take the same
    // path.
    subscriptions.Add(signalBus->SubscribeScoped<FTUEButtonClickSignal>(foundation::SignalBus::Callback<FTUEButtonClickSignal>(
        [this](const FTUEButtonClickSignal& signal) { OnFTUEStepFinishedHandler(signal); })));
    subscriptions.Add(signalBus->SubscribeScoped<FTUEDoActionSignal>(foundation::SignalBus::Callback<FTUEDoActionSignal>(
        [this](const FTUEDoActionSignal& signal) { OnFTUEStepFinishedHandler(signal); })));
}

void QentroFTUESystem::Dispose() {
    subscriptions.EndAll();
    for (const auto& [step, timer] : tooltipTimers) timer->Cancel();
    tooltipTimers.Clear();
}

// The checks run from the finished flag to the condition rows and stop at the first failure, so
// conditions are evaluated only once all required steps are finished. Empty requirement lists
// pass.
bool QentroFTUESystem::IsFTUEActiveAble(const std::string& stepId) {
    if (ftueDataController->IsFinishedStep(stepId)) return false;
    const game_template::QentroFTUERecord& record = ftueBlueprint->GetDataById(stepId);
    for (const std::string& required : record.RequireTriggerComplete) {
        if (!ftueDataController->IsFinishedStep(required)) return false;
    }
    for (const game_template::RequireCondition& row : record.GetRequireCondition()) {
        // RequireId picks the condition and ConditionDetail is its JSON: "passed_level" with
        // {"Level": 5} goes to FTUEPassedLevelCondition with a model whose Level is 5.
        if (!idToFtueConditions.At(row.RequireId)->IsPassedCondition(row.ConditionDetail)) return false;
    }
    return true;
}

void QentroFTUESystem::OnTriggerFTUE(const game_template::FTUETriggerSignal& signal) {
    // A dropped trigger leaves the active step's timer alone.
    if (signal.StepId.empty() || ftueController->ThereIsFTUEActive()) return;
    const std::string stepId = signal.StepId;
    const ObjectSet& enabled = enableOnAndAfter[stepId];
    if (!IsFTUEActiveAble(stepId)) {
        // A step that cannot start still settles these objects: shown if it was finished earlier,
        // hidden if its prerequisites are not met. The other two object sets are left as they are.
        SetActive(enabled, ftueDataController->IsFinishedStep(stepId));
        return;
    }
    SetActive(enabled, true);
    SetActive(showBefore[stepId], false);
    SetActive(showOn[stepId], true);
    // The reward is given at the start, not the finish, so a step that was started but never
    // finished can come here again; the rewarded flag prevents a second payment.
    if (!ftueDataController->IsRewardedStep(stepId)) ftueDataController->GiveReward(stepId);
    ftueController->DoActiveFTUE(stepId);
    const float duration = ftueBlueprint->GetDataById(stepId).TooltipDuration;
    // With a duration of zero or less there is no timer, and the step waits for a finishing signal
    // from elsewhere.
    if (duration > 0) StartTooltipTimer(stepId, duration);
}

void QentroFTUESystem::OnFTUEStepFinishedHandler(const game_template::IHaveStepId& signal) {
    const std::string stepId = signal.StepId();
    // A click that comes before the timeout must cancel the timer, or the timer would later finish
    // the same step again.
    if (auto* timer = tooltipTimers.Find(stepId)) {
        (*timer)->Cancel();
        tooltipTimers.Remove(stepId);
    }
    // Recorded before the next trigger, because the next step may list this one in
    // RequireTriggerComplete.
    ftueDataController->CompleteStep(stepId);
    SetActive(showOn[stepId], false);
    // Has to come before the next trigger: OnTriggerFTUE drops triggers while a step is active,
    // which would break the chain.
    ftueController->DoDeactiveFTUE(stepId);
    const std::string next = ftueBlueprint->GetDataById(stepId).NextStepId;
    // Calls the handler directly instead of firing the signal, so the next step goes through the
    // same prerequisite checks before this call returns.
    if (!next.empty()) OnTriggerFTUE(game_template::FTUETriggerSignal(next));
}

void QentroFTUESystem::StartTooltipTimer(const std::string& stepId, float seconds) {
    auto source = std::make_unique<engine::CancellationTokenSource>();
    FireDoActionAfter(signalBus, stepId, seconds, source->Token()).Forget();
    if (auto* previous = tooltipTimers.Find(stepId)) (*previous)->Cancel();
    // The dictionary owns the source, so a finish or Dispose can still reach it to cancel the
    // wait.
    tooltipTimers.Set(stepId, std::move(source));
}

void QentroFTUESystem::SetActive(const ObjectSet& objects, bool active) {
    for (const auto& object : objects) {
        // Empty references are skipped, so one missing object does not stop the rest from being
        // switched.
        if (object) object->SetActive(active);
    }
}

ENGINE_REGISTER_TYPE(QentroFTUESystem, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<QentroFTUESystem>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroFTUESystem>();
}

} // namespace meta
