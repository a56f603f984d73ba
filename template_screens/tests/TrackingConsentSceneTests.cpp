// The tracking-consent scene as the game ships it: on this platform it moves on to the loading scene.
#include "template_screens/att/AppTrackingController.h"
#include "template_screens/att/AttSceneScope.h"

#include "engine/content/Document.h"
#include "engine/content/SceneDocuments.h"
#include "engine/di/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "services/consent/AppTrackingServices.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

namespace template_screens {
namespace {

// Consent that stays mid-request for the whole test: ads can't be requested, asking again does
// nothing, and the request never ends. Code that waited for the answer would hang, so reaching the
// loading scene with this service registered shows that nothing waits for it.
class StillRequestingConsent final : public services::IConsentInformation {
public:
    bool CanRequestAds() override { return false; }
    void RequestConsent() override {}
    bool IsRequestingConsent() override { return true; }
};

class TrackingConsentSceneTests : public testkit::ProjectScopeFixture {
protected:
    // Both scenes are registered by name before a test loads one. The loading scene is built in
    // code with a single object, because the tests only look at its name.
    TrackingConsentSceneTests() {
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<services::IConsentInformation>(std::make_shared<StillRequestingConsent>());
            builder.Register<services::AppTrackingServices>(engine::di::Lifetime::Singleton).AsSelf();
        });
        engine::content::RegisterSceneDocument(scenes, "TrackingConsent", "Scenes/TrackingConsent");
        scenes.RegisterScene(AppTrackingController::LoadingSceneName, [](engine::Scene& scene) {
            scene.CreateObject("LoadingScreenView");
        });
    }
    // The body runs before the members are destroyed, so the container is disposed while the scene
    // manager and the base's runtime still exist.
    ~TrackingConsentSceneTests() override { project->Dispose(); }

    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> project;
};

TEST_F(TrackingConsentSceneTests, WithTrackingCompleteTheSceneHidesItsViewAndLoadsTheLoadingScene) {
    scenes.LoadScene("TrackingConsent");
    auto* controller = engine::Object::FindObjectOfType<AppTrackingController>(true);
    ASSERT_NE(controller, nullptr);
    auto& root = *controller->GetSceneObject()->GetScene();
    EXPECT_EQ(root.Name(), "TrackingConsent");
    // Index 1 is the second root object of the shipped scene document, the parent of both AttView
    // and LoadingScreen. Reordering the document's roots breaks this lookup and the one in the
    // next test.
    const auto canvas = root.GetRootGameObjects()[1]->GetTransform();
    EXPECT_FALSE(canvas->Find("AttView")->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(canvas->Find("LoadingScreen")->GetSceneObject()->ActiveSelf());

    // Not inside the consent scene's own build, but as the next frame starts.
    EXPECT_EQ(scenes.GetActiveScene().Name(), "TrackingConsent");
    ASSERT_TRUE(runtime.RunUntil([&] { return scenes.GetActiveScene().Name() == AppTrackingController::LoadingSceneName; }));
    // The new scene replaces this one and is not added beside it, so the pointers taken from the
    // consent scene above are not used past the switch.
    EXPECT_EQ(scenes.GetSceneByName("TrackingConsent"), nullptr);
}

TEST_F(TrackingConsentSceneTests, APressMakesTheButtonNotInteractableAndLoadsTheLoadingSceneWithoutWaitingForConsent) {
    scenes.LoadScene("TrackingConsent");
    auto* controller = engine::Object::FindObjectOfType<AppTrackingController>(true);
    // No frame runs between the load and the press, so the consent scene is still the active one
    // and its button can be read.
    auto* button = controller->GetSceneObject()->GetScene()->GetRootGameObjects()[1]->GetTransform()
                       ->Find("AttView/BtnRequestTracking")->GetSceneObject()->GetComponent<engine::ui::Button>();
    // The returned task is already complete although consent is still being requested: the handler
    // never suspends on it.
    auto press = controller->OnClickRequestTracking();
    EXPECT_TRUE(press.IsCompleted());
    EXPECT_FALSE(button->Interactable());
    ASSERT_TRUE(runtime.RunUntil([&] { return scenes.GetActiveScene().Name() == AppTrackingController::LoadingSceneName; }));
}

} // namespace
} // namespace template_screens
