/*
 * Keeps a cached answer to whether the device is online. Initialize starts a forgotten loop that
 * reads reachability at once and then after each delay, storing the result in an atomic flag that
 * IsInternetAvailable returns. Disposal ends the lifespan, which stops the loop.
 */
#include "template/connectivity/InternetService.h"

#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"

#include <exception>
#include <string>
#include <utility>

namespace game_template {

InternetService::InternetService(std::shared_ptr<foundation::ILogService> logService,
                                 std::shared_ptr<platform::IReachability> reachability)
    : logService(std::move(logService)), reachability(std::move(reachability)) {}

bool InternetService::IsDifferentDay(engine::DateTime timeCompare, engine::DateTime newTime) const {
    // Fractions count: 23:00 to 01:00 the next day is about 0.08 days, so false, while exactly 24
    // hours gives 1.0 and true. A newTime before timeCompare is negative, so false.
    return (newTime - timeCompare).TotalDays() >= 1.0;
}

void InternetService::Initialize() { CheckInternetInterval().Forget(); }

void InternetService::CheckInternet() {
    isInternetAvailable = reachability->InternetReachability() != platform::NetworkReachability::NotReachable;
}

engine::Task<void> InternetService::CheckInternetInterval() {
    const engine::CancellationToken life = lifespan.Token();
    while (!life.IsCancellationRequested()) {
        // One failed read must not end the polling for the rest of the run.
        try {
            CheckInternet();
        } catch (const std::exception& e) {
            // The throw comes before the store, so the flag keeps its last value until a later
            // read succeeds.
            logService->Warning(std::string("InternetService: the reachability check failed: ") + e.what());
        }
        auto wait = engine::Delay(CheckIntervalMilliseconds, engine::DelayType::UnscaledDeltaTime,
                                  engine::LoopTiming::Update, life);
        co_await wait; // canceled at disposal: the forgotten loop ends quietly
    }
}

ENGINE_REGISTER_TYPE(IInternetService, "Qentro.Internet.") {
    module.Interface<IInternetService>(names);
}
ENGINE_REGISTER_TYPE(InternetService, "Qentro.Internet.") {
    module.Class<InternetService>(names).Interface<IInternetService, foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace game_template
