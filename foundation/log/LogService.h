#pragma once

#include "foundation/log/ILogService.h"

namespace foundation {

// ILogService over the engine log. Stateless; safe from any thread the engine log accepts.
class LogService final : public ILogService {
public:
    // Writes "--Init Log service!--", so every run's log shows when the service was created.
    LogService();

    // LOG, WARNING and ERROR map to info, warning and error; EXCEPTION writes nothing. Any other
    // value throws ArgumentOutOfRangeException for "logLevel".
    void Log(std::string_view logContent, LogLevel logLevel) override;
    // At info severity: "<color=#RRGGBB>text</color>"; alpha is ignored. Each byte is the
    // component times 255, truncated toward zero, low eight bits kept (1.5 -> 382 -> 7E); the
    // product goes through a clamped int64, so NaN (00) and huge values have a defined result.
    void LogWithColor(std::string_view logContent,
                      std::optional<engine::Color> c = std::nullopt) override;
    void Warning(std::string_view logContent) override;
    void Error(std::string_view logContent) override;
    void Exception(const std::exception& exception) override;
};

} // namespace foundation
