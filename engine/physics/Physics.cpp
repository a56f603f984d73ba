#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace engine {

SceneObject* RaycastHit::gameObject() const { return collider != nullptr ? collider->GetSceneObject() : nullptr; }

namespace {

// After the components' FixedUpdate in the same fixed step.
constexpr int kStepOrder = 1000;

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

Scene* SceneOf(const Component& component) {
    const SceneObject* object = component.GetSceneObject();
    return object != nullptr ? object->GetScene() : nullptr;
}

bool Castable(const Collider& collider) { return !collider.IsDestroyed() && collider.IsActiveAndEnabled(); }

// Never destroyed, like the collider list: bodies of a static store may go at exit.
std::vector<std::unique_ptr<PhysicsWorld>>& Worlds() {
    static auto* worlds = new std::vector<std::unique_ptr<PhysicsWorld>>();
    return *worlds;
}

PhysicsWorld* WorldOf(const Scene* scene) {
    for (const auto& world : Worlds()) {
        if (world->GetScene() == scene) return world.get();
    }
    return nullptr;
}

struct StepHook {
    PhaseHandle handle;
    Runtime* runtime = nullptr;
};

StepHook& Hook() {
    static auto* hook = new StepHook();
    return *hook;
}

// A pair of overlapping colliders, the lower instance id first.
struct TriggerPair {
    int first = 0;
    int second = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool operator<(const TriggerPair& other) const {
        return std::tie(first, second) < std::tie(other.first, other.second);
    }
    bool operator==(const TriggerPair& other) const { return first == other.first && second == other.second; }
};

enum class TriggerKind { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerKind kind;
    Ref<Collider> a;
    Ref<Collider> b;
};

struct TriggerState {
    std::vector<TriggerPair> previous;
    std::vector<TriggerPair> current;
    std::vector<TriggerEvent> events;
    struct Entry {
        Collider* collider;
        Bounds bounds;
        bool moving;
    };
    std::vector<Entry> entries;
};

TriggerState& Triggers() {
    static auto* state = new TriggerState();
    return *state;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    const Vector3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y && aMin.z < bMax.z &&
           bMin.z < aMax.z;
}

bool Moving(const Collider& collider) {
    for (const Transform* at = collider.GetTransform(); at != nullptr; at = at->Parent()) {
        for (Rigidbody* body : at->GetSceneObject()->GetComponents<Rigidbody>()) {
            if (body->IsActiveAndEnabled()) return true;
        }
    }
    return false;
}

void Notify(Collider& self, Collider& other, TriggerKind kind) {
    for (ITriggerListener* listener : self.GetSceneObject()->GetComponents<ITriggerListener>()) {
        const auto* component = dynamic_cast<Component*>(listener);
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        switch (kind) {
        case TriggerKind::Enter: listener->OnTriggerEnter(other); break;
        case TriggerKind::Stay: listener->OnTriggerStay(other); break;
        case TriggerKind::Exit: listener->OnTriggerExit(other); break;
        }
    }
}

} // namespace

std::vector<Collider*>& Physics::Listed() {
    // Only enabled colliders on active objects are here; each leaves when disabled or destroyed.
    // Never destroyed: a template held by a static store may drop its colliders at exit.
    static auto* listed = new std::vector<Collider*>();
    return *listed;
}

void Physics::List(Collider& collider) {
    if (collider.listed_) return;
    Listed().push_back(&collider);
    collider.listed_ = true;
    if (PhysicsWorld* world = WorldOf(SceneOf(collider))) world->CollidersChanged();
}

void Physics::Unlist(Collider& collider) {
    if (!collider.listed_) return;
    collider.listed_ = false;
    auto& listed = Listed();
    const auto found = std::find(listed.begin(), listed.end(), &collider);
    if (found != listed.end()) listed.erase(found);
    for (const auto& world : Worlds()) {
        world->Unbind(collider);
        if (world->GetScene() == SceneOf(collider)) world->CollidersChanged();
    }
    // Its overlaps end without an exit: the collider may be going away.
    auto& pairs = Triggers().previous;
    std::erase_if(pairs, [&collider](const TriggerPair& pair) { return pair.a == &collider || pair.b == &collider; });
}

void Physics::AddBody(Rigidbody& body) {
    Scene* scene = SceneOf(body);
    PhysicsWorld* world = WorldOf(scene);
    if (world == nullptr) {
        Worlds().push_back(std::make_unique<PhysicsWorld>(scene));
        world = Worlds().back().get();
    }
    world->Add(body);
    HookRuntime();
}

void Physics::RemoveBody(Rigidbody& body) {
    auto& worlds = Worlds();
    for (const auto& world : worlds) world->Remove(body);
    std::erase_if(worlds, [](const std::unique_ptr<PhysicsWorld>& world) { return world->Empty(); });
    if (worlds.empty()) Hook().handle.Remove();
}

void Physics::HookRuntime() {
    Runtime* runtime = Runtime::Current();
    StepHook& hook = Hook();
    if (runtime == nullptr || (hook.handle.IsActive() && hook.runtime == runtime)) return;
    hook.runtime = runtime;
    hook.handle = runtime->AddPhaseHandler(
        FramePhase::FixedUpdate, [runtime] { Simulate(runtime->FixedDeltaTime()); }, kStepOrder);
}

void Physics::Simulate(float step) {
    for (const auto& world : Worlds()) world->Step(step);
    RunTriggers();
}

void Physics::StepWorlds(float step) {
    for (const auto& world : Worlds()) world->StepSolver(step);
}

void Physics::RunTriggers() {
    TriggerState& state = Triggers();
    state.entries.clear();
    bool anyTrigger = false;
    for (Collider* collider : Listed()) {
        if (!Castable(*collider)) continue;
        state.entries.push_back({collider, collider->GetBounds(), Moving(*collider)});
        anyTrigger |= collider->isTrigger;
    }
    state.current.clear();
    if (anyTrigger) {
        for (const auto& trigger : state.entries) {
            if (!trigger.collider->isTrigger) continue;
            const Scene* scene = trigger.collider->GetSceneObject()->GetScene();
            const int id = trigger.collider->GetInstanceID();
            for (const auto& other : state.entries) {
                const int otherId = other.collider->GetInstanceID();
                // Two triggers meet once, from the lower id.
                if (otherId == id || (other.collider->isTrigger && otherId < id)) continue;
                if (!trigger.moving && !other.moving) continue;
                if (other.collider->GetSceneObject()->GetScene() != scene) continue;
                if (!Overlap(trigger.bounds, other.bounds)) continue;
                if (id < otherId) {
                    state.current.push_back({id, otherId, trigger.collider, other.collider});
                } else {
                    state.current.push_back({otherId, id, other.collider, trigger.collider});
                }
            }
        }
        std::sort(state.current.begin(), state.current.end());
    }
    // One pass over both sorted lists: new pairs enter, kept ones stay, gone ones exit.
    state.events.clear();
    auto before = state.previous.begin();
    auto now = state.current.begin();
    while (before != state.previous.end() || now != state.current.end()) {
        if (now == state.current.end() || (before != state.previous.end() && *before < *now)) {
            state.events.push_back({TriggerKind::Exit, before->a, before->b});
            ++before;
        } else if (before == state.previous.end() || *now < *before) {
            state.events.push_back({TriggerKind::Enter, now->a, now->b});
            ++now;
        } else {
            state.events.push_back({TriggerKind::Stay, now->a, now->b});
            ++before;
            ++now;
        }
    }
    std::swap(state.previous, state.current);
    if (state.events.empty()) return;
    // A listener may disable or destroy colliders: each call checks both are still there.
    const std::vector<TriggerEvent> events = std::move(state.events);
    state.events.clear();
    for (const TriggerEvent& event : events) {
        if (!event.a || !event.b) continue;
        Notify(*event.a, *event.b, event.kind);
        if (!event.a || !event.b) continue;
        Notify(*event.b, *event.a, event.kind);
    }
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance) {
    const int capacity = static_cast<int>(hits.size());
    int count = 0;
    for (Collider* collider : Listed()) {
        if (capacity == 0) break;
        if (!Castable(*collider)) continue;
        float distance = 0.0f;
        if (!collider->Raycast(ray, maxDistance, distance)) continue;
        const RaycastHit hit{ray.GetPoint(distance), distance, collider};
        // Insertion into the sorted buffer; a full buffer drops its farthest.
        if (count == capacity) {
            if (!Nearer(hit, hits[count - 1])) continue;
            --count;
        }
        int at = count;
        while (at > 0 && Nearer(hit, hits[at - 1])) {
            hits[at] = hits[at - 1];
            --at;
        }
        hits[at] = hit;
        ++count;
    }
    return count;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Listed()) {
        if (!Castable(*collider)) continue;
        float distance = 0.0f;
        if (collider->Raycast(ray, maxDistance, distance)) hits.push_back({ray.GetPoint(distance), distance, collider});
    }
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return RaycastNonAlloc(ray, std::span<RaycastHit>(&hit, 1), maxDistance) == 1;
}

} // namespace engine
