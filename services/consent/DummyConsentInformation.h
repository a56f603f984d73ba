/*
 * Gives fixed answers to the consent questions, so code that requests consent, waits for the end
 * and then checks for ads passes straight through; the log service is its one dependency.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "services/consent/IConsentInformation.h"

#include <memory>

namespace services {

// Consent that always allows ads and never runs a request.
class DummyConsentInformation : public IConsentInformation {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;

    explicit DummyConsentInformation(std::shared_ptr<foundation::ILogService> logService);

    bool CanRequestAds() override { return true; }
    void RequestConsent() override;
    bool IsRequestingConsent() override { return false; }

private:
    std::shared_ptr<foundation::ILogService> logService;
};

} // namespace services
