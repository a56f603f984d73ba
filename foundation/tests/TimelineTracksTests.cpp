// The foundation's track families and the director helper, played by the engine's director.
#include "engine/anim/Animation.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/content/RegisterComponent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/TextMesh.h"
#include "engine/text/Format.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TestRuntime.h"
#include "foundation/FoundationTypes.h"
#include "foundation/timeline/PlayableDirectorHelper.h"
#include "foundation/timeline/TextCounter.h"
#include "foundation/timeline/TimeMachineTrack.h"
#include "foundation/timeline/TimelineEventTrack.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using engine::anim::DirectorUpdateMode;
using engine::anim::DirectorWrapMode;
using engine::anim::PlayableDirector;
using engine::anim::TimelineAsset;

// Runs the text counter, time scale, time machine, event and animation tracks from small JSON
// timelines, plus the helper that drives a director by hand. The fixture registers the engine's
// and the foundation's types and two test components, and its Play parses, binds and starts a
// timeline. Tests then step the runtime in quarter seconds, the grid on which the clips start and
// end, and check the bound object, the director's time or the log. The counter's rounding and
// progress are tested directly, without a director.
constexpr float kFrame = 0.25f;

// Writes down each call as text, argument included, so that a test can compare both the order of
// the calls and the values they received.
class Receiver : public engine::Component {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping()"); }
    void Take(float value) { calls.push_back("Take(" + engine::ToString(value) + ")"); }
    void Count(int value) { calls.push_back("Count(" + std::to_string(value) + ")"); }
    void Label(std::string text) { calls.push_back("Label(" + text + ")"); }
    // Takes a scene object, a type the argument text of an event clip cannot be turned into, so a
    // clip naming it ends in a log entry and not in a call.
    void Pick(engine::SceneObject*) { calls.push_back("Pick"); }
    // The lists are empty because the operations are registered by hand in the fixture's
    // constructor.
    BOOST_DESCRIBE_CLASS(Receiver, (engine::Component), (), (), ())
};

// Found by its direct base class's name.
class SpecialReceiver : public Receiver {
    BOOST_DESCRIBE_CLASS(SpecialReceiver, (Receiver), (), (), ())
};

class TimelineTracksTest : public ::testing::Test {
protected:
    TimelineTracksTest() {
        auto& registry = engine::TypeRegistry::Global();
        engine::RegisterTypes(registry);
        foundation::RegisterTypes(registry);
        auto module = registry.Module("timelinetest");
        // The names given to Operation are the ones the handler keys use after the dot.
        engine::content::RegisterComponent<Receiver>(module, "Receiver", "Test.Receiver")
            .Base<engine::Component>()
            .Operation("Ping", &Receiver::Ping)
            .Operation("Take", &Receiver::Take)
            .Operation("Count", &Receiver::Count)
            .Operation("Label", &Receiver::Label)
            .Operation("Pick", &Receiver::Pick);
        // Registers no operations of its own; Ping is reached through the base link to Receiver.
        engine::content::RegisterComponent<SpecialReceiver>(module, "SpecialReceiver", "Test.SpecialReceiver")
            .Base<Receiver>();
    }

    // Binds the first track only, and only when a binding is given. The first evaluation happens
    // inside Play, so a clip starting at 0 has already acted when this returns.
    PlayableDirector* Play(std::string_view text, engine::Object* binding = nullptr,
                           DirectorWrapMode wrap = DirectorWrapMode::None) {
        auto* director = engine::SceneObject::Create("Director")->AddComponent<PlayableDirector>();
        director->SetExtrapolationMode(wrap);
        director->SetPlayableAsset(TimelineAsset::Parse(text, "test"));
        if (binding != nullptr) director->SetGenericBinding(director->PlayableAsset()->tracks[0].get(), binding);
        director->Play();
        return director;
    }

    testkit::GlobalsGuard globals; // first: resets before the runtime is made and after it is gone
    testkit::TestRuntime rt;
    engine::SceneManager scenes{rt.GetRuntime()};
};

TEST(TextCounterTest, ValuesRoundTo3PlacesAndWholeCountsTiesToEven) {
    struct Case {
        double start, end, t;
        bool integral;
        const char* text;
    };
    // The value is start + (end - start) x t. Whole counts round ties to even: 2.5 gives 2, 3.5
    // gives 4 and 7.5 gives 8. Otherwise up to 3 places are kept without trailing zeros, so 1.5
    // stays 1.5 and a third becomes 0.333.
    const Case cases[] = {
        {0, 5, 0.5, true, "2"},       {0, 7, 0.5, true, "4"},     {0, 100, 0.26, false, "26"},
        {0, 1, 1.0 / 3.0, false, "0.333"}, {10, 0, 0.25, true, "8"}, {0, 3, 0.5, false, "1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCounter::Text("{0}", c.start, c.end, c.t, c.integral), c.text) << c.end << " " << c.t;
    }
}

TEST(TextCounterTest, ProgressAddsHalfAFrameAndStaysWithinTheClip) {
    // Half of the 0.02 frame is added to the clip time before dividing by the duration: (0.25 +
    // 0.01) / 1 = 0.26. With the last argument false the time is used as it is.
    EXPECT_DOUBLE_EQ(TextCounter::Progress(TimelineCurve::Linear, 0.0f, 0.25, 1.0, 0.02, true), 0.26);
    EXPECT_DOUBLE_EQ(TextCounter::Progress(TimelineCurve::Linear, 0.0f, 0.25, 1.0, 0.02, false), 0.25);
    // 1.0 + 0.05 would overshoot the clip, so the result stops at 1.
    EXPECT_DOUBLE_EQ(TextCounter::Progress(TimelineCurve::Linear, 0.0f, 1.0, 1.0, 0.1, true), 1.0);
    // A custom curve ignores time and frame and returns its own number, here 0.4f widened to
    // double, hence the long digits. The next case holds 1.5 down to 1.
    EXPECT_DOUBLE_EQ(TextCounter::Progress(TimelineCurve::Custom, 0.4f, 0.9, 1.0, 0.1, true), 0.4000000059604645);
    EXPECT_DOUBLE_EQ(TextCounter::Progress(TimelineCurve::Custom, 1.5f, 0.0, 1.0, 0.0, true), 1.0);
    // A clip of no length counts as finished, which avoids dividing by zero.
    EXPECT_DOUBLE_EQ(TextCounter::Progress(TimelineCurve::Linear, 0.0f, 0.0, 0.0, 0.0, true), 1.0);
}

TEST_F(TimelineTracksTest, ATextCounterCountsOnTheBoundText) {
    auto* text = engine::SceneObject::Create("Score")->AddComponent<engine::TextMesh>();
    Play(R"({"tracks": [{"type": "TextCounterTrack", "name": "Count", "clips": [
        {"start": 0, "duration": 1, "data": {"startValue": 0, "endValue": 100, "format": "{0} pts"}}]}]})",
         text, DirectorWrapMode::Hold);
    EXPECT_EQ(text->Text(), "0 pts");
    // 0.25 + half of the 0.25 frame: 37.5, to the even 38.
    rt.Step(kFrame);
    EXPECT_EQ(text->Text(), "38 pts");
    // These steps run past the one-second clip; Hold keeps the final 100 on the text.
    rt.StepFrames(4, kFrame);
    EXPECT_EQ(text->Text(), "100 pts");
}

TEST_F(TimelineTracksTest, ATimeScaleClipLeavesTheScaleAt1WhenItEnds) {
    rt.SetTimeScale(0.5f);
    auto* director = engine::SceneObject::Create("Director")->AddComponent<PlayableDirector>();
    // On unscaled time one step moves the director a full 0.25 and into the clip. On game time the
    // scale of 0.5 would halve that step, and the clip's own scale of 3 would then speed up the
    // director too.
    director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    director->Play(TimelineAsset::Parse(R"({"duration": 1, "tracks": [{"type": "TimeScaleTrack", "clips": [
        {"start": 0.25, "duration": 0.25, "data": {"timeScale": 3}}]}]})",
                                        "test"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    rt.Step(kFrame);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
    rt.Step(kFrame);
    // The clip ends at 0.5 and sets the scale to 1; it does not bring back the 0.5 from before.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Two markers share the label A, so a jump has to choose between them. The jump to 1.5 has the
// condition Never and must be passed over. Tests fetch behaviours by clip position, so inserting
// or reordering clips here breaks the indices 2 and 4.
const char* const kTimeMachine = R"({"duration": 1.5, "tracks": [{"type": "TimeMachineTrack", "name": "TM", "clips": [
    {"start": 0.25, "duration": 0.25, "data": {"action": "Marker", "markerLabel": "A"}},
    {"start": 0.5, "duration": 0.25, "data": {"action": "Marker", "markerLabel": "A"}},
    {"start": 0.75, "duration": 0.25, "data": {"action": "JumpToMarker", "markerToJumpTo": "A"}},
    {"start": 1.0, "duration": 0.25, "data": {"action": "JumpToTime", "timeToJumpTo": 1.5, "condition": "Never"}},
    {"start": 1.25, "duration": 0.25, "data": {"action": "Pause"}}]}]})";

TEST_F(TimelineTracksTest, AJumpClipLoopsToTheFirstMarkerOfItsLabelUntilItsConditionChanges) {
    auto* director = Play(kTimeMachine);
    const auto* track = director->PlayableAsset()->FindTrack("TM");
    std::vector<std::string> names;
    for (const auto& clip : track->clips) names.push_back(clip.displayName);
    // Display names are built from each clip's action and data, as the JSON gives none. The
    // comparison is exact, including the variation selector and the double space in the marker
    // jump.
    EXPECT_EQ(names, (std::vector<std::string>{"\u25CF A", "\u25CF A", "\u21A9\uFE0E  A", "\u21A9 1.5", "||"}));

    std::vector<double> times;
    for (int i = 0; i < 6; ++i) {
        rt.Step(kFrame);
        times.push_back(director->Time());
    }
    // The third step reaches 0.75, where the jump fires and puts the time back to 0.25, the start
    // of the first A and not the later one at 0.5. Two steps on it happens again.
    EXPECT_EQ(times, (std::vector<double>{0.25, 0.5, 0.25, 0.5, 0.25, 0.5}));

    // Clip 2 is the marker jump. Its live instance is changed, not the asset, so the running graph
    // sees the new condition at once.
    auto* jump = dynamic_cast<TimeMachineBehaviour*>(director->GetBehaviour(track, 2));
    ASSERT_NE(jump, nullptr);
    jump->condition = Condition::Never;
    // From 0.5 the time now runs through 0.75 and 1.0 without a jump, and reaches the pause clip
    // at 1.25.
    rt.StepFrames(3, kFrame);
    EXPECT_DOUBLE_EQ(director->Time(), 1.25);
    EXPECT_TRUE(dynamic_cast<TimeMachineBehaviour*>(director->GetBehaviour(track, 4))->clipExecuted);
    rt.Step(kFrame);
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(TimelineTracksTest, AJumpToAnUnknownMarkerDoesNothingAndIsLoggedOnce) {
    auto* director = Play(R"({"tracks": [{"type": "TimeMachineTrack", "clips": [
        {"start": 0, "duration": 1, "data": {"action": "JumpToMarker", "markerToJumpTo": "Nowhere"}}]}]})");
    // The clip is active in all three frames, yet the time runs on undisturbed and the message
    // appears once, not once per frame.
    rt.StepFrames(3, kFrame);
    EXPECT_DOUBLE_EQ(director->Time(), 0.75);
    EXPECT_EQ(rt.Log().Count("no marker 'Nowhere'"), 1u);
}

TEST_F(TimelineTracksTest, AnEventKeyResolvesByClassOrDirectBaseNameOrFailsWithItsText) {
    auto* target = engine::SceneObject::Create("Target");
    target->AddComponent<SpecialReceiver>();
    struct Case {
        const char* key;
        bool hasTarget;
        const char* error;
    };
    // A key needs text on both sides of its dot. A well-formed key still fails without a target
    // object, or when no component on the target matches the class name.
    const Case failing[] = {
        {"NoDot", true, "Unable to parse callback method: NoDot"},
        {".Ping", true, "Unable to parse callback method: .Ping"},
        {"Receiver.", true, "Unable to parse callback method: Receiver."},
        {"Receiver.Ping", false, "No target set for key Receiver.Ping"},
        {"Missing.Ping", true, "Unable to find target behaviour: key Missing.Ping typename Missing"},
    };
    for (const auto& c : failing) {
        TimelineEventBehaviour behaviour;
        behaviour.HandlerKey = c.key;
        if (c.hasTarget) behaviour.TargetObject = engine::Ref<engine::SceneObject>(target);
        try {
            behaviour.Resolve();
            // Reached only if Resolve did not throw; without it a case that stopped failing would
            // pass unnoticed.
            ADD_FAILURE() << c.key;
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // The word none in any letter case means no handler: Resolve returns null and does not throw,
    // even with a target set.
    for (const char* none : {"None", "none", "NONE", ""}) {
        TimelineEventBehaviour behaviour;
        behaviour.HandlerKey = none;
        behaviour.TargetObject = engine::Ref<engine::SceneObject>(target);
        EXPECT_EQ(behaviour.Resolve(), nullptr) << none;
    }
    TimelineEventBehaviour behaviour;
    behaviour.HandlerKey = "Receiver.Ping";
    behaviour.TargetObject = engine::Ref<engine::SceneObject>(target);
    const EventInvocationInfo* info = behaviour.Resolve();
    ASSERT_NE(info, nullptr);
    // The key names Receiver, but the target holds only a SpecialReceiver, so the match came
    // through the direct base.
    EXPECT_EQ(info->TargetBehaviour.TryGet(), target->GetComponent<SpecialReceiver>());
    ASSERT_NE(info->MethodInfo, nullptr);
    EXPECT_EQ(info->MethodInfo->name, "Ping");
    // Wanting a parameter, Ping does not fit: resolved without a method, nothing to call.
    behaviour.HandlerKey = "SpecialReceiver.Ping";
    behaviour.IsMethodWithParam = true;
    // The same behaviour is resolved again with changed fields; an answer kept from the first call
    // would still carry Ping and fail below.
    info = behaviour.Resolve();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MethodInfo, nullptr);
}

TEST_F(TimelineTracksTest, EventClipsCallTheirOperationWithTheArgumentReadInvariantly) {
    auto* target = engine::SceneObject::Create("Target");
    auto* receiver = target->AddComponent<Receiver>();
    // One clip per quarter second, so each is entered on its own frame and the calls arrive in
    // clip order.
    Play(R"({"tracks": [{"type": "TimelineEventTrack", "clips": [
        {"start": 0, "duration": 0.25, "data": {"HandlerKey": "Receiver.Ping"}},
        {"start": 0.25, "duration": 0.25, "data": {"HandlerKey": "Receiver.Take", "IsMethodWithParam": true, "ArgValue": "2.5"}},
        {"start": 0.5, "duration": 0.25, "data": {"HandlerKey": "Receiver.Count", "IsMethodWithParam": true, "ArgValue": "1,5"}},
        {"start": 0.75, "duration": 0.25, "data": {"HandlerKey": "Receiver.Label", "IsMethodWithParam": true, "ArgValue": "Go"}},
        {"start": 1.0, "duration": 0.25, "data": {"HandlerKey": "Receiver.Pick", "IsMethodWithParam": true, "ArgValue": "x"}},
        {"start": 1.25, "duration": 0.25, "data": {"HandlerKey": "none"}}]}]})",
         target);
    rt.StepFrames(6, kFrame);
    // "2.5" is read with a dot as the decimal sign. "1,5" is no whole number, so Count is still
    // called, with 0. Pick and the none key add no call.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping()", "Take(2.5)", "Count(0)", "Label(Go)"}));
    EXPECT_EQ(rt.Log().Count("Could not parse argument value x for method Pick. Ignoring"), 1u);
}

TEST_F(TimelineTracksTest, ACustomAnimationClipPlaysTheNamedStateOnTheBoundAnimation) {
    auto* animation = engine::SceneObject::Create("Hero")->AddComponent<engine::anim::Animation>();
    // Only the explicit Play calls decide what runs. Idle is started first so that the switch to
    // Wave is visible.
    animation->playAutomatically = false;
    animation->AddClip({"Idle", 1.0f, engine::anim::WrapMode::Loop});
    animation->AddClip({"Wave", 2.0f, engine::anim::WrapMode::Once});
    animation->Play("Idle");
    Play(R"({"duration": 2, "tracks": [{"type": "CustomAnimationTrack", "clips": [
        {"start": 0.25, "duration": 1, "data": {"animationName": "Wave", "startTime": 0.5, "wrapMode": "Loop", "speed": 2}}]}]})",
         animation);
    // The timeline clip starts at 0.25, so nothing changes at time 0.
    EXPECT_FALSE(animation->IsPlaying("Wave"));
    rt.Step(kFrame);
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    const auto* wave = animation->GetState("Wave");
    // Wave begins at the clip's startTime. Speed and wrap mode also come from the clip, replacing
    // the Once that Wave was added with.
    EXPECT_FLOAT_EQ(wave->time, 0.5f);
    EXPECT_FLOAT_EQ(wave->speed, 2.0f);
    EXPECT_EQ(wave->wrapMode, engine::anim::WrapMode::Loop);
    rt.Step(kFrame);
    // Animation time advances at the clip's speed: 0.5 + 0.25 x 2 = 1.0.
    EXPECT_FLOAT_EQ(wave->time, 1.0f);
}

TEST_F(TimelineTracksTest, TheHelpersTimeScaleDrivesAManualDirector) {
    auto* object = engine::SceneObject::Create("Cutscene");
    auto* director = object->AddComponent<PlayableDirector>();
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->SetPlayableAsset(TimelineAsset::Parse(R"({"duration": 10, "tracks": []})", "test"));
    auto* helper = object->AddComponent<PlayableDirectorHelper>();
    EXPECT_EQ(helper->PlayableDirector(), director);
    std::vector<double> reported;
    // Kept in a variable because the same handler is needed again to remove it.
    const PlayableDirectorHelper::UpdateHandler handler([&](double time) { reported.push_back(time); });
    helper->AddOnUpdate(handler);
    EXPECT_EQ(helper->RegisteredActions().size(), 1u);

    // Setting a scale switches the director to manual updates, and the helper then advances it by
    // the scaled frame: 0.25 x 0.5 = 0.125.
    helper->SetTimeScale(0.5f);
    EXPECT_EQ(director->TimeUpdateMode(), DirectorUpdateMode::Manual);
    director->Play();
    rt.Step(kFrame);
    EXPECT_DOUBLE_EQ(director->Time(), 0.125);
    // A scale this close to 1 still counts as a scale: the director stays manual and the step adds
    // 0.250125.
    helper->SetTimeScale(1.0005f);
    EXPECT_EQ(director->TimeUpdateMode(), DirectorUpdateMode::Manual);
    rt.Step(kFrame);
    EXPECT_NEAR(director->Time(), 0.125 + 0.25 * 1.0005, 1e-6);
    helper->RemoveOnUpdate(handler);
    rt.Step(kFrame);
    // The handler heard the two steps before its removal and not the third.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_TRUE(helper->RegisteredActions().empty());
}

} // namespace
} // namespace foundation
