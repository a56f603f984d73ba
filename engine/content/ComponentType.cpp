/*
 * Finds what content knows of a component type through the ComponentAttribute on its registry
 * entry. Lookups by type or name use a class's own attribute, while operation lookup and change
 * notification climb the base classes. Field and operation pointers point into the type's vectors,
 * so a later add can invalidate them.
 */
#include "engine/content/ComponentType.h"

#include "engine/core/Exceptions.h"
#include "engine/types/TypeRegistry.h"

namespace engine::content {

const ComponentField* ComponentType::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

void ComponentType::AddOperation(Operation operation) {
    // Checks this class alone, so a derived class may bind a base's operation name; FindOperation
    // then meets the derived one first.
    for (const auto& existing : operations_) {
        if (existing.name == operation.name) {
            throw InvalidOperationException("Operation '" + operation.name + "' is already bound on this component type.");
        }
    }
    operations_.push_back(std::move(operation));
}

namespace ComponentTypes {

const ComponentType* Find(const TypeRegistry& registry, TypeKey type) {
    const TypeInfo* info = registry.Find(type);
    if (info == nullptr) return nullptr;
    const auto* attribute = info->GetOwnAttribute<ComponentAttribute>();
    return attribute != nullptr ? attribute->type.get() : nullptr;
}

const ComponentType* FindByName(const TypeRegistry& registry, std::string_view name) {
    // A full name picks one of the classes that share a short name.
    if (const TypeInfo* info = registry.FindByFullName(name)) {
        if (const auto* attribute = info->GetOwnAttribute<ComponentAttribute>()) return attribute->type.get();
    }
    // Also reached when the full name matched a type without the attribute; such types are skipped
    // here too.
    for (const TypeInfo* info : registry.FindByName(name)) {
        if (const auto* attribute = info->GetOwnAttribute<ComponentAttribute>()) return attribute->type.get();
    }
    return nullptr;
}

const Operation* FindOperation(const TypeRegistry& registry, TypeKey type, std::string_view name) {
    // A class without the attribute is passed over, but an unregistered base ends the climb.
    for (const TypeInfo* info = registry.Find(type); info != nullptr; info = registry.Find(info->BaseType())) {
        if (const auto* attribute = info->GetOwnAttribute<ComponentAttribute>()) {
            for (const auto& operation : attribute->type->Operations()) {
                if (operation.name == name) return &operation;
            }
        }
        // Stops at a root class before its empty base key is looked up.
        if (!info->BaseType()) break;
    }
    return nullptr;
}

void NotifyFieldsChanged(const TypeRegistry& registry, TypeKey type, Component& component) {
    std::vector<const ComponentType*> chain;
    for (const TypeInfo* info = registry.Find(type); info != nullptr; info = registry.Find(info->BaseType())) {
        if (const auto* attribute = info->GetOwnAttribute<ComponentAttribute>()) chain.push_back(attribute->type.get());
        if (!info->BaseType()) break;
    }
    // The chain was gathered from derived to base: for C deriving from B deriving from A it holds
    // C, B, A, and the hooks run A, B, C.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->FieldsChanged()) (*it)->FieldsChanged()(component);
    }
}

} // namespace ComponentTypes

} // namespace engine::content
