#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "minigames/phone/GroupAppView.h"
#include "minigames/phone/IconApp.h"
#include "minigames/phone/IconAppView.h"
#include "screens/views/BaseView.h"

#include <vector>

namespace minigames {

// The sort-apps phone: its groups of slots, the floating icon shown under the finger, the zone
// that takes the drops outside the groups, and the sprite of each kind.
class MiniGameSortAppsUIView : public screens::BaseView {
public:
    engine::Ref<IconAppView> iconViewDrag;
    engine::Ref<engine::ui::EventTrigger> dropFailZone;
    IconAppToSpriteDictionary iconAppToSprite;
    std::vector<engine::Ref<GroupAppView>> groupAppView;

private:
    BOOST_DESCRIBE_CLASS(MiniGameSortAppsUIView, (screens::BaseView),
                         (iconViewDrag, dropFailZone, iconAppToSprite, groupAppView), (), ())
};

} // namespace minigames
