#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/chat/BoxImageChat.h"
#include "screens/views/TViewComponent.h"

namespace minigames {

// A chat bubble: the contact's (Response) or the player's (Option) container, each with a group
// opacity and a layout, and the picture box.
class TextingItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::ui::Text> ResponseTxt;
    engine::Ref<engine::ui::Text> OptionTxt;
    engine::Ref<engine::SceneObject> Response;
    engine::Ref<engine::SceneObject> Option;
    engine::Ref<minigames::BoxImageChat> BoxImageChat;

private:
    BOOST_DESCRIBE_CLASS(TextingItemView, (screens::TViewComponent),
                         (ResponseTxt, OptionTxt, Response, Option, BoxImageChat), (), ())
};

} // namespace minigames
