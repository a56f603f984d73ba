/*
 * Joins the settings table to a live provider. A caller names an entry, Entry finds it, and the
 * provider is asked for the entry's trimmed mapping, with the entry's own default as the fallback.
 * Number and bool reads turn that default into a typed value through ParseDefault first, while the
 * string read passes its text on unparsed. No state is kept here: each call works on the setting
 * and provider it is given.
 */
#include "services/remoteconfig/RemoteConfigHelpers.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/text/Parse.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigSetting.h"

namespace services {

namespace {
// The reference points into one of the setting's lists, so it holds only until that list changes
// or the setting is destroyed.
const RemoteConfig& Entry(const RemoteConfigSetting& setting, std::string_view key) {
    const auto* entry = setting.GetRemoteConfig(key);
    if (entry == nullptr) throw engine::KeyNotFoundException("No remote config entry with key: " + std::string(key));
    return *entry;
}

template <class T, class TryParse>
T ParseDefault(const RemoteConfig& entry, TryParse tryParse, const char* kind) {
    T value{};
    // Whatever the parser left in value, a failure returns a fresh T{}: a default of "abc" read as
    // int gives 0 and one error line.
    if (!tryParse(entry.DefaultValueId(), value)) {
        engine::Log::Error(std::string("Can not parse ") + kind + " value from remote config key: " + entry.key);
        return T{};
    }
    return value;
}
} // namespace

int RemoteConfigHelpers::GetIntDefaultValue(const RemoteConfig& entry) {
    return ParseDefault<int>(entry, [](std::string_view t, int& v) { return engine::TryParseInt(t, v); }, "int");
}

bool RemoteConfigHelpers::GetBoolDefaultValue(const RemoteConfig& entry) {
    return ParseDefault<bool>(entry, [](std::string_view t, bool& v) { return engine::TryParseBool(t, v); }, "bool");
}

float RemoteConfigHelpers::GetFloatDefaultValue(const RemoteConfig& entry) {
    return ParseDefault<float>(entry, [](std::string_view t, float& v) { return engine::TryParseFloat(t, v); },
                               "float");
}

int RemoteConfigHelpers::GetIntRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                           std::string_view key) {
    const auto& entry = Entry(setting, key);
    // The default is parsed before the provider is called, so a bad one logs its error even when a
    // remote value exists.
    return remoteConfig.GetRemoteConfigIntValue(entry.MappingId(), GetIntDefaultValue(entry));
}

bool RemoteConfigHelpers::GetBoolRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                             std::string_view key) {
    const auto& entry = Entry(setting, key);
    return remoteConfig.GetRemoteConfigBoolValue(entry.MappingId(), GetBoolDefaultValue(entry));
}

float RemoteConfigHelpers::GetFloatRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                               std::string_view key) {
    const auto& entry = Entry(setting, key);
    return remoteConfig.GetRemoteConfigFloatValue(entry.MappingId(), GetFloatDefaultValue(entry));
}

std::string RemoteConfigHelpers::GetStringRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                                      std::string_view key) {
    const auto& entry = Entry(setting, key);
    return remoteConfig.GetRemoteConfigStringValue(entry.MappingId(), entry.DefaultValueId());
}

} // namespace services
