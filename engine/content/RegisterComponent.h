#pragma once

#include "engine/content/ComponentType.h"
#include "engine/content/FieldCodec.h"
#include "engine/types/Describe.h"
#include "engine/types/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::content {

namespace detail {

template <class P>
constexpr ArgumentKind KindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        return ArgumentKind::Bool;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        // An enumeration takes its integer value, as documents and markers write it.
        return ArgumentKind::Int;
    } else if constexpr (std::is_floating_point_v<D>) {
        return ArgumentKind::Float;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return ArgumentKind::String;
    } else {
        static_assert(std::is_pointer_v<D> && std::is_polymorphic_v<std::remove_pointer_t<D>>,
                      "a bindable operation takes nothing, a number, an enumeration, a bool, a string or a pointer to an object");
        return ArgumentKind::Object;
    }
}

template <class P>
decltype(auto) ArgumentValue(const Argument& argument) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        return argument.boolValue;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<D>(argument.intValue);
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(argument.floatValue);
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return D(argument.stringValue);
    } else {
        Object* object = argument.objectValue.TryGet();
        return object != nullptr ? dynamic_cast<D>(object) : static_cast<D>(nullptr);
    }
}

// One field's accessors, as plain functions: the std::functions of ComponentField are made from
// their pointers out of line, where each field's own lambda would instantiate its own.
template <class T, class D>
void ReadField(Component& target, const boost::json::value& json, IFieldReadContext& context, const std::string& path) {
    codec::Read(json, static_cast<T&>(target).*D::pointer, context, path);
}
template <class T, class D>
boost::json::value WriteField(const Component& source, IFieldWriteContext& context) {
    return codec::Write(static_cast<const T&>(source).*D::pointer, context);
}
template <class T, class D>
void CopyField(const Component& from, Component& to, const RemapTable& table) {
    auto& value = static_cast<T&>(to).*D::pointer;
    value = static_cast<const T&>(from).*D::pointer;
    codec::Remap(value, table);
}
template <class T>
std::shared_ptr<Component> MakeComponent() {
    return std::make_shared<T>();
}

// What does not depend on the type, compiled once (RegisterComponent.cpp) rather than in every
// class's registration.
using FieldRead = void (*)(Component&, const boost::json::value&, IFieldReadContext&, const std::string&);
using FieldWrite = boost::json::value (*)(const Component&, IFieldWriteContext&);
using FieldCopy = void (*)(const Component&, Component&, const RemapTable&);
std::shared_ptr<ComponentType> NewComponentType(TypeKey type);
void AddField(ComponentType& type, const char* name, bool hasReferences, FieldRead read, FieldWrite write, FieldCopy copy);
void SetFactory(ComponentType& type, std::shared_ptr<Component> (*make)());
TypeAttribute ComponentAttributeOf(std::shared_ptr<ComponentType> type);

} // namespace detail

// Registers a component type with the type registry and makes it known to content documents and
// cloning, in one line for the common case:
//
//     RegisterComponent<Controller>(module, "Controller", "Game.Controller")
//         .Base<Component>().Operation("OnNext", &Controller::OnNext);
//
// (or with `names` inside a class's own ENGINE_REGISTER_TYPE).
//
// The fields are those of its BOOST_DESCRIBE_CLASS description (bases listed); a concrete,
// default-constructible type gets a factory.
template <class T>
class ComponentBuilder {
public:
    ComponentBuilder(TypeBuilder<T> type, std::shared_ptr<ComponentType> component)
        : type_(type), component_(std::move(component)) {}

    template <class B>
    ComponentBuilder& Base() {
        type_.template Base<B>();
        return *this;
    }
    template <class... I>
    ComponentBuilder& Interface() {
        type_.template Interface<I...>();
        return *this;
    }
    template <class A>
    ComponentBuilder& Attribute(A value) {
        type_.Attribute(std::move(value));
        return *this;
    }

    // A bindable operation: a member function of T (or of a base) taking nothing or one argument.
    // What it returns is dropped: a task is forgotten, so its failure reaches the engine log.
    template <class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    ComponentBuilder& Operation(std::string name, R (C::*function)(P...)) {
        static_assert(sizeof...(P) <= 1, "a bindable operation takes at most one argument");
        content::Operation operation;
        operation.name = std::move(name);
        if constexpr (sizeof...(P) == 0) {
            operation.invoke = [function](Component& target, const Argument&) {
                static_cast<void>((static_cast<T&>(target).*function)());
            };
        } else {
            using P0 = std::tuple_element_t<0, std::tuple<P...>>;
            operation.argument = detail::KindOf<P0>();
            operation.invoke = [function](Component& target, const Argument& argument) {
                static_cast<void>((static_cast<T&>(target).*function)(detail::ArgumentValue<P0>(argument)));
            };
            if constexpr (detail::KindOf<P0>() == ArgumentKind::Object) {
                operation.accepts = [](const Object& object) {
                    return dynamic_cast<const std::remove_pointer_t<std::remove_cvref_t<P0>>*>(&object) != nullptr;
                };
            }
        }
        component_->AddOperation(std::move(operation));
        return *this;
    }

    // Runs after a document or a clone has set the fields, so the type can refresh what it
    // derives from them.
    ComponentBuilder& FieldsChanged(std::function<void(T&)> changed) {
        component_->SetFieldsChanged([changed = std::move(changed)](Component& c) { changed(static_cast<T&>(c)); });
        return *this;
    }

    const ComponentType& Type() const { return *component_; }

private:
    TypeBuilder<T> type_;
    std::shared_ptr<ComponentType> component_;
};

template <class T>
ComponentBuilder<T> RegisterComponent(ModuleBuilder module, std::string name, std::string fullName) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterComponent<T>: T must be a component");
    static_assert(IsDescribedClass<T>, "RegisterComponent<T>: T needs a BOOST_DESCRIBE_CLASS description");
    auto component = detail::NewComponentType(TypeKey::Of<T>());
    ForEachMember<T>([&](auto descriptor) {
        using D = decltype(descriptor);
        detail::AddField(*component, D::name, codec::HasReferences<FieldType<D>>(), &detail::ReadField<T, D>,
                         &detail::WriteField<T, D>, &detail::CopyField<T, D>);
    });
    auto type = module.Class<T>(std::move(name), std::move(fullName));
    type.AddAttribute(detail::ComponentAttributeOf(component));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        type.Factory();
        detail::SetFactory(*component, &detail::MakeComponent<T>);
    }
    return ComponentBuilder<T>(type, std::move(component));
}

// The same with the names a class's own registration spells once (engine/types/RegisterType.h).
template <class T>
ComponentBuilder<T> RegisterComponent(ModuleBuilder module, const TypeNames& names) {
    return RegisterComponent<T>(module, names.name, names.fullName);
}

} // namespace engine::content
