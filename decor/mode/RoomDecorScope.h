#pragma once

namespace engine::di {
class ContainerBuilder;
}

// The decor module's main-scene registrations, the last step of the main scene's scope. The stored
// progress itself is a local-data class, registered with all the others.
namespace decor::RoomDecorScope {

void RegisterModule(engine::di::ContainerBuilder& builder);

} // namespace decor::RoomDecorScope
