/*
 * Drives the look of one navigator tab from a single selected flag. SetActive and Init change the
 * flag first and then call SetAnimation, which reads it to choose the target values and easings.
 * The lock state is separate: it changes the lock object and the icon's material and leaves the
 * selection alone.
 */
#include "template_screens/bottombar/BottomBarNavigatorTabButtonView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

namespace {

using engine::tween::Ease;

constexpr float kTabDuration = 0.3f;

void Unscaled(engine::tween::Tween& tween, Ease ease) { tween.WithEase(ease).WithTime(engine::tween::TweenTime::Unscaled); }

} // namespace

void BottomBarNavigatorTabButtonView::Init() {
    if (isActive) {
        isActive = false;
        SetAnimation();
    }
    // Set directly rather than left to a tween, so the name is hidden at once, also on a tab that
    // was not selected.
    TabName.Get()->GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

void BottomBarNavigatorTabButtonView::SetActive(bool value) {
    // Selecting the selected tab again returns here, so its tweens are not restarted.
    if (value == isActive) return;
    isActive = value;
    SetAnimation();
}

void BottomBarNavigatorTabButtonView::SetAnimation() {
    engine::RectTransform* icon = TabIcon.Get()->GetRectTransform();
    // A selected icon rises to -30 and a deselected one sinks to -100, a travel of 70 units in 0.3
    // seconds.
    const float y = isActive ? -30.0f : -100.0f;
    Unscaled(*engine::tween::Animate<float>(
                 icon, [icon] { return icon->AnchoredPosition().y; },
                 [icon](const float& value) { icon->SetAnchoredPosition({icon->AnchoredPosition().x, value}); }, y,
                 kTabDuration),
             isActive ? Ease::OutBounce : Ease::InBack);
    Unscaled(*engine::tween::TweenLocalScale(icon, isActive ? 1.3f : 1.0f, kTabDuration),
             isActive ? Ease::OutBounce : Ease::InBack);
    Unscaled(*engine::tween::TweenLocalScale(TabName.Get()->GetTransform(), isActive ? 1.0f : 0.0f, kTabDuration),
             isActive ? Ease::OutBack : Ease::InBack);
}

void BottomBarNavigatorTabButtonView::ActivateLockButton(bool isActivate) {
    auto* lock = lockObj.TryGet();
    // Without a lock object the icon's material is left alone too.
    if (lock == nullptr) return;
    lock->SetActive(isActivate);
    if (grayScaleMat.IsEmpty()) return;
    if (auto* icon = TabIcon.TryGet()) icon->SetMaterialKey(isActivate ? grayScaleMat.key : std::string());
}

ENGINE_REGISTER_TYPE(BottomBarNavigatorTabButtonView, "Qentro.") {
    engine::content::RegisterComponent<BottomBarNavigatorTabButtonView>(module, names).Base<engine::Component>();
}

} // namespace template_screens
