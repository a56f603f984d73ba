#pragma once

#include "foundation/extensions/Generator.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>

namespace foundation {

// A sequence computed while it is enumerated. Nothing is read before the first step (begin()),
// every begin() starts a new enumeration from the sources, and the enumeration's state (the
// source iterators) is released when it reaches the end, fails, or its last iterator is dropped.
// Copies share the same recipe, so they are cheap; it is a view, usable with std::views.
template <class T>
class LazySequence : public std::ranges::view_interface<LazySequence<T>> {
public:
    using Factory = std::function<Generator<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;

        const T& operator*() const { return enumeration_->Current(); }
        const T* operator->() const { return &enumeration_->Current(); }
        Iterator& operator++() {
            Step();
            return *this;
        }
        void operator++(int) { Step(); }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it.enumeration_ == nullptr;
        }

    private:
        friend class LazySequence;
        explicit Iterator(std::shared_ptr<Generator<T>> enumeration)
            : enumeration_(std::move(enumeration)) {
            Step();
        }
        void Step() {
            bool more = false;
            try {
                more = enumeration_->Next();
            } catch (...) {
                enumeration_.reset();
                throw;
            }
            if (!more) enumeration_.reset();
        }

        std::shared_ptr<Generator<T>> enumeration_;
    };

    // The empty sequence.
    LazySequence() = default;
    explicit LazySequence(Factory factory)
        : factory_(std::make_shared<const Factory>(std::move(factory))) {}

    Iterator begin() const {
        if (!factory_) return Iterator();
        return Iterator(std::make_shared<Generator<T>>((*factory_)()));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<const Factory> factory_;
};

} // namespace foundation
