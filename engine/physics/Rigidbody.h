#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// A body the physics moves: simulated in its scene's world in the x-y plane (z is depth and stays
// as it is; rotation is about the z axis). A kinematic body follows its transform; a dynamic one
// writes its pose back after each fixed step. Its colliders are those on its object and below.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Force: spread over the next fixed step; Impulse: a change of momentum at once. Only the z
    // part of a torque turns the body (the rest lies outside the plane).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // At rest and left alone by the solver. A body that has not been simulated yet, or has forces
    // waiting, is awake.
    bool IsSleeping() const;
    Vector3 Velocity() const;

    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    // The pose last written to (or read from) the transform: a transform set since is a teleport.
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    // The transform's rotation when the body's angle was 0.
    Quaternion baseRotation_;
    Vector3 pendingForce_;
    Vector3 pendingImpulse_;
    float pendingTorque_ = 0.0f;
    float pendingAngularImpulse_ = 0.0f;
    bool hasPending_ = false;
    bool fixturesDirty_ = true;

    BOOST_DESCRIBE_CLASS(Rigidbody, (Component), (mass, useGravity, isKinematic), (), ())
};

} // namespace engine
