#pragma once

namespace engine {

class Collider;

// A component that hears the trigger overlaps of the colliders on its own object: after each
// fixed step, for a pair of overlapping colliders of which one is a trigger and one moves with a
// rigid body (kinematic ones count), enter in the first step, stay in each later one, exit in the
// step after they part. A collider disabled or destroyed leaves its pairs without an exit.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace engine
