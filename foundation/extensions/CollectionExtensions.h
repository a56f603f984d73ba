#pragma once

#include <utility>

namespace foundation::CollectionExtensions {

// Removes and returns the head; an empty queue gives a default value and stays as it is.
// For std::queue and std::deque.
template <class Queue>
typename Queue::value_type DequeueOrDefault(Queue& queue) {
    if (queue.empty()) return typename Queue::value_type{};
    typename Queue::value_type head = std::move(queue.front());
    if constexpr (requires { queue.pop(); }) {
        queue.pop();
    } else {
        queue.pop_front();
    }
    return head;
}

} // namespace foundation::CollectionExtensions
