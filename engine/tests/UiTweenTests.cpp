/*
 * Checks the tween helpers for UI components: fades, colours, fill amounts and text counters. Each
 * test starts tweens on components under a canvas, steps the runtime in quarter seconds and
 * compares what the components then hold. The later tests cover what happens when a target is
 * destroyed in mid-tween or is null from the start.
 */
#include "engine/core/Exceptions.h"
#include "testkit/UiTestSupport.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

using namespace engine::tween;

// A quarter is exact in binary, so four steps add up to exactly the one second the tweens last.
constexpr float kQuarter = 0.25f;

class UiTweenTests : public UiTest {};

TEST_F(UiTweenTests, HelpersReachTheirEndValues) {
    ui::Canvas* canvas = MakeCanvas();
    SceneObject* object = MakeRect("Panel", ObjectOf(canvas))->GetSceneObject();
    auto* group = object->AddComponent<ui::CanvasGroup>();
    auto* image = object->AddComponent<ui::Image>();
    SceneObject* label = MakeRect("Label", ObjectOf(canvas))->GetSceneObject();
    auto* text = label->AddComponent<ui::Text>();
    auto* tinted = MakeRect("Tinted", ObjectOf(canvas))->GetSceneObject()->AddComponent<ui::Text>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    image->SetFillAmount(0.0f);

    TweenFade(group, 0.0f, 1.0f);
    TweenFade(image, 0.25f, 1.0f);
    TweenFillAmount(image, 0.75f, 1.0f);
    TweenColor(tinted, {1.0f, 0.0f, 0.5f, 0.5f}, 1.0f);
    // Linear makes the halfway text predictable: 0 + 0.5 x 1500 = 750. The other tweens keep their
    // default ease, so at that point the fade is only checked to be above zero.
    TweenCounter(text, 0, 1500, 1.0f, "{0:N0} coins")->WithEase(Ease::Linear);

    fixture_.rt.StepFrames(2, kQuarter);
    EXPECT_EQ(text->GetText(), "750 coins");
    EXPECT_GT(group->alpha, 0.0f);
    fixture_.rt.StepFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // Fading keeps the colour.
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    EXPECT_EQ(tinted->GetColor(), Color(1.0f, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(text->GetText(), "1,500 coins");
    // Finished tweens no longer count as active.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(UiTweenTests, AFloatCounterWritesEveryStepInItsFormat) {
    auto* text = MakeRect("Label", ObjectOf(MakeCanvas()))->GetSceneObject()->AddComponent<ui::Text>();
    std::vector<std::string> shown;
    auto tween = TweenCounter(text, 1.0f, 2.0f, 1.0f, "x{0:F2}");
    tween->WithEase(Ease::Linear);
    // The handler reads the label itself, so the expected list holds only if the text is written
    // before OnUpdate is raised. The starting "x1.00" is not in it, as the first update comes
    // after a quarter second.
    tween->OnUpdate += [&] { shown.push_back(text->GetText()); };
    fixture_.rt.StepFrames(4, kQuarter);
    EXPECT_EQ(shown, (std::vector<std::string>{"x1.25", "x1.50", "x1.75", "x2.00"}));
}

TEST_F(UiTweenTests, HelpersDieWithTheirTargets) {
    ui::Canvas* canvas = MakeCanvas();
    SceneObject* object = MakeRect("Doomed", ObjectOf(canvas))->GetSceneObject();
    auto* group = object->AddComponent<ui::CanvasGroup>();
    auto* image = object->AddComponent<ui::Image>();
    // A child of the doomed object, so destroying the parent takes the counters' target with it.
    auto* text = MakeRect("Label", object)->GetSceneObject()->AddComponent<ui::Text>();
    const std::vector<std::shared_ptr<Tween>> tweens = {
        TweenFade(group, 0.0f, 1.0f),          TweenFade(image, 0.0f, 1.0f),
        TweenColor(image, Color::Black(), 1.0f), TweenFillAmount(image, 0.0f, 1.0f),
        TweenCounter(text, 0, 10, 1.0f),       TweenCounter(text, 0.0f, 1.0f, 1.0f, "{0:F1}"),
    };
    // One step first, so the tweens are under way when their targets go.
    fixture_.rt.Step(kQuarter);
    Object::Destroy(object);
    // Together with the first step this makes 1.25 seconds, longer than any of the tweens. One
    // that outlived its target would have run to its end and not report Killed.
    fixture_.rt.StepFrames(4, kQuarter);
    for (const auto& tween : tweens) {
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(tween->Result(), TweenEnd::Killed);
    }
}

TEST_F(UiTweenTests, ANullTargetIsRefused) {
    // The cast picks the overload; a bare nullptr would fit both the CanvasGroup and the Graphic
    // version.
    EXPECT_THROW(TweenFade(static_cast<ui::CanvasGroup*>(nullptr), 0.0f, 1.0f), ArgumentNullException);
    EXPECT_THROW(TweenFade(static_cast<ui::Graphic*>(nullptr), 0.0f, 1.0f), ArgumentNullException);
    EXPECT_THROW(TweenColor(nullptr, Color::White(), 1.0f), ArgumentNullException);
    EXPECT_THROW(TweenFillAmount(nullptr, 1.0f, 1.0f), ArgumentNullException);
    EXPECT_THROW(TweenCounter(nullptr, 0, 1, 1.0f), ArgumentNullException);
}

} // namespace
} // namespace engine::uitest
