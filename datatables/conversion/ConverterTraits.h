/*
 * Classifies types by shape at compile time, so that templates can choose a converter without
 * creating a value. Each trait is false by default and true in its specialisations, and
 * IsStoredComposite joins them with the two engine vector types.
 */
#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace datatables {

// The composite shapes the registry builds converters for.

template <class T>
struct IsOptional : std::false_type {};
// Matches the plain type only; a const or reference form falls to the false default, so strip
// those first.
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
// Key and Mapped exist only in the map specialisations, so check value before naming them.
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
};
template <class K, class V, class H, class E>
struct IsMap<engine::Dictionary<K, V, H, E>> : std::true_type {
    using Key = K;
    using Mapped = V;
};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {
    using First = A;
    using Second = B;
};
// A two-element tuple counts as a pair and offers the same First and Second, so code using them
// need not tell the two apart.
template <class A, class B>
struct IsPair<std::tuple<A, B>> : std::true_type {
    using First = A;
    using Second = B;
};

template <class T>
struct IsTriple : std::false_type {};
template <class A, class B, class C>
struct IsTriple<std::tuple<A, B, C>> : std::true_type {};

template <class T>
inline constexpr bool IsStoredComposite = IsOptional<T>::value || IsMap<T>::value || IsStdVector<T>::value ||
                                          std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                                          IsPair<T>::value || IsTriple<T>::value;

// Anything iterable other than text.
template <class T>
concept IsRange = !std::is_same_v<T, std::string> && requires(const T& t) {
    // Tested on a const reference, so a type that can be iterated only when mutable does not
    // match. Vectors and maps do match, which means this concept overlaps IsStoredComposite.
    std::begin(t);
    std::end(t);
};

} // namespace datatables
