#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/chat/OptionItemModel.h"
#include "screens/views/TViewComponent.h"

#include <memory>

namespace minigames {

// A reply button of the chat, bound directly to its model (no presenter).
class OptionItemView : public screens::TViewComponent {
public:
    // Keeps the model; the button's only listener then calls the model's action with it; the ad
    // badge shows exactly for an ad reply.
    void BindData(const OptionItemModel& bound);

    engine::Ref<engine::ui::Button> optionBtn;
    engine::Ref<engine::ui::Text> optionTxt;
    engine::Ref<engine::SceneObject> adsIcon;
    std::shared_ptr<OptionItemModel> model;

private:
    BOOST_DESCRIBE_CLASS(OptionItemView, (screens::TViewComponent), (optionBtn, optionTxt, adsIcon), (), ())
};

} // namespace minigames
