#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"

namespace minigames {

// The guess bubble: the food shown and the accept and reject buttons.
class PopupLevel8View : public screens::BaseView {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::RectTransform> Dialog;
    engine::Ref<engine::ui::Button> BtnAccept;
    engine::Ref<engine::ui::Button> BtnReject;

private:
    BOOST_DESCRIBE_CLASS(PopupLevel8View, (screens::BaseView), (image, Dialog, BtnAccept, BtnReject), (), ())
};

} // namespace minigames
