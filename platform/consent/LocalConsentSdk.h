#pragma once

#include "platform/consent/IConsentSdk.h"
#include "platform/sdk/SdkDispatcher.h"

#include <mutex>
#include <optional>

namespace engine {
class Runtime;
}

namespace platform {

// The consent SDK on Linux: no consent is required, so an update answers "not required" at the
// next frame and the form step ends at once without a form. Test controls make the form required
// (it is then shown until dismissed), script the update's and the form's answers (fail, never,
// late, from a worker thread) and read what was asked.
class LocalConsentSdk final : public IConsentSdk {
public:
    explicit LocalConsentSdk(engine::Runtime& runtime);

    void Update(const ConsentRequestParameters& parameters, ConsentCallback onConsentInfoUpdated) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onFormDismissed) override;
    ConsentStatus GetConsentStatus() const override;
    bool CanRequestAds() const override;

    // Test controls.
    AnswerScript& UpdateAnswers() { return updateAnswers_; }
    // When the user dismisses a shown form (default: at the next frame). A Never answer keeps the
    // form up until DismissForm.
    AnswerScript& FormAnswers() { return formAnswers_; }
    void SetFormRequired(bool required) { formRequired_ = required; }
    // The user dismisses the form that is up; false when none is.
    bool DismissForm();

    bool IsFormShowing() const;
    std::optional<ConsentRequestParameters> LastParameters() const { return lastParameters_; }
    int UpdateCount() const { return updates_; }

private:
    void EndForm(const ScriptedAnswer& answer);

    AnswerScript updateAnswers_;
    AnswerScript formAnswers_;
    bool formRequired_ = false;
    std::optional<ConsentRequestParameters> lastParameters_;
    int updates_ = 0;
    // Written from the SDK's answers, which may come from a worker.
    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    ConsentCallback pendingForm_;
    SdkDispatcher dispatcher_;
};

} // namespace platform
