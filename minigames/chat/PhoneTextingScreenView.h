#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigames/chat/OptionItemView.h"
#include "screens/views/BaseView.h"

#include <vector>

namespace minigames {

// The phone chat: the contact at the top, the scrolling column of bubbles, the typing indicator
// and a reply button per reply position.
class PhoneTextingScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Text> TxtTargetName;
    engine::Ref<engine::ui::Image> ImgTarget;
    // The bubble template (an inactive child of the view).
    engine::Ref<engine::SceneObject> TextItemPrefab;
    engine::Ref<engine::SceneObject> OptionParent;
    engine::Ref<engine::SceneObject> AwaitTyping;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    // The scroll view's content, parent of the bubbles.
    engine::Ref<engine::RectTransform> TextingContent;
    std::vector<engine::Ref<OptionItemView>> ListOptionItemView;

private:
    BOOST_DESCRIBE_CLASS(PhoneTextingScreenView, (screens::BaseView),
                         (TxtTargetName, ImgTarget, TextItemPrefab, OptionParent, AwaitTyping, ScrollRect,
                          TextingContent, ListOptionItemView),
                         (), ())
};

} // namespace minigames
