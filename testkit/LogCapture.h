#pragma once

#include "engine/log/Log.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace testkit {

// Records what the engine log receives while it lives, for tests to read.
class LogCapture {
public:
    // quiet: also silence stderr while capturing (restored on destruction).
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogEntry> Entries() const;
    std::vector<engine::LogEntry> Entries(engine::LogSeverity severity) const;
    // Entries whose message contains text, at any severity.
    std::size_t Count(std::string_view text) const;
    std::size_t Count(engine::LogSeverity severity, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    bool Contains(engine::LogSeverity severity, std::string_view text) const {
        return Count(severity, text) > 0;
    }
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    bool quiet_;
};

} // namespace testkit
