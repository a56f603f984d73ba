#include "services/analytics/trackers/FirebaseExtension.h"

#include "engine/text/Ascii.h"
#include "engine/text/Utf8.h"

#include <array>
#include <cstddef>

namespace services::FirebaseExtension {

namespace {

constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxValueLength = 100;

// Lengths are counted as the back-end counts characters (UTF-16 units), not bytes, so a
// non-Latin text is not refused early; a byte that is not well-formed UTF-8 counts as one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++count;
            ++i;
            continue;
        }
        const std::size_t length = engine::utf8::SequenceLength(text, i);
        count += length == 4 ? 2 : 1;
        i += length == 0 ? 1 : length;
    }
    return count;
}

} // namespace

std::string_view IsNameValid(std::optional<std::string_view> str) {
    static constexpr std::array<std::string_view, 3> kReserved{"firebase_", "google_", "ga_"};
    if (!str) return NameIsNull;
    const std::string_view name = *str;
    if (CharacterCount(name) > kMaxNameLength) return NameIsTooLong;
    // An empty name has no first letter.
    if (name.empty() || !engine::ascii::IsAlpha(name.front())) return NameDoesNotStartWithLetter;
    for (const char c : name) {
        if (!engine::ascii::IsAlpha(c) && !engine::ascii::IsDigit(c) && c != '_') return NameContainsSpecialCharacters;
    }
    for (const std::string_view prefix : kReserved) {
        if (name.starts_with(prefix)) return NameIsReserved;
    }
    return Valid;
}

std::string_view IsParameterValueValid(const AnalyticValue& obj) {
    // The text of a number or a bool is never longer than 24 characters: only texts can be too long.
    if (const auto* text = std::get_if<std::string>(&obj)) {
        return CharacterCount(*text) <= kMaxValueLength ? Valid : ParameterTooLong;
    }
    return Valid;
}

} // namespace services::FirebaseExtension
