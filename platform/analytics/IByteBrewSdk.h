#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Custom-event parameters in the order they were given; a value may be null.
using ByteBrewParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The third analytics SDK: custom events with text parameters, user attributes, ad impressions,
// and remote values it refreshes by itself.
class IByteBrewSdk {
public:
    virtual ~IByteBrewSdk() = default;

    virtual void InitializeByteBrew() = 0;
    virtual bool IsByteBrewInitialized() const = 0;

    virtual void NewCustomEvent(const std::string& name) = 0;
    virtual void NewCustomEvent(const std::string& name, const ByteBrewParameters& parameters) = 0;
    virtual void SetCustomUserDataAttribute(const std::string& key, const std::string& value) = 0;
    virtual void SetCustomUserDataAttribute(const std::string& key, double value) = 0;
    virtual void SetCustomUserDataAttribute(const std::string& key, int value) = 0;
    virtual void SetCustomUserDataAttribute(const std::string& key, bool value) = 0;
    virtual void NewTrackedAdEvent(const std::string& placementType, const std::string& adProvider,
                                   const std::string& adUnitName, const std::string& adLocation, double revenue) = 0;

    // Called after every refresh of the remote values, on a thread of the SDK's own.
    virtual void RemoteConfigsUpdated(std::function<void()> callback) = 0;
    virtual std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) const = 0;
};

} // namespace platform
