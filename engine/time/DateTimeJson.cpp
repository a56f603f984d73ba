/*
 * Turns a JSON string into a DateTime, or reports the path of a value that does not parse.
 */
#include "engine/time/DateTimeJson.h"

#include "engine/json/JsonRead.h"

namespace engine {

void ReadJsonValue(const boost::json::value& json, DateTime& target, const std::string& path) {
    // The kind check runs first because get_string() requires a string.
    if (!json.is_string() || !DateTime::TryParseRoundTrip(json.get_string(), target)) {
        json::ThrowWrongKind(path, "a date in ISO 8601 form");
    }
}

} // namespace engine
