#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"

#include <optional>

namespace template_screens {

// One reward of a day in a pack: its icon, amount and lock.
class QentroDailyRewardItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::SceneObject> objReward; // has a rectangle
    engine::Ref<engine::ui::Image> imgReward;
    engine::Ref<engine::ui::Text> txtValue;
    engine::Ref<engine::SceneObject> objLock;

    // Places the icon: the anchored position and the size where each is given.
    void UpdateIconRectTransform(const std::optional<engine::Vector2>& position, const std::optional<engine::Vector2>& size);

    BOOST_DESCRIBE_CLASS(QentroDailyRewardItemView, (screens::TViewComponent), (objReward, imgReward, txtValue, objLock), (), ())
};

} // namespace template_screens
