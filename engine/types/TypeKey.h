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
        // The name hash is computed once per type: keys are hashed on every container lookup.
        static const std::size_t hash = typeid(T).hash_code();
        return TypeKey(typeid(T), hash);
    }

    // The dynamic type of a polymorphic object (its most-derived class); the static type otherwise.
    template <class T>
    static TypeKey OfInstance(const T& instance) {
        const std::type_info& info = typeid(instance);
        return TypeKey(info, info.hash_code());
    }

    bool IsEmpty() const noexcept { return info_ == nullptr; }
    explicit operator bool() const noexcept { return info_ != nullptr; }

    // The short name of a type registered in TypeRegistry::Global(); otherwise the compiler's
    // name for it, for messages only: nothing observable may depend on it.
    std::string Name() const;
    // The compiler's name, whether registered or not.
    std::string NativeName() const;

    std::size_t Hash() const noexcept { return hash_; }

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
    TypeKey(const std::type_info& info, std::size_t hash) : info_(&info), hash_(hash) {}

    const std::type_info* info_ = nullptr;
    std::size_t hash_ = 0;
};

} // namespace engine

template <>
struct std::hash<engine::TypeKey> {
    std::size_t operator()(const engine::TypeKey& key) const noexcept { return key.Hash(); }
};
