/*
 * Clones object trees in passes: check that each component can be made, build objects and
 * components, copy fields, then place and activate. The public functions choose the originals, the
 * target and the placement, and hand them to Clone, which drives one Cloner per call. The Cloner's
 * table from originals to clones is filled while trees are built and read while fields are copied.
 * Copying therefore waits until the last tree is built, or a reference to a later object would
 * find no counterpart.
 */
#include "engine/content/Instantiate.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"

#include <optional>
#include <vector>

namespace engine::content {

namespace {

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

struct ClonedComponent {
    const Component* original;
    Component* clone;
    const ComponentType* type;
};

// Call CheckTree on each original first, then CloneObject on each, then CopyFields once.
// CloneObject uses the component type and its factory without testing them, so it relies on
// CheckTree having passed.
class Cloner {
public:
    explicit Cloner(const TypeRegistry& registry) : registry_(registry) {}

    // Checks every component first, so a failure leaves nothing half-made.
    void CheckTree(const SceneObject& object) {
        for (Component* component : object.GetComponents<Component>()) {
            const TypeKey key = TypeKey::OfInstance(*component);
            // A plain Transform may lack a factory because CloneObject reuses the one its new
            // object already has. The key is the exact runtime type, so a RectTransform is not
            // exempt.
            if (ComponentTypes::Find(registry_, key) == nullptr || (!ComponentTypes::Find(registry_, key)->Factory() &&
                                                                     key != TypeKey::Of<Transform>())) {
                throw InvalidOperationException("Cannot instantiate '" + object.Name() + "': component type '" +
                                                registry_.NameOf(key) + "' is not registered for content.");
            }
        }
        const Transform* transform = object.GetTransform();
        for (int i = 0; i < transform->ChildCount(); ++i) CheckTree(*transform->GetChild(i)->GetSceneObject());
    }

    void CloneObject(const SceneObject& original, SceneObject& clone) {
        table_[&original] = &clone;
        clone.SetTag(original.Tag());
        clone.SetLayer(original.Layer());
        for (Component* component : original.GetComponents<Component>()) {
            const TypeKey key = TypeKey::OfInstance(*component);
            const ComponentType* type = ComponentTypes::Find(registry_, key);
            Component* made = nullptr;
            if (key == TypeKey::Of<Transform>()) {
                made = clone.GetTransform();
            } else {
                made = clone.AddComponent(type->Factory()());
            }
            table_[component] = made;
            components_.push_back({component, made, type});
        }
        const Transform* transform = original.GetTransform();
        for (int i = 0; i < transform->ChildCount(); ++i) {
            const SceneObject& child = *transform->GetChild(i)->GetSceneObject();
            SceneObject* copy = SceneObject::Create(child.Name(), &clone);
            // Inactive in the hierarchy already (the clone's root is), so no hook runs yet.
            copy->SetActive(child.ActiveSelf());
            CloneObject(child, *copy);
        }
    }

    void CopyFields() {
        for (const auto& entry : components_) {
            // The copy first assigns the original's value and then remaps it. If A refers to B and
            // both are cloned, A's clone briefly holds B and then gets B's clone from the table.
            for (const auto& field : entry.type->Fields()) field.copy(*entry.original, *entry.clone, table_);
            // Field copies bypass setters, so this lets a type refresh what it derives from them,
            // as Transform does for its cached matrices. Components later in the list still have
            // their initial fields at this point.
            ComponentTypes::NotifyFieldsChanged(registry_, TypeKey::OfInstance(*entry.clone), *entry.clone);
        }
    }

private:
    const TypeRegistry& registry_;
    RemapTable table_;
    std::vector<ClonedComponent> components_;
};

// Builds the clones under a fresh inactive holder at the origin in the target scene, so no hook
// runs before every field is set; then moves each to its place, which activates it. Originals
// cloned together share one table, so references between them are re-pointed too.
std::vector<SceneObject*> Clone(const std::vector<const SceneObject*>& originals, Scene* scene, Transform* parent,
                                const std::optional<Placement>& world) {
    const TypeRegistry& registry = TypeRegistry::Global();
    Cloner cloner(registry);
    for (const SceneObject* original : originals) cloner.CheckTree(*original);

    SceneObject* holder = nullptr;
    // The parent's scene wins over the scene argument, so the holder starts in the scene where the
    // clones will end up.
    if (parent != nullptr) {
        holder = parent->GetSceneObject()->GetScene()->CreateObject("(instantiating)");
    } else if (scene != nullptr) {
        holder = scene->CreateObject("(instantiating)");
    } else {
        holder = SceneObject::Create("(instantiating)");
    }
    // This must come before the first clone is created underneath, since an active holder would
    // let hooks run on components with unset fields.
    holder->SetActive(false);
    std::vector<SceneObject*> clones;
    try {
        for (const SceneObject* original : originals) {
            clones.push_back(SceneObject::Create(original->Name(), holder));
            cloner.CloneObject(*original, *clones.back());
        }
        cloner.CopyFields();
        for (std::size_t i = 0; i < clones.size(); ++i) {
            Transform* transform = clones[i]->GetTransform();
            // Placement has to follow CopyFields, which would overwrite it with the original's
            // Transform fields. Without a placement, those copied local values stand.
            if (world) {
                // Under the holder at the origin, local is world.
                transform->SetLocalPosition(world->position);
                transform->SetLocalRotation(world->rotation);
                transform->SetLocalScale(world->scale);
            }
            // Under the inactive holder this only sets the clone's own flag; leaving the holder is
            // what activates it. With a placement the move keeps world values: position (12,0,0)
            // under an unrotated, unscaled parent at (10,0,0) becomes local (2,0,0). Without one
            // the local values are kept.
            clones[i]->SetActive(originals[i]->ActiveSelf());
            transform->SetParent(parent, world.has_value());
        }
    } catch (...) {
        Object::DestroyImmediate(holder);
        throw;
    }
    // Each clone has been moved out by now, so destroying the holder takes none of them with it.
    Object::DestroyImmediate(holder);
    return clones;
}

// Uses the accumulated scale, so a clone that becomes a root keeps its size: local scale 2 under a
// parent of scale 3 gives 6.
Placement WorldPlacementOf(const SceneObject& original) {
    const Transform* transform = original.GetTransform();
    return {transform->Position(), transform->Rotation(), transform->LossyScale()};
}

} // namespace

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool instantiateInWorldSpace) {
    std::optional<Placement> world;
    if (parent == nullptr || instantiateInWorldSpace) world = WorldPlacementOf(original);
    return Clone({&original}, nullptr, parent, world).front();
}

SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    // Position and rotation come from the caller, while the scale is the original's own local
    // scale, without its parents' share.
    return Clone({&original}, nullptr, parent, Placement{position, rotation, original.GetTransform()->LocalScale()})
        .front();
}

std::vector<SceneObject*> InstantiateChildren(const SceneObject& root, Scene& scene) {
    std::vector<const SceneObject*> children;
    const Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) children.push_back(transform->GetChild(i)->GetSceneObject());
    // Returning here avoids creating and destroying a holder for nothing. The root itself is not
    // cloned, so references from the children to it are not re-pointed.
    if (children.empty()) return {};
    return Clone(children, &scene, nullptr, std::nullopt);
}

} // namespace engine::content
