#pragma once

#include "engine/text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Texts that reach the game from outside (remote values, deep-link URLs, notification texts) may
// be of any size and any bytes. These checks let a stand-in hand on only well-formed UTF-8.
class OutsideText {
public:
    static bool IsValidUtf8(std::string_view text) { return engine::utf8::IsValid(text); }
    // Every invalid byte sequence becomes U+FFFD, then the text is cut to at most maxBytes on a
    // code-point boundary.
    static std::string Clean(std::string_view text, std::size_t maxBytes);
};

} // namespace platform
