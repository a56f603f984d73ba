/*
 * Parses cell text into numbers and reports success through the return value. Signed integers go
 * straight to the engine's parser, unsigned ones are checked here step by step, and floating-point
 * text loses its group separators before the engine parses it.
 */
#include "datatables/conversion/CellNumbers.h"

#include "engine/text/Ascii.h"
#include "engine/text/Parse.h"

#include <charconv>
#include <string>

namespace datatables {

bool TryParseSignedCell(std::string_view text, std::int64_t& result) { return engine::TryParseInt64(text, result); }

bool TryParseUnsignedCell(std::string_view text, std::uint64_t& result) {
    // Cleared first, so each failing path below leaves 0 in the result.
    result = 0;
    std::string_view digits = engine::ascii::Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    // Stops a lone sign and a second one, as in "+-5".
    if (digits.empty() || !engine::ascii::IsDigit(digits[0])) return false;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Catches values too large for 64 bits and trailing characters, as in "12a".
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    if (negative && value != 0) return false;
    result = value;
    return true;
}

namespace {

// Drops the ',' group separators that follow a digit of the integer part; a ',' anywhere else stays
// and makes the text fail.
std::string WithoutGroupSeparators(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool digitSeen = false;
    bool integerPart = true;
    for (const char c : text) {
        // "1,000.5" becomes "1000.5", but the commas in ",5" and "1.5,0" are kept.
        if (c == ',' && digitSeen && integerPart) continue;
        if (engine::ascii::IsDigit(c)) digitSeen = true;
        if (c == '.' || c == 'e' || c == 'E') integerPart = false;
        out.push_back(c);
    }
    return out;
}

} // namespace

bool TryParseDoubleCell(std::string_view text, double& result) {
    // Text without a comma is parsed in place, which saves a string copy.
    if (text.find(',') == std::string_view::npos) return engine::TryParseDouble(text, result);
    return engine::TryParseDouble(WithoutGroupSeparators(text), result);
}

bool TryParseFloatCell(std::string_view text, float& result) {
    if (text.find(',') == std::string_view::npos) return engine::TryParseFloat(text, result);
    return engine::TryParseFloat(WithoutGroupSeparators(text), result);
}

} // namespace datatables
