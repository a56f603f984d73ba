#include "engine/json/JsonRead.h"

namespace engine::json {

boost::json::value Parse(std::string_view text) {
    boost::system::error_code error;
    auto value = boost::json::parse(text, error);
    if (error) {
        throw FormatException("Invalid JSON: " + error.message());
    }
    return value;
}

namespace detail {
void ThrowWrongKind(const std::string& path, std::string_view expected) {
    throw FormatException("JSON value at " + path + " is not " + std::string(expected) + ".");
}
} // namespace detail

} // namespace engine::json
