/*
 * Gathers what the trackers need and puts events on the signal bus in the order they were tracked.
 * Events wait in a queue until Start has filled the user properties from the device information
 * and the stored install date; after that Track publishes directly. Each publication takes the
 * properties changed since the previous one, so the first event out carries the device properties
 * set by Start. One signal object is refilled for every event.
 */
#include "services/analytics/AnalyticServices.h"

#include "engine/time/DateTime.h"
#include "engine/types/RegisterType.h"
#include "platform/device/DeviceProfile.h"

#include <algorithm>
#include <optional>
#include <string>

namespace services {

namespace {
// The invariant culture's general date-time form, as the install date is stored.
constexpr const char* InstallDateFormat = "MM/dd/yyyy HH:mm:ss";
} // namespace

// userProperties is handed this object before eventTrackedSignal, started and held are
// initialised, so its constructor must not call back into the service.
AnalyticServices::AnalyticServices(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<DeviceInfo> deviceInfo,
                                   std::shared_ptr<platform::IPreferenceStore> preferences,
                                   std::shared_ptr<foundation::ILogService> logService)
    : signalBus(std::move(signalBus)), deviceInfo(std::move(deviceInfo)), preferences(std::move(preferences)),
      logService(std::move(logService)), userProperties(this) {}

namespace {
// The device fields left empty are none, so they are not stored.
std::optional<std::string> Filled(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}
} // namespace

void AnalyticServices::Start() {
    // A second call would queue another GameLaunched and add the PropertyChanged handler twice,
    // firing SetUserIdSignal twice per change.
    if (started) return;
    auto launched = std::make_shared<GameLaunched>();
    launched->InstallId = deviceInfo->InstallId();
    launched->FirstLaunch = deviceInfo->IsFirstLaunch();
    // started is still false, so this only queues the launch, behind anything tracked before
    // Start. It goes out after the properties below are set.
    Track(std::move(launched));
    // Written to the shared DeviceInfo, so its other holders see it too; it must come before
    // SetPlatformName reads it.
    deviceInfo->Platform = "Android";
    userProperties.SetDeviceLanguage(Filled(deviceInfo->Language));
    userProperties.SetDeviceLocale(platform::DeviceProfile::SystemLanguageName());
    userProperties.SetDeviceCountry(Filled(deviceInfo->Country));
    userProperties.SetDeviceModel(platform::DeviceProfile::Model());
    userProperties.SetDeviceMake(Filled(deviceInfo->Make));
    userProperties.SetDeviceFamily(Filled(deviceInfo->Family));
    userProperties.SetDeviceVendorId(Filled(deviceInfo->AndroidId));
    userProperties.SetDeviceAdvertisingId(Filled(deviceInfo->Gaid));
    userProperties.SetPlatformName(Filled(deviceInfo->Platform));
    userProperties.SetPlatformVersion(Filled(deviceInfo->OSVersion));
    userProperties.SetGameVersionName(Filled(deviceInfo->GameVersion));
    userProperties.SetGameVersionCode(Filled(deviceInfo->GameBuildNumber));
    userProperties.SetGameBundleId(Filled(deviceInfo->BundleId));
    userProperties.SetGameIsTestflight(deviceInfo->IsTestflightBuild);
    std::string installMode(platform::ToString(platform::DeviceProfile::GetInstallMode()));
    // Invariantly: the device culture must not turn "I" into a dotless i.
    std::transform(installMode.begin(), installMode.end(), installMode.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    userProperties.SetGameInstallMode(installMode);
    userProperties.SetInstallId(deviceInfo->InstallId());
    SetInstallDateProperties();
    userProperties.PropertyChanged.Add([this](const UserProperties& properties, std::string_view name) {
        if (name == "UserId") signalBus->Fire(SetUserIdSignal{properties.UserId()});
    });
    // Set before the release, yet Track keeps queueing while held is not empty. The loop reads
    // held.size() on every pass, so events added by handlers are released too, and indexing still
    // works when the vector reallocates.
    started = true;
    // Released in the order tracked; an event tracked by a handler meanwhile queues behind them.
    for (std::size_t i = 0; i < held.size(); ++i) Publish(std::move(held[i]));
    // The released slots are only moved-from pointers; clearing them is what lets Track publish
    // directly from now on.
    held.clear();
}

void AnalyticServices::SetInstallDateProperties() {
    if (!preferences->HasKey(DeviceInfo::InstallDateKey)) return;
    const std::string stored = preferences->GetString(DeviceInfo::InstallDateKey);
    engine::DateTime installDate;
    // A damaged value must not stop analytics from starting: the three properties are left out.
    if (!engine::DateTime::TryParseExact(stored, InstallDateFormat, installDate)) {
        logService->Warning("The stored install date '" + stored + "' cannot be read; install date properties are skipped");
        return;
    }
    // All three values come from the stored time as it stands. Age and timestamp are measured
    // against UtcNow and the Unix epoch with no zone conversion, so the date has to be stored in
    // UTC.
    userProperties.SetInstallDate(installDate.ToString("yyyyMMdd"));
    userProperties.SetInstallTimestamp((installDate - engine::DateTime::UnixEpoch).TotalMilliseconds());
    userProperties.SetInstallAge((engine::DateTime::UtcNow() - installDate).Days());
}

void AnalyticServices::Track(std::shared_ptr<const IEvent> trackedEvent) {
    if (!trackedEvent) return;
    // The second test matters during the release in Start: an event tracked by a handler would
    // otherwise overtake those still queued.
    if (!started || !held.empty()) {
        held.push_back(std::move(trackedEvent));
        return;
    }
    Publish(std::move(trackedEvent));
}

void AnalyticServices::Publish(std::shared_ptr<const IEvent> trackedEvent) {
    eventTrackedSignal.TrackedEvent = std::move(trackedEvent);
    // What the trackers share is of this delivery only: an event tracked again may have changed.
    eventTrackedSignal.SharedParameters.reset();
    // A copy, not a reference to the live map: a tracker that is not ready keeps it past this
    // call, and the Clear below would empty it.
    eventTrackedSignal.ChangedProps =
        userProperties.ChangedProps.Count() == 0 ? nullptr : std::make_shared<const EventParameters>(userProperties.ChangedProps);
    // Cleared before firing, so a property changed by a handler during the delivery is kept for
    // the next event.
    userProperties.ChangedProps.Clear();
    signalBus->Fire(eventTrackedSignal);
}

ENGINE_REGISTER_TYPE(AnalyticServices, "Vusk.Analytics.") {
    module.Class<AnalyticServices>(names).Interface<IAnalyticServices>();
}
ENGINE_REGISTER_TYPE(IAnalyticServices, "Vusk.Analytics.") {
    module.Interface<IAnalyticServices>(names);
}

} // namespace services
