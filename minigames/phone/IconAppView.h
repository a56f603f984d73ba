#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "minigames/phone/IconApp.h"

namespace minigames {

// A slot of the sort-apps phone (and the floating icon under the finger): the kind it shows and
// its picture, which is also its tap target. Its drag events carry the pointer's data.
class IconAppView : public engine::Component {
public:
    using Event = engine::Action<IconAppView&, engine::ui::PointerEventData&>;

    // Takes the template's kind and relays the slot's drags: a begin or an end only while the
    // slot holds an app, every move.
    void BindEvent();
    void RemoveAllEvent();

    IconApp initialIconApp = IconApp::AddIcon;
    engine::Ref<engine::ui::Image> image;

    // The kind shown now.
    IconApp iconApp = IconApp::AddIcon;
    Event BeginDrag;
    Event Drag;
    Event EndDrag;

protected:
    void Awake() override;

private:
    engine::ui::EventTrigger& Trigger();

    engine::Ref<engine::ui::EventTrigger> eventTrigger;

    BOOST_DESCRIBE_CLASS(IconAppView, (engine::Component), (initialIconApp, image), (), ())
};

} // namespace minigames
