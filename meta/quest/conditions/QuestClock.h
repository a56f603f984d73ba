#pragma once

#include "engine/time/DateTime.h"

// The time conditions' reading of the injectable UTC clock.
namespace meta::QuestClock {

inline engine::DateTime UtcNow() { return engine::DateTime::UtcNow(); }

// A table's or a store's date as a UTC clock value: a date written with an offset (Local) is
// moved to UTC, one without a zone is taken as UTC already.
inline engine::DateTime AsUtc(const engine::DateTime& date) {
    return date.Kind() == engine::DateTimeKind::Local ? date.ToUniversalTime() : date;
}

} // namespace meta::QuestClock
