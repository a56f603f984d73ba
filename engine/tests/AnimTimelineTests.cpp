// The timeline player: play states and events, update and wrap modes, bindings, the activation
// track, markers calling operations, and timelines loaded by key.
#include "engine/anim/AnimAssets.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/tests/ContentTestSupport.h"

#include <gtest/gtest.h>

namespace engine::contenttest {
namespace {

using anim::DirectorUpdateMode;
using anim::DirectorWrapMode;
using anim::PlayableDirector;
using anim::PlayState;
using anim::TimelineAsset;

// Exact in binary, so director times can be compared with round values; four frames cover a
// one-second timeline.
constexpr float kFrame = 0.25f;

// The name test given here is the prefix of the parse errors checked at the end of the file.
std::shared_ptr<TimelineAsset> Timeline(std::string_view text) { return TimelineAsset::Parse(text, "test"); }

// The Glow clip covers 0.25 to 0.75 s, leaving a gap at either end in which the bound object
// should be inactive.
const char* const kOneSecond = R"({"duration": 1.0, "tracks": [
    {"type": "ActivationTrack", "name": "Glow", "clips": [{"start": 0.25, "duration": 0.5}]}]})";

class AnimTimelineTest : public ContentTest {
protected:
    // Builds a director that is ready to play but not started. The event handlers are attached
    // before it is returned, so a test's first Play is recorded too. They capture the fixture, and
    // all directors made in one test write to the same events list.
    PlayableDirector* MakeDirector(std::string_view text, DirectorWrapMode wrap,
                                   DirectorUpdateMode mode = DirectorUpdateMode::GameTime) {
        auto* object = SceneObject::Create("Director");
        auto* director = object->AddComponent<PlayableDirector>();
        director->SetExtrapolationMode(wrap);
        director->SetTimeUpdateMode(mode);
        director->SetPlayableAsset(Timeline(text));
        director->played += [this](PlayableDirector&) { events.push_back("played"); };
        director->paused += [this](PlayableDirector&) { events.push_back("paused"); };
        director->stopped += [this](PlayableDirector&) { events.push_back("stopped"); };
        return director;
    }

    std::vector<std::string> events;
};

TEST_F(AnimTimelineTest, WrapNoneStopsOnceAtTheEnd) {
    auto* director = MakeDirector(kOneSecond, DirectorWrapMode::None);
    director->Play();
    // Three frames reach 0.75 s. The fourth arrives at the end, where None stops the director and
    // sets its time back to 0.
    scene.rt.StepFrames(3, kFrame);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->Time(), 0.75);
    scene.rt.Step(kFrame);
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    scene.rt.StepFrames(4, kFrame);
    // The director has already stopped by itself, so this call must not fire a second stopped
    // event.
    director->Stop();
    EXPECT_EQ(events, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(AnimTimelineTest, LoopNeverStopsByItself) {
    auto* director = MakeDirector(kOneSecond, DirectorWrapMode::Loop);
    director->Play();
    // Nine frames are 2.25 s, so the time wraps twice and leaves 0.25. Wrapping fires no event of
    // its own.
    scene.rt.StepFrames(9, kFrame);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->Time(), 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"played"}));
    director->Stop();
    EXPECT_EQ(events, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(AnimTimelineTest, HoldStaysAtTheEndAndKeepsPlaying) {
    auto* director = MakeDirector(kOneSecond, DirectorWrapMode::Hold);
    director->Play();
    // Eight frames are twice the duration: the time is held at 1.0 while the state remains
    // playing, and no stopped event is fired.
    scene.rt.StepFrames(8, kFrame);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"played"}));
}

TEST_F(AnimTimelineTest, PauseAndResumeKeepTheTimeAndFireTheirEvents) {
    auto* director = MakeDirector(kOneSecond, DirectorWrapMode::None);
    director->Play();
    scene.rt.Step(kFrame);
    director->Pause();
    // Paused frames add nothing to the time, so the first frame after Resume moves it from 0.25 to
    // 0.5.
    scene.rt.StepFrames(3, kFrame);
    EXPECT_DOUBLE_EQ(director->Time(), 0.25);
    director->Resume();
    scene.rt.Step(kFrame);
    EXPECT_DOUBLE_EQ(director->Time(), 0.5);
    director->Pause();
    director->Stop();
    // Resume is reported as a second played event, and stopping a paused director still fires
    // stopped.
    EXPECT_EQ(events, (std::vector<std::string>{"played", "paused", "played", "paused", "stopped"}));
}

TEST_F(AnimTimelineTest, ManualModeAdvancesOnlyWhenTold) {
    auto* director = MakeDirector(kOneSecond, DirectorWrapMode::None, DirectorUpdateMode::Manual);
    auto* glow = SceneObject::Create("Glow");
    // Starts inactive, so only the track can make it active later.
    glow->SetActive(false);
    // A binding is keyed by the track object, which is looked up by name in the director's own
    // asset.
    director->SetGenericBinding(director->PlayableAsset()->FindTrack("Glow"), glow);
    director->Play();
    scene.rt.StepFrames(4, kFrame);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    EXPECT_FALSE(glow->ActiveSelf());
    // SetTime only moves the clock. The tracks are applied by Evaluate, which is why the object is
    // still inactive on the next line although 0.5 lies inside the clip.
    director->SetTime(0.5);
    EXPECT_FALSE(glow->ActiveSelf());
    director->Evaluate();
    EXPECT_TRUE(glow->ActiveSelf());
    // Evaluating past the end applies the wrap mode.
    director->SetTime(1.5);
    // 1.5 lies beyond the duration of 1, and None turns that into a stop even though no frame
    // advanced the time.
    director->Evaluate();
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_EQ(events, (std::vector<std::string>{"played", "stopped"}));
}

TEST_F(AnimTimelineTest, TimeScaleZeroFreezesGameTimeOnly) {
    auto* scaled = MakeDirector(kOneSecond, DirectorWrapMode::Hold, DirectorUpdateMode::GameTime);
    auto* unscaled = MakeDirector(kOneSecond, DirectorWrapMode::Hold, DirectorUpdateMode::UnscaledGameTime);
    scaled->Play();
    unscaled->Play();
    // At scale 0 the game-time director stays at 0, while the unscaled one still gains two frames
    // of 0.25 s.
    scene.rt.SetTimeScale(0.0f);
    scene.rt.StepFrames(2, kFrame);
    EXPECT_DOUBLE_EQ(scaled->Time(), 0.0);
    EXPECT_DOUBLE_EQ(unscaled->Time(), 0.5);
}

TEST_F(AnimTimelineTest, ActivationTrackKeepsTheObjectActiveWhileAClipCoversTheTime) {
    auto* director = MakeDirector(kOneSecond, DirectorWrapMode::None);
    auto* glow = SceneObject::Create("Glow");
    director->SetGenericBinding(director->PlayableAsset()->FindTrack("Glow"), glow);
    director->Play();
    // The first sample is taken before any frame runs, so it shows how Play leaves the object at
    // time 0.
    std::vector<bool> seen{glow->ActiveSelf()};
    for (int i = 0; i < 4; ++i) {
        scene.rt.Step(kFrame);
        seen.push_back(glow->ActiveSelf());
    }
    // Times 0, 0.25, 0.5, 0.75, then the end (stopped; left as the last frame made it).
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, false}));
}

TEST_F(AnimTimelineTest, AMarkerCallsTheBoundComponentsOperationOnceWhenPassed) {
    // The markers are listed out of time order, yet the calls must arrive by time: Reset at 0.0,
    // then Scale at 0.5.
    auto* director = MakeDirector(R"({"duration": 1, "tracks": [{"type": "SignalTrack", "name": "Signals",
        "markers": [{"time": 0.5, "name": "Step", "operation": "Scale", "argument": "2.5"},
                    {"time": 0.0, "name": "Start", "operation": "Reset"}]}]})",
                                  DirectorWrapMode::Hold);
    auto* target = SceneObject::Create("Target");
    target->AddComponent<Controller>();
    director->SetGenericBinding(director->PlayableAsset()->FindTrack("Signals"), target);
    // A Controller records its own lifecycle calls too, so the log is emptied after the component
    // is added and before playback starts.
    Calls().clear();
    director->Play();
    // Six frames run past the end, where Hold keeps the time at 1.0. Frames spent there must not
    // fire the markers again, so exactly two calls are expected.
    scene.rt.StepFrames(6, kFrame);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].what, "Reset()");
    // The marker's argument is text; it reaches Scale as a number, recorded here with six
    // decimals.
    EXPECT_EQ(Calls()[1].what, "Scale(2.500000)");
}

// A dial whose bindable operation takes an enumeration.
class Dial : public Component {
public:
    Mode mode = Mode::Idle;
    void SetMode(Mode value) { mode = value; }

    // Describes mode as a public member; the document test below sets it by name through fields.
    BOOST_DESCRIBE_CLASS(Dial, (Component), (mode), (), ())
};

// Both tests that use a Dial call this first, because markers and documents refer to the operation
// only by its registered name.
void RegisterDial() {
    content::RegisterComponent<Dial>(TypeRegistry::Global().Module("contenttest"), "Dial", "Test.Dial")
        .Base<Component>()
        .Operation("SetMode", &Dial::SetMode);
}

TEST_F(AnimTimelineTest, AMarkerPassesItsIntegerArgumentToAnOperationTakingAnEnumeration) {
    RegisterDial();
    auto* director = MakeDirector(R"({"duration": 1, "tracks": [{"type": "SignalTrack", "name": "S",
        "markers": [{"time": 0.5, "name": "Run", "operation": "SetMode", "argument": "1"}]}]})",
                                  DirectorWrapMode::Hold);
    auto* dial = SceneObject::Create("Dial")->AddComponent<Dial>();
    director->SetGenericBinding(director->PlayableAsset()->FindTrack("S"), dial->GetSceneObject());
    director->Play();
    // One frame reaches 0.25, short of the marker at 0.5, so the mode is unchanged. Two more
    // frames pass it, and the text 1 arrives as Mode::Running.
    scene.rt.StepFrames(1, kFrame);
    EXPECT_EQ(dial->mode, Mode::Idle);
    scene.rt.StepFrames(2, kFrame);
    EXPECT_EQ(dial->mode, Mode::Running);
}

TEST_F(AnimTimelineTest, ADocumentBindsAnIntegerArgumentToAnOperationTakingAnEnumeration) {
    RegisterDial();
    // Here the argument is a JSON number, not the text a marker carries, and #Dial names the
    // component on the same object.
    const auto prototype = content::LoadDocumentText(R"({"name": "Panel", "components": [
        {"type": "Dial", "fields": {"mode": "Running"}},
        {"type": "Controller", "fields": {"onNext": {"calls": [{"target": "#Dial", "operation": "SetMode", "argument": 0}]}}}]})",
                                                     "Panel");
    auto* dial = prototype.Root()->GetComponent<Dial>();
    // Idle is also the default of mode, so the test first makes sure that the document set
    // Running. Otherwise the final check could pass without any call.
    ASSERT_EQ(dial->mode, Mode::Running);
    prototype.Root()->GetComponent<Controller>()->onNext.Invoke();
    EXPECT_EQ(dial->mode, Mode::Idle);
}

// A comma is not read as a decimal point, so 1,5 is no number. Playback passes the marker without
// calling OnNext, and the refusal is logged once.
TEST_F(AnimTimelineTest, AMarkerWithAnArgumentThatDoesNotReadCallsNothing) {
    auto* director = MakeDirector(R"({"duration": 1, "tracks": [{"type": "SignalTrack", "name": "S",
        "markers": [{"time": 0.5, "name": "Step", "operation": "OnNext", "argument": "1,5"}]}]})",
                                  DirectorWrapMode::Hold);
    auto* target = SceneObject::Create("Target");
    target->AddComponent<Controller>();
    director->SetGenericBinding(director->PlayableAsset()->FindTrack("S"), target);
    Calls().clear();
    director->Play();
    scene.rt.StepFrames(3, kFrame);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(scene.rt.Log().Count("'1,5' is not an argument for 'OnNext'"), 1u);
}

TEST_F(AnimTimelineTest, ADocumentBindsTracksByNameAndLoadsTheTimelineByKey) {
    // The document names its timeline by key, so the store gets its root and the animation assets
    // are installed before the text is loaded.
    AssetStore::Default()->SetRoot(FixtureRoot());
    anim::AnimAssets::Install(AssetStore::Default());
    auto prototype = content::LoadDocumentText(R"({"name": "Cutscene", "components": [
        {"type": "PlayableDirector", "fields": {"playableAsset": {"asset": "Timelines/Signal"},
            "playOnAwake": true, "extrapolationMode": "None",
            "bindings": [{"track": "Signals", "target": {"ref": "Receiver#Controller"}},
                         {"track": "Glow", "target": {"ref": "Glow"}}]}}],
        "children": [{"name": "Receiver", "components": [{"type": "Controller"}]},
                     {"name": "Glow", "active": false}]})",
                                               "Cutscene");
    // Emptied between loading and instantiating, so the list checked at the end holds only calls
    // made from the instance onwards.
    Calls().clear();
    auto* root = content::Instantiate(*prototype.Root());
    auto* director = root->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    // Nothing here calls Play: playOnAwake starts the director during Instantiate.
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->Duration(), 1.0);
    scene.rt.Step(kFrame);
    // The document creates Glow inactive, so being active after one frame proves that its binding
    // was resolved by track name.
    EXPECT_TRUE(At(*root, "Glow")->ActiveSelf());
    // Five frames in all are 1.25 s, past the duration of 1 s, so None has stopped the director.
    scene.rt.StepFrames(4, kFrame);
    EXPECT_EQ(director->State(), PlayState::Stopped);
    std::vector<std::string> calls;
    for (const auto& call : Calls()) calls.push_back(call.what);
    // The first two entries come from the instance's Controller waking up; the last comes from the
    // loaded timeline's signal, and it appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake speed=1", "OnEnable", "OnNext(3)"}));
}

TEST_F(AnimTimelineTest, ATimelineWithProblemsNamesThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each expected message consists of the source name, the path to the offending member and the
    // reason, so an author can find the place in the JSON.
    const Case cases[] = {
        {R"({"tracks": [{"type": "Spinner"}]})", "test: $.tracks[0].type: unknown track type 'Spinner'"},
        {R"({"tracks": [{"type": "ActivationTrack", "clips": [{"start": 0, "data": {}}]}]})",
         "test: $.tracks[0].clips[0].data: clips of 'ActivationTrack' carry no data"},
        {R"({"tracks": [], "length": 2})", "test: $.length: unknown member 'length'"},
        {R"({"tracks": [{"type": "SignalTrack", "markers": [{"time": -1}]}]})",
         "test: $.tracks[0].markers[0].time: a marker's time cannot be negative"},
    };
    for (const auto& c : cases) {
        try {
            Timeline(c.text);
            // Reached only if the text was accepted. ADD_FAILURE does not leave the test, so the
            // remaining cases are still tried.
            ADD_FAILURE() << c.text;
        } catch (const FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Without a duration it lasts until its last clip.
    EXPECT_DOUBLE_EQ(Timeline(R"({"tracks": [{"type": "ActivationTrack", "clips": [{"start": 1, "duration": 2}]}]})")->duration, 3.0);
}

} // namespace
} // namespace engine::contenttest
