#pragma once

#include "engine/tween/ValueTween.h"

#include <memory>

namespace engine {
class SkinnedMeshRenderer;
}

namespace engine::tween {

// The weight of one blend shape moved to `end` (0..100) over `duration` seconds, bound to the
// renderer. A null renderer: ArgumentNullException.
std::shared_ptr<ValueTween<float>> TweenBlendShapeWeight(SkinnedMeshRenderer* renderer, int index, float end,
                                                         float duration);

} // namespace engine::tween
