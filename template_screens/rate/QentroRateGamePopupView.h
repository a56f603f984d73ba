#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"

#include <vector>

namespace template_screens {

// The rate-game popup: one button and one picture per star, in order, and the yes and later buttons.
class QentroRateGamePopupView : public screens::BaseView {
public:
    std::vector<engine::Ref<engine::ui::Button>> starButtons;
    std::vector<engine::Ref<engine::ui::Image>> starImages;
    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> laterButton;

    BOOST_DESCRIBE_CLASS(QentroRateGamePopupView, (screens::BaseView), (starButtons, starImages, yesButton, laterButton),
                         (), ())
};

} // namespace template_screens
