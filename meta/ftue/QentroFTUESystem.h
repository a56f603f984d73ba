#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "foundation/di/IInitializable.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation {
class SignalBus;
}
namespace game_template {
class IHaveStepId;
class QentroFTUEBlueprint;
class QentroFTUEDataController;
struct FTUETriggerSignal;
}
namespace screens {
class IScreenManager;
}

namespace meta {

class IFtueCondition;
class QentroFTUEController;

// The tutorial's flow: a trigger activates its step when the step's prerequisites are met (its
// start bonus paid once, its objects switched, its highlight on, an optional tooltip timer);
// a press of the highlighted button or the timer finishes it, records it and triggers the next.
class QentroFTUESystem : public foundation::IInitializable, public engine::di::IDisposable {
public:
    // The scene objects registered for one step.
    using ObjectSet = std::vector<engine::Ref<engine::SceneObject>>;
    using Registry = engine::Dictionary<std::string, ObjectSet>;

    using Dependencies = engine::di::Deps<foundation::SignalBus, game_template::QentroFTUEDataController,
                                          game_template::QentroFTUEBlueprint, QentroFTUEController,
                                          screens::IScreenManager, engine::di::All<IFtueCondition>>;
    // Two conditions of one Id are an ArgumentException.
    QentroFTUESystem(std::shared_ptr<foundation::SignalBus> signalBus,
                     std::shared_ptr<game_template::QentroFTUEDataController> ftueDataController,
                     std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint,
                     std::shared_ptr<QentroFTUEController> ftueController,
                     std::shared_ptr<screens::IScreenManager> screenManager,
                     std::vector<std::shared_ptr<IFtueCondition>> conditions);

    void Initialize() override;
    void Dispose() override;

    void OnTriggerFTUE(const game_template::FTUETriggerSignal& signal);
    void OnFTUEStepFinishedHandler(const game_template::IHaveStepId& signal);
    // Not finished, every RequireTriggerComplete finished, every RequireCondition row passed.
    bool IsFTUEActiveAble(const std::string& stepId);

    // Objects that exist from the step on; shown only until it starts; shown only while it runs.
    Registry& StepIdToEnableOnAndAfterFTUEObjects() { return enableOnAndAfter; }
    Registry& StepIdToShowBeforeFTUEObjects() { return showBefore; }
    Registry& StepIdToShowOnFTUEObjects() { return showOn; }
    const engine::Dictionary<std::string, std::shared_ptr<IFtueCondition>>& IDToFtueConditions() const {
        return idToFtueConditions;
    }

private:
    static void SetActive(const ObjectSet& objects, bool active);
    void StartTooltipTimer(const std::string& stepId, float seconds);

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<game_template::QentroFTUEDataController> ftueDataController;
    std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint;
    std::shared_ptr<QentroFTUEController> ftueController;
    std::shared_ptr<screens::IScreenManager> screenManager;
    engine::Dictionary<std::string, std::shared_ptr<IFtueCondition>> idToFtueConditions;
    Registry enableOnAndAfter;
    Registry showBefore;
    Registry showOn;
    // Each activated step's own tooltip timer: a finish ends only the finished step's.
    engine::Dictionary<std::string, std::unique_ptr<engine::CancellationTokenSource>> tooltipTimers;
    engine::Subscriptions subscriptions;
};

} // namespace meta
