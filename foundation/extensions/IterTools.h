#pragma once

#include "engine/core/Exceptions.h"
#include "foundation/extensions/LazySequence.h"
#include "foundation/extensions/SequenceSource.h"

#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

namespace foundation::IterTools {

namespace detail {
using foundation::detail::KeepSource;
using foundation::detail::KeptSource;

template <class Selector, class... Sources>
using SelectorResult = std::decay_t<
    std::invoke_result_t<Selector&, std::ranges::range_reference_t<KeptSource<Sources>>...>>;

template <class... Sources>
using PairOf = std::pair<std::ranges::range_value_t<Sources>...>;

// A source is only stepped once every source before it has produced an element for this round.
template <class Result, class S1, class S2, class Selector>
Generator<Result> Zip2(std::shared_ptr<S1> first, std::shared_ptr<S2> second, Selector selector) {
    auto it1 = std::ranges::begin(*first);
    const auto end1 = std::ranges::end(*first);
    if (it1 == end1) co_return;
    auto it2 = std::ranges::begin(*second);
    const auto end2 = std::ranges::end(*second);
    if (it2 == end2) co_return;
    for (;;) {
        co_yield std::invoke(selector, *it1, *it2);
        if (++it1 == end1) co_return;
        if (++it2 == end2) co_return;
    }
}

template <class Result, class S1, class S2, class S3, class Selector>
Generator<Result> Zip3(std::shared_ptr<S1> first, std::shared_ptr<S2> second,
                       std::shared_ptr<S3> third, Selector selector) {
    auto it1 = std::ranges::begin(*first);
    const auto end1 = std::ranges::end(*first);
    if (it1 == end1) co_return;
    auto it2 = std::ranges::begin(*second);
    const auto end2 = std::ranges::end(*second);
    if (it2 == end2) co_return;
    auto it3 = std::ranges::begin(*third);
    const auto end3 = std::ranges::end(*third);
    if (it3 == end3) co_return;
    for (;;) {
        co_yield std::invoke(selector, *it1, *it2, *it3);
        if (++it1 == end1) co_return;
        if (++it2 == end2) co_return;
        if (++it3 == end3) co_return;
    }
}

// Both sources are stepped every round, so a length mismatch is always seen.
template <class Result, class S1, class S2, class Selector>
Generator<Result> StrictZip2(std::shared_ptr<S1> first, std::shared_ptr<S2> second,
                             Selector selector) {
    auto it1 = std::ranges::begin(*first);
    const auto end1 = std::ranges::end(*first);
    auto it2 = std::ranges::begin(*second);
    const auto end2 = std::ranges::end(*second);
    for (;;) {
        const bool hasFirst = it1 != end1;
        const bool hasSecond = it2 != end2;
        if (hasFirst != hasSecond) {
            throw engine::InvalidOperationException("The number of items is different");
        }
        if (!hasFirst) co_return;
        co_yield std::invoke(selector, *it1, *it2);
        ++it1;
        ++it2;
    }
}

template <class First, class Second>
auto MakePair() {
    return [](auto&& a, auto&& b) { return PairOf<First, Second>(a, b); };
}
} // namespace detail

// Lazy: resultSelector(a, b) for the elements at the same positions, until either source ends;
// once the first source has ended the second is not stepped again. An lvalue source is
// referred to (keep it alive while the result is used), an rvalue one is moved in.
template <std::ranges::input_range First, std::ranges::input_range Second, class ResultSelector>
    requires std::invocable<ResultSelector&, std::ranges::range_reference_t<First>,
                            std::ranges::range_reference_t<Second>>
auto Zip(First&& first, Second&& second, ResultSelector resultSelector) {
    using Result = detail::SelectorResult<ResultSelector, First, Second>;
    return LazySequence<Result>(
        [a = detail::KeepSource(std::forward<First>(first)),
         b = detail::KeepSource(std::forward<Second>(second)),
         selector = std::move(resultSelector)] { return detail::Zip2<Result>(a, b, selector); });
}

// Lazy (first element, second element) pairs; see the selector form.
template <std::ranges::input_range First, std::ranges::input_range Second>
auto Zip(First&& first, Second&& second) {
    return Zip(std::forward<First>(first), std::forward<Second>(second),
               detail::MakePair<First, Second>());
}

// Lazy: resultSelector(a, b, c) until any source ends; sources are stepped in order and a later
// one is not stepped once an earlier one has ended.
template <std::ranges::input_range First, std::ranges::input_range Second,
          std::ranges::input_range Third, class ResultSelector>
    requires std::invocable<ResultSelector&, std::ranges::range_reference_t<First>,
                            std::ranges::range_reference_t<Second>,
                            std::ranges::range_reference_t<Third>>
auto Zip(First&& first, Second&& second, Third&& third, ResultSelector resultSelector) {
    using Result = detail::SelectorResult<ResultSelector, First, Second, Third>;
    return LazySequence<Result>(
        [a = detail::KeepSource(std::forward<First>(first)),
         b = detail::KeepSource(std::forward<Second>(second)),
         c = detail::KeepSource(std::forward<Third>(third)),
         selector = std::move(resultSelector)] { return detail::Zip3<Result>(a, b, c, selector); });
}

// Lazy: like Zip, but both sources are stepped every round and the enumeration fails with
// InvalidOperationException "The number of items is different" when exactly one has ended
// (the elements before stay produced).
template <std::ranges::input_range First, std::ranges::input_range Second, class ResultSelector>
    requires std::invocable<ResultSelector&, std::ranges::range_reference_t<First>,
                            std::ranges::range_reference_t<Second>>
auto StrictZip(First&& first, Second&& second, ResultSelector resultSelector) {
    using Result = detail::SelectorResult<ResultSelector, First, Second>;
    return LazySequence<Result>(
        [a = detail::KeepSource(std::forward<First>(first)),
         b = detail::KeepSource(std::forward<Second>(second)),
         selector = std::move(resultSelector)] { return detail::StrictZip2<Result>(a, b, selector); });
}

template <std::ranges::input_range First, std::ranges::input_range Second>
auto StrictZip(First&& first, Second&& second) {
    return StrictZip(std::forward<First>(first), std::forward<Second>(second),
                     detail::MakePair<First, Second>());
}

} // namespace foundation::IterTools
