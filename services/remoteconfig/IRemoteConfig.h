#pragma once

#include "engine/tasks/Lifespan.h"

#include <functional>
#include <string>

namespace services {

// Typed reads of remote values by key, each with the caller's default, and whether remote values
// have arrived. Values are parsed invariantly.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual bool IsConfigFetchedSucceed() const = 0;
    virtual std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) = 0;
    // Checks once per frame until values have arrived, then calls setter once with the bool read.
    // Never calls it if values never arrive or the provider is disposed first.
    void GetRemoteConfigBoolValueAsync(const std::string& key, std::function<void(bool)> setter, bool defaultValue);
    virtual int GetRemoteConfigIntValue(const std::string& key, int defaultValue) = 0;
    virtual float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) = 0;

protected:
    // Ends the pending async reads; providers end it when they are disposed (and destruction does).
    engine::Lifespan readsLifespan;
};

} // namespace services
