#pragma once

#include <memory>
#include <vector>

class b2World;

namespace engine {

class Collider;
class Rigidbody;
class Scene;

// The simulation of one scene's bodies, over the 2D solver in the x-y plane. Bodies are made in
// instance-id order (which is hierarchy order for an instantiated template), so the solver sees
// the same sequence of operations for the same scene. Used by Physics only.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* GetScene() const { return scene_; }
    bool Empty() const { return bodies_.empty(); }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A collider of this scene was listed or unlisted: the colliders are bound again before the
    // next step. An unlisted one leaves the solver at once.
    void CollidersChanged();
    void Unbind(Collider& collider);

    // Reads kinematic poses, teleports and forces, steps, writes the dynamic poses back.
    void Step(float step);
    void StepSolver(float step);

private:
    void BindColliders();
    void Bind(Collider& collider, Rigidbody* owner);
    void RebuildFixtures(Rigidbody& body);
    void CreateBody(Rigidbody& body);
    void SyncBody(Rigidbody& body);
    void WriteBack(Rigidbody& body);
    void DestroyFixture(Collider& collider);

    Scene* scene_;
    std::unique_ptr<b2World> world_;
    // By instance id.
    std::vector<Rigidbody*> bodies_;
    // Colliders holding a fixture in this world, by instance id.
    std::vector<Collider*> bound_;
    bool collidersChanged_ = true;
};

} // namespace engine
