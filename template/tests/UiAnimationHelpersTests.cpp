/*
 * Tests two animation helpers by advancing time and reading the values they drive. The graphic
 * effect tweens are loaded from a JSON object and must keep looping while the time scale is 0. The
 * button sequence works on bare transforms, runs on scaled time and must give way when a newer
 * sequence starts or its helper is destroyed. Expected values are taken at moments chosen to tell
 * one stage from the next.
 */
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/HsvModifier.h"
#include "template/animation/GraphicEffectTween.h"
#include "template/animation/QentroAnimationHelper.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game_template {
namespace {

class UiAnimationHelpersTests : public testkit::ProjectScopeFixture {
protected:
    engine::SceneManager scenes{runtime.GetRuntime()};
};

// Only the effect factor spells out its option; the blur and hue switches are on without one and
// so use the defaults. The blur mode of None sets up a switch that has nothing to drive.
constexpr const char* kShiningBadge = R"({
  "name": "Badge", "components": [
    {"type": "RectTransform"},
    {"type": "GraphicEffect", "fields": {"effectMode": "Grayscale", "blurMode": "None", "blurFactor": 0.7}},
    {"type": "HsvModifier"},
    {"type": "GraphicEffectTween", "fields": {
      "effectFactorShift": true,
      "effectFactorOption": {"Duration": 2, "Ease": "Linear", "LoopTimes": -1, "ValueFrom": 0, "ValueTo": 1},
      "blurFactorShift": true,
      "hueShift": true,
      "valueShift": false
    }}
  ]})";

TEST_F(UiAnimationHelpersTests, TheSwitchedOnStrengthsLoopOnUnscaledTime) {
    const auto prototype = engine::content::LoadDocumentText(kShiningBadge, "Badge");
    engine::SceneObject* badge = engine::content::Instantiate(*prototype.Root(), nullptr);
    auto* effect = badge->GetComponent<engine::ui::GraphicEffect>();
    auto* hsv = badge->GetComponent<engine::ui::HsvModifier>();
    auto* shifter = badge->GetComponent<GraphicEffectTween>();
    EXPECT_TRUE(shifter->HasEffectComponent());
    EXPECT_TRUE(shifter->HasHsvModifierComponent());
    runtime.SetTimeScale(0.0f);

    // A quarter of the 2 second loop gives 0.25 for the effect. The hue is halfway from -0.5 to
    // 0.5, which is 0.
    runtime.RunFor(0.5f);
    EXPECT_NEAR(effect->effectFactor, 0.25f, 0.02f) << "0 to 1 over 2 s";
    EXPECT_NEAR(hsv->hue, 0.0f, 0.04f) << "the default: -0.5 to 0.5 over 1 s";
    EXPECT_FLOAT_EQ(effect->blurFactor, 0.7f) << "no blur mode: its switch does nothing";
    EXPECT_FLOAT_EQ(hsv->value, 0.0f) << "switched off";
    runtime.RunFor(2.0f);
    // After 2.5 seconds in all, the second pass is 0.5 seconds old and is back at 0.25. A loop
    // running back and forth would read 0.75 here.
    EXPECT_NEAR(effect->effectFactor, 0.25f, 0.02f) << "endless, starting over";

    // A property the class lacks is no tween.
    EXPECT_EQ(shifter->AddTween(hsv, "brightness", GraphicEffectTween::Option{}), nullptr);
    // The tweens die with their object.
    engine::Object::Destroy(badge);
    // Runs on after the destruction, so a tween still writing to the dead components would show
    // itself.
    runtime.RunFor(0.5f);
}

TEST_F(UiAnimationHelpersTests, TheWatchAdButtonComesBackThenTheNoThanksButtonLate) {
    // Scale stands for visibility here: 0 is a hidden button and 1 a shown one.
    auto make = [](const char* name, float scale) {
        engine::Transform* transform = engine::SceneObject::Create(name)->GetTransform();
        transform->SetLocalScale(engine::Vector3::One() * scale);
        return engine::Ref<engine::Transform>(transform);
    };
    auto watchAd = make("WatchAd", 0.0f);
    auto free = make("Free", 1.0f);
    auto noThanks = make("NoThanks", 0.0f);
    auto helper = std::make_shared<QentroAnimationHelper>();
    auto scale = [](const engine::Ref<engine::Transform>& t) { return t->LocalScale().x; };

    auto sequence = helper->PlayScaleSequence(watchAd, free, noThanks, false, false);
    // Just past the first half second, when the free button has shrunk away and the watch-ad
    // button has begun to grow.
    runtime.RunFor(0.55f);
    EXPECT_NEAR(scale(free), 0.0f, 1e-4f);
    EXPECT_GT(scale(watchAd), 0.0f);
    EXPECT_LT(scale(watchAd), 0.9f) << "just started";
    // Scaled time: nothing goes on at time scale 0.
    runtime.SetTimeScale(0.0f);
    runtime.RunFor(5.0f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f);
    runtime.SetTimeScale(1.0f);
    // The frozen 5 seconds do not count, so the sequence is now at about 1.55 seconds of scaled
    // time.
    runtime.RunFor(1.0f);
    EXPECT_NEAR(scale(watchAd), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f) << "2 s after the watch-ad button";
    runtime.RunFor(2.0f);
    EXPECT_NEAR(scale(noThanks), 1.0f, 1e-4f);
    EXPECT_TRUE(sequence.IsCompleted());

    // A new sequence ends the running one: its late steps never come.
    auto first = helper->PlayScaleSequence(watchAd, free, noThanks, true, true);
    // Checked before a frame runs, so the forced start must set all three scales within the call
    // itself.
    EXPECT_FLOAT_EQ(scale(watchAd), 0.0f);
    EXPECT_FLOAT_EQ(scale(free), 1.0f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f) << "forced: all at once";
    auto back = helper->PlayScaleSequence(watchAd, free, noThanks, false, true);
    // Replaces the sequence started on the line before, so the scales checked below, free at 1 and
    // watch-ad at 0, are this one's end state.
    auto active = helper->PlayScaleSequence(watchAd, free, noThanks, true, false);
    runtime.RunFor(3.0f);
    EXPECT_TRUE(back.IsCompleted()) << "cancelled quietly";
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_NEAR(scale(free), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scale(noThanks), 0.0f) << "the forced sequence's late step was cancelled";
    EXPECT_NEAR(scale(watchAd), 0.0f, 1e-4f);

    // The helper gone mid-sequence: its waits end, nothing is touched.
    auto orphan = helper->PlayScaleSequence(watchAd, free, noThanks, false, false);
    // Drops the test's only reference to the helper while its sequence is still waiting; the task
    // must still complete.
    helper.reset();
    runtime.RunFor(3.0f);
    EXPECT_TRUE(orphan.IsCompleted());
}

} // namespace
} // namespace game_template
