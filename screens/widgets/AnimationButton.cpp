/*
 * Turns pointer presses and releases into scale tweens on the object's transform. Awake stores the
 * scale and the button that the other methods rely on. Both animations first check IgnoreAnimate,
 * then kill the tween in running_ and store their own there, so the two never compete for the
 * scale.
 */
#include "screens/widgets/AnimationButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Button.h"

namespace screens {

using engine::tween::Tween;

void AnimationButton::Awake() {
    initialScale_ = GetTransform()->LocalScale();
    button_ = GetComponent<engine::ui::Button>();
}

void AnimationButton::OnEnable() { Restore(); }
void AnimationButton::OnDisable() { Restore(); }

void AnimationButton::OnPointerDown(engine::ui::PointerEventData&) { AnimatePressDown(); }
void AnimationButton::OnPointerUp(engine::ui::PointerEventData&) { AnimatePopup(); }

bool AnimationButton::IgnoreAnimate() const {
    // Looked up on each call, so a button that is gone or has become non-interactable stops new
    // animations at once.
    const engine::ui::Button* button = button_.TryGet();
    return ignoreAnimate || button == nullptr || !button->IsInteractable();
}

void AnimationButton::AnimatePressDown() {
    if (IgnoreAnimate()) return;
    KillRunning();
    running_ = SetScaleTween(minSize, duration);
}

void AnimationButton::AnimatePopup() {
    if (IgnoreAnimate()) return;
    KillRunning();
    auto sequence = engine::tween::Sequence::Create();
    // The steps play one after another: with the default duration of 0.1 the pop takes 0.3
    // seconds, through 1.08 and 0.92 to 1.
    sequence->Append(SetScaleTween(maxSize, duration))
        .Append(SetScaleTween(minSize, duration))
        .Append(SetScaleTween(1.0f, duration));
    sequence->WithTime(engine::tween::TweenTime::Unscaled).BindTo(GetTransform());
    running_ = std::move(sequence);
}

// Only builds the tween; the caller must store it in running_ or append it to a sequence, or
// KillRunning cannot reach it.
std::shared_ptr<Tween> AnimationButton::SetScaleTween(float endValue, float animDuration) {
    auto tween = engine::tween::TweenLocalScale(GetTransform(), endValue, animDuration);
    tween->WithEase(engine::tween::Ease::Linear).WithTime(engine::tween::TweenTime::Unscaled);
    return tween;
}

// A tween still running would overwrite the restored scale in the next frame.
void AnimationButton::Restore() {
    KillRunning();
    GetTransform()->SetLocalScale(initialScale_);
}

void AnimationButton::KillRunning() {
    // A finished tween stays in running_ until the next call, hence the check for an active one.
    if (running_ != nullptr && running_->IsActive()) running_->Kill();
    running_.reset();
}

ENGINE_REGISTER_TYPE(AnimationButton, "Corvale.") {
    engine::content::RegisterComponent<AnimationButton>(module, names).Base<engine::Component>();
}

} // namespace screens
