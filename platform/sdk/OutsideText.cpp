/*
 * Copies text while replacing bytes that form no UTF-8 sequence, within a byte limit.
 */
#include "platform/sdk/OutsideText.h"

#include "engine/text/Utf8.h"

namespace platform {

std::string OutsideText::Clean(std::string_view text, std::size_t maxBytes) {
    std::string clean;
    clean.reserve(text.size() < maxBytes ? text.size() : maxBytes);
    for (std::size_t i = 0; i < text.size();) {
        const auto length = engine::utf8::SequenceLength(text, i);
        const auto piece = length == 0 ? engine::utf8::kReplacement : text.substr(i, length);
        // A piece is added whole or not at all: with a limit of 4, "abc" and a two-byte character
        // give "abc".
        if (clean.size() + piece.size() > maxBytes) break;
        clean += piece;
        // A bad byte has length 0, so one byte is skipped to keep the loop moving.
        i += length == 0 ? 1 : length;
    }
    return clean;
}

} // namespace platform
