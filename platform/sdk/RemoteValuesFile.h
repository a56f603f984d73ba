#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Remote values kept in a local JSON file: one object of key -> value. A string value is taken as
// it is; numbers, booleans, null and nested values as their JSON text ("0.5", "true"), written
// invariantly (numbers in their shortest form). The file is outside input: a missing, oversized, non-UTF-8 or malformed file, or one
// that is not an object, gives no values and one log line naming the file and the reason (never
// its content).
class RemoteValuesFile {
public:
    using Values = std::map<std::string, std::string>;
    static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

    static Values Load(const std::filesystem::path& file);
    // source names the text in the log line.
    static Values Parse(std::string_view text, std::string_view source);

    // The game's defaults shipped in the packed resources.
    static std::filesystem::path GameDefaults();
};

} // namespace platform
