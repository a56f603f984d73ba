#pragma once

#include "engine/time/DateTime.h"

#include <boost/json/value.hpp>

#include <string>

namespace engine {

// engine::json::Read of a DateTime: an ISO 8601 text in the round-trip form (TryParseRoundTrip);
// anything else is a FormatException naming the path. Include this header where such a field is read.
void ReadJsonValue(const boost::json::value& json, DateTime& target, const std::string& path);

} // namespace engine
