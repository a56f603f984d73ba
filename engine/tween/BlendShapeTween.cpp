/*
 * Builds a tween that reads and writes one blend shape weight through two lambdas and is tied to
 * the renderer.
 */
#include "engine/tween/BlendShapeTween.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/tween/Animate.h"

namespace engine::tween {

std::shared_ptr<ValueTween<float>> TweenBlendShapeWeight(SkinnedMeshRenderer* renderer, int index, float end,
                                                         float duration) {
    // Checked here because the lambdas dereference the pointer only later, when the tween plays.
    if (renderer == nullptr) throw ArgumentNullException("renderer");
    return Animate<float>(
        renderer, [renderer, index] { return renderer->GetBlendShapeWeight(index); },
        [renderer, index](const float& weight) { renderer->SetBlendShapeWeight(index, weight); }, end, duration);
}

} // namespace engine::tween
