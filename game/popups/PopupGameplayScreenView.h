#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

namespace game {

// The light popup over a level: its number, and the way into decor mode.
class PopupGameplayScreenView : public screens::BaseView {
public:
    // "Level {0}".
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<engine::ui::Button> BtnDecorMode;

private:
    BOOST_DESCRIBE_CLASS(PopupGameplayScreenView, (screens::BaseView), (txtLevel, BtnDecorMode), (), ())
};

} // namespace game
