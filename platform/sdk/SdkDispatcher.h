#pragma once

#include "platform/sdk/ScriptedAnswer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform {

// The thread an SDK raises its callbacks on: the main thread (it posts them there itself), or
// threads of its own, from which the caller has to post them to the main thread.
enum class CallbackThread { Main, Sdk };

// Delivers a stand-in's callbacks the way its SDK would: at the next frame or after a delay of real
// time on the main thread (through the runtime's scheduler), never, or from a worker of the
// runtime's pool. Callbacks still pending when the dispatcher goes are dropped, so none reaches a
// destroyed stand-in; one running on a worker holds the destruction off until it returns.
class SdkDispatcher {
public:
    SdkDispatcher(engine::Runtime& runtime, CallbackThread thread);
    ~SdkDispatcher();
    SdkDispatcher(const SdkDispatcher&) = delete;
    SdkDispatcher& operator=(const SdkDispatcher&) = delete;

    void SetCallbackThread(CallbackThread thread) { thread_ = thread; }
    CallbackThread GetCallbackThread() const { return thread_; }

    // Runs the callback as the answer's timing says. Any thread.
    void Deliver(const ScriptedAnswer& answer, std::function<void()> callback);
    // Runs the callback on the main thread once the given real seconds have passed (0 or less: at
    // the next frame). Any thread.
    void After(float seconds, std::function<void()> callback);

    engine::Runtime& GetRuntime() const { return runtime_; }

private:
    struct Token {
        std::recursive_mutex mutex;
        bool alive = true;
    };

    std::function<void()> Guard(std::function<void()> callback) const;
    void PostToMain(std::function<void()> callback) const;

    engine::Runtime& runtime_;
    CallbackThread thread_;
    std::shared_ptr<Token> token_ = std::make_shared<Token>();
    std::vector<std::function<void()>> unanswered_;
};

} // namespace platform
