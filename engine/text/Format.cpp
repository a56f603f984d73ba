/*
 * Turns values into text, either through ToString for a single floating-point number or through
 * FormatComposite for patterns such as "{0,8:F2}". FormatComposite parses each item, hands its
 * argument and specifier to FormatArgument, and pads what comes back. FormatArgument picks a
 * formatter by the argument's kind. Numbers then take a standard route (a letter with optional
 * digits) or a custom route, where the value is reduced to a Digits record and laid out along the
 * pattern. Bad patterns and specifiers end in a FormatException, so a caller gets no partial
 * output. The functions share no mutable state.
 */
#include "engine/text/Format.h"

#include "engine/core/Exceptions.h"
#include "engine/text/Ascii.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr std::string_view kBadSpecifier = "Format specifier was invalid.";

// Composite indices and widths beyond this are refused, as the runtime does.
constexpr std::size_t kItemLimit = 1000000;
// Precision of a standard specifier ("F2", "D8"); more would only make huge texts.
constexpr int kMaxPrecision = 999;

// Significant digits a custom pattern sees: the runtime rounds to these first, then applies the
// pattern, so "0.00" of 2.675 prints 2.68 while "F2" prints 2.67.
constexpr int kDoubleCustomDigits = 15;
// Seven digits also hide the noise of widening: 0.1f becomes 0.10000000149... as a double and
// rounds back to 0.1 here.
constexpr int kFloatCustomDigits = 7;
// Plain text switches to exponent form when the decimal exponent passes these.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;

// Being noreturn, it lets FormatInteger end without a return value and keeps the '%' and ';' cases
// in FormatCustom from running into the next case.
[[noreturn]] void ThrowBadSpecifier() { throw FormatException(std::string(kBadSpecifier)); }

// A decimal number as the runtime's formatter sees it: value = 0.digits x 10^scale. Digits carry
// no leading zeros and no trailing zeros; zero has no digits.
struct Digits {
    std::string digits;
    // Counts the digits before the decimal point and may be negative: 125 is "125" with scale 3,
    // and 0.00125 is "125" with scale -2.
    int scale = 0;
    bool negative = false;
    // Floating-point values keep the sign of a result that rounds to zero ("-0.00").
    bool floating = false;
};

// Dropping trailing zeros leaves the value alone, because the scale counts from the front of the
// digits. The layout code relies on it: digits left to read then mean that something other than
// zero is still to be printed.
void TrimTrailingZeros(Digits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

// The scale is taken before the zeros are trimmed, so 1200 becomes "12" with scale 4. Zero keeps
// empty digits and scale 0.
Digits FromMagnitude(std::uint64_t magnitude, bool negative) {
    Digits number;
    number.negative = negative;
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        number.scale = static_cast<int>(number.digits.size());
        TrimTrailingZeros(number);
    }
    return number;
}

// Reads "d[.ddd]e[+-]xx", the scientific form of both std::to_chars and fmt.
Digits FromScientific(std::string_view text, bool negative) {
    Digits number;
    number.negative = negative;
    number.floating = true;
    const auto e = text.find_first_of("eE");
    for (std::size_t i = 0; i < e; ++i) {
        if (ascii::IsDigit(text[i])) {
            number.digits += text[i];
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus sign, so "+02" would otherwise fail and
    // leave the exponent at 0.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Zero arrives as "0e+00" or with more zeros. It is cleared by hand so that scale stays 0,
    // while the sign is kept for negative zero.
    if (number.digits.find_first_not_of('0') == std::string::npos) {
        number.digits.clear();
        return number;
    }
    // Scientific form has one digit before the point and Digits has none, hence the extra one:
    // "1.25e+02" gives "125" with scale 3.
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

// The shortest digits that read back as the same value. The type matters: 0.1f gives "1" here, but
// would give a long tail of digits if it were widened to double first. The sign travels
// separately, so only the magnitude is printed.
template <typename Float>
Digits ShortestDigits(Float value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                          std::signbit(value));
}

// Rounds to `count` significant digits. One digit stands before the point in scientific form, so
// the precision passed on is count - 1. With 15 digits 2.675 becomes exactly "2675" with scale 1,
// and the binary error below it is gone before the pattern rounds.
Digits SignificantDigits(double value, int count) {
    if (value == 0.0) {
        Digits zero;
        zero.negative = std::signbit(value);
        zero.floating = true;
        return zero;
    }
    return FromScientific(fmt::format("{:.{}e}", std::fabs(value), count - 1), std::signbit(value));
}

// The runtime's general layout of shortest digits.
std::string LayOutGeneral(const Digits& number, int generalDigits) {
    std::string out;
    if (number.negative) {
        out += '-';
    }
    const int digitCount = static_cast<int>(number.digits.size());
    // A number with more digits than the limit may still be written plainly as long as no zeros
    // have to be filled in: 1234567890123456 has 16 digits and scale 16, so it stays plain, while
    // 1e15 has one digit and scale 16 and becomes "1E+15".
    const int maxDigits = std::max(digitCount, generalDigits);
    int digitPos = number.scale;
    bool scientific = false;
    // The lower bound keeps 0.0001 (scale -3) plain and turns 0.00001 (scale -4) into "1E-05".
    // Setting digitPos to 1 puts a single digit before the point.
    if (digitPos > maxDigits || digitPos < -3) {
        digitPos = 1;
        scientific = true;
    }
    int cur = 0;
    if (digitPos > 0) {
        do {
            // Zeros trimmed from the digits are put back here: 1200 is held as "12" with scale 4
            // and gets two filler zeros.
            out += cur < digitCount ? number.digits[cur++] : '0';
        } while (--digitPos > 0);
    } else {
        out += '0';
    }
    // For 0.0001 digitPos is -3, which gives three zeros after the point and then the digit. Whole
    // numbers have no digits left and get no point.
    if (cur < digitCount || digitPos < 0) {
        out += '.';
        for (; digitPos < 0; ++digitPos) {
            out += '0';
        }
        while (cur < digitCount) {
            out += number.digits[cur++];
        }
    }
    if (scientific) {
        const int exponent = number.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        out += fmt::format("{:02}", exponent < 0 ? -exponent : exponent);
    }
    return out;
}

// Expects a NaN or an infinity; a finite value would be reported as infinite. The sign of a NaN is
// not shown.
std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// Adds one unit in the last place of a plain decimal text ("1.29" -> "1.30", "9.9" -> "10.0").
void IncrementLastDigit(std::string& text) {
    for (auto i = text.size(); i-- > 0;) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    // Reached only when every digit was a 9 and has become 0, so the carry needs a new leading
    // digit.
    text.insert(text.begin(), '1');
}

// The magnitude with `decimals` fraction digits, rounded on its exact binary value with halves
// away from zero. Only an exact midpoint differs from correct rounding, and a double is an exact
// midpoint at `decimals` places only when its odd mantissa carries exactly decimals + 1 binary
// fraction digits (the decimal expansion of m / 2^k has k digits and ends in 5).
std::string FixedExact(double magnitude, int decimals) {
    // Zero must skip this block, since the loop below shifts until the mantissa is odd and would
    // never end on 0.
    if (magnitude != 0.0) {
        int exponent = 0;
        const double fraction = std::frexp(magnitude, &exponent);
        // Scaling by 2^53 makes the fraction a whole number without loss, as a double has at most
        // 53 significant bits. After the shifts the magnitude is mantissa x 2^binaryExponent with
        // an odd mantissa.
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        int binaryExponent = exponent - 53;
        while ((mantissa & 1u) == 0) {
            mantissa >>= 1;
            ++binaryExponent;
        }
        if (binaryExponent < 0 && -binaryExponent == decimals + 1) {
            // One more decimal prints the midpoint exactly, ending in 5. Cutting that 5 and adding
            // one in the last place rounds up: 0.125 at two decimals goes "0.125", "0.12", "0.13".
            // At zero decimals the point goes too: 2.5 goes "2.5", "2", "3".
            std::string text = fmt::format("{:.{}f}", magnitude, decimals + 1);
            text.pop_back();
            if (decimals == 0) {
                text.pop_back();
            }
            IncrementLastDigit(text);
            return text;
        }
    }
    return fmt::format("{:.{}f}", magnitude, decimals);
}

// "1234567.5" -> "1,234,567.5".
std::string GroupThousands(std::string_view plain) {
    // Takes unsigned text only: a leading '-' would count as a digit and "-123" would become
    // "-,123". Without a point the whole text is the integer part.
    const auto point = std::min(plain.find('.'), plain.size());
    std::string out;
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) {
            out += ',';
        }
        out += plain[i];
    }
    out += plain.substr(point);
    return out;
}

// The parsed form of a standard specifier. The letter is stored in upper case, so the case of "x"
// or "X" has to be read from the original specifier.
struct StandardSpec {
    char letter = 0;
    int precision = -1; // -1 when the specifier has no digits
};

// A letter followed by at most nine digits is a standard specifier; anything else is custom.
bool ParseStandard(std::string_view specifier, StandardSpec& out) {
    // The length limit also keeps the precision within an int, since nine digits give at most
    // 999999999. An empty specifier returns false as well, so callers must tell it apart from a
    // custom pattern.
    if (specifier.empty() || !ascii::IsAlpha(specifier[0]) || specifier.size() > 10) {
        return false;
    }
    int precision = -1;
    for (std::size_t i = 1; i < specifier.size(); ++i) {
        if (!ascii::IsDigit(specifier[i])) {
            return false;
        }
        precision = (precision < 0 ? 0 : precision * 10) + (specifier[i] - '0');
    }
    // This throws instead of returning false, so "F1000" is an error and is not tried as a custom
    // pattern.
    if (precision > kMaxPrecision) {
        ThrowBadSpecifier();
    }
    out.letter = ascii::ToUpper(specifier[0]);
    out.precision = precision;
    return true;
}

// Round the digits at `pos` digits after the first, halves up, as the runtime's pattern formatter
// does on its already-rounded digits.
void RoundDigits(Digits& number, int pos) {
    int i = 0;
    const int count = static_cast<int>(number.digits.size());
    while (i < pos && i < count) {
        ++i;
    }
    // `pos` may be negative or beyond the digits, and then nothing is rounded up. Otherwise the
    // carry runs back over nines: 9.96 ("996", scale 1) at pos 2 passes both nines, so the digits
    // become "1" and the scale 2, which is 10.
    if (i == pos && i < count && number.digits[i] >= '5') {
        while (i > 0 && number.digits[i - 1] == '9') {
            --i;
        }
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            ++number.scale;
            number.digits[0] = '1';
            i = 1;
        }
    } else {
        // Rounding down can expose zeros, as in "1003" cut to "100"; they are removed to keep the
        // digits free of trailing zeros.
        while (i > 0 && number.digits[i - 1] == '0') {
            --i;
        }
    }
    // Nothing is left, so the value is now zero and takes zero's scale. An integer also loses its
    // sign.
    if (i == 0) {
        if (!number.floating) {
            number.negative = false;
        }
        number.scale = 0;
    }
    number.digits.resize(static_cast<std::size_t>(i));
}

// Custom patterns of '0', '#', '.', ',' with literal text, quotes and '\' escapes. Percent,
// exponent and section forms are not supported and refused rather than printed wrongly.
std::string FormatCustom(Digits number, std::string_view format) {
    constexpr int kNone = std::numeric_limits<int>::max();
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = kNone;
    int lastDigit = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        switch (ch) {
        case '#':
            ++digitCount;
            break;
        case '0':
            if (firstDigit == kNone) {
                firstDigit = digitCount;
            }
            ++digitCount;
            lastDigit = digitCount;
            break;
        case '.':
            if (decimalPos < 0) {
                decimalPos = digitCount;
            }
            break;
        case ',':
            // Commas before the first placeholder or after the point have no effect. Adjacent
            // commas are counted as one run. When a later run starts, the earlier one had
            // placeholders after it, so it asks for grouping.
            if (digitCount > 0 && decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == digitCount) {
                        ++thousandCount;
                        break;
                    }
                    thousandSeps = true;
                }
                thousandPos = digitCount;
                thousandCount = 1;
            }
            break;
        case '\'':
        case '"':
            while (++i < format.size() && format[i] != ch) {
            }
            break;
        case '\\':
            ++i;
            break;
        case '%':
        case ';':
            ThrowBadSpecifier();
        case 'E':
        case 'e':
            if (i + 1 < format.size() &&
                (format[i + 1] == '+' || format[i + 1] == '-' || format[i + 1] == '0')) {
                ThrowBadSpecifier();
            }
            break;
        default:
            break;
        }
    }
    if (decimalPos < 0) {
        decimalPos = digitCount;
    }
    int scaleAdjust = 0;
    if (thousandPos >= 0) {
        // Commas right before the point divide by a thousand each.
        if (thousandPos == decimalPos) {
            // The value is divided by moving its scale: "0,," has two commas before the implied
            // point, so 5000000 goes from scale 7 to 1 and prints "5".
            scaleAdjust -= thousandCount * 3;
        } else {
            thousandSeps = true;
        }
    }

    if (!number.digits.empty()) {
        number.scale += scaleAdjust;
        // Keeps the integer digits plus one digit for each placeholder after the point. 2.675 with
        // "0.00" has scale 1 and two fraction places, so it is rounded at pos 3 and becomes "268".
        RoundDigits(number, number.scale + digitCount - decimalPos);
    } else {
        if (!number.floating) {
            number.negative = false;
        }
        number.scale = 0;
    }

    // From here both are measured from the point. firstDigit is how many integer places must show
    // at least a zero, and lastDigit is minus the number of forced fraction places: "#,##0.00"
    // gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digitPos = std::max(number.scale, decimalPos);
    // Positive when the number has more integer digits than the pattern has places, negative when
    // leading places have no digit of their own. 5 with "000" gives -2, which yields two forced
    // zeros before the 5.
    int adjust = number.scale - decimalPos;

    // Positions (counted from the point leftwards) after which a group separator goes.
    std::vector<int> separators;
    if (thousandSeps) {
        // Counts the digits that will really be written, so that unused '#' places get no
        // separator. Forced zeros do count: 5 with "0,000" prints "0,005".
        const int totalDigits = digitPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int group = 3; numDigits > group; group += 3) {
            separators.push_back(group);
        }
    }

    const int count = static_cast<int>(number.digits.size());
    int cur = 0;
    auto nextDigit = [&]() -> char { return cur < count ? number.digits[cur++] : '0'; };
    std::string out;
    auto appendDigit = [&](char digit) {
        out += digit;
        // The largest position is last in the list, and digits are written from left to right, so
        // only the back needs checking. digitPos must still be that of the digit just written,
        // which is why callers lower it afterwards.
        if (!separators.empty() && digitPos > 1 && digitPos == separators.back() + 1) {
            out += ',';
            separators.pop_back();
        }
    };

    bool decimalWritten = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        // The point is included so that a pattern with no integer place still shows the integer
        // part: 12.5 with ".00" prints "12.50". Literal text ahead of the first placeholder has
        // already been written by then.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: all of them go before the first one.
            while (adjust > 0) {
                appendDigit(nextDigit());
                --digitPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit = 0;
            if (adjust < 0) {
                ++adjust;
                // Also covers zeros right after the point: 0.05 with "#.##" leaves the integer
                // place empty, then writes ".05", as the first fraction place has digitPos 0.
                digit = digitPos <= firstDigit ? '0' : 0;
            } else {
                digit = cur < count ? number.digits[cur++] : (digitPos > lastDigit ? '0' : 0);
            }
            if (digit != 0) {
                appendDigit(digit);
            }
            --digitPos;
            break;
        }
        case '.':
            if (digitPos != 0 || decimalWritten) {
                break;
            }
            // The point is written only if a fraction follows, either forced by '0' or from
            // remaining digits: 5 with "0.##" prints "5".
            if (lastDigit < 0 || (decimalPos < digitCount && cur < count)) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (++i < format.size() && format[i] != ch) {
                out += format[i];
            }
            break;
        case '\\':
            if (i + 1 < format.size()) {
                out += format[++i];
            }
            break;
        default:
            out += ch;
            break;
        }
    }
    // The sign goes ahead of everything, literals included: -5 with "$0" prints "-$5". A zero that
    // printed nothing gets no lone '-'.
    if (number.negative && (number.scale != 0 || !out.empty())) {
        out.insert(out.begin(), '-');
    }
    return out;
}

// `magnitude` and `negative` serve the decimal forms, while `bits` holds the raw two's complement
// value for hexadecimal. `bytes` is the width of the argument's type.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, int bytes,
                          std::string_view specifier) {
    StandardSpec standard;
    if (!ParseStandard(specifier, standard)) {
        if (specifier.empty()) {
            return (negative ? "-" : "") + std::to_string(magnitude);
        }
        return FormatCustom(FromMagnitude(magnitude, negative), specifier);
    }
    const std::string sign = negative ? "-" : "";
    const int precision = standard.precision;
    switch (standard.letter) {
    case 'X': {
        // Cuts sign extension down to the type's own width, so -1 in one byte prints "FF". Eight
        // bytes are handled apart because shifting a 64-bit value by 64 is undefined.
        const std::uint64_t mask = bytes >= 8 ? ~0ull : (1ull << (bytes * 8)) - 1;
        std::string hex = ascii::IsLower(specifier[0]) ? fmt::format("{:x}", bits & mask)
                                                  : fmt::format("{:X}", bits & mask);
        if (precision > static_cast<int>(hex.size())) {
            hex.insert(0, static_cast<std::size_t>(precision) - hex.size(), '0');
        }
        return hex;
    }
    case 'D': {
        std::string text = std::to_string(magnitude);
        // Precision is a minimum count of digits and leaves out the sign: -5 with "D3" prints
        // "-005".
        if (precision > static_cast<int>(text.size())) {
            text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
        }
        return sign + text;
    }
    case 'F':
    case 'N': {
        const int decimals = precision < 0 ? 2 : precision;
        std::string text = std::to_string(magnitude);
        if (standard.letter == 'N') {
            // Grouping comes before the fraction and the sign are added, so it sees digits only:
            // 1234567 with "N" prints "1,234,567.00".
            text = GroupThousands(text);
        }
        if (decimals > 0) {
            text += '.';
            text.append(static_cast<std::size_t>(decimals), '0');
        }
        return sign + text;
    }
    case 'G':
        if (precision < 0) {
            return sign + std::to_string(magnitude);
        }
        break;
    default:
        break;
    }
    ThrowBadSpecifier();
}

template <typename Float>
std::string FormatFloating(Float value, std::string_view specifier) {
    constexpr bool isFloat = std::is_same_v<Float, float>;
    StandardSpec standard;
    const bool isStandard = ParseStandard(specifier, standard);
    if (isStandard) {
        // Checked before the value is looked at, so an unsupported standard specifier throws even
        // for NaN. "G" and "R" are accepted only without a precision.
        const bool known = standard.letter == 'F' || standard.letter == 'N' ||
                           ((standard.letter == 'G' || standard.letter == 'R') && standard.precision < 0);
        if (!known) {
            ThrowBadSpecifier();
        }
    }
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value));
    }
    if (!isStandard && !specifier.empty()) {
        // Infinities and NaN have returned by now, so the digits passed on are those of a finite
        // number.
        return FormatCustom(
            SignificantDigits(static_cast<double>(value), isFloat ? kFloatCustomDigits : kDoubleCustomDigits),
            specifier);
    }
    if (specifier.empty() || standard.letter == 'G' || standard.letter == 'R') {
        return LayOutGeneral(ShortestDigits(value), isFloat ? kFloatGeneralDigits : kDoubleGeneralDigits);
    }
    const int decimals = standard.precision < 0 ? 2 : standard.precision;
    // Widening a float to double is exact, so the midpoint test in FixedExact holds for both
    // types.
    std::string text = FixedExact(std::fabs(static_cast<double>(value)), decimals);
    if (standard.letter == 'N') {
        text = GroupThousands(text);
    }
    // The sign is taken from the value and not from the rounded text, so -0.001 with "F2" prints
    // "-0.00".
    return std::signbit(value) ? "-" + text : text;
}

// The specifier matters to numbers and objects only; for booleans, characters and text it is
// ignored without an error.
std::string FormatArgument(const format_detail::Arg& arg, std::string_view specifier) {
    using Kind = format_detail::Arg::Kind;
    switch (arg.kind) {
    case Kind::Signed: {
        const bool negative = arg.signedValue < 0;
        const std::uint64_t bits = static_cast<std::uint64_t>(arg.signedValue);
        // Negating in unsigned arithmetic is defined for every value, including the smallest
        // 64-bit integer, whose magnitude does not fit the signed type.
        return FormatInteger(negative ? 0 - bits : bits, negative, bits, arg.bytes, specifier);
    }
    case Kind::Unsigned:
        return FormatInteger(arg.unsignedValue, false, arg.unsignedValue, arg.bytes, specifier);
    case Kind::Double:
        return FormatFloating(arg.doubleValue, specifier);
    case Kind::Float:
        return FormatFloating(arg.floatValue, specifier);
    case Kind::Bool:
        return arg.boolValue ? "True" : "False";
    case Kind::Char:
        return std::string(1, arg.charValue);
    case Kind::Text:
        return std::string(arg.text);
    case Kind::Object:
        return arg.toString(arg.object, specifier);
    }
    return {};
}

// Alignment counts characters, not bytes, so that UTF-8 texts line up.
std::size_t CharacterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte letter
    // counts once. Combining marks are still counted on their own.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string ToString(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return LayOutGeneral(ShortestDigits(value), kDoubleGeneralDigits);
}

// A separate overload keeps the float's own shortest digits and its lower switch to exponent form:
// 1e7f prints "1E+07", while the double 1e7 prints "10000000".
std::string ToString(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value));
    }
    return LayOutGeneral(ShortestDigits(value), kFloatGeneralDigits);
}

namespace format_detail {

// Copies literal text and replaces items of the form {index[,[-]width][:specifier]}; doubled
// braces stand for one. Spaces are allowed after the index and around the comma, but not before
// the index.
std::string FormatComposite(std::string_view pattern, const Arg* args, std::size_t count) {
    std::string out;
    out.reserve(pattern.size());
    const std::size_t n = pattern.size();
    auto fail = [] { throw FormatException(std::string(kBadFormat)); };
    auto skipSpaces = [&](std::size_t& i) {
        while (i < n && pattern[i] == ' ') {
            ++i;
        }
    };
    auto readNumber = [&](std::size_t& i) {
        if (i >= n || !ascii::IsDigit(pattern[i])) {
            fail();
        }
        std::size_t value = 0;
        while (i < n && ascii::IsDigit(pattern[i])) {
            value = value * 10 + static_cast<std::size_t>(pattern[i] - '0');
            // Testing after each digit keeps the value small enough that the multiplication cannot
            // overflow, however long the run of digits is.
            if (value >= kItemLimit) {
                fail();
            }
            ++i;
        }
        return value;
    };

    std::size_t i = 0;
    while (i < n) {
        const char ch = pattern[i];
        if (ch == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            // A single '}' outside an item is an error, not literal text.
            fail();
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        const std::size_t index = readNumber(i);
        skipSpaces(i);
        std::size_t width = 0;
        bool leftAlign = false;
        if (i < n && pattern[i] == ',') {
            ++i;
            skipSpaces(i);
            if (i < n && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = readNumber(i);
            skipSpaces(i);
        }
        std::string_view specifier;
        if (i < n && pattern[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && pattern[i] != '}') {
                // A specifier ends at the first '}' and may not contain '{', so braces cannot be
                // escaped inside it.
                if (pattern[i] == '{') {
                    fail();
                }
                ++i;
            }
            specifier = pattern.substr(start, i - start);
        }
        if (i >= n || pattern[i] != '}') {
            fail();
        }
        ++i;
        // The index is checked only once the item has been read to its end, so a malformed item
        // reports the format error even if its index is also out of range.
        if (index >= count) {
            throw FormatException(std::string(kBadIndex));
        }
        const std::string text = FormatArgument(args[index], specifier);
        const std::size_t length = CharacterCount(text);
        // Text wider than the field is kept whole. The comparison comes first because the
        // subtraction is unsigned and would wrap. "{0,6:F1}" of 2.5 gives three spaces and "2.5".
        const std::size_t padding = width > length ? width - length : 0;
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out += text;
        if (leftAlign) {
            out.append(padding, ' ');
        }
    }
    return out;
}

} // namespace format_detail

} // namespace engine
