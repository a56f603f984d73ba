#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game {

// Registers one instance of each concrete state type the type registry knows, in registry order,
// under its interfaces and itself: a module's state (decor mode's) joins the machine by
// registering its type.
void RegisterEachState(engine::di::ContainerBuilder& builder);

} // namespace game
