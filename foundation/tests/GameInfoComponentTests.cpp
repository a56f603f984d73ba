/*
 * Checks that a label component writes the build description into the Text beside it on its first
 * frame and then deactivates its own object, and that a missing Text ends up in the log. The tests
 * build the object by hand and step the runtime to run that frame.
 */
#include "foundation/app/GameInfoComponent.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "testkit/TestRuntime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

class GameInfoComponentTests : public ::testing::Test {
protected:
    testkit::TestRuntime runtime;
    // Built from runtime, so it has to be declared after it.
    engine::SceneManager scenes{runtime.GetRuntime()};
};

TEST_F(GameInfoComponentTests, TheFirstFrameWritesTheBuildIntoTheTextThenHidesTheLabel) {
    auto* label = engine::SceneObject::Create("GameInfo");
    label->AddComponent<engine::RectTransform>();
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("placeholder");
    auto* info = label->AddComponent<GameInfoComponent>();
    EXPECT_FALSE(info->GameInfoText());

    runtime.Step();
    EXPECT_EQ(text->GetText(), "v1.1.2 - Build: 415 - 02/21/2025 09:54:33");
    EXPECT_EQ(info->GameInfoText().TryGet(), text);
    EXPECT_FALSE(label->ActiveSelf());

    // Shown again later, it keeps the text and stays shown.
    label->SetActive(true);
    // The work is done once; repeating it would hide the label again.
    runtime.StepFrames(2);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(text->GetText(), "v1.1.2 - Build: 415 - 02/21/2025 09:54:33");
}

TEST_F(GameInfoComponentTests, WithoutATextTheFirstFrameFailsLoudlyAndTheObjectStays) {
    auto* label = engine::SceneObject::Create("GameInfo");
    label->AddComponent<GameInfoComponent>();
    // The failure comes before the hiding step, and Step itself returns normally.
    runtime.Step();
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, "Object reference not set"));
}

} // namespace
} // namespace foundation
