#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The secret message: the player's avatar by gender, the message box typing, the progress bar.
class Level16SecretTextingPopupView : public screens::BaseView {
public:
    engine::Ref<engine::SceneObject> caseMaleAvatar;
    engine::Ref<engine::SceneObject> caseFemaleAvatar;
    // Bool parameter "texting".
    engine::Ref<engine::anim::Animator> boxTextingAnimator;
    engine::Ref<engine::ui::Slider> progressSlider;

private:
    BOOST_DESCRIBE_CLASS(Level16SecretTextingPopupView, (screens::BaseView),
                         (caseMaleAvatar, caseFemaleAvatar, boxTextingAnimator, progressSlider), (), ())
};

} // namespace minigames
