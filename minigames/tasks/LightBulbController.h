#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/broker/Subscription.h"
#include "engine/content/PersistentEvent.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace minigames {

// The bulb of level 13, beside its drag target, whose dragged points it hears: a drag to the left
// turns it and screws it up, one to the right does nothing. Entering the "Map" socket finishes
// it, once.
class LightBulbController : public engine::Component, public engine::ITriggerListener {
public:
    // Each drag step, at the dragged point.
    void OnBulbTwisting(const engine::Vector3& position);
    // Bound to the end of the drag: the next drag starts afresh.
    void ResetTouch() { lastTouch = engine::Vector3::Zero(); }
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::AudioSource> audioSource;
    engine::content::PersistentEvent OnLightBulbFinish;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<void> LoadTwistSound();

    // Zero while no drag is under way.
    engine::Vector3 lastTouch;
    bool finished = false;
    engine::Subscription dragSubscription;

    BOOST_DESCRIBE_CLASS(LightBulbController, (engine::Component), (audioSource, OnLightBulbFinish), (), ())
};

} // namespace minigames
