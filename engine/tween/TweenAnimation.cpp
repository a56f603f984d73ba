/*
 * Builds a tween on the component's own transform from its fields and keeps the pointer, so that a
 * later Play, Kill or destruction can end it.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

namespace engine::tween {

void TweenAnimation::Start() {
    if (playOnStart) Play();
}

void TweenAnimation::Play() {
    Kill();
    Transform* transform = GetTransform();
    switch (property) {
    case TweenProperty::LocalPosition: tween_ = TweenLocalPosition(transform, end, duration); break;
    case TweenProperty::LocalRotation: tween_ = TweenLocalRotation(transform, end, duration); break;
    case TweenProperty::LocalScale: tween_ = TweenLocalScale(transform, end, duration); break;
    }
    // WithLoops throws for 0, so a loops field of 0 is played as 1; -1 passes through as endless.
    tween_->WithEase(ease).WithLoops(loops == 0 ? 1 : loops, loopType);
}

void TweenAnimation::Kill() {
    // A tween that has already ended is only released.
    if (tween_ != nullptr && tween_->IsActive()) tween_->Kill();
    tween_.reset();
}

void TweenAnimation::OnDestroy() { Kill(); }

ENGINE_REGISTER_TYPE(TweenAnimation, "Engine.") {
    content::RegisterComponent<TweenAnimation>(module, names)
        .Base<Component>()
        .Operation("Play", &TweenAnimation::Play)
        .Operation("Kill", &TweenAnimation::Kill);
}

} // namespace engine::tween
