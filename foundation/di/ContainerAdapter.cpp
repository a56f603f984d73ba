/*
 * Forwards each container entry point to one list of foundation objects. Every call goes through
 * SafeForEach, so an exception from one object is logged and the rest still run. The lists do not
 * change after construction and are walked front to back.
 */
#include "foundation/di/ContainerAdapter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

namespace foundation {

ContainerAdapter::ContainerAdapter(std::vector<std::shared_ptr<foundation::IInitializable>> initializables,
                                   std::vector<std::shared_ptr<foundation::ITickable>> tickables,
                                   std::vector<std::shared_ptr<foundation::ILateTickable>> lateTickables,
                                   std::vector<std::shared_ptr<foundation::IFixedTickable>> fixedTickables,
                                   std::vector<std::shared_ptr<foundation::ILateDisposable>> lateDisposables)
    : initializables(std::move(initializables)),
      tickables(std::move(tickables)),
      lateTickables(std::move(lateTickables)),
      fixedTickables(std::move(fixedTickables)),
      lateDisposables(std::move(lateDisposables)) {}

// An object whose Initialize throws is not removed from the other lists: if it is also tickable,
// it is still ticked.
void ContainerAdapter::Start() {
    SafeForEach(initializables, [](foundation::IInitializable& item) { item.Initialize(); });
}

void ContainerAdapter::Tick() {
    SafeForEach(tickables, [](foundation::ITickable& item) { item.Tick(); });
}

void ContainerAdapter::LateTick() {
    SafeForEach(lateTickables, [](foundation::ILateTickable& item) { item.LateTick(); });
}

void ContainerAdapter::FixedTick() {
    SafeForEach(fixedTickables, [](foundation::IFixedTickable& item) { item.FixedTick(); });
}

// Runs in the same forward order as Start, not in reverse. No flag records the call, so a second
// Dispose calls LateDispose again.
void ContainerAdapter::Dispose() {
    SafeForEach(lateDisposables, [](foundation::ILateDisposable& item) { item.LateDispose(); });
}

ENGINE_REGISTER_TYPE(ContainerAdapter, "Corvale.") {
    // The engine's interfaces are written qualified because the bare ITickable, ILateTickable and
    // IFixedTickable would name the foundation's own.
    module.Class<ContainerAdapter>(names)
        .Interface<engine::di::IStartable, engine::di::ITickable, engine::di::ILateTickable, engine::di::IFixedTickable,
                   engine::di::IDisposable>();
    engine::di::Injectable<ContainerAdapter>();
}

} // namespace foundation
