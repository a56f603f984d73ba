#pragma once

#include "engine/core/Exceptions.h"
#include "engine/time/DateTime.h"
#include "meta/quest/conditions/QuestClock.h"

#include <optional>

namespace meta::QuestClock {

// Sets a calendar condition's start time to now when it has none.
inline void StartOnce(std::optional<engine::DateTime>& startTime) {
    if (!startTime) startTime = UtcNow();
}

// The start time, read as UTC; none yet is the optional's missing-value error.
inline engine::DateTime StartedOn(const std::optional<engine::DateTime>& startTime) {
    if (!startTime) throw engine::InvalidOperationException("Nullable object must have a value.");
    return AsUtc(*startTime);
}

} // namespace meta::QuestClock
