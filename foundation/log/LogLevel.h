#pragma once

namespace foundation {

// Severity asked of ILogService::Log. There is deliberately no value 0.
enum class LogLevel {
    LOG = 1,
    WARNING = 2,
    ERROR = 3,
    EXCEPTION = 4,
};

} // namespace foundation
