/*
 * Runs one scene's rigid bodies through a Box2D world and carries the solved poses back to their
 * transforms. Between steps, adding bodies and changing colliders mostly sets flags; Step then
 * works through them in a fixed order: bodies, fixed shapes, dirty fixtures, forces, solver,
 * write-back. A collider with an attached body puts its fixture on that body, while one without
 * gets a static body of its own. The world and the components point at each other with raw
 * pointers, so a body must be removed, and a collider unbound, before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;
// Below the solver's slop a box has no area to collide with.
constexpr float kThinnest = b2_linearSlop;
// The engine's default material: some friction, no bounce.
constexpr float kFriction = 0.6f;

bool ById(const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// Keeps the list sorted by instance id, which the binary search and the repeatable solver order
// rely on. It does not check for duplicates, so callers make sure the item is absent.
template <class T>
void InsertById(std::vector<T*>& list, T* item) {
    list.insert(std::lower_bound(list.begin(), list.end(), item, ById), item);
}

template <class T>
void EraseItem(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// The limit is on the squared length, so points up to 1e-6 apart count as the same place.
bool SamePose(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() <= 1e-12f; }

// A quaternion and its negative are the same rotation, hence the absolute value. The limit lets
// through turns of roughly 0.05 degrees.
bool SamePose(const Quaternion& a, const Quaternion& b) { return std::abs(Quaternion::Dot(a, b)) >= 1.0f - 1e-7f; }

bool SameBounds(const Bounds& a, const Bounds& b) { return SamePose(a.center, b.center) && SamePose(a.extents, b.extents); }

// The rigid body a solid collider moves with: the first enabled one on its object or above.
Rigidbody* AttachedBody(const Collider& collider) {
    for (const SceneObject* object = collider.GetSceneObject(); object != nullptr;
         object = object->GetTransform()->Parent() != nullptr ? object->GetTransform()->Parent()->GetSceneObject()
                                                              : nullptr) {
        for (Rigidbody* body : object->GetComponents<Rigidbody>()) {
            if (body->IsActiveAndEnabled()) return body;
        }
    }
    // Null means the collider is fixed in the world.
    return nullptr;
}

} // namespace

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), world_(std::make_unique<b2World>(b2Vec2(0.0f, -Physics::Gravity))) {}

// Components can outlive the world, so their pointers into it are cleared before world_ frees the
// solver's bodies and fixtures.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : bound_) {
        collider->fixture_ = nullptr;
        collider->fixtureBody_ = nullptr;
        collider->attachedBody_ = nullptr;
    }
    for (Rigidbody* body : bodies_) body->body_ = nullptr;
}

// Adding twice has no effect. The solver body is made at the next Step, and the flag makes
// colliders on or below this object look for their owner again.
void PhysicsWorld::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    InsertById(bodies_, &body);
    collidersChanged_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) return;
    // Walks a copy, because DestroyFixture erases from bound_. The fixtures go before the solver
    // body, since destroying the body frees them and would leave the colliders with dangling
    // pointers.
    for (Collider* collider : std::vector<Collider*>(bound_)) {
        if (collider->attachedBody_ == &body) DestroyFixture(*collider);
    }
    if (body.body_ != nullptr) world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    EraseItem(bodies_, &body);
    collidersChanged_ = true;
}

void PhysicsWorld::CollidersChanged() { collidersChanged_ = true; }

void PhysicsWorld::Unbind(Collider& collider) {
    if (collider.fixture_ == nullptr) return;
    // Losing a fixture makes the solver recompute the body's mass from its shapes, so the body is
    // marked for a rebuild that restores its own mass. This comes first because DestroyFixture
    // clears attachedBody_.
    if (collider.attachedBody_ != nullptr) collider.attachedBody_->fixturesDirty_ = true;
    DestroyFixture(collider);
    collidersChanged_ = true;
}

void PhysicsWorld::DestroyFixture(Collider& collider) {
    if (collider.fixture_ == nullptr) return;
    // With no attached body, the holder is the static body Bind made for this collider alone;
    // destroying it frees the fixture too.
    if (collider.attachedBody_ == nullptr) {
        world_->DestroyBody(collider.fixtureBody_);
    } else {
        collider.fixtureBody_->DestroyFixture(collider.fixture_);
    }
    collider.fixture_ = nullptr;
    collider.fixtureBody_ = nullptr;
    collider.attachedBody_ = nullptr;
    EraseItem(bound_, &collider);
}

// The solver's angle starts at 0 and the transform's whole rotation is kept in baseRotation_, so
// tilts out of the plane survive. The synced pose is set here so that SyncBody, called right
// after, sees no move.
void PhysicsWorld::CreateBody(Rigidbody& body) {
    Transform& transform = *body.GetTransform();
    b2BodyDef definition;
    definition.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    const Vector3 position = transform.Position();
    definition.position.Set(position.x, position.y);
    definition.gravityScale = body.useGravity ? 1.0f : 0.0f;
    body.body_ = world_->CreateBody(&definition);
    body.syncedPosition_ = position;
    body.syncedRotation_ = transform.Rotation();
    body.baseRotation_ = body.syncedRotation_;
    body.fixturesDirty_ = true;
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    b2Body& solved = *body.body_;
    const b2BodyType type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    if (solved.GetType() != type) {
        solved.SetType(type);
        // A kinematic body follows its transform only; the solver would move it by its velocity.
        if (type == b2_kinematicBody) {
            solved.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            solved.SetAngularVelocity(0.0f);
        }
        body.fixturesDirty_ = true; // the type change reset the mass
    }
    solved.SetGravityScale(body.useGravity ? 1.0f : 0.0f);
    // A transform set since the last step moves the body there (a kinematic one every step).
    Transform& transform = *body.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // The synced pose is what WriteBack or the last sync left, so a difference means other code
    // moved the transform. The solver angle returns to 0 because the full new rotation becomes the
    // base; the velocity of a dynamic body is kept.
    if (!SamePose(position, body.syncedPosition_) || !SamePose(rotation, body.syncedRotation_)) {
        solved.SetTransform(b2Vec2(position.x, position.y), 0.0f);
        solved.SetAwake(true);
        body.baseRotation_ = rotation;
        body.syncedPosition_ = position;
        body.syncedRotation_ = rotation;
        // Turned out of the plane, a shape stands on another footprint.
        body.fixturesDirty_ = true;
    }
}

// Places a collider's shape on its owner's solver body, or on a new static body when owner is
// null. Dropping the old fixture first lets the same call move a shape or change its owner. A
// non-null owner must already have its solver body.
void PhysicsWorld::Bind(Collider& collider, Rigidbody* owner) {
    DestroyFixture(collider);
    const Bounds bounds = collider.GetBounds();
    b2Body* holder = nullptr;
    if (owner != nullptr) {
        holder = owner->body_;
    } else {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position.Set(bounds.center.x, bounds.center.y);
        holder = world_->CreateBody(&definition);
    }
    // Shapes are given in the holder's frame. A static holder sits at the bounds centre, so this
    // is (0, 0) there; on a moving body it is the collider's offset.
    const b2Vec2 center = holder->GetLocalPoint(b2Vec2(bounds.center.x, bounds.center.y));
    b2FixtureDef definition;
    definition.density = 1.0f;
    definition.friction = kFriction;
    definition.restitution = 0.0f;
    b2CircleShape circle;
    b2PolygonShape box;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        circle.m_radius = std::max(sphere->WorldRadius(), kThinnest);
        circle.m_p = center;
        definition.shape = &circle;
    } else {
        // Box2D takes half sizes, which is what extents holds. The negative angle cancels the
        // holder's turn: on a body solved to 30 degrees the box is added at -30 and so starts
        // aligned with the world axes.
        box.SetAsBox(std::max(bounds.extents.x, kThinnest), std::max(bounds.extents.y, kThinnest), center,
                     -holder->GetAngle());
        definition.shape = &box;
    }
    collider.fixture_ = holder->CreateFixture(&definition);
    collider.fixtureBody_ = holder;
    collider.attachedBody_ = owner;
    collider.fixtureBounds_ = bounds;
    InsertById(bound_, &collider);
}

// Replaces the body's fixtures with ones for the solid colliders that now belong to it, then
// restores its mass. Sorting by id makes the order of fixture creation independent of the order in
// which colliders were listed.
void PhysicsWorld::RebuildFixtures(Rigidbody& body) {
    body.fixturesDirty_ = false;
    for (Collider* collider : std::vector<Collider*>(bound_)) {
        if (collider->attachedBody_ == &body) DestroyFixture(*collider);
    }
    std::vector<Collider*> own;
    for (Collider* collider : Physics::Listed()) {
        if (collider->isTrigger || collider->GetSceneObject()->GetScene() != scene_) continue;
        if (AttachedBody(*collider) == &body) own.push_back(collider);
    }
    std::sort(own.begin(), own.end(), ById);
    for (Collider* collider : own) Bind(*collider, &body);
    b2Body& solved = *body.body_;
    if (solved.GetType() != b2_dynamicBody) return;
    // The body's mass is its own; the shapes give only how it is spread.
    const float mass = std::max(body.mass, 1e-4f);
    b2MassData data;
    solved.GetMassData(&data);
    if (data.mass > 0.0f) {
        // Shapes have density 1, so the solver's mass is their area and the inertia must be scaled
        // to the real mass. A centred 1 by 1 box gives mass 1 and inertia 1/6; for a body of mass
        // 2 the inertia becomes 1/3.
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        // Without shapes the body gets the inertia of a unit square, mass * (1 + 1) / 12; a mass
        // of 3 gives 0.5.
        data.I = mass / 6.0f;
    }
    data.mass = mass;
    solved.SetMassData(&data);
}

// Matches the bound fixtures to the scene's listed, non-trigger colliders. Fixed ones are bound
// here; those with a body only mark it dirty, and Step rebuilds it afterwards.
void PhysicsWorld::BindColliders() {
    collidersChanged_ = false;
    std::vector<Collider*> solid;
    for (Collider* collider : Physics::Listed()) {
        if (!collider->isTrigger && collider->GetSceneObject()->GetScene() == scene_) solid.push_back(collider);
    }
    std::sort(solid.begin(), solid.end(), ById);
    for (Collider* collider : std::vector<Collider*>(bound_)) {
        // Drops fixtures whose collider is no longer solid or listed in this scene; the search
        // needs the sort above.
        if (!std::binary_search(solid.begin(), solid.end(), collider, ById)) DestroyFixture(*collider);
    }
    for (Collider* collider : solid) {
        Rigidbody* owner = AttachedBody(*collider);
        if (owner != nullptr && owner->body_ == nullptr) continue; // not in this world
        if (collider->fixture_ != nullptr && collider->attachedBody_ == owner) continue;
        // The former owner is marked as well as the new one, because its shapes and mass change
        // when the collider leaves.
        if (collider->attachedBody_ != nullptr) collider->attachedBody_->fixturesDirty_ = true;
        if (owner != nullptr) {
            owner->fixturesDirty_ = true;
        } else {
            Bind(*collider, nullptr);
        }
    }
}

// Copies a dynamic body's solved position and angle to its transform, leaving z as it was. The
// solver's turn about the forward axis is applied on top of baseRotation_. Kinematic bodies are
// skipped, since their transforms drive them.
void PhysicsWorld::WriteBack(Rigidbody& body) {
    const b2Body& solved = *body.body_;
    if (solved.GetType() != b2_dynamicBody) return;
    Transform& transform = *body.GetTransform();
    Vector3 position = transform.Position();
    position.x = solved.GetPosition().x;
    position.y = solved.GetPosition().y;
    transform.SetPosition(position);
    transform.SetRotation(Quaternion::AngleAxis(solved.GetAngle() * kRadiansToDegrees, Vector3::Forward()) *
                          body.baseRotation_);
    // Recording the pose as the transform reports it keeps the next SyncBody from taking the
    // solver's own motion for a teleport.
    body.syncedPosition_ = transform.Position();
    body.syncedRotation_ = transform.Rotation();
}

// Solver bodies must exist before BindColliders, which skips an owner that has none. Fixtures are
// rebuilt before forces are applied because an impulse changes velocity at once, using the mass
// set by the rebuild.
void PhysicsWorld::Step(float step) {
    for (Rigidbody* body : bodies_) {
        if (body->body_ == nullptr) CreateBody(*body);
        SyncBody(*body);
    }
    if (collidersChanged_) BindColliders();
    // A fixed shape moved by code since it was placed is placed again.
    for (Collider* collider : std::vector<Collider*>(bound_)) {
        if (collider->attachedBody_ == nullptr && !SameBounds(collider->GetBounds(), collider->fixtureBounds_)) {
            Bind(*collider, nullptr);
        }
    }
    for (Rigidbody* body : bodies_) {
        if (body->fixturesDirty_) RebuildFixtures(*body);
        if (!body->hasPending_) continue;
        b2Body& solved = *body->body_;
        if (solved.GetType() == b2_dynamicBody) {
            solved.ApplyForceToCenter(b2Vec2(body->pendingForce_.x, body->pendingForce_.y), true);
            solved.ApplyTorque(body->pendingTorque_, true);
            solved.ApplyLinearImpulseToCenter(b2Vec2(body->pendingImpulse_.x, body->pendingImpulse_.y), true);
            solved.ApplyAngularImpulse(body->pendingAngularImpulse_, true);
        }
        // Pending input is cleared for kinematic bodies too, so forces given to one are dropped
        // rather than saved until it turns dynamic.
        body->pendingForce_ = Vector3();
        body->pendingImpulse_ = Vector3();
        body->pendingTorque_ = 0.0f;
        body->pendingAngularImpulse_ = 0.0f;
        body->hasPending_ = false;
    }
    StepSolver(step);
    for (Rigidbody* body : bodies_) WriteBack(*body);
}

// Advances the solver alone, with no transforms read or written.
void PhysicsWorld::StepSolver(float step) {
    world_->Step(step, Physics::VelocityIterations, Physics::PositionIterations);
}

} // namespace engine
