#include "platform/device/LocalStoreReview.h"

#include "engine/tasks/TaskCompletionSource.h"

namespace platform {

engine::Task<void> LocalStoreReview::RequestReview() {
    ++requests_;
    engine::TaskCompletionSource<> source;
    // The store's flow ends the same way whether or not it failed inside.
    dispatcher_.Deliver(answers_.Next(), [source]() mutable { source.TrySetResult(); });
    return source.Task();
}

} // namespace platform
