// The converters of the basic types.
#include "datatables/conversion/BooleanConverter.h"
#include "datatables/conversion/ByteArrayConverter.h"
#include "datatables/conversion/CellNumbers.h"
#include "datatables/conversion/CellSplit.h"
#include "datatables/conversion/CharConverter.h"
#include "datatables/conversion/ConversionFailure.h"
#include "datatables/conversion/DateConverter.h"
#include "datatables/conversion/DefaultTypeConverter.h"
#include "datatables/conversion/DoubleConverter.h"
#include "datatables/conversion/EngineVector2Converter.h"
#include "datatables/conversion/EngineVector3Converter.h"
#include "datatables/conversion/GuidConverter.h"
#include "datatables/conversion/SingleConverter.h"
#include "engine/json/JsonRead.h"
#include "engine/text/Ascii.h"
#include "engine/text/Parse.h"

namespace datatables {

// The forms are tried from the plainest to the most general. "2" parses as an integer but is
// neither 0 nor 1, so it goes on to the default parser like any other unmatched text.
std::optional<bool> BooleanConverter::Convert(std::string_view text) const {
    bool value = false;
    if (engine::TryParseBool(text, value)) return value;
    int number = 0;
    if (engine::TryParseInt(text, number) && (number == 0 || number == 1)) return number == 1;
    return DefaultTypeConverter<bool>::Parse(text);
}

// The cell parser comes first because it takes group separators, so "1,000.5" gives 1000.5; only
// text it rejects reaches the default parser.
std::optional<float> SingleConverter::Convert(std::string_view text) const {
    float value = 0.0f;
    if (TryParseFloatCell(text, value)) return value;
    return DefaultTypeConverter<float>::Parse(text);
}

std::optional<double> DoubleConverter::Convert(std::string_view text) const {
    double value = 0.0;
    if (TryParseDoubleCell(text, value)) return value;
    return DefaultTypeConverter<double>::Parse(text);
}

std::optional<char> CharConverter::Convert(std::string_view text) const {
    // A text of one character is left untrimmed so that a single space stays a valid value, while
    // " a " still gives 'a'.
    const std::string_view one = text.size() >= 2 ? engine::ascii::Trim(text) : text;
    if (one.size() == 1) return one[0];
    // Handles a quoted character such as "\"a\"". The parser's FormatException is swallowed so
    // that malformed JSON ends in the same conversion error below as JSON that is not a
    // one-character string.
    try {
        const auto json = engine::json::Parse(text);
        if (json.is_string() && json.get_string().size() == 1) return json.get_string()[0];
    } catch (const engine::FormatException&) {
    }
    ThrowConversionFailed(text, engine::TypeKey::Of<char>());
}

std::optional<engine::Guid> GuidConverter::Convert(std::string_view text) const { return engine::Guid::Parse(text); }

namespace {

// Reads exactly count digits starting at a position. It returns -1 if the text ends early or holds
// another character, which cannot be mistaken for a parsed value.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || !engine::ascii::IsDigit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The fixed-width round-trip pattern; the offset is handled here so that it does not depend on
// the machine's or the clock's time zone.
std::optional<engine::DateTime> ParseRoundTrip(std::string_view text) {
    // 10 characters of date, the 'T', 8 of time, the '.' and 7 of fraction make 27; whatever
    // follows is the offset.
    constexpr std::size_t body = 27; // yyyy-MM-ddTHH:mm:ss.fffffff
    if (text.size() < body) return std::nullopt;
    engine::DateTime local;
    if (!engine::DateTime::TryParseExact(text.substr(0, body), "yyyy-MM-ddTHH:mm:ss.fffffff", local)) {
        return std::nullopt;
    }
    const std::string_view offset = text.substr(body);
    // Without an offset the ticks stay as written and the kind is Unspecified; "Z" and numeric
    // offsets both lead to a Utc value.
    if (offset.empty()) return engine::DateTime(local.Ticks(), engine::DateTimeKind::Unspecified);
    std::int64_t shift = 0;
    if (offset != "Z") {
        // Six characters, as in "+02:00": the sign, two digits, ':' at index 3 and two digits. The
        // length check comes first, so the indexing stays in range.
        if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || offset[3] != ':') return std::nullopt;
        const int hours = Digits(offset, 1, 2);
        const int minutes = Digits(offset, 4, 2);
        if (hours < 0 || minutes < 0 || hours > 14 || minutes > 59) return std::nullopt;
        shift = (hours * engine::TimeSpan::TicksPerHour + minutes * engine::TimeSpan::TicksPerMinute) *
                (offset[0] == '-' ? -1 : 1);
    }
    // UTC is the written time minus its offset: 08:00 with "+02:00" becomes 06:00, and with
    // "-02:00" it becomes 10:00.
    const std::int64_t ticks = local.Ticks() - shift;
    // The shift can carry a time near either end of the calendar out of range, so the ticks are
    // checked before a DateTime is built from them.
    if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) return std::nullopt;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

} // namespace

// Empty, unparsable and out-of-range texts give no value here; unlike the vector and byte
// converters, this one raises no conversion error itself for bad text.
std::optional<engine::DateTime> DateConverter::Convert(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    std::optional<engine::DateTime> value;
    if (format == "o" || format == "O") {
        value = ParseRoundTrip(text);
    } else {
        engine::DateTime parsed;
        if (engine::DateTime::TryParseExact(text, format, parsed)) value = parsed;
    }
    if (!value) return std::nullopt;
    // The range a date column of the original's storage accepted.
    static const std::int64_t first = engine::DateTime(1753, 1, 1).Ticks();
    static const std::int64_t last = engine::DateTime(9999, 12, 31, 23, 59, 59, 997).Ticks();
    // Both bounds are inclusive and are compared after the offset has been applied: midnight on
    // 1753-01-01 with "+02:00" becomes 22:00 on the day before and gives no value.
    if (value->Ticks() < first || value->Ticks() > last) return std::nullopt;
    return value;
}

std::optional<std::vector<std::uint8_t>> ByteArrayConverter::Convert(std::string_view text) const {
    std::string_view digits = text;
    if (digits.starts_with("0x")) digits.remove_prefix(2);
    // An even count is required up front, which is what keeps digits[i + 1] in range in the loop
    // below.
    if (digits.size() % 2 != 0) ThrowConversionFailed(text, engine::TypeKey::Of<std::vector<std::uint8_t>>());
    const auto hex = [](char c) {
        if (engine::ascii::IsDigit(c)) return c - '0';
        const char lower = engine::ascii::ToLower(c);
        if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
        return -1;
    };
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hex(digits[i]);
        const int low = hex(digits[i + 1]);
        if (high < 0 || low < 0) ThrowConversionFailed(text, engine::TypeKey::Of<std::vector<std::uint8_t>>());
        // The first digit is the high half: "1F" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::optional<engine::Vector2> EngineVector2Converter::Convert(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    // The split comes before number parsing, so with "," as delimiter "1,000" is read as the two
    // components 1 and 0, not as a thousand.
    const auto pieces = SplitCell(text, delimiter);
    engine::Vector2 value;
    // Pieces beyond the second are ignored; too few, or one that is not a number, fail with the
    // whole cell text in the message.
    if (pieces.size() < 2 || !TryParseFloatCell(pieces[0], value.x) || !TryParseFloatCell(pieces[1], value.y)) {
        ThrowConversionFailed(text, engine::TypeKey::Of<engine::Vector2>());
    }
    return value;
}

// Follows the rules of the two-component form, but needs three pieces: with "," as delimiter,
// "1,2" throws and a fourth piece is ignored.
std::optional<engine::Vector3> EngineVector3Converter::Convert(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    const auto pieces = SplitCell(text, delimiter);
    engine::Vector3 value;
    if (pieces.size() < 3 || !TryParseFloatCell(pieces[0], value.x) || !TryParseFloatCell(pieces[1], value.y) ||
        !TryParseFloatCell(pieces[2], value.z)) {
        ThrowConversionFailed(text, engine::TypeKey::Of<engine::Vector3>());
    }
    return value;
}

} // namespace datatables
