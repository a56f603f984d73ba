#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <boost/describe.hpp>

#include <memory>

namespace engine::tween {
class Tween;
}
namespace engine::ui {
class Button;
}

namespace screens {

// Squeezes a button while it is pressed and makes it pop when it is released. Scales are
// absolute (1 is the button's normal size, whatever it was at creation), on unscaled time. A new
// press or pop kills the one still running, so fast taps leave one tween; enabling and
// disabling kill it too and put the scale back to the one at creation.
class AnimationButton : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
public:
    float maxSize = 1.08f;
    float minSize = 0.92f;
    float duration = 0.1f;
    bool ignoreAnimate = false;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    // To minSize over duration, unless IgnoreAnimate().
    void AnimatePressDown();
    // To maxSize, to minSize, to 1, each over duration, unless IgnoreAnimate().
    void AnimatePopup();
    // ignoreAnimate, or no interactable button on the object.
    bool IgnoreAnimate() const;
    // The object's local scale to (endValue, endValue, endValue), linear, on unscaled time.
    std::shared_ptr<engine::tween::Tween> SetScaleTween(float endValue, float animDuration);

    const engine::Vector3& InitialScale() const { return initialScale_; }
    engine::ui::Button* GetButton() const { return button_.TryGet(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restore();
    void KillRunning();

    engine::Vector3 initialScale_ = engine::Vector3::One();
    engine::Ref<engine::ui::Button> button_;
    std::shared_ptr<engine::tween::Tween> running_;

    BOOST_DESCRIBE_CLASS(AnimationButton, (engine::Component), (maxSize, minSize, duration, ignoreAnimate), (), ())
};

} // namespace screens
