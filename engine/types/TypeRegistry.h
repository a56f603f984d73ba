#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/TypeInfo.h"
#include "engine/types/TypeKey.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Sections, in file order:
//   TypeRegistry   - modules, lookups, relations (assignability, interfaces, attributes), instances
//   TypeNames      - a type's short and full name, spelled once by ENGINE_REGISTER_TYPE
//   ModuleBuilder  - declares classes, interfaces and value types into one module
//   TypeBuilder    - one type's bases, interfaces, kind, generic name, attributes and factory
//   out-of-line templates of ModuleBuilder and of the typed queries

namespace engine {

class ModuleBuilder;
template <class T>
class TypeBuilder;

// Every type the program finds "by reflection": grouped by module, modules in the order they were
// first named, types within a module in registration order. Each module registers its types in
// one explicit function, `void RegisterTypes(engine::TypeRegistry&)`, called in build order, so
// registry order is a fact of the code rather than of static initialisation:
//
//     void RegisterTypes(engine::TypeRegistry& registry) {
//         auto module = registry.Module("game");
//         module.Interface<ISaveable>("ISaveable", "Game.ISaveable");
//         module.Class<Settings>("Settings", "Game.Settings")
//             .Base<SettingsBase>().Interface<ISaveable>().Factory();
//     }
//
// In the code base each class registers itself beside its definition and the module's function
// is the ordered list of those registrations (engine/types/RegisterType.h).
//
// Registration happens on one thread at start-up; afterwards the registry is only read, which is
// safe from any thread.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The process-wide registry the game's modules register into.
    static TypeRegistry& Global();

    // Forgets every module and type (tests).
    void Reset();

    // Starts or continues the module of that name; a new module goes after the existing ones.
    ModuleBuilder Module(std::string_view name);

    // --- lookups -----------------------------------------------------------------------------
    const TypeInfo* Find(TypeKey type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(TypeKey::Of<T>());
    }
    // Throws InvalidOperationException when the type is not registered.
    const TypeInfo& Get(TypeKey type) const;
    const TypeInfo* FindByFullName(std::string_view fullName) const;
    // Every type of that short name, in registry order (short names need not be unique).
    std::vector<const TypeInfo*> FindByName(std::string_view name) const;

    const std::vector<std::string>& Modules() const noexcept { return moduleNames_; }
    // The module's types in registration order; empty for an unknown module.
    const std::vector<const TypeInfo*>& TypesOf(std::string_view module) const;
    // Every type, module by module.
    std::vector<const TypeInfo*> Types() const;

    // The registered short name, or the compiler's name for an unregistered type (messages only).
    std::string NameOf(TypeKey type) const;

    // --- relations ---------------------------------------------------------------------------
    // True when `type` is `target`, derives from it, or implements it, directly or through bases
    // and interfaces, as far as the registry knows them.
    bool IsAssignableTo(TypeKey type, TypeKey target) const;
    // Every interface the type implements, its own and inherited ones, without repeats: declared
    // interfaces in order, each followed by the interfaces it extends, then those of the base.
    std::vector<TypeKey> AllInterfaces(TypeKey type) const;
    // Concrete types (classes and value types) assignable to `target`, in registry order; with a
    // module, that module's only.
    std::vector<const TypeInfo*> ConcreteTypesAssignableTo(TypeKey target) const;
    std::vector<const TypeInfo*> ConcreteTypesAssignableTo(TypeKey target, std::string_view module) const;

    // The attribute of kind A on the type, or else the nearest inherited one on its base classes;
    // nullptr when there is none.
    template <class A>
    const A* GetAttribute(TypeKey type) const;

    // --- instances ---------------------------------------------------------------------------
    // A new instance of a registered type with a factory; the pointer aims at the type itself.
    std::shared_ptr<void> Create(TypeKey type) const;
    // A new instance of `type` seen as T (a base or interface it is registered with).
    template <class T>
    std::shared_ptr<T> Create(TypeKey type) const {
        return std::static_pointer_cast<T>(Upcast(Create(type), type, TypeKey::Of<T>()));
    }
    // Moves a pointer to an object of exactly `from` to its `to` subobject through the registered
    // base and interface links. Throws InvalidOperationException when no such path is registered.
    std::shared_ptr<void> Upcast(const std::shared_ptr<void>& object, TypeKey from, TypeKey to) const;
    template <class T>
    std::shared_ptr<T> Upcast(const std::shared_ptr<void>& object, TypeKey from) const {
        return std::static_pointer_cast<T>(Upcast(object, from, TypeKey::Of<T>()));
    }

private:
    friend class ModuleBuilder;
    template <class T>
    friend class TypeBuilder;

    struct ModuleData {
        std::string name;
        std::vector<const TypeInfo*> types;
    };

    TypeInfo& AddType(std::size_t module, TypeKey key, std::string name, std::string fullName, TypeKind kind,
                      bool abstract);
    const ModuleData* FindModule(std::string_view name) const;
    bool TryUpcast(const std::shared_ptr<void>& object, TypeKey from, TypeKey to, std::shared_ptr<void>& out) const;
    void CollectInterfaces(TypeKey type, std::vector<TypeKey>& out) const;

    std::vector<std::unique_ptr<TypeInfo>> entries_;
    std::vector<ModuleData> modules_;
    std::vector<std::string> moduleNames_;
    std::unordered_map<TypeKey, TypeInfo*> byKey_;
    std::unordered_map<std::string, TypeInfo*> byFullName_;
};

// A type's short name and its full name ("$type"), as its registration spells them once
// (engine/types/RegisterType.h).
struct TypeNames {
    std::string name;
    std::string fullName;
};

// Declares types into one module. Cheap to copy; valid while its registry lives.
class ModuleBuilder {
public:
    const std::string& Name() const;
    TypeRegistry& Registry() const { return *registry_; }

    template <class T>
    TypeBuilder<T> Class(std::string name, std::string fullName);
    // A value type (a struct, a record).
    template <class T>
    TypeBuilder<T> Struct(std::string name, std::string fullName);
    template <class T>
    TypeBuilder<T> Interface(std::string name, std::string fullName);

    template <class T>
    TypeBuilder<T> Class(const TypeNames& names) {
        return Class<T>(names.name, names.fullName);
    }
    template <class T>
    TypeBuilder<T> Struct(const TypeNames& names) {
        return Struct<T>(names.name, names.fullName);
    }
    template <class T>
    TypeBuilder<T> Interface(const TypeNames& names) {
        return Interface<T>(names.name, names.fullName);
    }

private:
    friend class TypeRegistry;
    ModuleBuilder(TypeRegistry& registry, std::size_t module) : registry_(&registry), module_(module) {}

    TypeRegistry* registry_;
    std::size_t module_;
};

namespace detail {
template <class Derived, class Base>
std::shared_ptr<void> UpcastTo(const std::shared_ptr<void>& object) {
    // Derived-to-base conversion adjusts the pointer (also through virtual bases); the aliasing
    // keeps the one control block.
    std::shared_ptr<Base> base = std::static_pointer_cast<Derived>(object);
    return base;
}
} // namespace detail

// Completes one type's entry; every call returns the builder so a type reads as one line.
template <class T>
class TypeBuilder {
public:
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
        if (!info_->IsClass()) {
            throw InvalidOperationException("Type '" + info_->Name() + "' is not a class and cannot have a base type.");
        }
        if (info_->base_) {
            throw InvalidOperationException("Type '" + info_->Name() + "' already has a base type.");
        }
        info_->base_ = TypeKey::Of<B>();
        info_->links_.insert(info_->links_.begin(), TypeLink{TypeKey::Of<B>(), false, &detail::UpcastTo<T, B>});
        return *this;
    }

    template <class... I>
    TypeBuilder& Interface() {
        static_assert(sizeof...(I) > 0, "Interface<I...>: name at least one interface");
        static_assert((... && (std::is_base_of_v<I, T> && !std::is_same_v<I, T>)),
                      "Interface<I>: T must derive from I");
        (info_->links_.push_back(TypeLink{TypeKey::Of<I>(), true, &detail::UpcastTo<T, I>}), ...);
        return *this;
    }

    // Abstract although it has no pure virtual function (types with one are abstract anyway).
    TypeBuilder& Abstract() {
        info_->abstract_ = true;
        return *this;
    }

    // A static class: only static members, never instantiated.
    TypeBuilder& Static() {
        info_->static_ = true;
        return *this;
    }

    // Marks the type as an instantiation of the open generic type of that name.
    TypeBuilder& Generic(std::string openGenericName) {
        info_->genericDefinition_ = std::move(openGenericName);
        return *this;
    }

    template <class A>
    TypeBuilder& Attribute(A value) {
        info_->attributes_.push_back(TypeAttribute{TypeKey::Of<A>(), std::make_shared<const A>(std::move(value)),
                                                   IsInheritedAttribute<A>()});
        return *this;
    }
    // An attribute already made (out of line, where a registration should not instantiate it).
    TypeBuilder& AddAttribute(TypeAttribute attribute) {
        info_->attributes_.push_back(std::move(attribute));
        return *this;
    }

    // Instances made with T's default constructor.
    TypeBuilder& Factory() {
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "Factory(): T must be concrete and default-constructible; pass a factory instead");
        info_->factory_ = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        return *this;
    }

    // Instances made by `make`, which returns std::shared_ptr<T> (or of a type derived from T).
    template <class F>
    TypeBuilder& Factory(F make) {
        using Made = std::invoke_result_t<F&>;
        static_assert(std::is_convertible_v<Made, std::shared_ptr<T>>, "Factory(f): f must return std::shared_ptr<T>");
        info_->factory_ = [make = std::move(make)]() mutable {
            std::shared_ptr<T> made = make();
            return std::shared_ptr<void>(std::move(made));
        };
        return *this;
    }

    const TypeInfo& Info() const noexcept { return *info_; }

private:
    friend class ModuleBuilder;
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    TypeInfo* info_;
};

template <class T>
TypeBuilder<T> ModuleBuilder::Class(std::string name, std::string fullName) {
    static_assert(std::is_class_v<T>, "Class<T>: T must be a class type");
    return TypeBuilder<T>(registry_->AddType(module_, TypeKey::Of<T>(), std::move(name), std::move(fullName),
                                             TypeKind::Class, std::is_abstract_v<T>));
}

template <class T>
TypeBuilder<T> ModuleBuilder::Struct(std::string name, std::string fullName) {
    static_assert(std::is_class_v<T> || std::is_enum_v<T>, "Struct<T>: T must be a struct or an enum");
    return TypeBuilder<T>(
        registry_->AddType(module_, TypeKey::Of<T>(), std::move(name), std::move(fullName), TypeKind::ValueType,
                           false));
}

template <class T>
TypeBuilder<T> ModuleBuilder::Interface(std::string name, std::string fullName) {
    static_assert(std::is_class_v<T>, "Interface<T>: T must be a class type");
    return TypeBuilder<T>(
        registry_->AddType(module_, TypeKey::Of<T>(), std::move(name), std::move(fullName), TypeKind::Interface,
                           true));
}

template <class A>
const A* TypeRegistry::GetAttribute(TypeKey type) const {
    bool own = true;
    for (const TypeInfo* info = Find(type); info != nullptr; info = Find(info->BaseType())) {
        for (const auto& attribute : info->Attributes()) {
            if (attribute.kind == TypeKey::Of<A>() && (own || attribute.inherited)) {
                return static_cast<const A*>(attribute.value.get());
            }
        }
        own = false;
    }
    return nullptr;
}

} // namespace engine
