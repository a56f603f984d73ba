#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/events/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"

#include <limits>
#include <memory>
#include <string>

namespace services {

class DeviceInfo;
class IAnalyticServices;

// Divides the time the game is in front of the user into sessions: a session start when it first
// runs and after a long absence, a heartbeat every 30 s of real time, and the focus changes.
class SessionController final : public engine::Component, public engine::di::IDisposable {
public:
    static constexpr float HeartbeatInterval = 30.0f;   // seconds
    static constexpr double SessionTimeout = 600000.0;  // milliseconds

    void Construct(std::shared_ptr<IAnalyticServices> analyticServices, std::shared_ptr<DeviceInfo> deviceInfo);

    const std::string& SessionId() const { return sessionId; }

    void OnApplicationFocus(bool hasFocus);
    // Ends the heartbeat and the focus reports with the container.
    void Dispose() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartSession();
    engine::Task<void> HeartbeatLoop();

    std::shared_ptr<IAnalyticServices> analyticServices;
    std::shared_ptr<DeviceInfo> deviceInfo;
    std::string sessionId;
    // Milliseconds since the Unix epoch when focus was lost; NaN while it is not lost.
    double focusOutTime = std::numeric_limits<double>::quiet_NaN();
    bool heartbeatStarted = false;
    engine::Delegate<void(bool)> focusHandler_;
    engine::Lifespan lifespan;

    BOOST_DESCRIBE_CLASS(SessionController, (engine::Component), (), (), ())
};

} // namespace services
