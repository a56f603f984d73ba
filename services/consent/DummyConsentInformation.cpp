/*
 * Stands in for a real consent request by logging a line; no state changes, so a caller waiting on
 * IsRequestingConsent has nothing to wait for, however often it asks.
 */
#include "services/consent/DummyConsentInformation.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

DummyConsentInformation::DummyConsentInformation(std::shared_ptr<foundation::ILogService> logService)
    : logService(std::move(logService)) {}

void DummyConsentInformation::RequestConsent() {
    logService->Log("Request consent information", foundation::LogLevel::LOG);
}

ENGINE_REGISTER_TYPE(DummyConsentInformation, "ServiceImplementation.") {
    module.Class<DummyConsentInformation>(names).Interface<IConsentInformation>();
}

} // namespace services
