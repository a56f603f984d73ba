#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace foundation {
class SignalBus;
}
namespace game_template {
class HighlightController;
class QentroFTUEBlueprint;
}

namespace meta {

// The highlight of the one active tutorial step.
class QentroFTUEController : public std::enable_shared_from_this<QentroFTUEController> {
public:
    using Dependencies =
        engine::di::Deps<game_template::HighlightController, game_template::QentroFTUEBlueprint, foundation::SignalBus>;
    QentroFTUEController(std::shared_ptr<game_template::HighlightController> highlightController,
                         std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint,
                         std::shared_ptr<foundation::SignalBus> signalBus);

    bool ThereIsFTUEActive() const { return !currentActiveStepId.empty(); }
    const std::string& CurrentActiveStepId() const { return currentActiveStepId; }
    // Makes the step active and starts its highlight (not awaited).
    void DoActiveFTUE(const std::string& stepId);
    // The overlay lifts the step's path (a press fires FTUEButtonClickSignal), lays its hands
    // all at once and, when it found an object, asks for the tooltip. A lookup that ends after its
    // step stopped being the active one (or after the controller went) does nothing more.
    engine::Task<void> SetHighlight(std::string stepId);
    // Only for the active step: no step is active any more; with a path, the highlighted object
    // is hidden when the step says so and the overlay turned off.
    void DoDeactiveFTUE(const std::string& stepId);

private:
    std::shared_ptr<game_template::HighlightController> highlightController;
    std::shared_ptr<game_template::QentroFTUEBlueprint> ftueBlueprint;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::string currentActiveStepId;
    engine::Ref<engine::SceneObject> highlightedObject;
};

} // namespace meta
