#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <memory>

namespace template_screens {

// A two-state switch drawn as a sliding handle. A click slides it to the other end on unscaled
// time; it changes no setting itself: its owner listens to Button() too.
class QentroBlendButton : public engine::Component {
public:
    engine::ui::Button* Button() const { return button.TryGet(); }
    // Shows the end of the state at once.
    void Init(bool isOn);
    void OnClick();
    void OnValueChanged(float value);

    engine::content::AssetKey OnSprite;
    engine::content::AssetKey OffSprite;
    engine::Ref<engine::ui::Image> handle;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> slideBackgroundImage;
    engine::content::AssetKey BgOnSprite;
    engine::content::AssetKey BgOffSprite;
    float duration = 0.5f;

protected:
    void Awake() override;
    virtual void ChangeColorText(float) {}
    virtual void InitColorText(bool) {}

private:
    void Paint(float alpha, bool on);

    BOOST_DESCRIBE_CLASS(QentroBlendButton, (engine::Component),
                         (OnSprite, OffSprite, handle, button, slider, slideBackgroundImage, BgOnSprite, BgOffSprite,
                          duration),
                         (), ())
};

} // namespace template_screens
