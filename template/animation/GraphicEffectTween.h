#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/types/Describe.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/HsvModifier.h"

#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game_template {

// One looping float: from ValueFrom to ValueTo over Duration seconds, LoopTimes loops (-1 endless).
struct GraphicEffectTweenOption {
    float Duration = 1.0f;
    engine::tween::Ease Ease = engine::tween::Ease::Linear;
    engine::tween::LoopType LoopType = engine::tween::LoopType::Restart;
    int LoopTimes = -1;
    float ValueFrom = 0.0f;
    float ValueTo = 1.0f;
};
BOOST_DESCRIBE_STRUCT(GraphicEffectTweenOption, (), (Duration, Ease, LoopType, LoopTimes, ValueFrom, ValueTo))

// Keeps the strengths of the effect and the colour shift on its object looping, each as its switch
// says, on unscaled time, from its creation on.
class GraphicEffectTween : public engine::Component {
public:
    using Option = GraphicEffectTweenOption;

    bool effectFactorShift = false;
    Option effectFactorOption{1.0f, engine::tween::Ease::Linear, engine::tween::LoopType::Restart, -1, 0.0f, 1.0f};
    bool blurFactorShift = false;
    Option blurFactorOption{1.0f, engine::tween::Ease::Linear, engine::tween::LoopType::Restart, -1, 0.0f, 1.0f};
    bool hueShift = false;
    Option hueOption{1.0f, engine::tween::Ease::Linear, engine::tween::LoopType::Restart, -1, -0.5f, 0.5f};
    bool saturationShift = false;
    Option saturationOption{1.0f, engine::tween::Ease::Linear, engine::tween::LoopType::Restart, -1, -0.5f, 0.5f};
    bool valueShift = false;
    Option valueOption{1.0f, engine::tween::Ease::Linear, engine::tween::LoopType::Restart, -1, -0.5f, 0.5f};

    // The described float field of T named propertyName, tweened as option says and bound to
    // target; null (nothing tweened) when T has no such field.
    template <class T>
    std::shared_ptr<engine::tween::Tween> AddTween(T* target, std::string_view propertyName, const Option& option) {
        std::function<void(T&, float)> set;
        engine::ForEachMember<T>([&](auto descriptor) {
            using Field = engine::FieldType<decltype(descriptor)>;
            if constexpr (std::is_same_v<Field, float>) {
                if (!set && propertyName == decltype(descriptor)::name) {
                    set = [](T& object, float value) { object.*decltype(descriptor)::pointer = value; };
                }
            }
        });
        if (target == nullptr || !set) return nullptr;
        auto tween = engine::tween::AnimateFloat(option.ValueFrom, option.ValueTo, option.Duration,
                                                 [target = engine::Ref<T>(target), set](float value) {
                                                     if (T* alive = target.TryGet()) set(*alive, value);
                                                 });
        Configure(*tween, option, target);
        tweens.push_back(tween);
        return tween;
    }

    // The object carries the effect / the colour shift (editor queries).
    bool HasEffectComponent() const;
    bool HasHsvModifierComponent() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Configure(engine::tween::Tween& tween, const Option& option, engine::Object* target);

    engine::Ref<engine::ui::GraphicEffect> uiEffect;
    engine::Ref<engine::ui::HsvModifier> hsvModifier;
    std::vector<std::shared_ptr<engine::tween::Tween>> tweens;

    BOOST_DESCRIBE_CLASS(GraphicEffectTween, (engine::Component),
                         (effectFactorShift, effectFactorOption, blurFactorShift, blurFactorOption, hueShift, hueOption,
                          saturationShift, saturationOption, valueShift, valueOption),
                         (), ())
};

} // namespace game_template
