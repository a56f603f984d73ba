// The tap-timeline and lucky-bar levels from their real templates and popups, through the level
// manager, with a finger's taps.
#include "engine/anim/PlayableDirector.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "game/screens/SelectOptionItemView.h"
#include "game/screens/SelectOptionPopupView.h"
#include "minigames/tap/Level15TapPercentTimeLineScreenPresenter.h"
#include "minigames/tap/Level15TapPercentTimelineController.h"
#include "minigames/tap/Level24TapPercentTimeline.h"
#include "minigames/tap/Level26TapGrowBabyController.h"
#include "minigames/tap/Level26TapGrowBabyScreenView.h"
#include "minigames/tap/Level9TapTimelineController.h"
#include "minigames/tap/Level9TapTimelineScreenView.h"
#include "minigames/tap/LuckyBarArrow.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace minigames {
namespace {

using game::ELuckyBar;

// An angle of the arrow in degrees and the zone it must fall into.
struct ZoneCase {
    float z;
    ELuckyBar zone;
};

// The samples sit on both sides of each edge. Green holds up to 7 and from 353, yellow is already
// there at 7.5 and 352. The outer edges are not mirrored: 20 is still yellow, but 340 is already
// red.
TEST(LuckyBarArrowTests, TheAngleFallsIntoItsZone) {
    const std::vector<ZoneCase> cases = {
        {0, ELuckyBar::Green},    {7, ELuckyBar::Green},      {353, ELuckyBar::Green},  {7.5f, ELuckyBar::Yellow},
        {352, ELuckyBar::Yellow}, {20, ELuckyBar::Yellow},    {340.5f, ELuckyBar::Yellow}, {21, ELuckyBar::Red},
        {340, ELuckyBar::Red},    {180, ELuckyBar::Red},
    };
    for (const auto& c : cases) EXPECT_EQ(LuckyBarArrow::Classify(c.z), c.zone) << c.z;
}

class TapLevelTests : public testing::MinigameFixture {
protected:
    // Searches the whole scene, inactive objects included, and gives null if there is none. That
    // is why a closed popup can still be found and its alpha read.
    template <class T>
    T* Find() const {
        return engine::Object::FindObjectOfType<T>(true);
    }
    // The arrow held at `degrees` for the next taps.
    void PointArrow(float degrees) {
        auto* arrow = Find<LuckyBarArrow>();
        // The arrow's own motion has to end first, or it would turn on from the angle set next. It
        // stays stopped afterwards, so one call can serve several taps.
        arrow->Kill();
        arrow->GetTransform()->SetLocalRotation(engine::Quaternion::Euler({0, 0, degrees}));
        runtime.Step();
    }
    Level15TapPercentTimeLinePopupView* Bar() const { return Find<Level15TapPercentTimeLinePopupView>(); }
    // The popup outlives each showing of its bar, so finding it is not enough: the layout inside
    // must be active as well.
    bool BarShown() const { return Bar() != nullptr && Bar()->luckyBarLayout->ActiveInHierarchy(); }
    void TapBar() { Tap(Bar()->btnClickTimeline.Get()); }
};

TEST_F(TapLevelTests, Level9PlaysOnlyWhileTapsComeLessThanItsTimeoutApart) {
    PlayLevel("Levels/Level9TapTimeline");
    auto* controller = Find<Level9TapTimelineController>();
    auto* button = Find<Level9TapTimelineScreenView>()->btnClickTimeline.Get();
    Tap(button);
    EXPECT_FALSE(controller->playbleTimeline->IsPlaying()) << "not armed yet";
    runtime.RunFor(1.0f);
    ASSERT_TRUE(controller->playbleTimeline->GetSceneObject()->ActiveSelf());

    for (int tap = 0; tap < 4; ++tap) {
        Tap(button);
        // Shorter than the timeout, so the timeline plays on without a break. Four rounds give
        // about 1.08 s of play, hence the bound of 1.0 below.
        runtime.RunFor(0.27f);
        EXPECT_TRUE(controller->playbleTimeline->IsPlaying()) << tap;
    }
    const double played = controller->playbleTimeline->Time();
    EXPECT_GT(played, 1.0);
    // The fill is the played share of a 3 s timeline: 1.08 s gives about 0.36.
    EXPECT_NEAR(controller->fillImage->FillAmount(), played / 3.0, 0.02);
    runtime.RunFor(0.5f);
    EXPECT_FALSE(controller->playbleTimeline->IsPlaying()) << "a 0.5 s gap pauses it";
    const double paused = controller->playbleTimeline->Time();
    runtime.RunFor(1.0f);
    // Compared exactly, since a paused timeline must not creep by even a fraction.
    EXPECT_EQ(controller->playbleTimeline->Time(), paused);
    Tap(button);
    runtime.RunFor(0.1f);
    EXPECT_GT(controller->playbleTimeline->Time(), paused) << "the next tap resumes where it stopped";

    // Tapped on to the end, the template's marker wins the level.
    for (int tap = 0; tap < 20 && Wins() == 0; ++tap) {
        // Twenty taps 0.2 s apart cover 4 s, more than the 2 s or less that the timeline has left.
        // The loop stops at the first win.
        Tap(button);
        runtime.RunFor(0.2f);
    }
    EXPECT_EQ(Wins(), 1u);
}

TEST_F(TapLevelTests, Level9FillsNothingForATimelineWithoutLength) {
    PlayLevel("Levels/Level9TapTimeline");
    auto* controller = Find<Level9TapTimelineController>();
    auto* button = Find<Level9TapTimelineScreenView>()->btnClickTimeline.Get();
    // Waits until the level is armed, so that the tap below really counts.
    runtime.RunFor(1.0f);
    // An asset without tracks has a duration of 0, which the next line makes sure of.
    controller->playbleTimeline->SetPlayableAsset(std::make_shared<engine::anim::TimelineAsset>());
    ASSERT_EQ(controller->playbleTimeline->Duration(), 0.0);
    Tap(button);
    runtime.RunFor(0.2f);
    // Time over a zero length would fill NaN.
    EXPECT_EQ(controller->fillImage->FillAmount(), 0.0f);
}

TEST_F(TapLevelTests, Level15AddsTheZonesUpToAClampedHundredThenTheOutroOffersTheChoice) {
    PlayLevel("Levels/Level15TapPercent");
    ASSERT_TRUE(runtime.RunUntil([&] { return BarShown(); }));
    auto* controller = Find<Level15TapPercentTimelineController>();
    EXPECT_TRUE(Bar()->progressSlider->GetSceneObject()->ActiveSelf());
    // Three greens of 30 make 90, then a yellow at 15 degrees takes the sum to 100 or beyond,
    // where it is clamped.
    const std::vector<float> zones = {0.0f, 3.0f, 355.0f, 15.0f};
    const std::vector<int> totals = {30, 60, 90, 100};
    for (std::size_t i = 0; i < zones.size(); ++i) {
        PointArrow(zones[i]);
        TapBar();
        EXPECT_FALSE(BarShown());
        EXPECT_EQ(controller->CurrentProgress(), totals[i]);
        // After a tap either the bar comes back for the next one or, at 100, the outro starts.
        // Waiting for the bar alone would never end on the last tap.
        ASSERT_TRUE(runtime.RunUntil([&] { return BarShown() || controller->outTroTimeline->GetSceneObject()->ActiveSelf(); }));
    }
    EXPECT_TRUE(controller->outTroTimeline->GetSceneObject()->ActiveSelf()) << "the loop's end at 100 starts the outro";
    EXPECT_EQ(Bar()->progressTxt->GetText(), "100%");

    // The outro's end offers a winning and a losing option; the first wins.
    game::SelectOptionPopupView* options = nullptr;
    // The popup can exist before its items do, so the wait is for the items. The lambda leaves the
    // popup it found in `options` for the tap below.
    ASSERT_TRUE(runtime.RunUntil([&] {
        options = Find<game::SelectOptionPopupView>();
        return options != nullptr && !options->GetComponentsInChildren<game::SelectOptionItemView>(false).empty();
    }));
    runtime.StepFrames(30);
    Tap(options->GetComponentsInChildren<game::SelectOptionItemView>(false).front()->btnOnclick.Get());
    runtime.StepFrames(30);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
    EXPECT_EQ(Bar()->ViewRoot()->alpha, 0.0f) << "the win closes the lucky bar";
}

TEST_F(TapLevelTests, TenRedsReachAHundredAndTheTextCountsUpWithTiesToEven) {
    PlayLevel("Levels/Level15TapPercent");
    ASSERT_TRUE(runtime.RunUntil([&] { return BarShown(); }));
    auto* controller = Find<Level15TapPercentTimelineController>();
    // Set once for all ten taps, as the stopped arrow stays on red.
    PointArrow(180.0f);
    TapBar();
    // The bar moves for a second; the text follows it in whole percents.
    runtime.RunFor(0.5f);
    const float value = Bar()->progressSlider->Value() * 100.0f;
    EXPECT_GT(value, 0.5f);
    // A red adds 10, and after half of the one-second move the bar is still short of it.
    EXPECT_LT(value, 10.0f);
    // In the default rounding mode nearbyint takes a tie to the even number, so 2.5 would read 2%.
    EXPECT_EQ(Bar()->progressTxt->GetText(), std::to_string(static_cast<int>(std::nearbyint(value))) + "%");
    ASSERT_TRUE(runtime.RunUntil([&] { return BarShown(); }));
    // Counts from 1 because the first red was tapped above.
    for (int tap = 1; tap < 10; ++tap) {
        TapBar();
        ASSERT_TRUE(runtime.RunUntil([&] { return BarShown() || controller->outTroTimeline->GetSceneObject()->ActiveSelf(); }));
    }
    EXPECT_EQ(controller->CurrentProgress(), 100);
    EXPECT_TRUE(controller->outTroTimeline->GetSceneObject()->ActiveSelf());
}

TEST_F(TapLevelTests, ADestroyedLevel15ClosesItsLuckyBar) {
    PlayLevel("Levels/Level15TapPercent");
    ASSERT_TRUE(runtime.RunUntil([&] { return BarShown(); }));
    // Loading again destroys the running level, and its bar has to close with it.
    auto next = levels->LoadCurrentLevel();
    Await(next);
    runtime.StepFrames(3);
    EXPECT_EQ(Bar()->ViewRoot()->alpha, 0.0f);
}

struct LuckyTap {
    float degrees;
    bool wins;
};

TEST_F(TapLevelTests, Level24LosesOnRedOrYellowAndWinsOnGreenWithoutAPercentageBar) {
    for (const LuckyTap tap : {LuckyTap{180.0f, false}, LuckyTap{15.0f, false}, LuckyTap{0.0f, true}}) {
        // Wins and losses are counted from the requested states, so the list is emptied to let
        // each angle start from zero.
        states->requested.clear();
        PlayLevel("Levels/Level24LuckyTap");
        ASSERT_TRUE(runtime.RunUntil([&] { return BarShown(); }));
        // One tap decides this level, so there is no sum to show.
        EXPECT_FALSE(Bar()->progressSlider->GetSceneObject()->ActiveSelf());
        PointArrow(tap.degrees);
        TapBar();
        // Long enough for the result to be requested and the bar to close.
        runtime.RunFor(1.5f);
        EXPECT_EQ(Wins(), tap.wins ? 1u : 0u) << tap.degrees;
        EXPECT_EQ(Losses(), tap.wins ? 0u : 1u) << tap.degrees;
        EXPECT_EQ(Bar()->ViewRoot()->alpha, 0.0f) << "closed after the one tap";
    }
}

TEST_F(TapLevelTests, Level26CriesAndWinsOnceAtTheTapThatLeavesTheShapeNearlyGone) {
    PlayLevel("Levels/Level26TapGrowBaby");
    auto* baby = Find<Level26TapGrowBabyController>()->babySkinMeshRenderer.Get();
    EXPECT_EQ(baby->GetBlendShapeWeight(0), 100.0f);
    Level26TapGrowBabyScreenView* screen = nullptr;
    // The screen may be found before it is visible, so the wait also asks for some alpha.
    ASSERT_TRUE(runtime.RunUntil([&] {
        screen = Find<Level26TapGrowBabyScreenView>();
        return screen != nullptr && screen->ViewRoot()->alpha > 0;
    }));
    runtime.StepFrames(30);
    EXPECT_NE(screen->circleTransform->Position().x, 0.0f) << "the ring stands over the baby";
    for (int tap = 0; tap < 9; ++tap) {
        Tap(screen->btnClickTimeline.Get());
        runtime.RunFor(0.25f);
    }
    // Each tap takes 10 off the weight of 100, so nine leave 10, which is not yet enough to end
    // the level.
    EXPECT_NEAR(baby->GetBlendShapeWeight(0), 10.0f, 0.01f);
    EXPECT_EQ(sounds->Count("SFX_Baby_Cry"), 0u);
    // The tenth tap brings the weight to 0 and triggers the cry.
    Tap(screen->btnClickTimeline.Get());
    runtime.RunFor(0.25f);
    EXPECT_EQ(sounds->Count("SFX_Baby_Cry"), 1u);
    EXPECT_FLOAT_EQ(screen->imgGrow->FillAmount(), 1.0f) << "ten tenths of the ring";
    // Taps during the wait shrink nothing below 0 and end nothing again.
    for (int tap = 0; tap < 3; ++tap) {
        Tap(screen->btnClickTimeline.Get());
        runtime.RunFor(0.25f);
    }
    EXPECT_EQ(baby->GetBlendShapeWeight(0), 0.0f);
    // About a second after the deciding tap the win is still pending; the next half second brings
    // it.
    EXPECT_EQ(Wins(), 0u);
    runtime.RunFor(0.5f);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(sounds->Count("SFX_Baby_Cry"), 1u);
    // Had one of the extra taps ended the level again, its win would show up in this time.
    runtime.RunFor(2.0f);
    EXPECT_EQ(Wins(), 1u);
}

} // namespace
} // namespace minigames
