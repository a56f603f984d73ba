#pragma once

#include <string>
#include <string_view>

namespace services {

class IRemoteConfig;
class RemoteConfig;
class RemoteConfigSetting;

// Reads of a remote value through an entry of the settings table: the entry's remote key, with the
// entry's default. A key no list holds is a KeyNotFoundException, after the setting's error line.
class RemoteConfigHelpers {
public:
    static int GetIntRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key);
    static bool GetBoolRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key);
    static float GetFloatRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                     std::string_view key);
    static std::string GetStringRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                            std::string_view key);

    // The entry's default parsed invariantly; a text that does not parse logs an error and is 0 or false.
    static int GetIntDefaultValue(const RemoteConfig& entry);
    static bool GetBoolDefaultValue(const RemoteConfig& entry);
    static float GetFloatDefaultValue(const RemoteConfig& entry);
};

} // namespace services
