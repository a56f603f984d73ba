#pragma once

#include "datatables/conversion/ConverterTraits.h"
#include "datatables/conversion/DefaultTypeConverter.h"
#include "datatables/conversion/DictionaryGenericConverter.h"
#include "datatables/conversion/EngineVector2Converter.h"
#include "datatables/conversion/EngineVector3Converter.h"
#include "datatables/conversion/EnumConverter.h"
#include "datatables/conversion/EnumerableConverter.h"
#include "datatables/conversion/ITypeConverter.h"
#include "datatables/conversion/ListGenericConverter.h"
#include "datatables/conversion/NullableConverter.h"
#include "datatables/conversion/PairGenericConverter.h"
#include "datatables/conversion/Tuple3GenericConverter.h"
#include "engine/types/TypeKey.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace datatables {

// Stands for "every enum" in the registry: a converter stored under it serves all enum types that
// have no converter of their own (it receives the enum's TypeKey and returns that enum).
struct AnyEnum {};

// The registry from type to converter. Starts with the basic types' converters; converters for
// composite types are made on first request and kept. Safe to use from several threads: a
// converter is built outside the lock (building one looks up its element types) and inserted only
// if no other thread got there first, so every caller ends with the same instance.
class TypeConverterCache {
public:
    TypeConverterCache();

    // The converter for T, in this order: one stored for exactly T; for an enum, one stored for
    // AnyEnum (not kept for T), else an EnumConverter; std::optional; maps; std::vector; Vector2,
    // Vector3; std::pair and two- and three-element std::tuple; any other range (an error when
    // used); anything else reads JSON (those last two are not kept).
    template <class T>
    std::shared_ptr<const ITypeConverter> GetConverter();

    // Stores or replaces the converter for a type: an empty type is an ArgumentNullException
    // naming "type", a null converter one naming "typeConverter".
    void AddConverter(engine::TypeKey type, std::shared_ptr<const ITypeConverter> converter);
    template <class T>
    void AddConverter(std::shared_ptr<const ITypeConverter> converter) {
        AddConverter(engine::TypeKey::Of<T>(), std::move(converter));
    }

    // The cell text as T: the value, or std::nullopt for "no value". Failures throw.
    template <class T>
    std::optional<T> Convert(std::string_view text) {
        return ConvertWith<T>(*GetConverter<T>(), text);
    }

    // Back to the default converters only (tests).
    void Reset();

private:
    std::shared_ptr<const ITypeConverter> Find(engine::TypeKey type) const;
    // Inserts unless present; answers with whichever converter is stored.
    std::shared_ptr<const ITypeConverter> Insert(engine::TypeKey type, std::shared_ptr<const ITypeConverter> converter);
    void AddDefaults();

    template <class T>
    std::shared_ptr<const ITypeConverter> Build();

    mutable std::mutex mutex_;
    std::unordered_map<engine::TypeKey, std::shared_ptr<const ITypeConverter>> typeConverters_;
};

template <class T>
std::shared_ptr<const ITypeConverter> TypeConverterCache::GetConverter() {
    using V = std::remove_cv_t<std::remove_reference_t<T>>;
    const engine::TypeKey type = engine::TypeKey::Of<V>();
    if (auto stored = Find(type)) return stored;

    if constexpr (std::is_enum_v<V>) {
        if (auto forAllEnums = Find(engine::TypeKey::Of<AnyEnum>())) return forAllEnums;
        return Insert(type, std::make_shared<EnumConverter<V>>());
    } else if constexpr (IsStoredComposite<V>) {
        return Insert(type, Build<V>());
    } else if constexpr (IsRange<V>) {
        return EnumerableConverter<V>::Instance();
    } else {
        return DefaultTypeConverter<V>::Instance();
    }
}

template <class T>
std::shared_ptr<const ITypeConverter> TypeConverterCache::Build() {
    // Element converters are looked up here, outside the lock.
    if constexpr (IsOptional<T>::value) {
        using E = typename T::value_type;
        return std::make_shared<NullableConverter<E>>(GetConverter<E>());
    } else if constexpr (IsMap<T>::value) {
        using K = typename IsMap<T>::Key;
        using M = typename IsMap<T>::Mapped;
        return std::make_shared<DictionaryGenericConverter<T>>(",", ":", GetConverter<K>(), GetConverter<M>());
    } else if constexpr (IsStdVector<T>::value) {
        using E = typename T::value_type;
        return std::make_shared<ListGenericConverter<E>>(",", GetConverter<E>());
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return std::make_shared<EngineVector2Converter>("|");
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return std::make_shared<EngineVector3Converter>("|");
    } else if constexpr (IsPair<T>::value) {
        using A = typename IsPair<T>::First;
        using B = typename IsPair<T>::Second;
        return std::make_shared<PairGenericConverter<T>>(":", GetConverter<A>(), GetConverter<B>());
    } else {
        static_assert(IsTriple<T>::value);
        using A = std::tuple_element_t<0, T>;
        using B = std::tuple_element_t<1, T>;
        using C = std::tuple_element_t<2, T>;
        return std::make_shared<Tuple3GenericConverter<A, B, C>>(":", GetConverter<A>(), GetConverter<B>(),
                                                                  GetConverter<C>());
    }
}

} // namespace datatables
