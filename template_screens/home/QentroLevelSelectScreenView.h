#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template_screens/home/QentroLevelGridAdapter.h"

namespace template_screens {

// The level select: every level of the level table in a scrolling grid, and the way home.
class QentroLevelSelectScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> HomeButton;
    engine::Ref<QentroLevelGridAdapter> LevelGridAdapter;

    BOOST_DESCRIBE_CLASS(QentroLevelSelectScreenView, (screens::BaseView), (HomeButton, LevelGridAdapter), (), ())
};

} // namespace template_screens
