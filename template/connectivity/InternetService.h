#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "platform/device/IReachability.h"
#include "template/connectivity/IInternetService.h"

#include <atomic>
#include <memory>

namespace game_template {

// Polls the device's reachability every 2 s of unscaled time (so it goes on while the game is
// paused by its time scale) until the container is disposed.
class InternetService final : public IInternetService, public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, platform::IReachability>;
    static constexpr int CheckIntervalMilliseconds = 2000;

    InternetService(std::shared_ptr<foundation::ILogService> logService,
                    std::shared_ptr<platform::IReachability> reachability);

    // Safe from a worker: the game's reconnect probe reads it off the main thread.
    bool IsInternetAvailable() const override { return isInternetAvailable.load(); }
    bool IsDifferentDay(engine::DateTime timeCompare, engine::DateTime newTime) const override;

    void Initialize() override;
    void Dispose() override { lifespan.End(); }
    void CheckInternet();

private:
    engine::Task<void> CheckInternetInterval();

    std::shared_ptr<foundation::ILogService> logService;
    std::shared_ptr<platform::IReachability> reachability;
    std::atomic<bool> isInternetAvailable{true};
    engine::Lifespan lifespan;
};

} // namespace game_template
