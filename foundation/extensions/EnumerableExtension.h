#pragma once

#include "foundation/extensions/ReadOnlyCollection.h"

#include <functional>
#include <ranges>
#include <utility>
#include <vector>

namespace foundation::EnumerableExtension {

// Calls action on each element in order. An exception from action stops the loop; the
// source's iterator is gone by the time it reaches the caller.
template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& sequence, Action&& action) {
    for (auto&& element : sequence) std::invoke(action, element);
}

// (elements for which predicate holds, the others), each in sequence order.
template <std::ranges::input_range Sequence, class Predicate>
auto Split(Sequence&& sequence, Predicate&& predicate) {
    using T = std::ranges::range_value_t<Sequence>;
    std::pair<std::vector<T>, std::vector<T>> result;
    for (auto&& element : sequence) {
        if (std::invoke(predicate, element)) {
            result.first.push_back(element);
        } else {
            result.second.push_back(element);
        }
    }
    return result;
}

// A read-only snapshot of the elements.
template <std::ranges::input_range Sequence>
auto ToReadOnlyCollection(Sequence&& sequence) {
    using T = std::ranges::range_value_t<Sequence>;
    std::vector<T> items;
    for (auto&& element : sequence) items.push_back(element);
    return ReadOnlyCollection<T>(std::move(items));
}

} // namespace foundation::EnumerableExtension
