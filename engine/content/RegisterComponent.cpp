/*
 * Does the type-independent part of registering a component: plain function pointers from the
 * header's templates fill a shared ComponentType, which is then wrapped as a type attribute.
 */
#include "engine/content/RegisterComponent.h"

namespace engine::content::detail {

std::shared_ptr<ComponentType> NewComponentType(TypeKey type) { return std::make_shared<ComponentType>(type); }

void AddField(ComponentType& type, const char* name, bool hasReferences, FieldRead read, FieldWrite write, FieldCopy copy) {
    ComponentField field;
    field.name = name;
    field.hasReferences = hasReferences;
    field.read = read;
    field.write = write;
    field.copy = copy;
    type.AddField(std::move(field));
}

void SetFactory(ComponentType& type, std::shared_ptr<Component> (*make)()) { type.SetFactory(make); }

// The attribute shares the ComponentType with the builder, so operations added after this call are
// visible through it too.
TypeAttribute ComponentAttributeOf(std::shared_ptr<ComponentType> type) {
    return TypeAttribute{TypeKey::Of<ComponentAttribute>(),
                         std::make_shared<const ComponentAttribute>(ComponentAttribute{std::move(type)}),
                         IsInheritedAttribute<ComponentAttribute>()};
}

} // namespace engine::content::detail
