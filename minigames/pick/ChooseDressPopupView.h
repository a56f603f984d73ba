#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The dress level's verdict on the outfit shown: agree or reject.
class ChooseDressPopupView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> agreeBtn;
    engine::Ref<engine::ui::Button> rejectBtn;

private:
    BOOST_DESCRIBE_CLASS(ChooseDressPopupView, (screens::BaseView), (agreeBtn, rejectBtn), (), ())
};

} // namespace minigames
