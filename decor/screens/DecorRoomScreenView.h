#pragma once

#include "decor/screens/BuildButton.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace decor {

// The decor world's overview: back to the game, and the template of the button over each room.
class DecorRoomScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> BtnBack;
    engine::Ref<BuildButton> BuildButtonPrefab;

private:
    BOOST_DESCRIBE_CLASS(DecorRoomScreenView, (screens::BaseView), (BtnBack, BuildButtonPrefab), (), ())
};

} // namespace decor
