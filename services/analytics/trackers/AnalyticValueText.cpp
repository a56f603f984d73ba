/*
 * Turns analytic values into plain text or JSON. Both forms visit the held type, but they differ:
 * a bool is "True" in Text and "true" in Json, and a null is no text in one and "null" in the
 * other. The map overload of Json builds on the same helpers as the single value.
 */
#include "services/analytics/trackers/AnalyticValueText.h"

#include "engine/text/Format.h"

#include <cmath>
#include <type_traits>

namespace services::AnalyticValueText {

namespace {

void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

template <class F>
void AppendFloating(std::string& out, F value) {
    const std::string text = engine::ToString(value);
    if (!std::isfinite(value)) {
        // Not a JSON number: written as a text, as the back-ends' serializer does.
        AppendQuoted(out, text);
        return;
    }
    out += text;
    // Marks a whole number as floating point: "1" becomes "1.0", while "0.5" and an exponent form
    // such as "1E+20" already show it and stay unchanged.
    if (text.find_first_of(".E") == std::string::npos) out += ".0";
}

void AppendJson(std::string& out, const AnalyticValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The bool case must come before the final branch, where std::to_string would write 1
            // or 0.
            if constexpr (std::is_same_v<T, std::monostate>) out += "null";
            else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) AppendQuoted(out, v);
            else if constexpr (std::is_floating_point_v<T>) AppendFloating(out, v);
            else out += std::to_string(v);
        },
        value);
}

} // namespace

// Floating-point values are given as ToString writes them, without the ".0" that Json adds.
std::optional<std::string> Text(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return std::nullopt;
            else if constexpr (std::is_same_v<T, bool>) return std::string(v ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_floating_point_v<T>) return engine::ToString(v);
            else return std::to_string(v);
        },
        value);
}

std::string Json(const AnalyticValue& value) {
    std::string out;
    AppendJson(out, value);
    return out;
}

std::string Json(const EventParameters* parameters) {
    if (parameters == nullptr) return "null";
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : *parameters) {
        // The comma goes before every entry but the first, so an empty map gives "{}" and two
        // entries give {"a":1,"b":null}.
        if (!first) out += ',';
        first = false;
        AppendQuoted(out, name);
        out += ':';
        AppendJson(out, value);
    }
    out += '}';
    return out;
}

} // namespace services::AnalyticValueText
