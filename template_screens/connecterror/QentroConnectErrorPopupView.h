#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

namespace template_screens {

// The connect-error popup: a message, the reconnect button with its label and one image per look
// (error, connecting).
class QentroConnectErrorPopupView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> Reconnect;
    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::ui::Text> ButtonText;
    engine::Ref<engine::ui::Image> ConnectErrorImage;
    engine::Ref<engine::ui::Image> ConnectingImage;

    BOOST_DESCRIBE_CLASS(QentroConnectErrorPopupView, (screens::BaseView),
                         (Reconnect, Message, ButtonText, ConnectErrorImage, ConnectingImage), (), ())
};

} // namespace template_screens
