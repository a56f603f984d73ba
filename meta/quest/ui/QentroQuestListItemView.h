#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace meta {

// A row of the quest list: the reward, the texts, the progress and the two buttons; the three
// groups of objects show the row's state.
class QentroQuestListItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::ui::Image> ImgReward;
    engine::Ref<engine::ui::Text> TxtReward;
    engine::Ref<engine::ui::Text> TxtName;
    engine::Ref<engine::ui::Text> TxtDesc;
    engine::Ref<engine::ui::Text> TxtProgress;
    engine::Ref<engine::ui::Slider> SldProgress;
    engine::Ref<engine::ui::Button> BtnGo;
    engine::Ref<engine::ui::Button> BtnClaim;
    std::vector<engine::Ref<engine::SceneObject>> NormalObjects;
    std::vector<engine::Ref<engine::SceneObject>> CompletedObjects;
    std::vector<engine::Ref<engine::SceneObject>> CollectedObjects;

    BOOST_DESCRIBE_CLASS(QentroQuestListItemView, (screens::TViewComponent),
                         (ImgReward, TxtReward, TxtName, TxtDesc, TxtProgress, SldProgress, BtnGo, BtnClaim,
                          NormalObjects, CompletedObjects, CollectedObjects),
                         (), ())
};

} // namespace meta
