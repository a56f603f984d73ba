/*
 * Gives tests an input range over a vector of ints that reports into a caller's SourceReads how
 * often it is enumerated, how far, and how many iterators still point at it. begin() counts a
 * start and hands out an Iterator, whose constructors, assignment and destructor keep the live
 * count while ++ counts the steps. The range and its iterators hold plain pointers, so the
 * SourceReads must outlive the source, and the source its iterators.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace foundation::testing {

// What a CountingSource has been asked for.
struct SourceReads {
    int begins = 0; // enumerations started
    int steps = 0;  // increments past an element
    int live = 0;   // iterators alive right now
};

// A range over fixed ints that records how it is enumerated.
class CountingSource {
public:
    CountingSource(std::vector<int> items, SourceReads& reads)
        : items_(std::move(items)), reads_(&reads) {}

    class Iterator {
    public:
        using value_type = int;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const CountingSource* source) : source_(source) { Track(+1); }
        Iterator(const Iterator& other) : source_(other.source_), index_(other.index_) { Track(+1); }
        // Leaves the old source's count before joining the new one, so both stay right when the
        // sources differ; assigning an iterator to itself nets to zero.
        Iterator& operator=(const Iterator& other) {
            Track(-1);
            source_ = other.source_;
            index_ = other.index_;
            Track(+1);
            return *this;
        }
        ~Iterator() { Track(-1); }

        const int& operator*() const { return source_->items_[index_]; }
        Iterator& operator++() {
            ++source_->reads_->steps;
            ++index_;
            return *this;
        }
        // Returning void keeps this a single-pass input iterator.
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            return source_ == nullptr || index_ >= source_->items_.size();
        }

    private:
        // A default-constructed iterator has no source and is not counted.
        void Track(int delta) {
            if (source_ != nullptr) source_->reads_->live += delta;
        }
        const CountingSource* source_ = nullptr;
        std::size_t index_ = 0;
    };

    Iterator begin() const {
        ++reads_->begins;
        return Iterator(this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<int> items_;
    SourceReads* reads_;
};

// The elements of a sequence, enumerated once.
template <class Sequence>
auto Collect(const Sequence& sequence) {
    std::vector<std::ranges::range_value_t<Sequence>> items;
    for (const auto& item : sequence) items.push_back(item);
    return items;
}

} // namespace foundation::testing
