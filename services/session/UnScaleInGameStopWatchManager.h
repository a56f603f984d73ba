#pragma once

#include "engine/events/Delegate.h"
#include "engine/scene/Component.h"
#include "services/session/UnScaleInGameStopWatch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace services {

// Hands out pooled stopwatches of real play time: every handed-out stopwatch stands still while
// the application is paused.
class UnScaleInGameStopWatchManager : public engine::Component {
public:
    // A stopwatch running from 0.
    std::shared_ptr<UnScaleInGameStopWatch> StartNew();
    // Its elapsed milliseconds; the stopwatch goes back to the pool (once, however often it is
    // stopped) and the caller must not use it again.
    std::int64_t Stop(const std::shared_ptr<UnScaleInGameStopWatch>& stopWatch);

    void OnApplicationPause(bool pauseStatus);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<UnScaleInGameStopWatch>> pool;
    std::vector<std::shared_ptr<UnScaleInGameStopWatch>> activeTimers;
    engine::Delegate<void(bool)> pauseHandler_;

    BOOST_DESCRIBE_CLASS(UnScaleInGameStopWatchManager, (engine::Component), (), (), ())
};

} // namespace services
