/*
 * Picks one of two paths when the controller wakes: the explanation view stays up until its button
 * has run the request, or the loading scene is requested straight away. Both paths ask the same
 * service, resolved once and kept, and both end in LoadLoadingScene. The button's path is a
 * coroutine that can outlive the controller.
 */
#include "template_screens/att/AppTrackingController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"

namespace template_screens {

services::AppTrackingServices& AppTrackingController::AppTrackingServices() {
    if (appTrackingServices == nullptr) {
        appTrackingServices = foundation::DIExtensions::GetCurrentContainer()->Resolve<services::AppTrackingServices>();
    }
    return *appTrackingServices;
}

void AppTrackingController::Awake() {
    SetActiveLoadingScreen(false);
    // Comes after the cover is hidden, so neither path starts with the cover up.
    CheckRequestTracking();
    if (auto* button = btnRequestTracking.TryGet()) {
        button->OnClick().Add([this] { OnClickRequestTracking().Forget(); });
    }
}

void AppTrackingController::CheckRequestTracking() {
    if (!AppTrackingServices().IsTrackingComplete()) {
        attView->SetActive(true);
        return;
    }
    attView->SetActive(false);
    LoadLoadingScene();
}

void AppTrackingController::LoadLoadingScene() {
    // Not at once: this runs while the current scene is still being built.
    engine::SceneManager::RequireCurrent().LoadSceneAsync(LoadingSceneName, engine::LoadSceneMode::Single);
}

void AppTrackingController::SetActiveLoadingScreen(bool isActive) {
    if (auto* cover = goLoadingScreen.TryGet()) cover->SetActive(isActive);
}

engine::Task<void> AppTrackingController::OnClickRequestTracking() {
    // Watches this object across the wait below: no member may be touched after the co_await until
    // this reference has been tested.
    const engine::Ref<AppTrackingController> self(this);
    // Turned off before the first suspension, so a second press cannot start a second request.
    btnRequestTracking->SetInteractable(false);
    if (!AppTrackingServices().IsTrackingComplete()) {
        SetActiveLoadingScreen(true);
        co_await AppTrackingServices().RequestConsentAndTracking();
        // The scene may have gone meanwhile.
        if (!self) co_return;
        SetActiveLoadingScreen(false);
    }
    LoadLoadingScene();
}

ENGINE_REGISTER_TYPE(AppTrackingController, "Qentro.") {
    engine::content::RegisterComponent<AppTrackingController>(module, names).Base<engine::Component>();
}

} // namespace template_screens
