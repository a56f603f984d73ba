#pragma once

#include <string>
#include <string_view>

namespace foundation::StringExtension {

// "LevelStart" -> "level_start", "CompleteLevel10" -> "complete_level_10", "ABTest" -> "a_b_test".
// An "_" goes before every upper-case letter and before every digit that follows a non-digit,
// never at the start; then the text is lower-cased. Classification and lower-casing are ASCII
// on purpose: a device culture (Turkish "I") must not change analytics names.
std::string ToSnakeCase(std::string_view str);

} // namespace foundation::StringExtension
