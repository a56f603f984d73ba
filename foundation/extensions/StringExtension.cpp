/*
 * Builds the snake-case text in one pass, deciding on each underscore from the current character
 * and the one before it.
 */
#include "foundation/extensions/StringExtension.h"

#include "engine/text/Ascii.h"

namespace foundation::StringExtension {

std::string ToSnakeCase(std::string_view str) {
    std::string result;
    // Room for one underscore per two characters; denser splits only cost a reallocation.
    result.reserve(str.size() + str.size() / 2);
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        const bool split = i > 0 && (engine::ascii::IsUpper(c) ||
                                     (engine::ascii::IsDigit(c) && !engine::ascii::IsDigit(str[i - 1])));
        if (split) result += '_';
        result += engine::ascii::ToLower(c);
    }
    return result;
}

} // namespace foundation::StringExtension
