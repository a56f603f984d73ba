#include "foundation/di/ContainerAdapter.h"

namespace foundation {

ContainerAdapter::ContainerAdapter(std::vector<std::shared_ptr<IInitializable>> initializables,
                                   std::vector<std::shared_ptr<ITickable>> tickables,
                                   std::vector<std::shared_ptr<ILateTickable>> lateTickables,
                                   std::vector<std::shared_ptr<IFixedTickable>> fixedTickables,
                                   std::vector<std::shared_ptr<ILateDisposable>> lateDisposables)
    : initializables(std::move(initializables)),
      tickables(std::move(tickables)),
      lateTickables(std::move(lateTickables)),
      fixedTickables(std::move(fixedTickables)),
      lateDisposables(std::move(lateDisposables)) {}

void ContainerAdapter::Start() {
    SafeForEach(initializables, [](IInitializable& item) { item.Initialize(); });
}

void ContainerAdapter::Tick() {
    SafeForEach(tickables, [](ITickable& item) { item.Tick(); });
}

void ContainerAdapter::LateTick() {
    SafeForEach(lateTickables, [](ILateTickable& item) { item.LateTick(); });
}

void ContainerAdapter::FixedTick() {
    SafeForEach(fixedTickables, [](IFixedTickable& item) { item.FixedTick(); });
}

void ContainerAdapter::Dispose() {
    SafeForEach(lateDisposables, [](ILateDisposable& item) { item.LateDispose(); });
}

} // namespace foundation
