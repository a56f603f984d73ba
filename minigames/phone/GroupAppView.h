#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "minigames/phone/IconAppView.h"

#include <vector>

namespace minigames {

// A group of slots on the sort-apps phone; it takes the drops of the icons released over it.
class GroupAppView : public engine::Component {
public:
    using Event = engine::Action<GroupAppView&, engine::ui::PointerEventData&>;

    void BindEvent();
    void RemoveAllEvent();

    // The group's slots in order.
    std::vector<engine::Ref<IconAppView>> iconAppViews;
    Event Drop;

protected:
    void Awake() override;

private:
    engine::ui::EventTrigger& Trigger();

    engine::Ref<engine::ui::EventTrigger> eventTrigger;

    BOOST_DESCRIBE_CLASS(GroupAppView, (engine::Component), (iconAppViews), (), ())
};

} // namespace minigames
