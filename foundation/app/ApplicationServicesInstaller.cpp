#include "foundation/app/ApplicationServicesInstaller.h"

#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/app/ApplicationQuitSignal.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/signals/SignalBusInstaller.h"

namespace foundation::ApplicationServicesInstaller {

void RegisterApplicationServices(engine::di::ContainerBuilder& builder,
                                 [[maybe_unused]] engine::Transform* rootTransform) {
    // GAP (scene objects): MinimizeAppService, a component on a new scene object under
    // rootTransform, Singleton, as itself.
    // GAP (scene objects, player-data store): a build callback resolving MinimizeAppService,
    // SignalBus and IHandleUserDataServices and handing the bus and the store to the service, so
    // that the pause and quit handling exists from the start.
    SignalBusInstaller::DeclareSignal<ApplicationPauseSignal>(builder);
    SignalBusInstaller::DeclareSignal<ApplicationQuitSignal>(builder);
    SignalBusInstaller::DeclareSignal<UpdateTimeAfterFocusSignal>(builder);
}

} // namespace foundation::ApplicationServicesInstaller
