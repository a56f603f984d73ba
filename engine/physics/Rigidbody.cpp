#include "engine/physics/Rigidbody.h"

#include "engine/content/RegisterComponent.h"
#include "engine/physics/Physics.h"
#include "engine/types/RegisterType.h"

#include <box2d/box2d.h>

namespace engine {

Rigidbody::~Rigidbody() { Physics::RemoveBody(*this); }

void Rigidbody::OnEnable() { Physics::AddBody(*this); }

void Rigidbody::OnDisable() { Physics::RemoveBody(*this); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    (mode == ForceMode::Impulse ? pendingImpulse_ : pendingForce_) += force;
    hasPending_ = true;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    (mode == ForceMode::Impulse ? pendingAngularImpulse_ : pendingTorque_) += torque.z;
    hasPending_ = true;
}

bool Rigidbody::IsSleeping() const {
    if (body_ == nullptr || hasPending_) return false;
    // A switch of kind not yet simulated wakes the body at the next step.
    if ((body_->GetType() == b2_kinematicBody) != isKinematic) return false;
    return !body_->IsAwake();
}

Vector3 Rigidbody::Velocity() const {
    if (body_ == nullptr) return {};
    const b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y, 0.0f};
}

ENGINE_REGISTER_TYPE(Rigidbody, "Engine.") {
    content::RegisterComponent<Rigidbody>(module, names).Base<Component>();
}

} // namespace engine
