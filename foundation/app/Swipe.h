#pragma once

#include "engine/math/Vector2.h"

#include <array>
#include <utility>

namespace foundation {

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, UpLeft = 5, UpRight = 6, DownLeft = 7, DownRight = 8 };

// Directions as vectors, x to the right, y up. The diagonals are not of unit length.
namespace CardinalDirection {
inline constexpr engine::Vector2 Up{0, 1};
inline constexpr engine::Vector2 Down{0, -1};
inline constexpr engine::Vector2 Right{1, 0};
inline constexpr engine::Vector2 Left{-1, 0};
inline constexpr engine::Vector2 UpRight{1, 1};
inline constexpr engine::Vector2 UpLeft{-1, 1};
inline constexpr engine::Vector2 DownRight{1, -1};
inline constexpr engine::Vector2 DownLeft{-1, -1};
} // namespace CardinalDirection

} // namespace foundation
