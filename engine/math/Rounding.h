#pragma once

#include <cstdint>

namespace engine {

// Rounding as the game's numbers expect it. Halves go to the even neighbour (the runtime's default
// rounding) unless a name says otherwise.
double RoundToEven(double value);
// Halves go away from zero: 2.5 -> 3, -2.5 -> -3.
double RoundAwayFromZero(double value);

// Float-to-integer conversions that are defined for every input: a plain cast of a value outside
// the target's range is undefined behaviour. Out-of-range values clamp to the type's limits, NaN
// gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
// Banker's rounding, then clamped like TruncateToInt.
int RoundToInt(double value);

} // namespace engine
