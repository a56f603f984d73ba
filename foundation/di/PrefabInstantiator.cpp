/*
 * Makes scene objects whose components are injected before they wake. Making a component from a
 * resource loads the document as a temporary prototype, passes its root through the same
 * clone-and-inject path as any prefab, and then picks the wanted component from the clone's root
 * object.
 */
#include "foundation/di/PrefabInstantiator.h"

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Exceptions.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/di/ContainerExtensions.h"

#include <string>

namespace foundation {

engine::SceneObject* PrefabInstantiator::InstantiatePrefab(engine::SceneObject& prefab,
                                                           engine::di::IObjectResolver& resolver) {
    // The template is switched off for the clone only, so the clone starts inactive and is
    // injected before any of its hooks run.
    const bool wasActive = prefab.ActiveSelf();
    if (wasActive) prefab.SetActive(false);
    engine::SceneObject* clone = nullptr;
    try {
        clone = engine::content::Instantiate(prefab);
    } catch (...) {
        // The template belongs to the caller, so it gets its active state back even when cloning
        // fails.
        if (wasActive) prefab.SetActive(true);
        throw;
    }
    if (wasActive) prefab.SetActive(true);
    try {
        // `true` includes inactive objects; without it nothing would be found, since the clone
        // itself is still inactive here.
        for (engine::Component* component : clone->GetComponentsInChildren<engine::Component>(true)) {
            resolver.Inject(*component);
        }
    } catch (...) {
        // A half-injected clone must not stay in the scene, and destroying it at once means it
        // never becomes active.
        engine::Object::DestroyImmediate(clone);
        throw;
    }
    // A template that was inactive to begin with gives an inactive clone, which the caller has to
    // activate.
    if (wasActive) clone->SetActive(true);
    return clone;
}

std::shared_ptr<void> PrefabInstantiator::InstantiateComponentInNewPrefabResource(std::string_view path,
                                                                                  engine::TypeKey component,
                                                                                  engine::di::IObjectResolver& resolver) {
    const std::string name(path);
    // Absent: "<path> not found".
    const std::string text = ContainerExtensions::LoadResourceText(name);
    const engine::content::Prototype prototype = engine::content::LoadDocumentText(text, name);
    engine::SceneObject* object = InstantiatePrefab(*prototype.Root(), resolver);

    const auto& registry = engine::TypeRegistry::Global();
    // Looks at the root object only: a matching component on a child does not count. The first
    // match in component order wins.
    for (engine::Component* candidate : object->GetComponents<engine::Component>()) {
        const engine::TypeKey type = engine::TypeKey::OfInstance(*candidate);
        // The component seen as its own type, owned with its scene object's other parts.
        const std::shared_ptr<void> self(candidate->shared_from_this(), dynamic_cast<void*>(candidate));
        if (type == component) return self;
        // The pointer in `self` is the address of the whole object, so it has to be converted to
        // the base or interface `component` names, whose address may differ.
        if (registry.IsAssignableTo(type, component)) return registry.Upcast(self, type, component);
    }
    // The clone is already active by now, so it is removed before the failure is reported.
    engine::Object::DestroyImmediate(object);
    throw engine::InvalidOperationException(name + " has no component " + component.Name() + ".");
}

ENGINE_REGISTER_TYPE(PrefabInstantiator, "Corvale.") {
    module.Class<PrefabInstantiator>(names).Interface<IPrefabInstantiator>().Factory();
    engine::di::Injectable<PrefabInstantiator>();
}

} // namespace foundation
