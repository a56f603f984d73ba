/*
 * Holds the picture popup's image and close button, described for reflection by name and used by
 * PopupPreviewImageScreenPresenter when it binds.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"

namespace minigames {

class PopupPreviewImageScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Image> PreviewImage;
    engine::Ref<engine::ui::Button> BtnClose;

private:
    BOOST_DESCRIBE_CLASS(PopupPreviewImageScreenView, (screens::BaseView), (PreviewImage, BtnClose), (), ())
};

} // namespace minigames
