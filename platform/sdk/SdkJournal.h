#pragma once

#include <boost/json/object.hpp>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// What the analytics stand-ins were sent, one record per call: {"sdk": ..., "call": ..., fields}.
// Kept in memory for tests and, when the journal has a file, appended to it as one JSON object
// per line, so a person can read what the game reports. Secrets never go in: the stand-ins leave
// keys and app tokens out of their records. Thread-safe.
class SdkJournal {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // In memory only.
    SdkJournal() = default;
    // Also appended to the file (its directory is created when missing).
    explicit SdkJournal(std::filesystem::path file);
    // The journal of the player's data directory: DataDirectory::Path() / "analytics.jsonl".
    static std::shared_ptr<SdkJournal> InDataDirectory();

    void Append(std::string_view sdk, std::string_view call, boost::json::object fields = {});

    std::vector<boost::json::object> Records() const;
    std::vector<boost::json::object> Records(std::string_view sdk) const;
    std::size_t Count() const;
    const std::optional<std::filesystem::path>& File() const { return file_; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<boost::json::object> records_;
    std::optional<std::filesystem::path> file_;
    std::ofstream out_;
    bool fileFailed_ = false;
};

} // namespace platform
