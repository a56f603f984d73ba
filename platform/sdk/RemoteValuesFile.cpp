/*
 * Reads a local JSON object into a sorted map of string keys and string values. Load checks the
 * size on disk, reads the bytes and hands them to Parse, which checks the size again, parses and
 * turns each member into text through ValueText. Refused input gets one warning from Refuse and
 * comes back as an empty map, so the result alone does not tell it from an empty object.
 */
#include "platform/sdk/RemoteValuesFile.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"

#include <boost/json/serialize.hpp>

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

void Refuse(std::string_view source, std::string_view reason) {
    engine::Log::Warning("RemoteValues: " + std::string(source) + ": " + std::string(reason) + "; no remote values");
}

// Numbers in their shortest invariant form ("0.5", never "5E-1"), as a server would send them.
std::string ValueText(const boost::json::value& value) {
    // Returned without quotes, which serialize would add.
    if (value.is_string()) return std::string(value.get_string());
    if (value.is_double()) {
        std::array<char, 32> buffer{};
        // to_chars writes no terminator, so the returned end pointer sets the length: 0.5 gives
        // three characters.
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get_double()).ptr;
        return std::string(buffer.data(), end);
    }
    return boost::json::serialize(value);
}

} // namespace

RemoteValuesFile::Values RemoteValuesFile::Load(const std::filesystem::path& file) {
    const auto source = file.string();
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        Refuse(source, "cannot be read");
        return {};
    }
    // Checked before reading, so that an oversized file is not pulled into memory; exactly
    // kMaxBytes still passes.
    if (size > kMaxBytes) {
        Refuse(source, "larger than " + std::to_string(kMaxBytes) + " bytes");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit and ends here.
    if (!in && !in.eof()) {
        Refuse(source, "cannot be read");
        return {};
    }
    return Parse(text, source);
}

RemoteValuesFile::Values RemoteValuesFile::Parse(std::string_view text, std::string_view source) {
    // Repeated because Parse can be called without Load.
    if (text.size() > kMaxBytes) {
        Refuse(source, "larger than " + std::to_string(kMaxBytes) + " bytes");
        return {};
    }
    boost::json::value json;
    try {
        json = engine::json::Parse(text);
    } catch (const engine::FormatException& e) {
        // The parser's reason says where, not what: the text itself never reaches the log.
        Refuse(source, std::string("not JSON (") + e.what() + ")");
        return {};
    }
    if (!json.is_object()) {
        Refuse(source, "not a JSON object");
        return {};
    }
    Values values;
    for (const auto& [key, value] : json.get_object()) {
        values.emplace(std::string(key), ValueText(value));
    }
    return values;
}

std::filesystem::path RemoteValuesFile::GameDefaults() {
    return engine::Resources::Root() / "GameConfigs" / "RemoteValues.json";
}

} // namespace platform
