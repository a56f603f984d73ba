#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "services/consent/AppTrackingServices.h"

#include <memory>
#include <string>

namespace template_screens {

// The first scene's controller: where the platform's tracking check is not complete it shows the
// explanation view and asks for consent and tracking when its button is pressed; otherwise (this
// platform) it moves on to the loading scene as soon as it is made.
class AppTrackingController : public engine::Component {
public:
    static constexpr const char* LoadingSceneName = "0.LoadingScene";

    // Resolved from the current scene's container on first use, then kept.
    services::AppTrackingServices& AppTrackingServices();

    void CheckRequestTracking();
    // Replaces the current scene with the loading scene, from the next frame on.
    static void LoadLoadingScene();
    void SetActiveLoadingScreen(bool isActive);
    // Started by the button; nobody waits for it. A failure of the request ends it there, the
    // button left not interactable and the cover shown.
    engine::Task<void> OnClickRequestTracking();

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> attView;
    // May be absent.
    engine::Ref<engine::SceneObject> goLoadingScreen;
    engine::Ref<engine::ui::Button> btnRequestTracking;

    std::shared_ptr<services::AppTrackingServices> appTrackingServices;

    BOOST_DESCRIBE_CLASS(AppTrackingController, (engine::Component), (), (), (attView, goLoadingScreen, btnRequestTracking))
};

} // namespace template_screens
