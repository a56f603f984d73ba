#pragma once

#include "engine/di/Deps.h"

namespace foundation {

// The foundation's injection marker for objects the container does not construct (scene
// components, objects made elsewhere). A class declares its injected members once, as the list of
// its inject method's dependencies, and receives them in `Construct`, in the listed order:
//
//     class LevelView : public engine::Component {
//     public:
//         using InjectDependencies = foundation::InjectAttribute<SignalBus, ILogService>;
//         void Construct(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<ILogService> log);
//     };
//
// IDependencyContainer::Inject (and InstantiatePrefab, for every component of the clone) calls
// Construct with the services resolved from the scope; `engine::di::All<I>` as an element gives
// the scope-local collection of I. The list is checked against Construct at compile time.
template <class... D>
using InjectAttribute = engine::di::Deps<D...>;

} // namespace foundation
