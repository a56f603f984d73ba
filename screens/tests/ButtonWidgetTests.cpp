// The button widgets on real buttons of a canvas, driven by scripted touches and the mouse, with
// the real audio service behind them and the engine's audio system to hear what plays.
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Screen.h"
#include "testkit/ScriptedTouches.h"
#include "engine/tween/TweenManager.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiLoop.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/ScreenTypes.h"
#include "screens/widgets/AnimationButton.h"
#include "screens/widgets/MechButton.h"
#include "screens/widgets/MechPointerEvent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace screens {
namespace {

using engine::Vector2;
using engine::Vector3;

// Falls back to the current directory when the variable is not set, so the tests then have to be
// started from the source root.
std::filesystem::path Fixtures() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "screens/tests/fixtures/buttons";
}

// Checks all three axes, with a small tolerance because tweens end on computed floats.
void ExpectScale(const engine::Component* component, float expected) {
    const Vector3 scale = component->GetTransform()->LocalScale();
    EXPECT_NEAR(scale.x, expected, 1e-4f);
    EXPECT_NEAR(scale.y, expected, 1e-4f);
    EXPECT_NEAR(scale.z, expected, 1e-4f);
}

// A mech button with one effect object per list, all hidden, and another sound named on it.
constexpr const char* kMechButton = R"({
    "name": "Play",
    "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100}}},
        {"type": "Image"},
        {"type": "Button"},
        {"type": "MechButton", "fields": {
            "sfxName": "other_click",
            "defaultParticles": [{"ref": "Default"}], "appearParticles": [{"ref": "Appear"}],
            "hoverParticles": [{"ref": "Hover"}], "pressParticles": [{"ref": "Press"}]}}
    ],
    "children": [
        {"name": "Default", "active": false}, {"name": "Appear", "active": false},
        {"name": "Hover", "active": false}, {"name": "Press", "active": false}
    ]
})";

// Sets up the fixture assets, an event system and a raycasting canvas, so that touches and mouse
// moves find the buttons as they would in a game.
class ButtonWidgetTest : public testkit::ProjectScopeFixture {
protected:
    ButtonWidgetTest() {
        // Both roots are set before the project scope is built, so services created with it
        // already see the fixture files.
        engine::AssetStore::Default()->SetRoot(Fixtures());
        engine::content::Documents::SetRoot(Fixtures());
        scope = BuildProject();

        engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        canvas_ = canvas;
    }
    // The scope goes first, while the audio system, the scenes and the runtime its services may
    // use are still alive.
    ~ButtonWidgetTest() override { scope->Dispose(); }

    // A 200 x 100 button centred at a screen point, at the given scale.
    engine::ui::Button* MakeButton(const std::string& name, Vector2 centre, float scale = 1.0f) {
        auto* object = engine::SceneObject::Create(name, canvas_);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        // Anchored positions count from the canvas centre, so the screen point (300, 960) becomes
        // (-240, 0).
        rect->SetAnchoredPosition(centre - kCentre);
        rect->SetLocalScale({scale, scale, scale});
        // The image gives the raycaster something to hit; the button itself draws nothing.
        object->AddComponent<engine::ui::Image>();
        return object->AddComponent<engine::ui::Button>();
    }

    // What a template makes: a component at the screen's centre.
    template <class T>
    T* FromDocument(const char* text) {
        // The prototype lives only until the return, so the test works with the instance under the
        // canvas. The result is null if the root lacks the component.
        auto prototype = engine::content::LoadDocumentText(text, "Widget");
        return engine::content::Instantiate(*prototype.Root(), canvas_->GetTransform())->GetComponent<T>();
    }

    void MouseTo(Vector2 position) {
        // The move is only queued; the step that follows delivers it to the widgets.
        runtime.GetRuntime().GetInput().QueueMouseMove(position);
        runtime.Step();
    }

    // The clips started so far, in order, once the loads in flight have had their frames.
    std::vector<std::string> Started() {
        // Clips load over several frames, so this waits for a voice to appear, up to a limit of
        // 300. If none does, the list is simply empty and the caller's comparison fails.
        runtime.RunUntil([&] { return !audio.Voices().empty(); }, 300);
        std::vector<std::string> clips;
        for (const auto& event : audio.Log()) {
            if (event.kind == engine::AudioEventKind::Started) clips.push_back(event.clip);
        }
        return clips;
    }

    std::size_t ActiveTweens() {
        // There may be no tween manager yet, which counts as no running tweens.
        const auto* tweens = engine::tween::TweenManager::Find(runtime.GetRuntime());
        return tweens != nullptr ? tweens->ActiveCount() : 0;
    }

    static constexpr Vector2 kCentre{540, 960};

    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::AudioSystem audio{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> scope;
    engine::SceneObject* canvas_ = nullptr;
};

TEST_F(ButtonWidgetTest, AButtonAtScale2SqueezesAndPopsToAbsoluteScalesAndIsRestoredWhenDisabledOrEnabled) {
    engine::ui::Button* button = MakeButton("Ok", kCentre, 2.0f);
    auto* animation = button->GetSceneObject()->AddComponent<AnimationButton>();
    EXPECT_EQ(animation->InitialScale(), Vector3(2, 2, 2));
    testkit::ScriptedTouches touches(runtime);

    touches.Press(kCentre);
    runtime.StepFrames(6);
    // The squeeze goes to a fixed scale, not to a share of the initial one: 0.92 here, where a
    // relative squeeze would give 2 * 0.92 = 1.84.
    ExpectScale(animation, 0.92f);

    // The pop: 1.08 after one step of 0.1 s, then 0.92, then 1.
    touches.Release(kCentre);
    runtime.StepFrames(5);
    ExpectScale(animation, 1.08f);
    runtime.StepFrames(6);
    ExpectScale(animation, 0.92f);
    runtime.StepFrames(12);
    // The pop also ends at an absolute 1, although the button started at 2. Only disabling or
    // enabling brings the initial scale back.
    ExpectScale(animation, 1.0f);
    EXPECT_EQ(ActiveTweens(), 0u);

    // Disabled in the middle of a squeeze: back to 2, and the squeeze does not go on.
    touches.Press(kCentre);
    // The finger is still down here, so the squeeze is cut off partway.
    button->GetSceneObject()->SetActive(false);
    ExpectScale(animation, 2.0f);
    runtime.StepFrames(10);
    ExpectScale(animation, 2.0f);
    button->GetSceneObject()->SetActive(true);
    ExpectScale(animation, 2.0f);
    touches.Release(kCentre);
    runtime.StepFrames(30);
    EXPECT_EQ(ActiveTweens(), 0u);

    animation->SetEnabled(false);
    // The scale changed while the component was off is not taken over: enabling restores the 2
    // stored at the start, not this 3.
    animation->GetTransform()->SetLocalScale({3, 3, 3});
    animation->SetEnabled(true);
    ExpectScale(animation, 2.0f);
}

TEST_F(ButtonWidgetTest, ANonInteractableButtonOrOneThatIgnoresAnimationKeepsItsScale) {
    // At scale 2 the buttons are 400 wide, covering x 100 to 500 and 580 to 980, so the two
    // touches cannot hit the wrong one.
    engine::ui::Button* locked = MakeButton("Locked", {300, 960}, 2.0f);
    locked->SetInteractable(false);
    auto* lockedAnimation = locked->GetSceneObject()->AddComponent<AnimationButton>();
    engine::ui::Button* plain = MakeButton("Plain", {780, 960}, 2.0f);
    auto* plainAnimation = plain->GetSceneObject()->AddComponent<AnimationButton>();
    plainAnimation->ignoreAnimate = true;

    // Only one of them has the flag set; for the other the answer follows from its button not
    // being interactable.
    for (const auto* animation : {lockedAnimation, plainAnimation}) EXPECT_TRUE(animation->IgnoreAnimate());
    testkit::ScriptedTouches touches(runtime);
    touches.Press({300, 960});
    touches.Press({780, 960});
    runtime.StepFrames(3);
    touches.Release({300, 960});
    touches.Release({780, 960});
    runtime.StepFrames(3);
    ExpectScale(lockedAnimation, 2.0f);
    ExpectScale(plainAnimation, 2.0f);
    EXPECT_EQ(ActiveTweens(), 0u);
}

TEST_F(ButtonWidgetTest, FastTapsLeaveOneTweenRunning) {
    auto* animation = MakeButton("Ok", kCentre)->GetSceneObject()->AddComponent<AnimationButton>();
    testkit::ScriptedTouches touches(runtime);
    for (int i = 0; i < 3; ++i) touches.TapAt(kCentre);
    // Each tap replaces the tween of the one before. If they piled up, several would fight over
    // the same scale.
    EXPECT_EQ(ActiveTweens(), 1u);
    runtime.StepFrames(20);
    ExpectScale(animation, 1.0f);
    EXPECT_EQ(ActiveTweens(), 0u);
}

TEST_F(ButtonWidgetTest, TheSqueezeRunsOnUnscaledTime) {
    auto* animation = MakeButton("Ok", kCentre)->GetSceneObject()->AddComponent<AnimationButton>();
    // Game time stands still, as in a pause, yet the squeeze must still reach its end.
    runtime.SetTimeScale(0.0f);
    testkit::ScriptedTouches touches(runtime);
    touches.Press(kCentre);
    runtime.StepFrames(6);
    ExpectScale(animation, 0.92f);
}

TEST_F(ButtonWidgetTest, AMechButtonAlwaysClicksWithTheMenuSoundAndShowsItsPressEffects) {
    auto* mech = FromDocument<MechButton>(kMechButton);
    ASSERT_NE(mech, nullptr);
    // The document asks for "other_click", but a mech button answers with the menu sound whatever
    // is written on it.
    EXPECT_EQ(mech->SfxName(), "btn_team_menu_select");
    EXPECT_EQ(mech->Btn(), mech->GetComponent<engine::ui::Button>());

    testkit::ScriptedTouches(runtime).TapAt(kCentre);
    // The press effect is still showing after the finger has been lifted.
    EXPECT_TRUE(mech->pressParticles[0]->ActiveSelf());
    EXPECT_EQ(Started(), std::vector<std::string>{"btn_team_menu_select"});
    EXPECT_FALSE(runtime.Log().Contains("missing sfx"));
}

TEST_F(ButtonWidgetTest, HoverEffectsShowOnlyOnceHoverIsOnAndSurviveDisablingTheOtherEffects) {
    auto* mech = FromDocument<MechButton>(kMechButton);
    ASSERT_NE(mech, nullptr);
    engine::SceneObject* hover = mech->hoverParticles[0].TryGet();
    const Vector2 outside{100, 100};

    MouseTo(kCentre);
    EXPECT_FALSE(hover->ActiveSelf());
    // The pointer has to leave first, or the next move to the centre would not count as entering.
    MouseTo(outside);

    // Lambdas without captures convert to plain function pointers, so the two ways of switching
    // hover on can share one loop.
    struct Case {
        const char* how;
        void (*switchOn)(MechButton&);
    };
    const Case cases[] = {
        {"SetActiveHover", [](MechButton& m) { m.SetActiveHover(true); }},
        {"SetDefaultParticleActive", [](MechButton& m) { m.SetDefaultParticleActive(true); }},
    };
    for (const auto& c : cases) {
        // Switched off before each case, so the second cannot pass on what the first left behind.
        mech->SetActiveHover(false);
        c.switchOn(*mech);
        MouseTo(kCentre);
        EXPECT_TRUE(hover->ActiveSelf()) << c.how;
        MouseTo(outside);
        EXPECT_FALSE(hover->ActiveSelf()) << c.how;
    }
    // The second case turned the default effect on as well, and unlike hover it stays when the
    // pointer leaves.
    EXPECT_TRUE(mech->defaultParticles[0]->ActiveSelf());

    // A button that cannot be pressed shows no hover.
    mech->Btn()->SetInteractable(false);
    MouseTo(kCentre);
    EXPECT_FALSE(hover->ActiveSelf());
    MouseTo(outside);
    // Made interactable again only once the pointer is outside, so the next move counts as a fresh
    // entry.
    mech->Btn()->SetInteractable(true);

    MouseTo(kCentre);
    // With hover and default already showing, this and the next line bring up the other two
    // groups, so the call below has something to hide in each.
    mech->EnableAppearParticle();
    mech->pressParticles[0]->SetActive(true);
    mech->SetDisableAllFx();
    // The hover object stays visible although hover itself is switched off, as the last check
    // shows.
    EXPECT_TRUE(hover->ActiveSelf());
    for (const auto* list : {&mech->defaultParticles, &mech->appearParticles, &mech->pressParticles}) {
        EXPECT_FALSE((*list)[0]->ActiveSelf());
    }
    EXPECT_FALSE(mech->IsActiveHover());
}

TEST_F(ButtonWidgetTest, APointerEnteringPlaysTheSoundAndOneWithoutASoundNameLogsTheError) {
    // Offsets of -240 and 240 from the centre at x 540 put the two widgets at 300 and 780, where
    // the mouse is sent below.
    auto* named = FromDocument<MechPointerEvent>(R"({"name": "Named", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100}, "anchoredPosition": {"x": -240, "y": 0}}},
        {"type": "Image"}, {"type": "MechPointerEvent", "fields": {"sfxName": "hover_blip"}}]})");
    auto* silent = FromDocument<MechPointerEvent>(R"({"name": "Hint", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": {"x": 200, "y": 100}, "anchoredPosition": {"x": 240, "y": 0}}},
        {"type": "Image"}, {"type": "MechPointerEvent"}]})");
    ASSERT_NE(named, nullptr);
    ASSERT_NE(silent, nullptr);

    // The widget without a sound goes first, while the audio log is still empty, so anything it
    // played would be noticed.
    MouseTo({780, 960});
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "Hint missing sfx"));
    // Gives a sound that was wrongly requested time to load and start.
    runtime.StepFrames(30);
    EXPECT_TRUE(audio.Log().empty());

    MouseTo({300, 960});
    EXPECT_EQ(Started(), std::vector<std::string>{"hover_blip"});
}

TEST_F(ButtonWidgetTest, ConvertingTheClipNamesTheSoundByItsAssetsName) {
    auto* mech = FromDocument<MechPointerEvent>(R"({"name": "Bell", "components": [
        {"type": "RectTransform"}, {"type": "MechPointerEvent", "fields": {"obj": {"asset": "Sounds/hover_blip"}}}]})");
    ASSERT_NE(mech, nullptr);
    mech->ConvertClipToString();
    // Only the last part of "Sounds/hover_blip" becomes the name, and the clip reference is
    // emptied afterwards, so the sound is then known by name alone.
    EXPECT_EQ(mech->SfxName(), "hover_blip");
    EXPECT_TRUE(mech->Obj().IsEmpty());
}

} // namespace
} // namespace screens
