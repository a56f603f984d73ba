/*
 * Forwards log calls to the static engine log and keeps no state of its own. Warning and Error go
 * through Log, which picks the engine call by severity, while LogWithColor wraps the text in a
 * colour tag and Exception hands the exception over directly.
 */
#include "foundation/log/LogService.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace foundation {

namespace {
std::uint8_t ColorByte(float component) {
    // The product is taken in float, as the colour's own arithmetic is.
    const double product = static_cast<double>(component * 255.0f);
    std::int64_t whole = 0;
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(product)) {
        whole = 0;
    } else if (product >= 9223372036854775808.0) { // 2^63
        // The low byte of this limit is FF, so a huge positive component shows as full intensity;
        // the negative limit gives 00.
        whole = std::numeric_limits<std::int64_t>::max();
    } else if (product < -9223372036854775808.0) {
        whole = std::numeric_limits<std::int64_t>::min();
    } else {
        // Converting an out-of-range floating value to an integer is undefined, hence the branches
        // above. 0.5 gives 127.5, then 127, written 7F.
        whole = static_cast<std::int64_t>(product);
    }
    // Negative values wrap: -0.1 gives -25, whose low eight bits are 231, or E7.
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(whole) & 0xFFu);
}

// The one place the colour line is formatted.
std::string ColorLine(std::string_view logContent, const engine::Color& c) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ColorByte(c.r), ColorByte(c.g),
                       ColorByte(c.b), logContent);
}

} // namespace

LogService::LogService() { Log("--Init Log service!--", LogLevel::LOG); }

void LogService::Log(std::string_view logContent, LogLevel logLevel) {
    switch (logLevel) {
    case LogLevel::LOG: engine::Log::Info(logContent); return;
    case LogLevel::WARNING: engine::Log::Warning(logContent); return;
    case LogLevel::ERROR: engine::Log::Error(logContent); return;
    case LogLevel::EXCEPTION: return;
    }
    // Reached only by a value cast from outside the enumerators, such as 0.
    throw engine::ArgumentOutOfRangeException("logLevel",
                                              std::to_string(static_cast<int>(logLevel)));
}

void LogService::LogWithColor(std::string_view logContent, std::optional<engine::Color> c) {
    engine::Log::Info(ColorLine(logContent, c.value_or(engine::Color::White())));
}

void LogService::Warning(std::string_view logContent) { Log(logContent, LogLevel::WARNING); }

void LogService::Error(std::string_view logContent) { Log(logContent, LogLevel::ERROR); }

void LogService::Exception(const std::exception& exception) { engine::Log::Exception(exception); }

ENGINE_REGISTER_TYPE(LogService, "Corvale.") {
    module.Class<LogService>(names).Interface<ILogService>().Factory();
    engine::di::Injectable<LogService>();
}

} // namespace foundation
