#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// U+FFFD, what an ill-formed sequence becomes when a text is repaired.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at text[i], or 0 when there is none there (overlong
// forms, UTF-16 surrogates, code points above U+10FFFF and cut-short sequences are ill-formed).
std::size_t SequenceLength(std::string_view text, std::size_t i);

bool IsValid(std::string_view text);

} // namespace engine::utf8
