/*
 * Registers the landing-point component and settles its target on demand.
 */
#include "template/animation/QentroFlyingAnimationView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game_template {

engine::Transform* QentroFlyingAnimationView::TargetFlyingAnimation() {
    // Resolved at the first request, not at construction, so a target assigned before then takes
    // precedence over the fallback.
    if (!targetFlyingAnimation) targetFlyingAnimation = GetTransform();
    return targetFlyingAnimation.TryGet();
}

ENGINE_REGISTER_TYPE(QentroFlyingAnimationView, "Qentro.") {
    engine::content::RegisterComponent<QentroFlyingAnimationView>(module, names).Base<engine::Component>();
}

} // namespace game_template
