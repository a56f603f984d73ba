#include "platform/sdk/OutsideText.h"

#include <cstdint>

namespace platform {

namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when there is none (overlong forms,
// surrogates and code points above U+10FFFF are ill-formed).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const std::uint8_t next = byte(i + k);
        const std::uint8_t min = k == 1 ? low : 0x80;
        const std::uint8_t max = k == 1 ? high : 0xBF;
        if (next < min || next > max) return 0;
    }
    return length;
}

} // namespace

bool OutsideText::IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string OutsideText::Clean(std::string_view text, std::size_t maxBytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string clean;
    clean.reserve(text.size() < maxBytes ? text.size() : maxBytes);
    for (std::size_t i = 0; i < text.size();) {
        const auto length = SequenceLength(text, i);
        const auto piece = length == 0 ? kReplacement : text.substr(i, length);
        if (clean.size() + piece.size() > maxBytes) break;
        clean += piece;
        i += length == 0 ? 1 : length;
    }
    return clean;
}

} // namespace platform
