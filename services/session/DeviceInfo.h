#pragma once

#include "engine/di/Deps.h"
#include "platform/prefs/IPreferenceStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace services {

// The install identity that session starts and user properties carry. The device fields are what
// the analytics back-ends may report; only Platform is ever filled.
class DeviceInfo {
public:
    using Dependencies = engine::di::Deps<platform::IPreferenceStore>;

    static constexpr std::string_view Store = "unknown";
    static constexpr std::string_view InstallIdKey = "sdk.install_id";
    static constexpr std::string_view InstallDateKey = "sdk.install_date";
    static constexpr std::string_view FirstLaunchKey = "sdk.game_previously_lanched";

    explicit DeviceInfo(std::shared_ptr<platform::IPreferenceStore> preferences);

    // The stored install id; made on the first read of the installation, with the install date
    // (UTC, "MM/dd/yyyy HH:mm:ss"), and saved at once so a run that ends early cannot make another.
    std::string InstallId();
    // True only for the first read on the installation; the mark is saved at once too.
    bool IsFirstLaunch();
    void ScrapeDeviceData();

    std::string BundleId;
    std::string GameVersion;
    std::string GameBuildNumber;
    std::string Language;
    std::string Country;
    std::string OSVersion;
    std::string Family;
    std::string Make;
    std::string Platform;
    std::string Gaid;
    std::string AndroidId;
    std::string Idfa;
    std::string Idfv;
    std::string ASHWID;
    std::string UWPAdvertisingId;
    std::string UWPDeviceManufacturer;
    std::string UWPLanguage;
    std::string UWPCountry;
    std::string UWPOSVersion;
    std::string UWPFamily;
    bool IsTestflightBuild = false;

private:
    std::shared_ptr<platform::IPreferenceStore> preferences;
};

} // namespace services
