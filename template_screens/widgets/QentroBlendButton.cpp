/*
 * Draws a two-state switch from one slider value: above 0.5 is on, anything else is off. Init sets
 * a state at once, while OnClick animates the slider and repaints through OnValueChanged at each
 * step.
 */
#include "template_screens/widgets/QentroBlendButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tween/Animate.h"
#include "engine/types/RegisterType.h"

#include <cmath>

namespace template_screens {

void QentroBlendButton::Awake() {
    if (auto* live = button.TryGet()) live->OnClick().Add([this] { OnClick(); });
}

// The background takes the handle's whole colour, not just its alpha; without a handle neither is
// painted.
void QentroBlendButton::Paint(float alpha, bool on) {
    auto* image = handle.TryGet();
    if (image == nullptr) return;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
    image->SetSpriteKey(on ? OnSprite.key : OffSprite.key);
    if (auto* background = slideBackgroundImage.TryGet()) {
        background->SetColor(color);
        background->SetSpriteKey(on ? BgOnSprite.key : BgOffSprite.key);
    }
}

void QentroBlendButton::Init(bool isOn) {
    Paint(1.0f, isOn);
    if (auto* live = slider.TryGet()) live->SetValue(isOn ? 1.0f : 0.0f);
    InitColorText(isOn);
}

void QentroBlendButton::OnClick() {
    auto* live = slider.TryGet();
    if (live == nullptr) return;
    if (auto* clicked = button.TryGet()) clicked->SetInteractable(false);
    const float from = live->Value();
    // The target is the end opposite the current half: 1 slides to 0, and exactly 0.5 slides to 1.
    auto tween = engine::tween::AnimateFloat(from, from > 0.5f ? 0.0f : 1.0f, duration, [this](float value) {
        if (auto* moving = slider.TryGet()) moving->SetValue(value);
        OnValueChanged(value);
    });
    tween->WithTime(engine::tween::TweenTime::Unscaled);
    tween->BindTo(this);
    tween->OnComplete.Add([this] {
        if (auto* clicked = button.TryGet()) clicked->SetInteractable(true);
    });
}

void QentroBlendButton::OnValueChanged(float value) {
    // Alpha is the distance from the middle plus 0.5: 0.3 gives 0.7 with the off sprites, 0.5
    // gives 0.5, and 1 gives 1 with the on sprites.
    Paint(std::abs(value - 0.5f) + 0.5f, value > 0.5f);
    ChangeColorText(value);
}

ENGINE_REGISTER_TYPE(QentroBlendButton, "Qentro.") {
    engine::content::RegisterComponent<QentroBlendButton>(module, names).Base<engine::Component>();
}

} // namespace template_screens
