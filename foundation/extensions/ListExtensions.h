#pragma once

#include <functional>
#include <ranges>

namespace foundation::ListExtensions {

// The 0-based index of the first element matching predicate, or -1.
template <std::ranges::input_range List, class Predicate>
int FirstIndex(const List& list, Predicate&& predicate) {
    int index = 0;
    for (const auto& element : list) {
        if (std::invoke(predicate, element)) return index;
        ++index;
    }
    return -1;
}

// Calls action on each element in order.
template <std::ranges::input_range List, class Action>
void ForEach(List&& list, Action&& action) {
    for (auto&& element : list) std::invoke(action, element);
}

} // namespace foundation::ListExtensions
