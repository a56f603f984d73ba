#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/prefs/IPreferenceStore.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/analytics/UserProperties.h"
#include "services/session/DeviceInfo.h"

#include <memory>
#include <vector>

namespace services {

// Holds every event until Start, then publishes each one with the user properties changed since
// the previous one on the one EventTrackedSignal.
class AnalyticServices final : public IAnalyticServices {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, DeviceInfo, platform::IPreferenceStore, foundation::ILogService>;
    AnalyticServices(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<DeviceInfo> deviceInfo,
                     std::shared_ptr<platform::IPreferenceStore> preferences,
                     std::shared_ptr<foundation::ILogService> logService);

    UserProperties& GetUserProperties() override { return userProperties; }
    void Start() override;
    void Track(std::shared_ptr<const IEvent> trackedEvent) override;

private:
    void Publish(std::shared_ptr<const IEvent> trackedEvent);
    // InstallDate, InstallTimestamp and InstallAge from the stored install date, when it reads.
    void SetInstallDateProperties();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<DeviceInfo> deviceInfo;
    std::shared_ptr<platform::IPreferenceStore> preferences;
    std::shared_ptr<foundation::ILogService> logService;
    UserProperties userProperties;
    EventTrackedSignal eventTrackedSignal;
    bool started = false;
    std::vector<std::shared_ptr<const IEvent>> held;
};

} // namespace services
