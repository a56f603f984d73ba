#pragma once

#include "foundation/extensions/EnumerableExtension.h"

#include <functional>
#include <ranges>
#include <tuple>
#include <utility>

namespace foundation::TupleExtensions {

// Calls action(first, second) for each pair in order.
template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& sequence, Action&& action) {
    EnumerableExtension::ForEach(std::forward<Sequence>(sequence), [&action](auto&& pair) {
        std::invoke(action, std::get<0>(pair), std::get<1>(pair));
    });
}

} // namespace foundation::TupleExtensions
