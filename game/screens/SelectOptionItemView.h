#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/TViewComponent.h"

namespace game {

// A cell of the option grid: its button, its icon and the ad badge.
class SelectOptionItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::ui::Button> btnOnclick;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::SceneObject> adsIcon;

private:
    BOOST_DESCRIBE_CLASS(SelectOptionItemView, (screens::TViewComponent), (btnOnclick, imgIcon, adsIcon), (), ())
};

} // namespace game
