#pragma once

#include "platform/device/IStoreReview.h"
#include "platform/sdk/SdkDispatcher.h"

namespace engine {
class Runtime;
}

namespace platform {

// The review prompt on Linux: nothing is shown; each request is counted and its flow ends at the
// next frame (scriptable).
class LocalStoreReview final : public IStoreReview {
public:
    explicit LocalStoreReview(engine::Runtime& runtime) : dispatcher_(runtime, CallbackThread::Main) {}

    engine::Task<void> RequestReview() override;

    AnswerScript& Answers() { return answers_; }
    int RequestCount() const { return requests_; }

private:
    AnswerScript answers_;
    int requests_ = 0;
    SdkDispatcher dispatcher_;
};

} // namespace platform
