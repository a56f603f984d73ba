/*
 * Writes analytic values as plain text or as JSON, choosing the form by the type held in the
 * variant. The two forms differ: a bool is "True" in plain text but true in JSON, and a missing
 * value is no text at all but null in JSON. A map's JSON can reuse plain texts made earlier, which
 * saves formatting its floating-point numbers again.
 */
#include "services/analytics/AnalyticValueText.h"

#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace services::AnalyticValueText {

namespace {

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative, pass the "<
// 0x20" test and be escaped by mistake.
constexpr bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Start of the stretch not yet copied. Stretches without escapes are appended whole: for a"b
    // the quote at index 1 copies "a", sets run to 2 and writes \", and the final append copies
    // "b".
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c)) continue;
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        }
    }
    out.append(text, run);
    out += '"';
}

template <class T>
void AppendInteger(std::string& out, T value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code is not read.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A floating-point number from its text: a whole number gets its ".0"; NaN and the infinities,
// not being JSON numbers, are written as texts, as the back-ends' serializer does.
template <class F>
void AppendFloating(std::string& out, F value, const std::string& text) {
    if (!std::isfinite(value)) {
        AppendQuoted(out, text);
        return;
    }
    out += text;
    // "3" becomes "3.0", while "0.5" and "1E+20" stay as they are, since a point or an exponent
    // already marks a floating-point number.
    if (text.find_first_of(".E") == std::string::npos) out += ".0";
}

// One value's JSON; `text` is its Text when already made, else null.
void AppendJson(std::string& out, const AnalyticValue& value, const std::optional<std::string>* text) {
    std::visit(
        [&out, text](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // bool is taken out before the last branch, which is left with the two integer types;
            // std::to_chars does not accept a bool. Only the floating-point branch uses `text`,
            // and it formats the value itself when that is missing.
            if constexpr (std::is_same_v<T, std::monostate>) out += "null";
            else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) AppendQuoted(out, v);
            else if constexpr (std::is_floating_point_v<T>) AppendFloating(out, v, text && *text ? **text : engine::ToString(v));
            else AppendInteger(out, v);
        },
        value);
}

std::string JsonOf(const EventParameters& parameters, const std::vector<std::optional<std::string>>* texts) {
    std::string out;
    // Two braces and a guess of 24 characters per entry; a longer result just grows the string.
    out.reserve(2 + parameters.Count() * 24);
    out += '{';
    std::size_t i = 0;
    for (const auto& [name, value] : parameters) {
        if (i != 0) out += ',';
        AppendQuoted(out, name);
        out += ':';
        // Texts are matched by position, so they must follow the map's order. Values past the end
        // of a shorter list are formatted here.
        AppendJson(out, value, texts != nullptr && i < texts->size() ? &(*texts)[i] : nullptr);
        ++i;
    }
    out += '}';
    return out;
}

} // namespace

std::optional<std::string> Text(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            // No text at all, which callers can tell from an empty string value.
            if constexpr (std::is_same_v<T, std::monostate>) return std::nullopt;
            else if constexpr (std::is_same_v<T, bool>) return std::string(v ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_floating_point_v<T>) return engine::ToString(v);
            else {
                std::string text;
                AppendInteger(text, v);
                return text;
            }
        },
        value);
}

std::string Json(const AnalyticValue& value) {
    std::string out;
    AppendJson(out, value, nullptr);
    return out;
}

std::string Json(const EventParameters* parameters) {
    // No map gives null, whereas an empty map gives {}.
    if (parameters == nullptr) return "null";
    return JsonOf(*parameters, nullptr);
}

std::string Json(const EventParameters& parameters, const std::vector<std::optional<std::string>>& texts) {
    return JsonOf(parameters, &texts);
}

} // namespace services::AnalyticValueText
