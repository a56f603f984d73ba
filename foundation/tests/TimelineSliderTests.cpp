// The slider track family, played by the engine's director.
#include "engine/anim/PlayableDirector.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TestRuntime.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "foundation/FoundationTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

using engine::anim::DirectorWrapMode;
using engine::anim::PlayableDirector;
using engine::anim::TimelineAsset;

// Plays a one-clip slider timeline through the engine's director and reads what lands on a real
// slider. The fixture registers the engine's and the foundation's types, then builds the slider.
// Play wraps a clip's data in a track, binds it and starts the director. Tests read the value
// right after Play, which already evaluates time 0, or after rt.Step has moved the runtime on by a
// quarter second.
constexpr float kFrame = 0.25f;

class TimelineSliderTest : public ::testing::Test {
protected:
    TimelineSliderTest() {
        auto& registry = engine::TypeRegistry::Global();
        engine::RegisterTypes(registry);
        foundation::RegisterTypes(registry);
        auto* object = engine::SceneObject::Create("Progress");
        object->AddComponent<engine::RectTransform>();
        slider = object->AddComponent<engine::ui::Slider>();
        // The highest end value in these tests is 50, so the slider's own upper limit does not
        // decide a result.
        slider->SetMaxValue(100);
    }

    // Splices data into the clip as raw JSON, so it must be a complete JSON object. Each call adds
    // a new director next to the earlier ones.
    void Play(const std::string& data, engine::Object* binding) {
        auto* director = engine::SceneObject::Create("Director")->AddComponent<PlayableDirector>();
        director->SetExtrapolationMode(DirectorWrapMode::Hold);
        director->SetPlayableAsset(TimelineAsset::Parse(
            R"({"tracks": [{"type": "SliderTrack", "clips": [{"start": 0, "duration": 1, "data": )" + data + "}]}]}",
            "test"));
        // The track comes out of the asset, so the asset is set first; the binding must be in
        // place before Play evaluates the clip.
        director->SetGenericBinding(director->PlayableAsset()->tracks[0].get(), binding);
        director->Play();
    }

    testkit::GlobalsGuard globals; // first: resets before the runtime is made and after it is gone
    testkit::TestRuntime rt;
    engine::SceneManager scenes{rt.GetRuntime()};
    engine::ui::Slider* slider = nullptr;
};

TEST_F(TimelineSliderTest, ALinearClipSetsTheValueFromTheClipTimeWithoutAHalfFrame) {
    Play(R"({"startValue": 10, "endValue": 30})", slider);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    // Start plus span times clip time: 10 + 20 x 0.25 = 15 after one step, where half a frame more
    // would give 17.5. The fifth step is past the clip and Hold keeps 30.
    const float expected[] = {15.0f, 20.0f, 25.0f, 30.0f, 30.0f};
    for (float value : expected) {
        rt.Step(kFrame);
        EXPECT_FLOAT_EQ(slider->Value(), value);
    }
}

TEST_F(TimelineSliderTest, ACustomClipTakesItsCurveClampedToTheRange) {
    // The curve number is the progress itself: 40 + (20 - 40) x 0.25 = 35, already at time 0.
    Play(R"({"startValue": 40, "endValue": 20, "curveType": "Custom", "curve": 0.25})", slider);
    EXPECT_FLOAT_EQ(slider->Value(), 35.0f);
    // Progress 1.5 counts as 1, giving 50 and not 75; below, -1 counts as 0.
    Play(R"({"startValue": 0, "endValue": 50, "curveType": "Custom", "curve": 1.5})", slider);
    EXPECT_FLOAT_EQ(slider->Value(), 50.0f);
    Play(R"({"startValue": 0, "endValue": 50, "curveType": "Custom", "curve": -1})", slider);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(TimelineSliderTest, AClipBoundToSomethingElseDoesNothing) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<engine::RectTransform>();
    // 7 lies outside the clip's 10 to 30, so a write by the clip would show.
    slider->SetValue(7);
    Play(R"({"startValue": 10, "endValue": 30})", other);
    rt.Step(kFrame);
    EXPECT_FLOAT_EQ(slider->Value(), 7.0f);
}

} // namespace
} // namespace foundation
