#include "template_screens/widgets/QentroBlendButton.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tween/Animate.h"
#include "engine/types/RegisterType.h"

#include <cmath>

namespace template_screens {

void QentroBlendButton::Awake() {
    button->OnClick().Add([this] { OnClick(); });
}

void QentroBlendButton::Show(float alpha, bool on) {
    engine::Color color = handle->GetColor();
    color.a = alpha;
    handle->SetColor(color);
    handle->SetSpriteKey(on ? OnSprite.key : OffSprite.key);
    slideBackgroundImage->SetColor(color);
    slideBackgroundImage->SetSpriteKey(on ? BgOnSprite.key : BgOffSprite.key);
}

void QentroBlendButton::Init(bool isOn) {
    Show(1.0f, isOn);
    slider->SetValue(isOn ? 1.0f : 0.0f);
    InitColorText(isOn);
}

void QentroBlendButton::OnClick() {
    button->SetInteractable(false);
    const float from = slider->Value();
    const float to = from > 0.5f ? 0.0f : 1.0f;
    auto slide = engine::tween::AnimateFloat(from, to, duration, [this](float value) {
        slider->SetValue(value);
        OnValueChanged(value);
    });
    slide->BindTo(this);
    slide->WithTime(engine::tween::TweenTime::Unscaled);
    slide->OnComplete.Add([this] { button->SetInteractable(true); });
}

void QentroBlendButton::OnValueChanged(float value) {
    Show(std::fabs(value - 0.5f) + 0.5f, value > 0.5f);
    ChangeColorText(value);
}

ENGINE_REGISTER_TYPE(QentroBlendButton, "Qentro.") {
    engine::content::RegisterComponent<QentroBlendButton>(module, names).Base<engine::Component>();
}

} // namespace template_screens
