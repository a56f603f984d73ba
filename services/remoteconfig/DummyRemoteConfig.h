#pragma once

#include "services/remoteconfig/IRemoteConfig.h"

namespace services {

// Answers every read from the defaults; the text read is "". Registered by no installer.
class DummyRemoteConfig final : public IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return true; }
    std::string GetRemoteConfigStringValue(const std::string&, const std::string&) override { return ""; }
    bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) override { return defaultValue; }
    int GetRemoteConfigIntValue(const std::string&, int defaultValue) override { return defaultValue; }
    float GetRemoteConfigFloatValue(const std::string&, float defaultValue) override { return defaultValue; }
};

} // namespace services
