#pragma once

#include <deque>
#include <string>
#include <utility>

namespace platform {

// When a scripted SDK answer arrives.
//   NextFrame  at the next frame, on the main thread (what a well-behaved device does)
//   Late       after a delay of real time, on the main thread
//   Never      not at all: the call stays unanswered
//   OnWorker   from a worker thread, as SDKs that call back on their own threads do; the stand-in
//              hops to the main thread itself only where the real SDK promises main-thread events
enum class AnswerTiming { NextFrame, Late, Never, OnWorker };

// How one SDK call answers: success or failure with the SDK's error text, and when.
// Built fluently: ScriptedAnswer::Fail("No fill").After(2.0f).
struct ScriptedAnswer {
    bool succeeds = true;
    std::string error;
    AnswerTiming timing = AnswerTiming::NextFrame;
    float delaySeconds = 0.0f;

    static ScriptedAnswer Succeed() { return {}; }
    static ScriptedAnswer Fail(std::string message) {
        ScriptedAnswer answer;
        answer.succeeds = false;
        answer.error = std::move(message);
        return answer;
    }
    static ScriptedAnswer Never() {
        ScriptedAnswer answer;
        answer.timing = AnswerTiming::Never;
        return answer;
    }

    ScriptedAnswer After(float seconds) const {
        auto answer = *this;
        answer.timing = AnswerTiming::Late;
        answer.delaySeconds = seconds;
        return answer;
    }
    ScriptedAnswer OnWorker() const {
        auto answer = *this;
        answer.timing = AnswerTiming::OnWorker;
        return answer;
    }
};

// The answers one kind of call gives, in order; once the queue is used up, the default answers.
class AnswerScript {
public:
    explicit AnswerScript(ScriptedAnswer fallback = ScriptedAnswer::Succeed()) : default_(std::move(fallback)) {}

    void Push(ScriptedAnswer answer) { queue_.push_back(std::move(answer)); }
    void SetDefault(ScriptedAnswer answer) { default_ = std::move(answer); }
    const ScriptedAnswer& Default() const { return default_; }

    ScriptedAnswer Next() {
        if (queue_.empty()) return default_;
        auto answer = std::move(queue_.front());
        queue_.pop_front();
        return answer;
    }

private:
    std::deque<ScriptedAnswer> queue_;
    ScriptedAnswer default_;
};

} // namespace platform
