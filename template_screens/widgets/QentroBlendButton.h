#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace template_screens {

// A two-state switch drawn as a sliding handle. A click slides it to the other end on unscaled
// time, the button not interactable meanwhile; it changes no setting itself: its owner listens
// to Button as well.
class QentroBlendButton : public engine::Component {
public:
    engine::ui::Button* Button() const { return button.TryGet(); }
    engine::ui::Slider* Slider() const { return slider.TryGet(); }
    engine::ui::Image* Handle() const { return handle.TryGet(); }
    void Init(bool isOn);
    void OnClick();
    // Handle and background half transparent in the middle, opaque at both ends.
    void OnValueChanged(float value);

protected:
    void Awake() override;
    virtual void ChangeColorText(float /*handleValue*/) {}
    virtual void InitColorText(bool /*isOn*/) {}

    engine::content::AssetKey OnSprite;
    engine::content::AssetKey OffSprite;
    engine::Ref<engine::ui::Image> handle;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> slideBackgroundImage;
    engine::content::AssetKey BgOnSprite;
    engine::content::AssetKey BgOffSprite;
    float duration = 0.5f;

private:
    void Show(float alpha, bool on);

    BOOST_DESCRIBE_CLASS(QentroBlendButton, (engine::Component), (), (),
                         (OnSprite, OffSprite, handle, button, slider, slideBackgroundImage, BgOnSprite, BgOffSprite,
                          duration))
};

} // namespace template_screens
