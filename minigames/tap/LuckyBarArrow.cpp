/*
 * Turns the arrow's z rotation into a lucky-bar zone on each update; a tap reads the latest
 * result.
 */
#include "minigames/tap/LuckyBarArrow.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>

namespace minigames {

using game::ELuckyBar;

ELuckyBar LuckyBarArrow::Classify(float z) {
    const float a = std::fabs(z);
    // The zones mirror around 0, and a swing to the other side arrives as an angle just below 360:
    // 5 and 355 are Green, 15 and 345 Yellow, 90 Red.
    if (a <= 20.0f) return a <= 7.0f ? ELuckyBar::Green : ELuckyBar::Yellow;
    if (a >= 353.0f) return ELuckyBar::Green;
    if (a > 340.0f) return ELuckyBar::Yellow;
    return ELuckyBar::Red;
}

void LuckyBarArrow::Update() {
    float z = GetTransform()->Rotation().EulerAngles().z;
    // Brings a negative angle into the range Classify expects: -15 becomes 345.
    if (z < 0.0f) z += 360.0f;
    zRotation = z;
    eLuckyBar = Classify(zRotation);
    engine::Log::Info(std::string("MultiplyValue: ") + boost::describe::enum_to_string(eLuckyBar, "Red"));
}

void LuckyBarArrow::Kill() {
    if (tween) tween->Kill();
}

ENGINE_REGISTER_TYPE(LuckyBarArrow, "Lumbrix.") {
    engine::content::RegisterComponent<LuckyBarArrow>(module, names)
        .Base<engine::Component>()
        .Operation("Kill", &LuckyBarArrow::Kill);
}

} // namespace minigames
