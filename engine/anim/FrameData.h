#pragma once

#include <cstdint>

namespace engine::anim {

// What one evaluation of a timeline tells its clips and mixers.
struct FrameData {
    // Evaluations since the director built its graph: 0 for the first.
    std::int64_t frameId = 0;
    // Timeline seconds this evaluation advanced (0 for the first, for a pause and after a jump back).
    double deltaTime = 0.0;
};

} // namespace engine::anim
