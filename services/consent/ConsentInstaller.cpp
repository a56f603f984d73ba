/*
 * Binds the consent services as singletons: AppTrackingServices takes its IConsentInformation from
 * the UmpConsentInformation registration, so both are needed, and everyone shares one request
 * state.
 */
#include "services/consent/ConsentInstaller.h"

#include "engine/di/Lifetime.h"
#include "services/consent/AppTrackingServices.h"
#include "services/consent/UmpConsentInformation.h"

namespace services::ConsentInstaller {

void RegisterConsent(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    builder.Register<AppTrackingServices>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    builder.Register<UmpConsentInformation>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace services::ConsentInstaller
