#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <vector>

namespace template_screens {

// A two-state button: one group of objects shows it on, the other off. Its owner listens to
// Button() and calls SetOnOff.
class QentroOnOffButton : public engine::Component {
public:
    // The button beside it, looked up on every read.
    engine::ui::Button* Button() const { return GetComponent<engine::ui::Button>(); }
    void SetOnOff(bool on);

    std::vector<engine::Ref<engine::SceneObject>> onObjects;
    std::vector<engine::Ref<engine::SceneObject>> offObjects;
    bool isOn = false;

    BOOST_DESCRIBE_CLASS(QentroOnOffButton, (engine::Component), (onObjects, offObjects, isOn), (), ())
};

} // namespace template_screens
