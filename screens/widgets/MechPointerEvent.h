#pragma once

#include "engine/ui/EventHandlers.h"
#include "screens/widgets/BaseMechSFX.h"

#include <boost/describe.hpp>

namespace screens {

// Plays its sound when the pointer enters the object.
class MechPointerEvent : public BaseMechSFX, public engine::ui::IPointerEnterHandler {
public:
    void OnPointerEnter(engine::ui::PointerEventData&) override { OnPlaySfx(); }

    BOOST_DESCRIBE_CLASS(MechPointerEvent, (BaseMechSFX), (), (), ())
};

} // namespace screens
