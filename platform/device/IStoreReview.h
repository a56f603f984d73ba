#pragma once

#include "engine/tasks/Task.h"

namespace platform {

// The store's in-app review prompt. The task ends when the store's flow has ended; whether the
// user rated is never told.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual engine::Task<void> RequestReview() = 0;
};

} // namespace platform
