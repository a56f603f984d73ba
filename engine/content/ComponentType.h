#pragma once

#include "engine/content/FieldContext.h"
#include "engine/content/Operation.h"
#include "engine/scene/Component.h"
#include "engine/types/TypeKey.h"

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace engine::content {

// One described field of a component type, with its runtime accessors.
struct ComponentField {
    std::string name;
    // Holds a Ref, a PersistentEvent or something containing one.
    bool hasReferences = false;
    std::function<void(Component&, const boost::json::value&, IFieldReadContext&, const std::string& path)> read;
    std::function<boost::json::value(const Component&, IFieldWriteContext&)> write;
    // Copies from another instance of the same type, then re-points through the table.
    std::function<void(const Component& from, Component& to, const RemapTable&)> copy;
};

// What content documents and cloning know of a component type: its fields (inherited ones
// included, in field order), its own bindable operations, and what to run after fields were set
// from outside (so a type can refresh caches, as Transform marks its matrix stale).
class ComponentType {
public:
    explicit ComponentType(TypeKey type) : type_(type) {}

    TypeKey Type() const { return type_; }
    const std::vector<ComponentField>& Fields() const { return fields_; }
    const ComponentField* FindField(std::string_view name) const;
    // This class's own operations; see FindOperation for the inherited ones.
    const std::vector<Operation>& Operations() const { return operations_; }
    const std::function<void(Component&)>& FieldsChanged() const { return fieldsChanged_; }
    // A new instance; empty for an abstract type.
    const std::function<std::shared_ptr<Component>()>& Factory() const { return factory_; }

    void AddField(ComponentField field) { fields_.push_back(std::move(field)); }
    // A second operation of one name on one class: InvalidOperationException.
    void AddOperation(Operation operation);
    void SetFieldsChanged(std::function<void(Component&)> changed) { fieldsChanged_ = std::move(changed); }
    void SetFactory(std::function<std::shared_ptr<Component>()> factory) { factory_ = std::move(factory); }

private:
    TypeKey type_;
    std::vector<ComponentField> fields_;
    std::vector<Operation> operations_;
    std::function<void(Component&)> fieldsChanged_;
    std::function<std::shared_ptr<Component>()> factory_;
};

// The type-registry attribute that makes a component type known to content.
struct ComponentAttribute {
    static constexpr bool Inherited = false;
    std::shared_ptr<ComponentType> type;
};

// Lookups over a type registry.
namespace ComponentTypes {
// The content entry of exactly that type, or null.
const ComponentType* Find(const TypeRegistry& registry, TypeKey type);
// The registered component type of that full name, else the first of that short name, or null.
const ComponentType* FindByName(const TypeRegistry& registry, std::string_view name);
// The operation on the type or the nearest base class that has one of that name, or null.
const Operation* FindOperation(const TypeRegistry& registry, TypeKey type, std::string_view name);
// Runs the fields-changed hooks of the type and its bases, base-most first.
void NotifyFieldsChanged(const TypeRegistry& registry, TypeKey type, Component& component);
} // namespace ComponentTypes

} // namespace engine::content
