#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Invariant number and bool parsing, never the C locale: leading and trailing white space, one
// leading '+' or '-', ASCII digits. Floats also take a decimal point, an exponent, "Infinity" and
// "NaN" (any case); a value beyond the float's range reads as an infinity. Group separators are
// refused ("1,5" is not a number). TryParse* leave `result` at zero on failure.
bool TryParseInt(std::string_view text, int& result);
bool TryParseInt64(std::string_view text, std::int64_t& result);
bool TryParseUInt(std::string_view text, std::uint32_t& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseFloat(std::string_view text, float& result);
// "True" or "False" in any case, white space around allowed.
bool TryParseBool(std::string_view text, bool& result);

// The throwing forms: FormatException "The input string '<text>' was not in a correct format.",
// or for an integer out of range "Value was either too large or too small for an Int32." (Int64,
// UInt32).
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::uint32_t ParseUInt(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

} // namespace engine
