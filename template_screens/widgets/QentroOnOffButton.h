#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <vector>

namespace template_screens {

// A two-state button that shows one of two object groups; its owner listens to its Button.
class QentroOnOffButton : public engine::Component {
public:
    // The button on the same object, looked up on every read.
    engine::ui::Button* Button() const;
    void SetOnOff(bool on);
    bool IsOn() const { return isOn; }
    const std::vector<engine::Ref<engine::SceneObject>>& OnObjects() const { return onObjects; }
    const std::vector<engine::Ref<engine::SceneObject>>& OffObjects() const { return offObjects; }

private:
    std::vector<engine::Ref<engine::SceneObject>> onObjects;
    std::vector<engine::Ref<engine::SceneObject>> offObjects;
    bool isOn = false;

    BOOST_DESCRIBE_CLASS(QentroOnOffButton, (engine::Component), (), (), (onObjects, offObjects, isOn))
};

} // namespace template_screens
