/*
 * Sends each log entry to stderr and then to the registered sinks, in the order they were added.
 * One process-wide state holds the sink list and the stderr switch, and its single mutex guards
 * both writes and configuration changes. The severity shortcuts all end in Write.
 */
#include "engine/log/Log.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool stderrEnabled = true;
};

LogState& State() {
    // Built on first use, so other static initialisers can already log.
    static LogState state;
    return state;
}
} // namespace

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Info: return "Info";
    case LogSeverity::Warning: return "Warning";
    case LogSeverity::Error: return "Error";
    case LogSeverity::Exception: return "Exception";
    }
    return "Unknown";
}

void Log::Write(LogSeverity severity, std::string_view message) {
    // The owned copy is NUL-terminated, which the view need not be, so c_str() suits %s below.
    LogEntry entry{severity, std::string(message)};
    auto& state = State();
    // Held while the sinks run, which keeps their calls one at a time. A sink must not call Log
    // from its own Write: this mutex is not recursive.
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled) {
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(severity).size()),
                     ToString(severity).data(), entry.message.c_str());
    }
    for (const auto& sink : state.sinks) {
        sink->Write(entry);
    }
}

void Log::Info(std::string_view message) { Write(LogSeverity::Info, message); }
void Log::Warning(std::string_view message) { Write(LogSeverity::Warning, message); }
void Log::Error(std::string_view message) { Write(LogSeverity::Error, message); }
void Log::Exception(const std::exception& e) { Write(LogSeverity::Exception, DescribeException(e)); }
void Log::Exception(const std::exception_ptr& e) {
    Write(LogSeverity::Exception, DescribeException(e));
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Drops every match, so a sink added twice goes in one call; an unknown sink changes nothing.
    std::erase(state.sinks, sink);
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void Log::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.clear();
    state.stderrEnabled = true;
}

} // namespace engine
