/*
 * Drives a two-step consent request: update the information, then load and show the form if
 * required. Each SDK answer passes through OnMainThread, which leads to the next step or ends the
 * request. isRequesting spans both steps, so a waiter sees one unbroken request.
 */
#include "services/consent/UmpConsentInformation.h"

#include "engine/runtime/Runtime.h"
#include "engine/types/RegisterType.h"

#include <string>
#include <utility>

namespace services {

UmpConsentInformation::UmpConsentInformation(std::shared_ptr<foundation::ILogService> logService,
                                             std::shared_ptr<platform::IConsentSdk> consentSdk)
    : logService(std::move(logService)), consentSdk(std::move(consentSdk)), runtime(engine::Runtime::RequireCurrent()) {}

bool UmpConsentInformation::CanRequestAds() { return consentSdk->CanRequestAds(); }

bool UmpConsentInformation::IsRequestingConsent() { return isRequesting; }

void UmpConsentInformation::RequestConsent() {
    // Set before Update, because an answer given at once on the main thread is applied inside that
    // call; setting it afterwards would leave the request marked as running.
    isRequesting = true;
    platform::ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    consentSdk->Update(request, OnMainThread(&UmpConsentInformation::OnConsentInfoUpdated));
}

platform::ConsentCallback UmpConsentInformation::OnMainThread(Answer answer) {
    // The object must be owned by a shared_ptr, or the weak pointer is empty and answers are
    // dropped. The runtime is captured by itself so posting never reads a member of an object
    // already gone.
    return [weak = weak_from_this(), &runtime = runtime, answer = std::move(answer)](
               const std::optional<platform::FormError>& error) {
        auto apply = [weak, answer, error] {
            if (const auto self = weak.lock()) answer(*self, error);
        };
        if (runtime.GetScheduler().IsMainThread()) {
            apply();
        } else {
            runtime.GetScheduler().Post(engine::LoopTiming::Update, engine::WorkItem(std::function<void()>(apply)));
        }
    };
}

void UmpConsentInformation::OnConsentInfoUpdated(const std::optional<platform::FormError>& error) {
    if (error) {
        logService->Error("orvLog: OnConsentInfoUpdated Error " + error->Message);
        // No form step follows a failed update, so the request ends here.
        isRequesting = false;
        return;
    }
    logService->Log("orvLog: LoadAndShowConsentFormIfRequired", foundation::LogLevel::LOG);
    consentSdk->LoadAndShowConsentFormIfRequired(OnMainThread(&UmpConsentInformation::OnConsentFormDismissed));
}

void UmpConsentInformation::OnConsentFormDismissed(const std::optional<platform::FormError>& formError) {
    isRequesting = false;
    if (formError) {
        logService->Error("orvLog: LoadAndShowConsentFormIfRequired Error " + formError->Message);
        return;
    }
    logService->Log(std::string("orvLog: LoadAndShowConsentFormIfRequired Success, Status: ") +
                        platform::ToString(consentSdk->GetConsentStatus()),
                    foundation::LogLevel::LOG);
}

ENGINE_REGISTER_TYPE(UmpConsentInformation, "ServiceImplementation.") {
    module.Class<UmpConsentInformation>(names).Interface<IConsentInformation>();
}

} // namespace services
