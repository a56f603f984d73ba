#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogSeverity { Info, Warning, Error, Exception };

std::string_view ToString(LogSeverity severity);

struct LogEntry {
    LogSeverity severity;
    std::string message;
};

// Receives every entry written to the engine log. Write may be called from any thread, but never
// concurrently: the log serialises its sinks.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The engine's log: the platform facility every layer can write to directly. Thread-safe.
// By default it writes to stderr; tests add a LogCapture and may silence stderr.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Writes "Kind: message" of the exception at exception severity.
    static void Exception(const std::exception& e);
    static void Exception(const std::exception_ptr& e);
    static void Write(LogSeverity severity, std::string_view message);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void SetStderrEnabled(bool enabled);
    // Back to the start state: no sinks but stderr, stderr enabled.
    static void Reset();
};

} // namespace engine
