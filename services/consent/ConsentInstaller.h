#pragma once

#include "engine/di/ContainerBuilder.h"

namespace services::ConsentInstaller {

// AppTrackingServices as a singleton under its interfaces and itself (so the scope's lifecycle
// adapter starts it) and UmpConsentInformation as a singleton under its interfaces. The consent
// SDK (platform::IConsentSdk) is the composition root's to register.
void RegisterConsent(engine::di::ContainerBuilder& builder);

} // namespace services::ConsentInstaller
