#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace foundation {

// Owns its elements and only lets them be read: a snapshot that later changes of its source
// do not reach.
template <class T>
class ReadOnlyCollection {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ReadOnlyCollection() = default;
    explicit ReadOnlyCollection(std::vector<T> items) : items_(std::move(items)) {}

    std::size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }

private:
    std::vector<T> items_;
};

} // namespace foundation
