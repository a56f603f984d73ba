#include "foundation/signals/SignalBusInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalBus.h"

namespace foundation::SignalBusInstaller {

void RegisterSignalBus(engine::di::ContainerBuilder& builder) {
    ContainerExtensions::AsInterfacesAndSelf(builder.Register<SignalBus>(engine::di::Lifetime::Scoped));
    // The broker needs no shared services or options of its own: each declared signal brings its
    // broker (DeclareSignal).
}

} // namespace foundation::SignalBusInstaller
