#pragma once

#include "engine/events/Action.h"
#include "services/analytics/AnalyticValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class IAnalyticServices;

// The user properties of this run, keyed by snake-case name. Every change is kept in
// ChangedProps until the next tracked event carries it (AnalyticServices clears it).
class UserProperties final {
public:
    explicit UserProperties(IAnalyticServices* analyticServices) : analyticServices(analyticServices) {}

    // The indexer's set: an untyped value under `key`.
    void Set(std::string_view key, AnalyticValue value) { set(std::move(value), key); }

    // Stores value under the snake-case form of key; false for none or an unchanged value.
    // PropertyChanged is raised with `key` as passed.
    bool set(AnalyticValue value, std::string_view key);

    // The value under the snake-case form of key; absent: T's default; of another type: T's
    // default and an error line.
    template <class T>
    T get(std::string_view key) const {
        const AnalyticValue* value = Find(key);
        if (value == nullptr || std::holds_alternative<std::monostate>(*value)) return T{};
        if (const T* typed = std::get_if<T>(value)) return *typed;
        ReportWrongType(key, TypeName<T>());
        return T{};
    }

    engine::Action<const UserProperties&, std::string_view> PropertyChanged;
    EventParameters ChangedProps;

#define SERVICES_USER_PROPERTY(Name, Type)                                          \
    Type Name() const { return get<Type>(#Name); }                                  \
    void Set##Name(std::optional<Type> value) {                                     \
        set(value ? AnalyticValue(std::in_place_type<Type>, *value) : AnalyticValue(), #Name); \
    }
    SERVICES_USER_PROPERTY(DeviceLanguage, std::string)
    SERVICES_USER_PROPERTY(DeviceLocale, std::string)
    SERVICES_USER_PROPERTY(DeviceCountry, std::string)
    SERVICES_USER_PROPERTY(DeviceModel, std::string)
    SERVICES_USER_PROPERTY(DeviceMake, std::string)
    SERVICES_USER_PROPERTY(DeviceFamily, std::string)
    SERVICES_USER_PROPERTY(DeviceVendorId, std::string)
    SERVICES_USER_PROPERTY(DeviceAdvertisingId, std::string)
    SERVICES_USER_PROPERTY(PlatformName, std::string)
    SERVICES_USER_PROPERTY(PlatformVersion, std::string)
    SERVICES_USER_PROPERTY(GameVersionName, std::string)
    SERVICES_USER_PROPERTY(GameVersionCode, std::string)
    SERVICES_USER_PROPERTY(GameBundleId, std::string)
    SERVICES_USER_PROPERTY(GameIsTestflight, bool)
    SERVICES_USER_PROPERTY(GameInstallMode, std::string)
    SERVICES_USER_PROPERTY(InstallId, std::string)
    SERVICES_USER_PROPERTY(InstallDate, std::string)
    SERVICES_USER_PROPERTY(InstallTimestamp, double)
    SERVICES_USER_PROPERTY(InstallAge, std::int32_t)
#undef SERVICES_USER_PROPERTY
    // Read only: set through Set("UserId", ...).
    std::string UserId() const { return get<std::string>("UserId"); }

private:
    template <class T>
    static constexpr std::string_view TypeName() {
        if constexpr (std::is_same_v<T, std::int32_t>) return "Int32";
        else if constexpr (std::is_same_v<T, std::int64_t>) return "Int64";
        else if constexpr (std::is_same_v<T, float>) return "Single";
        else if constexpr (std::is_same_v<T, double>) return "Double";
        else if constexpr (std::is_same_v<T, bool>) return "Boolean";
        else return "String";
    }
    const AnalyticValue* Find(std::string_view key) const;
    static void ReportWrongType(std::string_view key, std::string_view typeName);

    IAnalyticServices* analyticServices;
    EventParameters store;
};

} // namespace services
