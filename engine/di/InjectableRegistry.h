#pragma once

#include "engine/di/Injector.h"
#include "engine/types/TypeKey.h"

#include <type_traits>
#include <unordered_map>

namespace engine::di {

// How the container makes and injects one type known only by its TypeKey at run time.
struct InjectableType {
    TypeKey type;
    CreateFunction create = nullptr;
    // Null when the type has no injection method.
    InjectFunction inject = nullptr;
    DisposableCast asDisposable = nullptr;
};

// The types the container can build or inject by TypeKey: Instantiate(TypeKey), Register(TypeKey)
// and Inject of an object through a base pointer look here. A type gets in through
// Injectable<T>() (in its type registration) or by being registered with Register<T>. A type
// that is missing here but has a TypeRegistry factory is still made, without injection.
// Main thread only, like the container.
class InjectableRegistry {
public:
    static InjectableRegistry& Global();

    template <class T>
    void Add() {
        static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "Injectable<T>: T must be a concrete class");
        const TypeKey key = TypeKey::Of<T>();
        InjectableType entry{key, &Injector<T>::CreateErased, nullptr, &AsDisposable<T>};
        if constexpr (HasInjectDependencies<T>) entry.inject = &Injector<T>::InjectErased;
        types_.insert_or_assign(key, entry);
    }

    const InjectableType* Find(TypeKey type) const;

    // Forgets every type (tests).
    void Reset() { types_.clear(); }

private:
    std::unordered_map<TypeKey, InjectableType> types_;
};

// Makes T instantiable and injectable by its TypeKey.
template <class T>
void Injectable() {
    InjectableRegistry::Global().Add<T>();
}

} // namespace engine::di
