#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

SceneObject* RaycastHit::gameObject() const { return collider != nullptr ? collider->GetSceneObject() : nullptr; }

namespace {

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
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
}

void Physics::Unlist(Collider& collider) {
    if (!collider.listed_) return;
    collider.listed_ = false;
    auto& listed = Listed();
    const auto found = std::find(listed.begin(), listed.end(), &collider);
    if (found != listed.end()) listed.erase(found);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance) {
    const int capacity = static_cast<int>(hits.size());
    int count = 0;
    for (Collider* collider : Listed()) {
        if (capacity == 0) break;
        if (collider->IsDestroyed() || !collider->IsActiveAndEnabled()) continue;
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

} // namespace engine
