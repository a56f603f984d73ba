#pragma once

#include <memory>
#include <ranges>
#include <utility>

namespace foundation::detail {

// How a lazy sequence keeps a source: an lvalue is referred to (the caller keeps it alive, as
// with std::views), an rvalue is moved in and owned. Shared, so copies of the sequence and each
// of its enumerations see the same source.
template <std::ranges::viewable_range Source>
auto KeepSource(Source&& source) {
    using View = std::views::all_t<Source>;
    return std::make_shared<View>(std::views::all(std::forward<Source>(source)));
}

template <class Source>
using KeptSource = std::views::all_t<Source>;

} // namespace foundation::detail
