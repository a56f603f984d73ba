/*
 * Drives the highlight overlay for one tutorial step at a time. DoActiveFTUE records the step and
 * starts a coroutine that looks up the step's object, then places the hand and fires the tooltip
 * signal. DoDeactiveFTUE clears the record and turns the overlay off. The two meet in
 * currentActiveStepId, which a finished lookup checks again before it touches anything.
 */
#include "meta/ftue/QentroFTUEController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "template/highlight/HighlightController.h"
#include "template/signals/FTUEButtonClickSignal.h"
#include "template/signals/FTUEShowTooltipSignal.h"
#include "template/tables/QentroFTUEBlueprint.h"

namespace meta {

QentroFTUEController::QentroFTUEController(std::shared_ptr<game_template::HighlightController> highlightController,
                                           std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint,
                                           std::shared_ptr<foundation::SignalBus> signalBus)
    : highlightController(std::move(highlightController)), ftueBlueprint(std::move(ftueBlueprint)),
      signalBus(std::move(signalBus)) {}

void QentroFTUEController::DoActiveFTUE(const std::string& stepId) {
    // Must be set before the lookup starts: SetHighlight compares against it and gives up on a
    // mismatch.
    currentActiveStepId = stepId;
    SetHighlight(stepId).Forget();
}

engine::Task<void> QentroFTUEController::SetHighlight(std::string stepId) {
    // Held by the task: the controller's owner may let go during the lookup.
    const auto overlay = highlightController;
    const auto bus = signalBus;
    // Weak, so a pending lookup does not keep the controller alive.
    const std::weak_ptr<QentroFTUEController> weak = weak_from_this();
    // Copied rather than referenced, so the values used after the await belong to the coroutine.
    const game_template::QentroFTUERecord record = ftueBlueprint->GetDataById(stepId);
    auto highlight = overlay->SetHighlight(record.HighLightPath, record.ButtonCanClick,
                                           [bus, stepId] { bus->Fire(game_template::FTUEButtonClickSignal(stepId)); });
    co_await highlight;
    const std::shared_ptr<QentroFTUEController> self = weak.lock();
    // If step "a" is still being looked up when "b" becomes active, the result for "a" ends here
    // and cannot move the hand of "b".
    if (self == nullptr || self->currentActiveStepId != stepId) co_return;
    overlay->ConfigHand(game_template::TypeConfigHand::AllAppear, record.HandSizeDelta, record.Radius, record.HandAnchor,
                        record.HandRotation);
    self->highlightedObject = engine::Ref<engine::SceneObject>(overlay->GetHighlightedObject());
    if (self->highlightedObject) {
        bus->Fire(game_template::FTUEShowTooltipSignal(stepId, self->highlightedObject, record.TooltipDuration));
    }
}

void QentroFTUEController::DoDeactiveFTUE(const std::string& stepId) {
    // An empty currentActiveStepId means no step is active, so an empty stepId would match it
    // without the first test.
    if (stepId.empty() || stepId != currentActiveStepId) return;
    // Clearing the id also makes a lookup still pending for this step stop at its check.
    currentActiveStepId.clear();
    const game_template::QentroFTUERecord& record = ftueBlueprint->GetDataById(stepId);
    if (record.HighLightPath.empty()) return;
    if (record.HideOnComplete && highlightedObject) highlightedObject->SetActive(false);
    highlightController->TurnOffHighlight();
}

ENGINE_REGISTER_TYPE(QentroFTUEController, "OrvaneStudio.Lumbrix.FTUE.") {
    module.Class<QentroFTUEController>(names);
    engine::di::Injectable<QentroFTUEController>();
}

} // namespace meta
