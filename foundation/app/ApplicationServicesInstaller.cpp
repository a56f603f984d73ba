/*
 * Adds pause and quit handling to a container builder. It registers MinimizeAppService as a
 * singleton on its own scene object, queues a build callback that resolves it and passes in its
 * dependencies, and declares the three signals it fires. The component itself is not created while
 * this function runs.
 */
#include "foundation/app/ApplicationServicesInstaller.h"

#include "engine/di/Lifetime.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/app/ApplicationQuitSignal.h"
#include "foundation/app/MinimizeAppService.h"
#include "foundation/app/NewObjectRegistration.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "foundation/userdata/IHandleUserDataServices.h"

namespace foundation::ApplicationServicesInstaller {

void RegisterApplicationServices(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform) {
    // 1.
    NewObjectRegistration::Register<MinimizeAppService>(builder, rootTransform, "MinimizeAppService",
                                                        engine::di::Lifetime::Singleton)
        .AsSelf();
    // 2. Resolving it here also creates it, so the handling exists from the start.
    NewObjectRegistration::AutoResolve<MinimizeAppService>(
        builder, [](engine::di::IObjectResolver& resolver, MinimizeAppService& service) {
            // The component is built without arguments, so the bus and the store reach it only
            // here; until then both are null and its handlers skip them.
            service.Construct(resolver.Resolve<SignalBus>(), resolver.Resolve<IHandleUserDataServices>());
        });
    // 3.
    SignalBusInstaller::DeclareSignal<ApplicationPauseSignal>(builder);
    // Declaring signals after queuing the callback is fine, because the callback waits for the
    // container to be built.
    SignalBusInstaller::DeclareSignal<ApplicationQuitSignal>(builder);
    SignalBusInstaller::DeclareSignal<UpdateTimeAfterFocusSignal>(builder);
}

} // namespace foundation::ApplicationServicesInstaller
