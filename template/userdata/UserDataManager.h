#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace foundation {
class IDependencyContainer;
class IHandleUserDataServices;
class SignalBus;
} // namespace foundation

namespace game_template {

// Loads the whole player profile once at start and makes it live: every local-data class is read
// from the store and its values are poured into the one instance its holders already have, which
// then takes the loaded object's place in the store's cache, so every later save writes it.
class UserDataManager {
public:
    using Dependencies =
        engine::di::Deps<foundation::IDependencyContainer, foundation::SignalBus, foundation::IHandleUserDataServices>;
    UserDataManager(std::shared_ptr<foundation::IDependencyContainer> container,
                    std::shared_ptr<foundation::SignalBus> signalBus,
                    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices);

    // Waits for the next frame, loads every local-data class in registry order, installs the live
    // instances and fires UserDataLoadedSignal. The first error ends the task (no signal); classes
    // installed before it keep their loaded values.
    engine::Task<void> LoadUserData();

private:
    std::shared_ptr<foundation::IDependencyContainer> container;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
};

} // namespace game_template
