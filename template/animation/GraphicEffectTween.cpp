/*
 * Runs looping float tweens on the graphic effect and the HSV modifier of its own object. Awake
 * starts a tween for each switch that is on, through the header's AddTween, which finds the field
 * by name and calls Configure; OnDestroy kills them. Switches and modes are read only in Awake, so
 * changing them later starts or stops nothing.
 */
#include "template/animation/GraphicEffectTween.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace game_template {

bool GraphicEffectTween::HasEffectComponent() const { return GetComponent<engine::ui::GraphicEffect>() != nullptr; }

bool GraphicEffectTween::HasHsvModifierComponent() const { return GetComponent<engine::ui::HsvModifier>() != nullptr; }

void GraphicEffectTween::Configure(engine::tween::Tween& tween, const Option& option, engine::Object* target) {
    // Editor data: any negative count loops for ever, 0 plays once, rather than refuse the setting.
    const int loops = option.LoopTimes < 0 ? -1 : std::max(option.LoopTimes, 1);
    tween.WithEase(option.Ease).WithLoops(loops, option.LoopType).WithTime(engine::tween::TweenTime::Unscaled);
    tween.BindTo(target);
}

void GraphicEffectTween::Awake() {
    uiEffect = GetComponent<engine::ui::GraphicEffect>();
    hsvModifier = GetComponent<engine::ui::HsvModifier>();
    if (auto* effect = uiEffect.TryGet()) {
        if (effect->effectMode != engine::ui::GraphicEffect::EffectMode::None && effectFactorShift) {
            // The string must match a described float field exactly; otherwise AddTween returns
            // null and nothing is animated.
            AddTween(effect, "effectFactor", effectFactorOption);
        }
        if (effect->blurMode != engine::ui::GraphicEffect::BlurMode::None && blurFactorShift) {
            AddTween(effect, "blurFactor", blurFactorOption);
        }
    }
    if (auto* hsv = hsvModifier.TryGet()) {
        if (hueShift) AddTween(hsv, "hue", hueOption);
        if (saturationShift) AddTween(hsv, "saturation", saturationOption);
        if (valueShift) AddTween(hsv, "value", valueOption);
    }
}

void GraphicEffectTween::OnDestroy() {
    // Clearing the list alone would only drop this object's references, so each tween is killed
    // first.
    for (const auto& tween : tweens) tween->Kill();
    tweens.clear();
}

ENGINE_REGISTER_TYPE(GraphicEffectTween, "Qentro.") {
    engine::content::RegisterComponent<GraphicEffectTween>(module, names).Base<engine::Component>();
}

} // namespace game_template
