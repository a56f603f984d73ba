/*
 * Stands in for an app-open ad service by writing a log line for each show request.
 */
#include "services/ads/dummy/DummyAOAAdServiceIml.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

DummyAOAAdServiceIml::DummyAOAAdServiceIml(std::shared_ptr<foundation::ILogService> logService)
    : logService(std::move(logService)) {}

// The placement is ignored, and no signal tells callers that an ad opened or closed.
void DummyAOAAdServiceIml::ShowAOAAds(const std::string&) {
    logService->Log("Dummy show app open ad", foundation::LogLevel::LOG);
}

ENGINE_REGISTER_TYPE(DummyAOAAdServiceIml, "Vusk.Ads.") {
    module.Class<DummyAOAAdServiceIml>(names).Interface<IAOAAdService>();
}

} // namespace services
