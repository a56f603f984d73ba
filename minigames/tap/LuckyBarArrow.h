#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/StaticEnum.h"

namespace minigames {

// The lucky bar's swinging arrow: every frame it classifies its own angle into a zone, which the
// tap-percent popup reads when the player taps.
class LuckyBarArrow : public engine::Component {
public:
    // Green up to 7 degrees from zero either side, Yellow up to 20 (20 itself only on the positive
    // side; 340 is Red), Red beyond. `z` in degrees, 0 to 360.
    static game::ELuckyBar Classify(float z);
    // Stops the swing.
    void Kill();

    engine::Ref<engine::tween::TweenAnimation> tween;
    game::ELuckyBar eLuckyBar = game::ELuckyBar::Red;
    float zRotation = 0.0f;

protected:
    void Update() override;

private:
    BOOST_DESCRIBE_CLASS(LuckyBarArrow, (engine::Component), (tween, eLuckyBar, zRotation), (), ())
};

} // namespace minigames
