#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "services/consent/IConsentInformation.h"

#include <memory>

namespace services {

// Starts the consent request shortly after the container starts, and offers the waitable request.
// This platform has no separate tracking-authorisation prompt, so tracking is always complete.
class AppTrackingServices : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<IConsentInformation>;

    static constexpr int DelayRequestTrackingMillisecond = 100;

    explicit AppTrackingServices(std::shared_ptr<IConsentInformation> consentInformation);

    // Waits DelayRequestTrackingMillisecond of scaled game time, then starts the request.
    void Initialize() override;
    void Dispose() override;

    // Ends when the consent request has ended; canceled when this is disposed first.
    engine::Task<void> RequestConsentAndTracking();
    bool IsTrackingComplete() const { return true; }

private:
    engine::Task<void> RequestAfterDelay();

    std::shared_ptr<IConsentInformation> consentInformation;
    engine::Lifespan lifespan;
};

} // namespace services
