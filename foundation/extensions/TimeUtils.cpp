#include "foundation/extensions/TimeUtils.h"

#include "engine/runtime/Clock.h"

namespace foundation::TimeUtils {

double LocalMilliSeconds() {
    const auto sinceEpoch = engine::Clock::Current().UtcNow() - EpochTime;
    return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

} // namespace foundation::TimeUtils
