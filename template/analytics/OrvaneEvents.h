/*
 * Declares two plain level records, one for a start and one for an end, and describes their fields
 * with Boost.Describe so that code can walk them by name. Each can be built empty or filled in one
 * constructor call.
 */
#pragma once

#include "services/analytics/IEvent.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game_template {

namespace Orvane {
// The game's richer level records, built by its event factory in place of the template's.
class LevelStart final : public services::Event<LevelStart> {
public:
    std::int32_t level = 0;
    std::int32_t gold = 0;
    std::int32_t worldId = 0;
    std::string playMode;
    std::int64_t timeStamp = 0;

    LevelStart() = default;
    // An omitted timeStamp is stored as 0, the same value a default-built record has.
    LevelStart(std::int32_t level, std::int32_t gold, std::string playMode, std::int32_t worldId, std::optional<std::int64_t> timeStamp = std::nullopt)
        : level(level), gold(gold), worldId(worldId), playMode(std::move(playMode)), timeStamp(timeStamp.value_or(0)) {}

    // A new field must be added to this list too, or code walking the description will not see it.
    BOOST_DESCRIBE_CLASS(LevelStart, (), (level, gold, worldId, playMode, timeStamp), (), ())
};

class LevelEnd final : public services::Event<LevelEnd> {
public:
    std::int32_t level = 0;
    bool success = false;
    std::string playMode;
    std::string reason;
    std::int32_t worldId = 0;
    double timePlay = 0;
    double adDuration = 0;
    std::int64_t timerStamp = 0;

    LevelEnd() = default;
    // playMode and reason share a type, as do timePlay and adDuration, so swapped arguments still
    // compile.
    LevelEnd(std::int32_t level, bool success, std::string playMode, std::string reason, std::int32_t worldId, double timePlay, double adDuration, std::int64_t timerStamp)
        : level(level), success(success), playMode(std::move(playMode)), reason(std::move(reason)), worldId(worldId), timePlay(timePlay), adDuration(adDuration), timerStamp(timerStamp) {}

    BOOST_DESCRIBE_CLASS(LevelEnd, (), (level, success, playMode, reason, worldId, timePlay, adDuration, timerStamp), (), ())
};

} // namespace Orvane

} // namespace game_template
