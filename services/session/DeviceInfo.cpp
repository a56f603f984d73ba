/*
 * Keeps the install identity in the preference store, writing each mark the first time it is asked
 * for.
 */
#include "services/session/DeviceInfo.h"

#include "engine/text/Guid.h"
#include "engine/time/DateTime.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

DeviceInfo::DeviceInfo(std::shared_ptr<platform::IPreferenceStore> preferences) : preferences(std::move(preferences)) {}

std::string DeviceInfo::InstallId() {
    // Only the id is tested; the date is written with it and stays as it is while the id stands.
    if (!preferences->HasKey(InstallIdKey)) {
        preferences->SetString(InstallIdKey, engine::Guid::NewGuid().ToString());
        preferences->SetString(InstallDateKey, engine::DateTime::UtcNow().ToString());
        preferences->Save();
    }
    return preferences->GetString(InstallIdKey);
}

bool DeviceInfo::IsFirstLaunch() {
    // The key's presence counts, not its value. The call itself uses up the first launch, so a
    // second call in the same run gives false.
    if (preferences->HasKey(FirstLaunchKey)) return false;
    preferences->SetInt(FirstLaunchKey, 1);
    preferences->Save();
    return true;
}

void DeviceInfo::ScrapeDeviceData() { Platform = "Android"; }

ENGINE_REGISTER_TYPE(DeviceInfo, "ServiceImplementation.") {
    module.Class<DeviceInfo>(names);
}

} // namespace services
