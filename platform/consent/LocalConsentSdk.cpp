/*
 * Runs the consent flow as a small state machine whose status changes when answers are delivered,
 * not when they are asked for. Update settles whether a form is required; the form step then
 * either ends at once or parks its callback in pendingForm_, and a form counts as showing while
 * one is parked. EndForm, reached from a scripted answer or DismissForm, takes the callback out
 * and runs it. Callbacks run outside the mutex, so they may call back into this object.
 */
#include "platform/consent/LocalConsentSdk.h"

#include <utility>

namespace platform {

const char* ToString(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

LocalConsentSdk::LocalConsentSdk(engine::Runtime& runtime) : dispatcher_(runtime, CallbackThread::Sdk) {}

void LocalConsentSdk::Update(const ConsentRequestParameters& parameters, ConsentCallback onConsentInfoUpdated) {
    lastParameters_ = parameters;
    ++updates_;
    const auto answer = updateAnswers_.Next();
    // Read now because the delivery may run on a worker and the mutex does not cover this flag; a
    // later SetFormRequired affects only the next Update.
    const bool required = formRequired_;
    dispatcher_.Deliver(answer, [this, answer, required, callback = std::move(onConsentInfoUpdated)] {
        {
            std::lock_guard lock(mutex_);
            // Consent once obtained survives later updates, and a failed update leaves the status
            // as it was.
            if (answer.succeeds && status_ != ConsentStatus::Obtained) {
                status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
            }
        }
        if (!callback) return;
        if (answer.succeeds) {
            callback(std::nullopt);
        } else {
            callback(FormError{1, answer.error});
        }
    });
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback onFormDismissed) {
    bool required = false;
    {
        std::lock_guard lock(mutex_);
        required = status_ == ConsentStatus::Required;
        // Moved only when a form is due, so the branch below still holds the callback.
        if (required) pendingForm_ = std::move(onFormDismissed);
    }
    if (!required) {
        // Nothing to show: the step ends at once.
        dispatcher_.Deliver(ScriptedAnswer::Succeed(), [callback = std::move(onFormDismissed)] {
            if (callback) callback(std::nullopt);
        });
        return;
    }
    const auto answer = formAnswers_.Next();
    dispatcher_.Deliver(answer, [this, answer] { EndForm(answer); });
}

void LocalConsentSdk::EndForm(const ScriptedAnswer& answer) {
    ConsentCallback callback;
    {
        std::lock_guard lock(mutex_);
        // Whoever ends the form first takes the callback; a scripted answer arriving after
        // DismissForm finds none and does nothing.
        if (!pendingForm_) return;
        callback = std::move(pendingForm_);
        // A moved-from std::function may still hold a target, so it is cleared explicitly to keep
        // IsFormShowing right.
        pendingForm_ = nullptr;
        // A failed form leaves the status at Required, so it can be shown again.
        if (answer.succeeds) status_ = ConsentStatus::Obtained;
    }
    if (answer.succeeds) {
        callback(std::nullopt);
    } else {
        callback(FormError{2, answer.error});
    }
}

bool LocalConsentSdk::DismissForm() {
    if (!IsFormShowing()) return false;
    EndForm(ScriptedAnswer::Succeed());
    return true;
}

bool LocalConsentSdk::IsFormShowing() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(pendingForm_);
}

ConsentStatus LocalConsentSdk::GetConsentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool LocalConsentSdk::CanRequestAds() const {
    // GetConsentStatus takes the lock itself; holding the non-recursive mutex here as well would
    // deadlock.
    const auto status = GetConsentStatus();
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

} // namespace platform
