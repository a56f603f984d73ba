#pragma once

#include "engine/types/TypeKey.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

enum class TypeKind { Class, ValueType, Interface };

// An attribute kind is found through base classes unless it declares
// `static constexpr bool Inherited = false;`, as attributes are inherited by default.
template <class A>
constexpr bool IsInheritedAttribute() {
    if constexpr (requires { A::Inherited; }) {
        return static_cast<bool>(A::Inherited);
    } else {
        return true;
    }
}

// One attribute attached to a type: its kind, the value and whether derived types see it.
struct TypeAttribute {
    TypeKey kind;
    std::shared_ptr<const void> value;
    bool inherited = true;
};

// Moves a shared pointer to a registered type to one of its direct bases or interfaces. The
// pointer in and out points at the exact subobject, so multiple and virtual inheritance hold.
using UpcastFunction = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

// A direct base class or a directly implemented interface.
struct TypeLink {
    TypeKey type;
    bool isInterface = false;
    UpcastFunction upcast = nullptr;
};

// What the registry knows about one type. Entries are created through TypeRegistry's builders
// and live as long as the registry; a `const TypeInfo*` from it stays valid until Reset().
class TypeInfo {
public:
    TypeKey Key() const noexcept { return key_; }
    // The exact short name ("Settings") and the dotted full name ("Game.Settings").
    const std::string& Name() const noexcept { return name_; }
    const std::string& FullName() const noexcept { return fullName_; }
    const std::string& Module() const noexcept { return module_; }

    TypeKind Kind() const noexcept { return kind_; }
    bool IsClass() const noexcept { return kind_ == TypeKind::Class; }
    bool IsValueType() const noexcept { return kind_ == TypeKind::ValueType; }
    bool IsInterface() const noexcept { return kind_ == TypeKind::Interface; }
    // Interfaces and static classes count as abstract.
    bool IsAbstract() const noexcept { return abstract_ || static_ || IsInterface(); }
    bool IsStatic() const noexcept { return static_; }
    bool IsConcrete() const noexcept { return !IsAbstract(); }

    // The direct base class; empty for a root class, a value type or an interface.
    TypeKey BaseType() const noexcept { return base_; }
    // The direct base first (when there is one), then the declared interfaces in order.
    const std::vector<TypeLink>& Links() const noexcept { return links_; }
    std::vector<TypeKey> DeclaredInterfaces() const;

    // The open generic form of a generic instantiation ("BasePopupPresenter`1"); empty otherwise.
    const std::string& GenericTypeDefinition() const noexcept { return genericDefinition_; }
    bool IsGenericType() const noexcept { return !genericDefinition_.empty(); }

    // Attributes declared on this type itself, in declaration order.
    const std::vector<TypeAttribute>& Attributes() const noexcept { return attributes_; }
    template <class A>
    const A* GetOwnAttribute() const {
        for (const auto& attribute : attributes_) {
            if (attribute.kind == TypeKey::Of<A>()) return static_cast<const A*>(attribute.value.get());
        }
        return nullptr;
    }

    bool HasFactory() const noexcept { return static_cast<bool>(factory_); }
    // A new instance, the pointer aimed at the registered type itself (not at a base).
    const std::function<std::shared_ptr<void>()>& Factory() const noexcept { return factory_; }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    TypeKey key_;
    std::string name_;
    std::string fullName_;
    std::string module_;
    TypeKind kind_ = TypeKind::Class;
    bool abstract_ = false;
    bool static_ = false;
    TypeKey base_;
    std::vector<TypeLink> links_;
    std::string genericDefinition_;
    std::vector<TypeAttribute> attributes_;
    std::function<std::shared_ptr<void>()> factory_;
};

inline std::vector<TypeKey> TypeInfo::DeclaredInterfaces() const {
    std::vector<TypeKey> result;
    for (const auto& link : links_) {
        if (link.isInterface) result.push_back(link.type);
    }
    return result;
}

} // namespace engine
