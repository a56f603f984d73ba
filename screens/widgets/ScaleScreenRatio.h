#pragma once

#include "engine/scene/Component.h"

namespace screens {

// Chooses, once when it wakes, whether the canvas scaler on its object matches the screen's width
// or its height: screens at least as wide for their height as the standard ratio of their
// orientation match the height, narrower ones the width. Later rotations are not followed.
class ScaleScreenRatio : public engine::Component {
public:
    static constexpr float LandscapeStandardScreenRatio = 1.8f;
    static constexpr float PortraitStandardScreenRatio = 0.56f;

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(ScaleScreenRatio, (engine::Component), (), (), ())
};

} // namespace screens
