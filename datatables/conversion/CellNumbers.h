#pragma once

#include <cstdint>
#include <string_view>

namespace datatables {

// Invariant integer text: white space around, one leading sign, ASCII digits (a '-' only for
// zero in the unsigned form). No group separators.
bool TryParseSignedCell(std::string_view text, std::int64_t& result);
bool TryParseUnsignedCell(std::string_view text, std::uint64_t& result);

// Invariant floating-point text: '.' as decimal point, an optional exponent, and ',' group
// separators in the integer part after its first digit ("1,000.5"), never the locale's.
bool TryParseDoubleCell(std::string_view text, double& result);
bool TryParseFloatCell(std::string_view text, float& result);

} // namespace datatables
