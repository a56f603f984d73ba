// The developer tools on the project scope as the runner composes it: the cheat panel from its
// shipped template (made by its generator), its two gestures played as a finger would, the
// creative service and the creative level select.
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/signals/SignalBus.h"
#include "meta/cheat/CircleDrawCheatDetector.h"
#include "meta/cheat/CreativeSelectLevelView.h"
#include "meta/cheat/NewCreativeService.h"
#include "meta/cheat/OrvaneCheatGenerate.h"
#include "meta/cheat/OrvaneCheatView.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/signals/ChangeLevelCreativeSignal.h"
#include "template/userdata/UserDataManager.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TemplateSceneFixture.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace meta {
namespace {

using engine::Vector2;
using game_template::OrvaneCheatActiveType;

// Builds the panel, plays the finger gestures and records in `levels` the level of each creative
// level signal, so a test can tell a jump that was signalled from one that was refused.
class CheatToolsTests : public testkit::TemplateSceneFixture {
protected:
    void SetUp() override {
        // Start comes first because the subscription below needs the fixture's bus.
        Start();
        auto* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        levelSignals = bus->SubscribeScoped<game_template::ChangeLevelCreativeSignal>(
            foundation::SignalBus::Callback<game_template::ChangeLevelCreativeSignal>(
                [this](const game_template::ChangeLevelCreativeSignal& signal) { levels.push_back(signal.Level); }));
    }
    // The panel as the generator puts it into the game, for the gesture configured.
    OrvaneCheatView& MakePanel(OrvaneCheatActiveType gesture) {
        // The gesture is set before the generator runs, so whatever reads the setting while the
        // panel is made finds the one under test.
        Get<game_template::GameFeaturesSetting>()->cheatActiveBy = gesture;
        OrvaneCheatGenerate generate(Get<foundation::IGameAssets>());
        generate.Initialize();
        runtime.StepFrames(2);
        // `true` makes the search include inactive objects.
        auto* panel = engine::Object::FindObjectOfType<OrvaneCheatView>(true);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Reads the state in the hierarchy, so a container under an inactive parent counts as hidden
    // too.
    static bool Shown(const OrvaneCheatView& panel) { return panel.goContainer.Get()->ActiveInHierarchy(); }
    // Taps at the middle of the screen, `gap` seconds apart.
    void Taps(const std::vector<float>& gaps) {
        testkit::ScriptedTouches finger(runtime);
        // One tap comes before the first gap, so n gaps make n + 1 taps: two gaps are a triple
        // tap.
        finger.TapAt({540, 300});
        for (const float gap : gaps) {
            // Two frames come off the wait to allow for those the tap itself takes, which keeps
            // the taps `gap` seconds apart.
            runtime.RunFor(gap - 2 * testkit::TestRuntime::kFrame);
            finger.TapAt({540, 300});
        }
    }
    // One stroke around (540, 900): `degrees` of arc in 10-degree steps, lifted unless asked not to.
    void Stroke(testkit::ScriptedTouches& finger, float degrees, bool lift = true) {
        // The circle has a radius of 250, so a stroke begins at (790, 900). Angles past 360 go
        // round again, which is how one stroke draws several circles.
        const auto at = [](float angle) {
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            return Vector2{540 + 250 * std::cos(radians), 900 + 250 * std::sin(radians)};
        };
        finger.Press(at(0));
        // The 0.01 of slack keeps the last step if the angle has picked up rounding: 250 degrees
        // makes 25 moves after the press.
        for (float angle = 10; angle <= degrees + 0.01f; angle += 10) finger.MoveTo(at(angle));
        if (lift) finger.Release(at(degrees));
    }
    int Coins() { return Get<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin"); }

    std::vector<int> levels;
    engine::Subscription levelSignals;
};

// Two gaps of 0.45 s open the panel and two of 0.6 s do not. A 0.7 s gap breaks the run: with gaps
// 0.3, 0.7, 0.3 only two taps follow it, while one more 0.3 gives taps three, four and five, which
// open the panel.
TEST_F(CheatToolsTests, ThreeQuickTapsOpenThePanelAndSlowOrInterruptedOnesDoNot) {
    OrvaneCheatView& panel = MakePanel(OrvaneCheatActiveType::TripleTap);
    EXPECT_FALSE(Shown(panel)) << "hidden until the gesture";
    struct Case {
        std::vector<float> gaps;
        bool opens;
    };
    for (const Case& c : {Case{{0.3f, 0.3f}, true}, Case{{0.6f, 0.6f}, false}, Case{{0.3f, 0.7f, 0.3f}, false},
                          Case{{0.3f, 0.7f, 0.3f, 0.3f}, true}, Case{{0.45f, 0.45f}, true}}) {
        // A second of quiet keeps the last taps of one case from joining the first of the next.
        runtime.RunFor(1.0f);
        Taps(c.gaps);
        EXPECT_EQ(Shown(panel), c.opens) << c.gaps.size() << " gaps, the first " << c.gaps.front();
        // Closing after every case, opened or not, gives the next one a hidden panel to start
        // from.
        panel.btnClose.Get()->Press();
        EXPECT_FALSE(Shown(panel));
    }
}

// The centroid of an open arc lies towards the arc's middle, so the ends look further apart from
// there than from the circle's centre. With these points 270 degrees becomes about 289, just over
// the limit, and 250 becomes about 277, just under it.
TEST_F(CheatToolsTests, AnArcCountsAsACircleOnceItSweepsMoreThan288DegreesAboutItsOwnCentroid) {
    const auto arc = [](float degrees) {
        std::vector<Vector2> points;
        // Points are 5 degrees apart with both ends included, so 250 degrees gives 51 points and
        // 360 gives 73. They lie around (0.5, 0.5) with radius 0.2.
        for (float angle = 0; angle <= degrees + 0.01f; angle += 5) {
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            points.push_back({0.5f + 0.2f * std::cos(radians), 0.5f + 0.2f * std::sin(radians)});
        }
        return points;
    };
    EXPECT_FALSE(CircleDrawCheatDetector::CheckCircleCompletion(arc(250)));
    EXPECT_TRUE(CircleDrawCheatDetector::CheckCircleCompletion(arc(270))) << "the centroid sits inside the arc";
    EXPECT_TRUE(CircleDrawCheatDetector::CheckCircleCompletion(arc(360)));
    EXPECT_FALSE(CircleDrawCheatDetector::CheckCircleCompletion({{0, 0}, {1, 1}}));
    // Ten equal points all coincide with their centroid, so there is no angle to sweep however
    // many points there are.
    EXPECT_FALSE(CircleDrawCheatDetector::CheckCircleCompletion(std::vector<Vector2>(10, Vector2{0.5f, 0.5f})));
}

TEST_F(CheatToolsTests, ThreeCirclesInOneStrokeOpenThePanelAndALiftedFingerStartsOver) {
    OrvaneCheatView& panel = MakePanel(OrvaneCheatActiveType::DrawTripleCircle);
    testkit::ScriptedTouches finger(runtime);
    // Each stroke here ends with a lift, the default of Stroke, so none continues the one before.
    Stroke(finger, 250);
    EXPECT_FALSE(Shown(panel)) << "one arc short of a circle";
    // Together these two strokes draw 1080 degrees, three full circles. The panel would open here
    // if the count survived the lift between them.
    Stroke(finger, 720);
    Stroke(finger, 360);
    EXPECT_FALSE(Shown(panel)) << "two circles, a lift, one circle";
    // The 40 degrees beyond three circles give the detector some margin, so the result does not
    // hang on the very last point.
    Stroke(finger, 3 * 360 + 40);
    EXPECT_TRUE(Shown(panel));
}

TEST_F(CheatToolsTests, ThePanelAddsTheSelectedCurrencyAndRefusesWhatIsNotAnInteger) {
    OrvaneCheatView& panel = MakePanel(OrvaneCheatActiveType::TripleTap);
    Taps({0.2f, 0.2f});
    ASSERT_TRUE(Shown(panel));
    ASSERT_EQ(panel.ddCurrency.Get()->Options().size(), 1u) << "one option per currency of the table";
    EXPECT_EQ(panel.ddCurrency.Get()->SelectedText(), "Coin");
    // Types the text and presses the button as a user would, then steps two frames before the
    // balance is read.
    const auto add = [&](const std::string& text) {
        panel.inputCurrencyValue.Get()->SetText(text);
        panel.btnAddCurrency.Get()->Press();
        runtime.StepFrames(2);
    };
    const int start = Coins();
    add("50");
    EXPECT_EQ(Coins(), start + 50);
    add("-5");
    EXPECT_EQ(Coins(), start + 45);
    // The balance is start + 45 here, so taking away start + 46 would leave -1, the smallest step
    // below zero.
    add(std::to_string(-(start + 46)));
    EXPECT_EQ(Coins(), start + 45) << "the controller refuses a balance below zero";
    // Two texts are no number at all or only begin like one, 99999999999 is beyond a 32-bit int,
    // whose largest value is 2147483647, and the last is not valid UTF-8.
    for (const std::string text : {"", "12a", "99999999999", "\xff\xfe"}) {
        // The log is cleared for every text, so an exception logged for an earlier one cannot
        // satisfy the check.
        runtime.Log().Clear();
        add(text);
        EXPECT_EQ(Coins(), start + 45) << text;
        EXPECT_TRUE(runtime.Log().Contains("FormatException")) << text;
    }
}

TEST_F(CheatToolsTests, ThePanelJumpsToATypedLevelSavesAndSignalsItAndIgnoresAnythingElse) {
    OrvaneCheatView& panel = MakePanel(OrvaneCheatActiveType::TripleTap);
    // The player's profile, which the jump saves.
    auto load = Get<game_template::UserDataManager>()->LoadUserData();
    // The load has to finish before the first jump, since the jump saves into that profile.
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    Taps({0.2f, 0.2f});
    ASSERT_TRUE(Shown(panel));
    auto levelData = Get<game_template::QentroLevelDataController>();
    const auto jump = [&](const std::string& text) {
        panel.inputLevel.Get()->SetText(text);
        panel.btnChangeLevel.Get()->Press();
    };
    jump("12");
    runtime.StepFrames(2);
    EXPECT_EQ(levelData->CurrentLevel(), 12);
    EXPECT_EQ(levels, std::vector<int>{12});
    ASSERT_TRUE(preferences->HasKey("LD-QentroUserLevelData"));
    // as_int64 throws for any other kind of value, so this also checks that the level is stored as
    // an integer and not as text.
    EXPECT_EQ(boost::json::parse(preferences->GetString("LD-QentroUserLevelData")).at("CurrentLevel").as_int64(), 12);
    // "-5" and "0" do parse but lie below the first level, 1; the others do not parse as an int.
    // The level and the list of signals must both stay as the jump to 12 left them.
    for (const std::string text : {"", "12a", "99999999999", "-5", "0", "\xff"}) jump(text);
    EXPECT_EQ(levelData->CurrentLevel(), 12);
    EXPECT_EQ(levels, std::vector<int>{12});
}

TEST_F(CheatToolsTests, TheUiSwitchTurnsTheRootCanvasOffAndOnWhileThePanelKeepsWorking) {
    OrvaneCheatView& panel = MakePanel(OrvaneCheatActiveType::TripleTap);
    auto* root = canvas->GetComponentInChildren<engine::ui::Canvas>(true);
    ASSERT_NE(root, nullptr);
    Taps({0.2f, 0.2f});
    ASSERT_TRUE(Shown(panel));
    panel.onOffUI.Get()->Button()->Press();
    EXPECT_FALSE(panel.onOffUI.Get()->IsOn());
    // The switch disables the canvas component, so the test reads Enabled and not the object's
    // active state.
    EXPECT_FALSE(root->Enabled());
    panel.btnClose.Get()->Press();
    // The pause keeps the new taps apart from those that opened the panel the first time.
    runtime.RunFor(1.0f);
    Taps({0.2f, 0.2f});
    EXPECT_TRUE(Shown(panel)) << "outside the canvas it switched off";
    panel.onOffUI.Get()->Button()->Press();
    EXPECT_TRUE(root->Enabled());
}

TEST_F(CheatToolsTests, TheCreativeServiceSwitchesTheRootCanvasOnThreeQuickTaps) {
    NewCreativeService creative;
    std::vector<bool> heard;
    // The event carries the canvas's new state: false after the first quick triple tap, true after
    // the second. The slow taps add no entry, so exactly two are expected.
    creative.OnTripleTap.Add([&](bool on) { heard.push_back(on); });
    creative.Initialize();
    auto* root = canvas->GetComponentInChildren<engine::ui::Canvas>(true);
    Taps({0.6f, 0.6f});
    EXPECT_TRUE(root->Enabled()) << "too slow";
    runtime.RunFor(1.0f);
    Taps({0.2f, 0.2f});
    EXPECT_FALSE(root->Enabled());
    runtime.RunFor(1.0f);
    Taps({0.2f, 0.2f});
    EXPECT_TRUE(root->Enabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The canvas is on at this point, so a service still listening after Dispose would switch it
    // off with the next taps.
    creative.Dispose();
    runtime.RunFor(1.0f);
    Taps({0.2f, 0.2f});
    EXPECT_TRUE(root->Enabled()) << "disposed";
}

TEST_F(CheatToolsTests, TheCreativeLevelSelectHidesWhenEnabledAndSubmitsOnlyALevelFromOne) {
    auto* object = engine::SceneObject::Create("CreativeSelectLevel");
    // The object stays inactive while it is put together, so the view is enabled with its input
    // field and button already set.
    object->SetActive(false);
    auto* input = object->AddComponent<engine::ui::InputField>();
    auto* submit = object->AddComponent<engine::ui::Button>();
    auto* view = object->AddComponent<CreativeSelectLevelView>();
    view->inputField = input;
    view->btnSubmit = submit;
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf()) << "it hides itself";
    // Nothing shows it, so its button's handler is called directly.
    input->SetText("-5");
    // "-5" parses as an integer but is below 1, so no signal may go out; "7" then passes the same
    // path and changes both the level and the list.
    view->OnSubmit();
    EXPECT_TRUE(levels.empty());
    input->SetText("7");
    view->OnSubmit();
    EXPECT_EQ(Get<game_template::QentroLevelDataController>()->CurrentLevel(), 7);
    EXPECT_EQ(levels, std::vector<int>{7});
}

} // namespace
} // namespace meta
