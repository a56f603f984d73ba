#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <string>

namespace game_template {

// Where flying reward icons land, named by the currency it stands for (the currency counters
// derive from it).
class QentroFlyingAnimationView : public engine::Component {
public:
    virtual std::string CurrencyKey() const = 0;
    // The authored target, else this component's own transform (looked up once and kept).
    engine::Transform* TargetFlyingAnimation();

protected:
    engine::Ref<engine::Transform> targetFlyingAnimation;

    BOOST_DESCRIBE_CLASS(QentroFlyingAnimationView, (engine::Component), (), (targetFlyingAnimation), ())
};

} // namespace game_template
