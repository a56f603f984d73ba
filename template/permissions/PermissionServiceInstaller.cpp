/*
 * Registers the Android permission service as a singleton behind its interfaces and declares on
 * the signal bus the start and complete signals that the service fires around each request.
 */
#include "template/permissions/PermissionServiceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "template/permissions/PermissionServices.h"
#include "template/permissions/PermissionSignals.h"

namespace game_template::PermissionServiceInstaller {

void RegisterPermissionService(engine::di::ContainerBuilder& builder) {
    builder.Register<AndroidPermissionService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    foundation::SignalBusInstaller::DeclareSignal<OnRequestPermissionStartSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
}

} // namespace game_template::PermissionServiceInstaller
