/*
 * Hands out stopwatches from a pool and stops the active ones while the app is paused. StartNew
 * moves a pooled watch, or a new one, into activeTimers; Stop moves it back to the pool and
 * returns its time. A caller has to let go of its pointer after Stop, since the next StartNew may
 * give the same watch to someone else.
 */
#include "services/session/UnScaleInGameStopWatchManager.h"

#include "engine/app/ApplicationEvents.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace services {

void UnScaleInGameStopWatchManager::Awake() {
    pauseHandler_ = engine::ApplicationEvents::Pause().Add(engine::Delegate<void(bool)>::Bind(
        this, &UnScaleInGameStopWatchManager::OnApplicationPause, "OnApplicationPause"));
}

void UnScaleInGameStopWatchManager::OnDestroy() { engine::ApplicationEvents::Pause().Remove(pauseHandler_); }

std::shared_ptr<UnScaleInGameStopWatch> UnScaleInGameStopWatchManager::StartNew() {
    std::shared_ptr<UnScaleInGameStopWatch> stopWatch;
    if (pool.empty()) {
        stopWatch = std::make_shared<UnScaleInGameStopWatch>();
    } else {
        stopWatch = pool.back();
        pool.pop_back();
    }
    // A pooled watch comes back paused with its old total; Reset clears both.
    stopWatch->Reset();
    activeTimers.push_back(stopWatch);
    return stopWatch;
}

std::int64_t UnScaleInGameStopWatchManager::Stop(const std::shared_ptr<UnScaleInGameStopWatch>& stopWatch) {
    // Pausing first freezes the time, so the value returned at the end is the one at the moment of
    // the call.
    stopWatch->Pause();
    // A second Stop must not pool it twice, or two callers would later share one stopwatch.
    if (std::find(pool.begin(), pool.end(), stopWatch) == pool.end()) pool.push_back(stopWatch);
    std::erase(activeTimers, stopWatch);
    return stopWatch->GetTime();
}

void UnScaleInGameStopWatchManager::OnApplicationPause(bool pauseStatus) {
    // Pooled watches are left out because they must stay paused, and Resume would set them
    // running.
    for (const auto& stopWatch : activeTimers) {
        if (pauseStatus) {
            stopWatch->Pause();
        } else {
            stopWatch->Resume();
        }
    }
}

ENGINE_REGISTER_TYPE(UnScaleInGameStopWatchManager, "ServiceImplementation.") {
    module.Class<UnScaleInGameStopWatchManager>(names).Base<engine::Component>().Factory();
}

} // namespace services
