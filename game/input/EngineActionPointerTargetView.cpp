/*
 * Registers a tap target that takes its press, release and completion behaviour from PointerHander
 * and leaves the container given to Inject unused.
 */
#include "game/input/EngineActionPointerTargetView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void EngineActionPointerTargetView::Inject(std::shared_ptr<foundation::IDependencyContainer> /*container*/) {}

ENGINE_REGISTER_TYPE(EngineActionPointerTargetView, "Lumbrix.") {
    engine::content::RegisterComponent<EngineActionPointerTargetView>(module, names).Base<PointerHander>();
}

} // namespace game
