#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The consent SDK: asks whether the user must consent to personalised ads, shows the consent form
// when that is required, and answers whether ads may be requested.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

using ConsentCallback = std::function<void(const std::optional<FormError>& error)>;

class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;
    // Refreshes the consent information; the callback gets an error or none. It may run on a
    // thread of the SDK's own.
    virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback onConsentInfoUpdated) = 0;
    // Shows the form when the refreshed status is Required; the callback runs when it was
    // dismissed, was not needed or failed.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onFormDismissed) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
};

const char* ToString(ConsentStatus status);

} // namespace platform
