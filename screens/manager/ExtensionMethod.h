#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "foundation/signals/SignalBus.h"
#include "screens/signals/ManualInitScreenSignal.h"

#include <memory>

namespace screens::ExtensionMethod {

// Binds a T to a view already placed in the scene: once the container is built, a T is made
// through it and announced with ManualInitScreenSignal, which the screen manager answers. A T
// the container cannot make fails the build.
template <class T>
void InitScreenManually(engine::di::ContainerBuilder& builder, bool autoBindData) {
    builder.RegisterBuildCallback([autoBindData](engine::di::IObjectResolver& resolver) {
        auto signalBus = resolver.Resolve<foundation::SignalBus>();
        ManualInitScreenSignal signal;
        signal.ScreenPresenter = resolver.Instantiate<T>();
        signal.IncludingBindData = autoBindData;
        signalBus->Fire(signal);
    });
}

} // namespace screens::ExtensionMethod
