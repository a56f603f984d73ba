/*
 * Declares the abstract log that callers hold, so that they depend on neither the engine log nor a
 * concrete class.
 */
#pragma once

#include "engine/math/Color.h"
#include "foundation/log/LogLevel.h"

#include <exception>
#include <optional>
#include <string_view>

namespace foundation {

// The log that services receive by injection.
class ILogService {
public:
    // Virtual so that an implementation can be destroyed through an ILogService pointer.
    virtual ~ILogService() = default;

    virtual void Log(std::string_view logContent, LogLevel logLevel) = 0;
    // No colour means white.
    virtual void LogWithColor(std::string_view logContent,
                              std::optional<engine::Color> c = std::nullopt) = 0;
    virtual void Warning(std::string_view logContent) = 0;
    virtual void Error(std::string_view logContent) = 0;
    virtual void Exception(const std::exception& exception) = 0;
};

} // namespace foundation
