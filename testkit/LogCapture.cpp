/*
 * Collects engine log entries in a sink that is registered from construction to destruction.
 * Reading, counting and clearing take the same mutex as Write, so other threads may log while a
 * test looks at the entries.
 */
#include "testkit/LogCapture.h"

#include <algorithm>

namespace testkit {

using engine::ILogSink;
using engine::Log;
using engine::LogEntry;
using engine::LogSeverity;

class LogCapture::Sink : public ILogSink {
public:
    void Write(const LogEntry& entry) override {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    }
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture(bool quiet) : sink_(std::make_shared<Sink>()), quiet_(quiet) {
    Log::AddSink(sink_);
    if (quiet_) {
        Log::SetStderrEnabled(false);
    }
}

LogCapture::~LogCapture() {
    // Unregistered before the members are released, so the log doesn't keep feeding a capture that
    // has ended.
    Log::RemoveSink(sink_);
    if (quiet_) {
        Log::SetStderrEnabled(true);
    }
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(sink_->mutex);
    // The copy is made while the lock is held, so the caller gets a snapshot that later writes and
    // Clear don't change.
    return sink_->entries;
}

std::vector<LogEntry> LogCapture::Entries(LogSeverity severity) const {
    std::vector<LogEntry> result;
    std::lock_guard lock(sink_->mutex);
    std::copy_if(sink_->entries.begin(), sink_->entries.end(), std::back_inserter(result),
                 [&](const LogEntry& e) { return e.severity == severity; });
    return result;
}

std::size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(sink_->mutex);
    return static_cast<std::size_t>(
        std::count_if(sink_->entries.begin(), sink_->entries.end(), [&](const LogEntry& e) {
            // A case-sensitive substring match that counts an entry once, however often the text
            // occurs in it. An empty text matches every entry.
            return e.message.find(text) != std::string::npos;
        }));
}

std::size_t LogCapture::Count(LogSeverity severity, std::string_view text) const {
    std::lock_guard lock(sink_->mutex);
    return static_cast<std::size_t>(
        std::count_if(sink_->entries.begin(), sink_->entries.end(), [&](const LogEntry& e) {
            return e.severity == severity && e.message.find(text) != std::string::npos;
        }));
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->entries.clear();
}

} // namespace testkit
