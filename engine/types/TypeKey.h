#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

class TypeRegistry;

// Identifies a C++ type at run time: any type, registered or not (the container and the signal
// bus key on int and std::string too). A small value, cheap to copy, hash and compare. Top-level
// const, volatile and references are ignored, as by typeid.
class TypeKey {
public:
    // The empty key: names no type, compares equal only to itself.
    constexpr TypeKey() = default;

    template <class T>
    static TypeKey Of() {
        return TypeKey(typeid(T));
    }

    // The dynamic type of a polymorphic object (its most-derived class); the static type otherwise.
    template <class T>
    static TypeKey OfInstance(const T& instance) {
        return TypeKey(typeid(instance));
    }

    bool IsEmpty() const noexcept { return info_ == nullptr; }
    explicit operator bool() const noexcept { return info_ != nullptr; }

    // The short name of a type registered in TypeRegistry::Global(); otherwise the compiler's
    // name for it, for messages only: nothing observable may depend on it.
    std::string Name() const;
    // The compiler's name, whether registered or not.
    std::string NativeName() const;

    std::size_t Hash() const noexcept { return info_ != nullptr ? info_->hash_code() : 0; }

    friend bool operator==(const TypeKey& a, const TypeKey& b) noexcept {
        if (a.info_ == b.info_) return true;
        if (a.info_ == nullptr || b.info_ == nullptr) return false;
        return *a.info_ == *b.info_;
    }
    // An order for sorted containers; stable for a build, not meaningful otherwise.
    friend bool operator<(const TypeKey& a, const TypeKey& b) noexcept {
        if (a.info_ == nullptr || b.info_ == nullptr) return a.info_ == nullptr && b.info_ != nullptr;
        return a.info_->before(*b.info_);
    }

private:
    explicit TypeKey(const std::type_info& info) : info_(&info) {}

    const std::type_info* info_ = nullptr;
};

} // namespace engine

template <>
struct std::hash<engine::TypeKey> {
    std::size_t operator()(const engine::TypeKey& key) const noexcept { return key.Hash(); }
};
