/*
 * Checks what a caller sees of the toast: its text, its anchor, its height and when it disappears.
 * SetUp registers the installers under one scene object, builds the scope and takes the controller
 * from it, so the wiring is tested along with the behaviour. The tests then call ShowToast and let
 * the runtime advance, reading the state of the toast object between calls.
 */
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "platform/LocalDeviceInstaller.h"
#include "template/QentroInstaller.h"
#include "template/toast/ToastController.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace game_template {
namespace {

// The toast made from the shipped template by the composition root, under the project's object.
class ToastControllerTests : public testkit::ProjectScopeFixture {
protected:
    void SetUp() override {
        root = engine::SceneObject::Create("ProjectLifetimeScope");
        engine::di::ContainerBuilder builder;
        foundation::CorvaleInstaller::RegisterCorvale(builder, root->GetTransform(), upperLayers);
        QentroInstaller::RegisterQentro(builder, root->GetTransform(), "UIToast");
        platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime.GetRuntime(),
                                                            std::make_shared<platform::SdkJournal>());
        // Build comes after all three registrations, so the controller is resolved from the
        // complete set.
        project = builder.Build();
        toast = project->Resolve<ToastController>();
        // Looked up once and kept as a pointer, because showing a toast at another position moves
        // the object out from under Center and this path would no longer find it.
        toastObject = toast->GetSceneObject()->GetTransform()->Find("Center/Toast")->GetSceneObject();
        ASSERT_NE(toastObject, nullptr);
    }
    // Disposes the scope while the fixture's scene manager is still alive.
    void TearDown() override { project->Dispose(); }
    float LocalY() const { return toastObject->GetTransform()->LocalPosition().y; }
    std::string Message() const { return toastObject->GetComponentInChildren<engine::ui::Text>(true)->GetText(); }

    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::SceneObject* root = nullptr;
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<ToastController> toast;
    engine::SceneObject* toastObject = nullptr;
};

TEST_F(ToastControllerTests, ANewToastCutsTheRunningOneShortAndRunsItsFullSecond) {
    EXPECT_EQ(toast->GetSceneObject()->GetTransform()->Parent(), root->GetTransform());
    EXPECT_FALSE(toastObject->ActiveSelf());
    // Unscaled: it rises while the game stands still.
    engine::Time::SetTimeScale(0.0f);
    toast->ShowToast("There is no Ads!");
    EXPECT_TRUE(toastObject->ActiveSelf());
    EXPECT_EQ(Message(), "There is no Ads!");
    runtime.RunFor(0.3f);
    EXPECT_GT(LocalY(), 10.0f);

    toast->ShowToast("Second", 5, 20, ToastPosition::Top);
    EXPECT_EQ(Message(), "Second");
    EXPECT_EQ(toastObject->GetTransform()->Parent(), toast->GetParentObj(ToastPosition::Top)->GetTransform());
    // No frame has run since the call, so this is the start offset itself and not a height left
    // over from the first toast.
    EXPECT_FLOAT_EQ(LocalY(), 20.0f);
    EXPECT_FLOAT_EQ(toastObject->GetTransform()->LocalPosition().x, 5.0f);
    // Now 1.2 seconds after the first toast and 0.9 after the second: the first one's second is
    // over, the other's is not. The next 0.2 seconds end it.
    runtime.RunFor(0.9f);
    EXPECT_TRUE(toastObject->ActiveSelf()) << "the first toast's end must not hide the second";
    runtime.RunFor(0.2f);
    EXPECT_FALSE(toastObject->ActiveSelf());
    EXPECT_FLOAT_EQ(LocalY(), ToastController::RiseTo);
}

TEST_F(ToastControllerTests, EachPositionHasItsAnchorAndAnythingElseIsTheBottom) {
    EXPECT_EQ(toast->GetParentObj(ToastPosition::Center)->Name(), "Center");
    EXPECT_EQ(toast->GetParentObj(ToastPosition::Top)->Name(), "Top");
    EXPECT_EQ(toast->GetParentObj(ToastPosition::Bottom)->Name(), "Bottom");
    // The cast makes a value that no enumerator has, to reach the default branch.
    EXPECT_EQ(toast->GetParentObj(static_cast<ToastPosition>(7))->Name(), "Bottom");
}

} // namespace
} // namespace game_template
