#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/ResolveContext.h"
#include "engine/types/TypeKey.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::di {

// Type-erased forms of what the container does with one type, so that registrations and the
// injectable registry can hold them as plain function pointers.
using CreateFunction = std::shared_ptr<void> (*)(ResolveContext&);       // aimed at the type itself
using InjectFunction = void (*)(void* object, ResolveContext&);          // object: exactly the type
using DisposableCast = std::shared_ptr<IDisposable> (*)(const std::shared_ptr<void>&);

namespace detail {

template <class D>
typename DependencyTraits<D>::Argument ResolveArgument(ResolveContext& context) {
    using Traits = DependencyTraits<D>;
    using Service = typename Traits::Service;
    if constexpr (Traits::IsCollection) {
        typename Traits::Argument result;
        for (auto& object : context.GetAll(TypeKey::Of<Service>())) {
            result.push_back(std::static_pointer_cast<Service>(std::move(object)));
        }
        return result;
    } else {
        return std::static_pointer_cast<Service>(context.Get(TypeKey::Of<Service>()));
    }
}

template <class T, class... D>
std::shared_ptr<T> ConstructFrom(Deps<D...>, ResolveContext& context) {
    static_assert(std::is_constructible_v<T, typename DependencyTraits<D>::Argument...>,
                  "engine::di: the class cannot be constructed from its Dependencies; its constructor must take "
                  "std::shared_ptr<D> (std::vector<std::shared_ptr<D>> for All<D>) for every listed D, in order");
    // A braced list evaluates left to right, so dependencies are made in the order they are named.
    std::tuple<typename DependencyTraits<D>::Argument...> arguments{ResolveArgument<D>(context)...};
    return std::apply([](auto&&... a) { return std::make_shared<T>(std::move(a)...); }, std::move(arguments));
}

template <class T, class... D>
void ConstructInto(T& object, Deps<D...>, ResolveContext& context) {
    static_assert(requires(T& t, typename DependencyTraits<D>::Argument... a) { t.Construct(std::move(a)...); },
                  "engine::di: the class's Construct method must take std::shared_ptr<D> "
                  "(std::vector<std::shared_ptr<D>> for All<D>) for every D of its InjectDependencies, in order");
    std::tuple<typename DependencyTraits<D>::Argument...> arguments{ResolveArgument<D>(context)...};
    std::apply([&object](auto&&... a) { object.Construct(std::move(a)...); }, std::move(arguments));
}

} // namespace detail

// The object as engine::di::IDisposable when it is one (also for a derived object behind a
// polymorphic T); null otherwise.
template <class T>
std::shared_ptr<IDisposable> AsDisposable(const std::shared_ptr<void>& object) {
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        return std::static_pointer_cast<T>(object);
    } else if constexpr (std::is_polymorphic_v<T>) {
        return std::dynamic_pointer_cast<IDisposable>(std::static_pointer_cast<T>(object));
    } else {
        return nullptr;
    }
}

// Builds and injects objects of T from its Dependencies and InjectDependencies lists, checked at
// compile time. A class without Dependencies is default-constructed.
template <class T>
struct Injector {
    static std::shared_ptr<T> Create(ResolveContext& context) {
        static_assert(!std::is_abstract_v<T>, "engine::di: an abstract class cannot be constructed");
        std::shared_ptr<T> object;
        if constexpr (HasDependencies<T>) {
            object = detail::ConstructFrom<T>(typename T::Dependencies{}, context);
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "engine::di: a class without a Dependencies list must be default-constructible");
            object = std::make_shared<T>();
        }
        if constexpr (HasInjectDependencies<T>) {
            Inject(*object, context);
        }
        return object;
    }

    static void Inject(T& object, ResolveContext& context) {
        if constexpr (HasInjectDependencies<T>) {
            detail::ConstructInto(object, typename T::InjectDependencies{}, context);
        }
    }

    static std::shared_ptr<void> CreateErased(ResolveContext& context) { return Create(context); }
    static void InjectErased(void* object, ResolveContext& context) { Inject(*static_cast<T*>(object), context); }
};

} // namespace engine::di
