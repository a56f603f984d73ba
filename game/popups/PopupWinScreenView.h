#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

#include <vector>

namespace game {

// The win popup: the coins paid, the day counter with its progress bar, the couple of the
// player's gender, and the way on.
class PopupWinScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnNext;
    // "{0} days".
    engine::Ref<engine::ui::Text> txtCountDay;
    std::vector<engine::Ref<engine::SceneObject>> caseLoverFemale;
    std::vector<engine::Ref<engine::SceneObject>> caseLoverMale;
    // 0..1, one fiftieth per level.
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::anim::ParticleSystem> VFX_Win;
    // "+{0}".
    engine::Ref<engine::ui::Text> TxtAddCurrency;

private:
    BOOST_DESCRIBE_CLASS(PopupWinScreenView, (screens::BaseView),
                         (btnNext, txtCountDay, caseLoverFemale, caseLoverMale, slider, VFX_Win, TxtAddCurrency), (), ())
};

} // namespace game
