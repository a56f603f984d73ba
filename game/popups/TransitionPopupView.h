#pragma once

#include "screens/views/BaseView.h"

namespace game {

// The full-screen cover of the main scene; its intro and outro run on unscaled time, so it opens
// while the game's time stands still.
class TransitionPopupView : public screens::BaseView {
    BOOST_DESCRIBE_CLASS(TransitionPopupView, (screens::BaseView), (), (), ())
};

} // namespace game
