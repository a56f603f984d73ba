#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "platform/consent/IConsentSdk.h"
#include "services/consent/IConsentInformation.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Runtime;
}

namespace services {

// Consent over the consent SDK: refresh the consent information, then let the SDK show its form if
// it finds one required. The SDK answers on threads of its own; each answer is applied on the main
// thread, so isRequesting is only ever read and written there.
class UmpConsentInformation : public IConsentInformation,
                              public std::enable_shared_from_this<UmpConsentInformation> {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, platform::IConsentSdk>;

    UmpConsentInformation(std::shared_ptr<foundation::ILogService> logService,
                          std::shared_ptr<platform::IConsentSdk> consentSdk);

    bool CanRequestAds() override;
    void RequestConsent() override;
    bool IsRequestingConsent() override;

private:
    using Answer = std::function<void(UmpConsentInformation&, const std::optional<platform::FormError>&)>;

    // An SDK callback that runs `answer` on the main thread, and not at all once this is gone.
    platform::ConsentCallback OnMainThread(Answer answer);
    void OnConsentInfoUpdated(const std::optional<platform::FormError>& error);
    void OnConsentFormDismissed(const std::optional<platform::FormError>& formError);

    std::shared_ptr<foundation::ILogService> logService;
    std::shared_ptr<platform::IConsentSdk> consentSdk;
    engine::Runtime& runtime;
    bool isRequesting = false;
};

} // namespace services
