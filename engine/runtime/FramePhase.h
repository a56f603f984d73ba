#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase { Input, FixedUpdate, Update, LateUpdate, EndOfFrame };
inline constexpr std::size_t kFramePhaseCount = 5;
std::string_view ToString(FramePhase phase);

} // namespace engine
