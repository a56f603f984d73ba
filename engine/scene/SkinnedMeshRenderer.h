#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Describe.h"

#include <vector>

namespace engine {

// A skinned mesh as the game reads it: the weights of its blend shapes by index, each from 0 to
// 100. Nothing is drawn; levels set and tween the weights (engine/tween/BlendShapeTween.h).
class SkinnedMeshRenderer : public Component {
public:
    // 0 for a shape the mesh has no weight for yet.
    float GetBlendShapeWeight(int index) const;
    // Clamped to 0..100; the list grows to hold the index. A negative index:
    // ArgumentOutOfRangeException.
    void SetBlendShapeWeight(int index, float value);
    int BlendShapeCount() const { return static_cast<int>(blendShapeWeights.size()); }

private:
    std::vector<float> blendShapeWeights;

    BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (Component), (), (), (blendShapeWeights))
};

} // namespace engine
