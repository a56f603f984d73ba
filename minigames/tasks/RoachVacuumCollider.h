#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"

namespace minigames {

// On the vacuum's trigger: a dirty piece it enters is switched off.
class RoachVacuumCollider : public engine::Component, public engine::ITriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    BOOST_DESCRIBE_CLASS(RoachVacuumCollider, (engine::Component), (), (), ())
};

} // namespace minigames
