/*
 * Takes a view built from a JSON prototype through opening, closing, hiding and destruction on
 * simulated time. The checks cover when the returned tasks complete, how many input locks are held
 * and what alpha the canvas group ends with. MakeView stores the view that Alpha reads, so a test
 * calls it before anything else. Time is advanced with RunFor or Step, so expectations placed
 * before such a call describe what happens synchronously.
 */
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Transform.h"
#include "testkit/TestRuntime.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "screens/ScreenTypes.h"
#include "screens/views/BaseView.h"
#include "screens/widgets/UIScreenTransition.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace screens {
namespace {

using engine::anim::DirectorWrapMode;
using engine::anim::PlayableDirector;

// A view with an intro of 0.5 s and an outro of 0.25 s (or none), on unscaled time.
constexpr const char* kView = R"({
    "name": "ShopView", "active": false,
    "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "UIScreenTransition", "fields": {"introAnimation": {"ref": "Intro"}, "outroAnimation": {"ref": "Outro"}}},
        {"type": "BaseView"}
    ],
    "children": [
        {"name": "Intro", "components": [{"type": "PlayableDirector", "fields": {"extrapolationMode": "None"}}]},
        {"name": "Outro", "components": [{"type": "PlayableDirector", "fields": {"extrapolationMode": "None"}}]}
    ]
})";

class ViewTransitionTest : public ::testing::Test {
protected:
    // Both sets of types are registered before MakeView loads a document, because the document
    // names its components by type, such as UIScreenTransition or BaseView.
    ViewTransitionTest() {
        engine::RegisterTypes(engine::TypeRegistry::Global());
        screens::RegisterTypes(engine::TypeRegistry::Global());
        events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }

    // The document starts inactive, so the timelines are in place before SetActive wakes the
    // components. With false both directors still exist but have no asset.
    BaseView& MakeView(bool withTimelines = true) {
        prototype = engine::content::LoadDocumentText(kView, "ShopView");
        auto* object = engine::content::Instantiate(*prototype->Root());
        if (withTimelines) {
            Director(*object, "Intro")->SetPlayableAsset(engine::anim::TimelineAsset::Parse(R"({"duration": 0.5})", "Intro"));
            Director(*object, "Outro")->SetPlayableAsset(engine::anim::TimelineAsset::Parse(R"({"duration": 0.25})", "Outro"));
        }
        object->SetActive(true);
        view = object->GetComponent<BaseView>();
        return *view;
    }
    // The name must be that of a child holding a PlayableDirector, since no lookup in the chain is
    // checked for null.
    static PlayableDirector* Director(engine::SceneObject& view, const std::string& name) {
        return view.GetTransform()->Find(name)->GetSceneObject()->GetComponent<PlayableDirector>();
    }
    float Alpha() const { return view->GetComponent<engine::ui::CanvasGroup>()->alpha; }
    bool Locked() const { return events->IsInputLocked(); }

    testkit::GlobalsGuard globals; // first: resets before the runtime is made and after it is gone
    testkit::TestRuntime runtime;
    // Members are built from top to bottom and destroyed in reverse, so the runtime exists before
    // this takes it and outlives it.
    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::ui::EventSystem* events = nullptr;
    std::optional<engine::content::Prototype> prototype;
    BaseView* view = nullptr;
};

// No step runs before the checks, so all of this is done while SetActive wakes the view. Raycasts
// are off because they need an alpha of at least 1.
TEST_F(ViewTransitionTest, AViewIsReadyAndInvisibleAtOnce) {
    auto& made = MakeView();
    EXPECT_TRUE(made.IsReadyToUse());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(made.GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts);
}

// Open raises the alpha before it first waits, so the view is visible while the intro is still at
// its start.
TEST_F(ViewTransitionTest, OpenShowsAtOnceLocksInputAndEndsWithTheIntro) {
    auto& made = MakeView();
    int opened = 0;
    made.ViewDidOpen.Add([&] { ++opened; });
    auto open = made.Open();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Locked());
    runtime.RunFor(0.25f);
    EXPECT_FALSE(open.IsCompleted());
    // 0.25 + 0.3 = 0.55 s, just past the intro's 0.5 s.
    runtime.RunFor(0.3f);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(runtime.Log().Contains("open screen view ShopView"));
}

// Each play takes a lock of its own, hence 2. The 0.25 s outro is over at 0.3 s and gives back
// one; the 0.5 s intro holds the other until the second run, which reaches 0.6 s.
TEST_F(ViewTransitionTest, AnIntroFollowedAtOnceByAnOutroCompletesBothAndKeepsInputLockedUntilTheLastStops) {
    auto& made = MakeView();
    auto* transition = made.ScreenTransition();
    auto intro = transition->PlayIntroAnim();
    auto outro = transition->PlayOutroAnim();
    EXPECT_EQ(events->InputLockCount(), 2);
    runtime.RunFor(0.3f);
    EXPECT_TRUE(outro.IsCompleted());
    EXPECT_FALSE(intro.IsCompleted());
    EXPECT_TRUE(Locked());
    runtime.RunFor(0.3f);
    EXPECT_TRUE(intro.IsCompleted());
    EXPECT_FALSE(Locked());
}

TEST_F(ViewTransitionTest, PlayingATimelineAgainCompletesTheSupersededAwaiter) {
    auto& made = MakeView();
    auto first = made.ScreenTransition()->PlayIntroAnim();
    runtime.RunFor(0.1f);
    // Restarting at 0.1 s completes the first awaiter inside this call and leaves one lock, not
    // two. The new play needs its full 0.5 s again, which the 0.6 s below covers.
    auto second = made.ScreenTransition()->PlayIntroAnim();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(events->InputLockCount(), 1);
    runtime.RunFor(0.6f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(Locked());
}

TEST_F(ViewTransitionTest, WithoutTimelinesTheWarningsAreLoggedAndOpenCompletesInTheSameFrame) {
    auto& made = MakeView(false);
    // The two messages differ in the case of "Animation", and both are logged on activation,
    // before Open is called.
    EXPECT_TRUE(runtime.Log().Contains("Intro Animation for ShopView is not available"));
    EXPECT_TRUE(runtime.Log().Contains("Outro animation for ShopView is not available"));
    auto open = made.Open();
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_FALSE(Locked());
}

TEST_F(ViewTransitionTest, HideDuringTheIntroLeavesTheViewInvisibleWhileTheIntroEndsLater) {
    auto& made = MakeView();
    auto open = made.Open();
    // Hide sets the alpha but does not stop the intro. Open leaves the alpha alone after its wait,
    // so the 0 set here remains.
    made.Hide();
    runtime.RunFor(0.6f);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ViewTransitionTest, AnOpenDuringTheCloseAnimationEndsOpenAndVisible) {
    auto& made = MakeView();
    made.Open().Forget();
    runtime.RunFor(0.6f);
    auto close = made.Close();
    runtime.RunFor(0.1f);
    // This comes 0.1 s into the 0.25 s outro. It raises the view's transition number from 2 to 3,
    // so the close, which resumes later as number 2, skips its own hiding. Without that check the
    // reopened view would end invisible.
    auto open = made.Open();
    runtime.RunFor(0.6f);
    EXPECT_TRUE(close.IsCompleted());
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(made.GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts);
}

// Destruction has to complete the pending open and return its lock, or a caller would wait on a
// view that is gone and input would stay locked.
TEST_F(ViewTransitionTest, DestroyingTheViewReleasesItsLockAndEndsItsAwaiters) {
    auto& made = MakeView();
    int destroyed = 0;
    made.ViewDidDestroy().Add([&] { ++destroyed; });
    auto open = made.Open();
    made.DestroySelf();
    runtime.Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_FALSE(Locked());
}

TEST_F(ViewTransitionTest, AViewWithoutATransitionSaysSo) {
    auto prototypeWithout = engine::content::LoadDocumentText(
        R"({"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "BaseView"}]})",
        "Bare");
    // This document is not marked inactive, so the view wakes during Instantiate and the error is
    // logged without a SetActive call.
    engine::content::Instantiate(*prototypeWithout.Root());
    EXPECT_TRUE(runtime.Log().Contains("Can not find UIScreenTransition component in Bare screen"));
}

} // namespace
} // namespace screens
