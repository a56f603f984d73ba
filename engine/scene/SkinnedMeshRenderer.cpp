/*
 * Reads and writes blend shape weights in a list that grows on write, while a read outside the
 * list gives 0 and leaves its size alone.
 */
#include "engine/scene/SkinnedMeshRenderer.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= blendShapeWeights.size()) return 0.0f;
    return blendShapeWeights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    if (index < 0) throw ArgumentOutOfRangeException("index", std::to_string(index));
    const auto at = static_cast<std::size_t>(index);
    // Index 4 on an empty list makes five entries, the first four 0.
    if (at >= blendShapeWeights.size()) blendShapeWeights.resize(at + 1, 0.0f);
    // NaN counts as 0.
    blendShapeWeights[at] = value > 0.0f ? std::min(value, 100.0f) : 0.0f;
}

} // namespace engine
