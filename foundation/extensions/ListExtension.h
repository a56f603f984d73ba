#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "foundation/extensions/LazySequence.h"
#include "foundation/extensions/SequenceSource.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation::ListExtension {

namespace detail {
// A random 128-bit ordering key; two 64-bit draws are as uniform as a random identifier.
struct ShuffleKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend auto operator<=>(const ShuffleKey&, const ShuffleKey&) = default;
};

inline ShuffleKey NextShuffleKey() {
    auto& random = engine::Random::Shared();
    const std::uint64_t high = random.NextU64();
    return {high, random.NextU64()};
}

template <class T, class Source>
Generator<T> Shuffle(std::shared_ptr<Source> source) {
    std::vector<std::pair<ShuffleKey, T>> keyed;
    for (auto&& element : *source) keyed.emplace_back(NextShuffleKey(), element);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : keyed) co_yield std::move(entry.second);
}

template <class T>
Generator<T> Take(LazySequence<T> source, int count) {
    if (count <= 0) co_return;
    int taken = 0;
    for (const T& element : source) {
        co_yield element;
        if (++taken == count) co_return;
    }
}

template <class F>
struct IsStdFunction : std::false_type {};
template <class R, class... Args>
struct IsStdFunction<std::function<R(Args...)>> : std::true_type {};

// Only a null std::function or pointer can be an absent callable.
template <class F>
bool IsAbsent(const F& f) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
        return !f;
    } else {
        return false;
    }
}
} // namespace detail

// Lazy: the source's elements ordered by a fresh random key per element, drawn from the engine's
// shared generator on the first step of each enumeration; so every enumeration gives a new order.
template <std::ranges::input_range Source>
auto ShuffleSource(Source&& source) {
    using T = std::ranges::range_value_t<Source>;
    return LazySequence<T>([kept = foundation::detail::KeepSource(std::forward<Source>(source))] {
        return detail::Shuffle<T>(kept);
    });
}

// Lazy: the first count elements of ShuffleSource(source); all of them when count exceeds the
// size, none when count <= 0.
template <std::ranges::input_range Source>
auto PickRandom(Source&& source, int count) {
    using T = std::ranges::range_value_t<Source>;
    return LazySequence<T>([shuffled = ShuffleSource(std::forward<Source>(source)), count] {
        return detail::Take<T>(shuffled, count);
    });
}

// The single element of PickRandom(source, 1). An empty source throws InvalidOperationException.
template <std::ranges::input_range Source>
std::ranges::range_value_t<Source> PickRandom(Source&& source) {
    for (const auto& element : PickRandom(std::forward<Source>(source), 1)) return element;
    throw engine::InvalidOperationException("Sequence contains no elements");
}

// The element at a uniform index in [0, count) from the engine's shared generator. An empty
// list throws ArgumentOutOfRangeException.
template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
decltype(auto) RandomElement(List& list) {
    const int count = static_cast<int>(std::ranges::size(list));
    const int index = engine::Random::Shared().Range(0, count);
    if (index >= count) {
        throw engine::ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return std::ranges::begin(list)[index];
}

// Inserts item at index when 0 <= index < count, else appends.
template <class List, class Item>
void TryInsert(List& list, Item&& item, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        list.insert(std::next(list.begin(), index), std::forward<Item>(item));
    } else {
        list.push_back(std::forward<Item>(item));
    }
}

// True with the first element matching predicate and its position. When none matches: false,
// item = a default value, index = the number of elements. A null predicate throws
// ArgumentNullException("predicate").
template <std::ranges::input_range Source, class Predicate, class Item>
bool TryGetItem(Source&& source, const Predicate& predicate, Item& item, int& index) {
    if (detail::IsAbsent(predicate)) throw engine::ArgumentNullException("predicate");
    index = 0;
    for (auto&& element : source) {
        if (std::invoke(predicate, element)) {
            item = element;
            return true;
        }
        ++index;
    }
    item = Item{};
    return false;
}

} // namespace foundation::ListExtension
