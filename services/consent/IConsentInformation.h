#pragma once

namespace services {

// Whether the user's consent for personalised ads allows ad requests, and the request that settles it.
class IConsentInformation {
public:
    virtual ~IConsentInformation() = default;
    virtual bool CanRequestAds() = 0;
    // Starts a request; returns at once.
    virtual void RequestConsent() = 0;
    // True from RequestConsent until the request has ended, successfully or not.
    virtual bool IsRequestingConsent() = 0;
};

} // namespace services
