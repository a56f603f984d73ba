#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The attribution SDK: events by the operator's event tokens, ad revenue, and the install's
// attribution reported back.
enum class AdjustEnvironment { Sandbox, Production };

struct AdjustAttribution {
    std::string Network;
    std::string Campaign;
    std::string Adgroup;
    std::string Creative;
    std::string ClickLabel;
    std::string TrackerToken;
    std::string TrackerName;
};

using AttributionChangedDelegate = std::function<void(const std::optional<AdjustAttribution>& attribution)>;

struct AdjustConfig {
    // A secret of the account: kept by the SDK, never logged.
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    bool IsSendingInBackgroundEnabled = false;
    // Called, on a thread of the SDK's own, when the attribution is known or changes.
    AttributionChangedDelegate AttributionChanged;
};

struct AdjustEvent {
    std::string EventToken;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
    std::optional<double> Revenue;
    std::string Currency;

    explicit AdjustEvent(std::string eventToken) : EventToken(std::move(eventToken)) {}
    void AddCallbackParameter(std::string key, std::string value) { CallbackParameters.emplace_back(std::move(key), std::move(value)); }
    void SetRevenue(double amount, std::string currency) {
        Revenue = amount;
        Currency = std::move(currency);
    }
};

struct AdjustAdRevenue {
    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;

    explicit AdjustAdRevenue(std::string source) : Source(std::move(source)) {}
    void SetRevenue(double amount, std::string currency) {
        Revenue = amount;
        Currency = std::move(currency);
    }
};

class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;
    virtual void InitSdk(AdjustConfig config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& adRevenue) = 0;
};

} // namespace platform
