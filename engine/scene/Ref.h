#pragma once

#include "engine/core/Exceptions.h"
#include "engine/scene/Object.h"
#include "engine/types/TypeKey.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// A weak handle on a scene object or component (or an interface one implements). It never
// dangles: it reads false when empty or once the target is destroyed, and using it then throws
// instead of crashing:
//   - destroyed: MissingReferenceException;
//   - empty: InvalidOperationException, the null-reference error.
// Two Refs are equal when they name the same object, or when neither names a live one (a
// destroyed object compares equal to null, as game code expects). Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Refers to a live object owned by the scene tree.
    Ref(T* target) {
        if (target == nullptr) return;
        Object* object = ToObject(target);
        object_ = object->weak_from_this();
        raw_ = object;
        pointer_ = target;
        type_ = TypeKey::OfInstance(*object);
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other)
        : object_(other.object_), raw_(other.raw_), pointer_(other.pointer_), type_(other.type_) {}

    // Null when empty or destroyed.
    T* TryGet() const noexcept { return IsAlive() ? pointer_ : nullptr; }
    T* Get() const {
        if (IsAlive()) return pointer_;
        if (pointer_ == nullptr) {
            throw InvalidOperationException("Object reference not set to an instance of an object.");
        }
        throw MissingReferenceException("The object of type '" + type_.Name() +
                                        "' has been destroyed but you are still trying to access it.");
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const noexcept { return IsAlive(); }
    // Never set (or set to null), as opposed to set to an object since destroyed.
    bool IsEmpty() const noexcept { return pointer_ == nullptr; }

    // A Ref to the same target seen as U, empty when it is not one (or is gone).
    template <class U>
    Ref<U> As() const {
        T* target = TryGet();
        return Ref<U>(target != nullptr ? dynamic_cast<U*>(target) : nullptr);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        const bool alive = IsAlive();
        if (alive != other.IsAlive()) return false;
        if (!alive) return true;
        return raw_ == other.raw_;
    }
    bool operator==(std::nullptr_t) const noexcept { return !IsAlive(); }

private:
    template <class U>
    friend class Ref;

    static Object* ToObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            Object* object = dynamic_cast<Object*>(target);
            if (object == nullptr) throw ArgumentException("A Ref target must be a scene object or a component.", "target");
            return object;
        }
    }
    bool IsAlive() const noexcept {
        // Not expired means the object still exists, so raw_ may be read (main thread only).
        return pointer_ != nullptr && !object_.expired() && !raw_->IsDestroyed();
    }

    std::weak_ptr<Object> object_;
    Object* raw_ = nullptr;
    T* pointer_ = nullptr;
    TypeKey type_;
};

} // namespace engine
