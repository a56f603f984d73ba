/*
 * Turns text into integers, floating-point numbers and bools. For numbers the templates
 * ParseInteger and ParseFloating do the work: they trim, take one sign, validate and return a
 * ParseStatus. The TryParse functions reduce that status to a bool, while the throwing forms hand
 * it to ThrowUnlessOk, which picks the message. Results are zeroed first and written again only on
 * success, so a failed call never leaves a partial number.
 */
#include "engine/text/Parse.h"

#include "engine/core/Exceptions.h"
#include "engine/text/Ascii.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

namespace {

enum class ParseStatus { Ok, Invalid, Overflow };

// Strips one leading sign; true when it was '-'.
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// White space is trimmed before the sign is taken, so " -5 " is read but "- 5" is not, and a lone
// sign is invalid.
template <typename Int>
ParseStatus ParseInteger(std::string_view text, Int& result) {
    result = 0;
    text = ascii::Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) {
        return ParseStatus::Invalid;
    }
    std::uint64_t magnitude = 0;
    bool tooLarge = false;
    for (const char c : text) {
        if (!ascii::IsDigit(c)) {
            return ParseStatus::Invalid;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests the room left before multiplying, since unsigned arithmetic would wrap silently:
        // magnitude * 10 + digit fits exactly when magnitude is at most (max - digit) / 10. Once
        // tooLarge is set it stays set, whatever the later digits do to magnitude.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            tooLarge = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    // A wrong character outranks an overflow, so the check comes after the whole text.
    if (tooLarge) {
        return ParseStatus::Overflow;
    }
    if constexpr (std::is_signed_v<Int>) {
        // The negative range reaches one further: for a 32-bit int the limit is 2147483647, or
        // 2147483648 after a minus.
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
        if (magnitude > limit) {
            return ParseStatus::Overflow;
        }
        // Negating in unsigned arithmetic avoids overflow for the lowest value: 0 - 2147483648
        // wraps, and its low 32 bits are exactly -2147483648.
        result = negative ? static_cast<Int>(0 - magnitude) : static_cast<Int>(magnitude);
    } else {
        // "-0" is zero; any other negative is out of range.
        if (magnitude > std::numeric_limits<Int>::max() || (negative && magnitude != 0)) {
            return ParseStatus::Overflow;
        }
        result = static_cast<Int>(magnitude);
    }
    return ParseStatus::Ok;
}

// E of a validated number text read as 0.ddd x 10^E, to tell an overflow from an underflow. Saturates instead of overflowing on absurd exponents.
long LeadingExponent(std::string_view text) {
    long position = 0;
    bool seenPoint = false;
    bool found = false;
    long leading = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            seenPoint = true;
            continue;
        }
        if (!found && text[i] != '0') {
            found = true;
            // In "0.00123" two zeros follow the point before the 1, so leading is -2 (0.123 x
            // 10^-2); in "123.4" the three digits ahead of the point make it 3.
            leading = seenPoint ? -position : 0;
        }
        if (found && !seenPoint) {
            ++leading;
        }
        if (seenPoint) {
            ++position;
        }
    }
    long exponent = 0;
    if (i < text.size()) {
        std::string_view digits = text.substr(i + 1);
        const bool negative = TakeSign(digits);
        for (const char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        }
        exponent = negative ? -exponent : exponent;
    }
    return leading + exponent;
}

// digits [ '.' digits ] [ e [sign] digits ], with a digit somewhere before the exponent.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    bool mantissaDigit = false;
    while (i < text.size() && ascii::IsDigit(text[i])) {
        ++i;
        mantissaDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && ascii::IsDigit(text[i])) {
            ++i;
            mantissaDigit = true;
        }
    }
    if (!mantissaDigit) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (i == text.size() || !ascii::IsDigit(text[i])) {
            return false;
        }
        while (i < text.size() && ascii::IsDigit(text[i])) {
            ++i;
        }
    }
    return i == text.size();
}

template <typename Float>
ParseStatus ParseFloating(std::string_view text, Float& result) {
    result = 0;
    text = ascii::Trim(text);
    const bool negative = TakeSign(text);
    Float value = 0;
    if (ascii::EqualsIgnoreCase(text, "Infinity")) {
        value = std::numeric_limits<Float>::infinity();
    } else if (ascii::EqualsIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<Float>::quiet_NaN();
        return ParseStatus::Ok;
    } else {
        // from_chars by itself would accept a second minus, "inf" or just a numeric prefix, so the
        // whole text has to pass the stricter grammar first.
        if (!IsDecimalNumber(text)) {
            return ParseStatus::Invalid;
        }
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            // from_chars leaves value alone when out of range, so the side is worked out here:
            // "1e400" gives 1 + 400 = 401 and an infinity, "1e-400" gives 1 - 400 = -399 and zero.
            value = LeadingExponent(text) > 0 ? std::numeric_limits<Float>::infinity() : Float(0);
        } else if (error != std::errc() || end != text.data() + text.size()) {
            return ParseStatus::Invalid;
        }
    }
    // The sign goes on last, so it also covers infinities and keeps "-0" a negative zero.
    result = negative ? -value : value;
    return ParseStatus::Ok;
}

// ParseFloating has no Overflow result, so that message can only come from the integer forms. The
// quoted text is the caller's, untrimmed.
void ThrowUnlessOk(ParseStatus status, std::string_view text, std::string_view typeName) {
    switch (status) {
    case ParseStatus::Ok:
        return;
    case ParseStatus::Overflow:
        throw FormatException("Value was either too large or too small for " + std::string(typeName) + ".");
    case ParseStatus::Invalid:
        break;
    }
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

} // namespace

bool TryParseInt(std::string_view text, int& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}

bool TryParseInt64(std::string_view text, std::int64_t& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}

bool TryParseUInt(std::string_view text, std::uint32_t& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}

bool TryParseDouble(std::string_view text, double& result) {
    return ParseFloating(text, result) == ParseStatus::Ok;
}

bool TryParseFloat(std::string_view text, float& result) {
    return ParseFloating(text, result) == ParseStatus::Ok;
}

bool TryParseBool(std::string_view text, bool& result) {
    const std::string_view trimmed = ascii::Trim(text);
    result = false;
    if (ascii::EqualsIgnoreCase(trimmed, "True")) {
        result = true;
        return true;
    }
    // result is false both for "False" and for a failure; only the return value tells them apart.
    return ascii::EqualsIgnoreCase(trimmed, "False");
}

int ParseInt(std::string_view text) {
    int value = 0;
    // A failure throws inside ThrowUnlessOk, so the return is reached only with a parsed value.
    ThrowUnlessOk(ParseInteger(text, value), text, "an Int32");
    return value;
}

std::int64_t ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    ThrowUnlessOk(ParseInteger(text, value), text, "an Int64");
    return value;
}

std::uint32_t ParseUInt(std::string_view text) {
    std::uint32_t value = 0;
    ThrowUnlessOk(ParseInteger(text, value), text, "a UInt32");
    return value;
}

double ParseDouble(std::string_view text) {
    double value = 0;
    ThrowUnlessOk(ParseFloating(text, value), text, "a Double");
    return value;
}

float ParseFloat(std::string_view text) {
    float value = 0;
    ThrowUnlessOk(ParseFloating(text, value), text, "a Single");
    return value;
}

bool ParseBool(std::string_view text) {
    bool value = false;
    if (!TryParseBool(text, value)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    }
    return value;
}

} // namespace engine
