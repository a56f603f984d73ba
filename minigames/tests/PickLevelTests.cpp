// The pick levels and the gender chooser from their real templates, through the level manager and
// the screen manager, with a finger's taps.
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "game/states/PrePlayGameState.h"
#include "minigames/pick/BoxPointerTarget.h"
#include "minigames/pick/CharacterOpenBox.h"
#include "minigames/pick/ChooseBoxGiftGameController.h"
#include "minigames/pick/ChooseCharacterGameObject.h"
#include "minigames/pick/ChooseDressGameController.h"
#include "minigames/pick/ChooseDressPopupView.h"
#include "minigames/pick/GiftGameplayController.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace minigames {
namespace {

using ECharacterGender = game::StaticEnum::ECharacterGender;

// Plays each pick level from its template and checks what a tap sets off: timelines, sounds,
// animator states and at last the requested win or next state. PlayLevel or the gender chooser's
// loader must run first, since InLevel looks up paths under the level manager's current level.
// Buttons are tapped through the fixture, while TapWorld projects an object's position through the
// main camera and taps that screen point. Delays are mostly checked in pairs, just before and just
// after the expected moment.
class PickLevelTests : public testing::MinigameFixture {
protected:
    template <class T>
    T* Find() const {
        return engine::Object::FindObjectOfType<T>(true);
    }
    // A finger on a world object, where the main camera shows it.
    void TapWorld(const engine::SceneObject& target) {
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(target.GetTransform()->Position());
        testkit::ScriptedTouches(runtime).TapAt({at.x, at.y});
        // The frame lets the level handle the touch, so a test can check its effect as soon as
        // TapWorld returns.
        runtime.Step();
    }
    engine::SceneObject& InLevel(const std::string& path) const {
        // The path must exist in the current level, because the result is followed without a
        // check.
        return *levels->CurrentLevelGameobject->GetTransform()->Find(path)->GetSceneObject();
    }
};

// Which of the outfits, each named by one of its parts, the girl wears now.
std::set<std::string> Worn(const engine::SceneObject& girl, const std::vector<std::string>& parts) {
    std::set<std::string> worn;
    for (const auto& part : parts) {
        if (girl.GetTransform()->Find(part)->GetSceneObject()->ActiveSelf()) worn.insert(part);
    }
    return worn;
}

// The number of parts is also the number of rounds the level is expected to play.
struct DressCase {
    std::string level;
    std::vector<std::string> firstParts;  // one part of each outfit
};

TEST_F(PickLevelTests, AllOutfitsWinAfterTheLastReactionWhetherAcceptedOrRejected) {
    const std::vector<DressCase> cases = {
        {"Levels/Level11ChooseDress", {"Dress", "RedCoat", "Top"}},
        {"Levels/Level29ChooseDress", {"Dress"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The recorders last for the whole test, so they are emptied per case. Otherwise the
        // second level's counts would include the first's.
        states->requested.clear();
        sounds->played.clear();
        PlayLevel(c.level);
        auto* level = Level<ChooseDressGameController>();
        ASSERT_NE(level, nullptr);
        auto* popup = Find<ChooseDressPopupView>();
        ASSERT_NE(popup, nullptr);
        const engine::SceneObject& girl = InLevel("Character/Girl");
        EXPECT_FALSE(InLevel("Character/Boy").ActiveSelf());
        // The test does not rely on the order of the outfits. It collects what was worn, and a set
        // as large as the list proves that none was repeated or left out.
        std::set<std::string> shown;
        for (std::size_t outfit = 0; outfit < c.firstParts.size(); ++outfit) {
            EXPECT_FALSE(popup->agreeBtn->GetSceneObject()->ActiveSelf()) << "hidden while she walks in";
            // The buttons come back only once she has walked in, so each round waits for them
            // before it looks at the outfit.
            ASSERT_TRUE(runtime.RunUntil([&] { return popup->agreeBtn->GetSceneObject()->ActiveInHierarchy(); }));
            const auto worn = Worn(girl, c.firstParts);
            ASSERT_EQ(worn.size(), 1u) << "one outfit at a time";
            shown.insert(*worn.begin());
            // Verdicts alternate, starting with yes. With three outfits that gives (3 + 1) / 2 = 2
            // happy sounds and 3 / 2 = 1 angry one; with a single outfit, 1 and 0.
            const bool accept = outfit % 2 == 0;
            Tap(accept ? popup->agreeBtn.Get() : popup->rejectBtn.Get());
            EXPECT_FALSE(popup->agreeBtn->GetSceneObject()->ActiveSelf());
            EXPECT_FALSE(popup->rejectBtn->GetSceneObject()->ActiveSelf()) << "one verdict per outfit";
            EXPECT_TRUE((accept ? level->Victory : level->Angry)->IsPlaying());
            EXPECT_EQ(Wins(), 0u);
        }
        EXPECT_EQ(shown.size(), c.firstParts.size()) << "every outfit once";
        EXPECT_EQ(sounds->Count("SFX_Happy_Female"), (c.firstParts.size() + 1) / 2);
        EXPECT_EQ(sounds->Count("SFX_Angry_Female"), c.firstParts.size() / 2);
        // 1.4 s and then 0.2 s more bracket a win about 1.5 s after the last verdict.
        runtime.RunFor(1.4f);
        EXPECT_EQ(Wins(), 0u) << "the last reaction still plays";
        runtime.RunFor(0.2f);
        EXPECT_EQ(Wins(), 1u);
        // After the last outfit the level ends without sending her off again.
        EXPECT_FALSE(level->WalkOut->IsPlaying());
    }
}

TEST_F(PickLevelTests, TheGiftIgnoresOtherCollidersAndEveryTapAfterTheFirstBox) {
    PlayLevel("Levels/Level17Gift");
    auto* level = Level<GiftGameplayController>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->Intro->IsPlaying());
    // Short enough that the intro still runs, so the table tap can be seen to leave it alone.
    runtime.RunFor(0.2f);

    TapWorld(InLevel("Table"));
    EXPECT_TRUE(level->Intro->IsPlaying()) << "only the table was hit";
    EXPECT_FALSE(level->Loop->IsPlaying());
    for (auto* result : {level->Ring.Get(), level->Cockroach.Get(), level->Shit.Get()}) EXPECT_FALSE(result->IsPlaying());

    // A box tapped during the intro cuts it short and plays that box's own result.
    TapWorld(InLevel("Box_Cockroach"));
    EXPECT_TRUE(level->Cockroach->IsPlaying());
    EXPECT_FALSE(level->Intro->IsPlaying());
    EXPECT_TRUE(level->Loop->IsPlaying()) << "stopping the intro starts the loop";
    EXPECT_TRUE(InLevel("Box_Cockroach/Result").ActiveSelf());

    TapWorld(InLevel("Box_Ring"));
    EXPECT_FALSE(level->Ring->IsPlaying()) << "a second tap is ignored";
    runtime.RunFor(2.1f);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_FALSE(level->Ring->IsPlaying());
    // As long again as the first wait, in case the ignored second tap had started a win of its
    // own.
    runtime.RunFor(2.1f);
    EXPECT_EQ(Wins(), 1u);
}

TEST_F(PickLevelTests, TheGiftsIntroHandsOverToTheLoopWhenItEndsAndATapReachesABoxBehindItsBow) {
    PlayLevel("Levels/Level17Gift");
    auto* level = Level<GiftGameplayController>();
    EXPECT_TRUE(InLevel("Hint").ActiveSelf());
    // Nothing is tapped here, so the intro ends by itself within 2.1 s.
    runtime.RunFor(2.1f);
    EXPECT_FALSE(level->Intro->IsPlaying());
    EXPECT_TRUE(level->Loop->IsPlaying());
    // The tap aims at the bow, a child of the box, and still has to find the box.
    TapWorld(InLevel("Box_Shit/Bow"));
    EXPECT_TRUE(level->Shit->IsPlaying());
}

// For a male player "you" is the girl: the level's youCharacter is the one of the other gender,
// and otherCharacter has the player's own.
struct SideCase {
    ECharacterGender player;
    std::string you;
    std::string other;
};

TEST_F(PickLevelTests, TheBoxLevelsSidesFollowThePlayersGender) {
    const std::vector<SideCase> cases = {
        {ECharacterGender::Male, "Girl", "Boy"},
        {ECharacterGender::Female, "Boy", "Girl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.you);
        // Set before the level is played, since the sides are already assigned when PlayLevel
        // returns.
        userLocalData->ECharacterGender = c.player;
        PlayLevel("Levels/Level18ChooseBox");
        auto* level = Level<ChooseBoxGiftGameController>();
        ASSERT_NE(level, nullptr);
        // listCharacter is indexed by the gender's enum value, so the order of the list in the
        // template must match the enum.
        const auto index = [&](ECharacterGender gender) { return level->listCharacter[static_cast<std::size_t>(gender)]; };
        EXPECT_EQ(level->youCharacter->GetSceneObject()->Name(), c.you);
        EXPECT_EQ(level->otherCharacter->GetSceneObject()->Name(), c.other);
        EXPECT_EQ(level->youCharacter, index(level->otherGender));
        EXPECT_EQ(level->otherCharacter, index(c.player));
        EXPECT_NE(level->otherGender, c.player);
        // Each character shows the marker the template's start asks for.
        EXPECT_TRUE(InLevel(c.you + "/You").ActiveSelf());
        EXPECT_FALSE(InLevel(c.you + "/Other").ActiveSelf());
        EXPECT_TRUE(InLevel(c.other + "/Other").ActiveSelf());
        EXPECT_FALSE(InLevel(c.other + "/You").ActiveSelf());
    }
}

TEST_F(PickLevelTests, TheTappedBoxGoesToThePlayersSideOpensFirstAndTheWinFollowsFourSecondsAfterBoth) {
    userLocalData->ECharacterGender = ECharacterGender::Male;
    PlayLevel("Levels/Level18ChooseBox");
    auto* level = Level<ChooseBoxGiftGameController>();
    // The second box of the list is tapped on purpose, so a level that simply handed out boxes in
    // list order would fail.
    BoxPointerTarget* tapped = level->listBox[1].Get();
    BoxPointerTarget* other = level->listBox[0].Get();
    CharacterOpenBox* you = level->youCharacter.Get();
    CharacterOpenBox* them = level->otherCharacter.Get();

    TapWorld(*tapped->GetSceneObject());
    // Both colliders go off with the first tap, which is what makes the tap on the other box below
    // have no effect.
    for (auto* box : {tapped, other}) EXPECT_FALSE(box->GetComponent<engine::Collider>()->Enabled());
    TapWorld(*other->GetSceneObject());
    runtime.RunFor(1.05f);
    EXPECT_EQ(you->box.Get(), tapped);
    EXPECT_EQ(them->box.Get(), other) << "the second tap chose nothing";
    // The parents are compared because the box's parent is what ends up at the character's box
    // position.
    EXPECT_LT(engine::Vector3::Distance(tapped->GetTransform()->Parent()->Position(), you->boxPosition->Position()), 1e-3f);
    EXPECT_LT(engine::Vector3::Distance(other->GetTransform()->Parent()->Position(), them->boxPosition->Position()), 1e-3f);

    EXPECT_TRUE(tapped->hasOpenedBox);
    EXPECT_FALSE(other->hasOpenedBox);
    EXPECT_TRUE(tapped->openBoxTimeline->GetSceneObject()->ActiveSelf());
    // Two frames give the animator time to enter the state that the opening asked for.
    runtime.StepFrames(2);
    EXPECT_TRUE(you->Animator->IsInState("Surprised"));
    runtime.RunFor(0.3f);
    EXPECT_TRUE(them->Animator->IsInState("LookingLeft")) << "the boy looks over 300 ms later";
    EXPECT_EQ(them->Animator->GetAvatar(), them->Avatar);

    // The first box's timeline opens the second, whose end goes to the reactions.
    ASSERT_TRUE(runtime.RunUntil([&] { return other->hasOpenedBox; }));
    runtime.RunFor(0.4f);
    EXPECT_TRUE(you->Animator->IsInState("LookingRight"));
    ASSERT_TRUE(runtime.RunUntil([&] { return you->Animator->IsInState("Sad"); }));
    EXPECT_TRUE(them->Animator->IsInState("Happy"));
    // 3.9 s and then 0.2 s more bracket the four seconds, counted from the moment both reactions
    // are seen and not from the opening of the second box.
    runtime.RunFor(3.9f);
    EXPECT_EQ(Wins(), 0u);
    runtime.RunFor(0.2f);
    EXPECT_EQ(Wins(), 1u);
}

TEST_F(PickLevelTests, TheGenderChooserStoresTheGenderPreloadsAndReachesPrePlay) {
    // The table gets a known level, so the preload can be checked by name below.
    FillLevelTable(3, {"Levels/Level17Gift"});
    auto load = levels->LoadChooseGenderGameObject();
    Await(load);
    auto* chooser = Find<ChooseCharacterGameObject>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_FALSE(ads->calls.empty());
    // Only the start of the entry is compared; what follows the placement name is left open.
    EXPECT_TRUE(ads->calls.back().starts_with("ShowMREC ChooseGender ")) << ads->calls.back();
    runtime.StepFrames(3);
    EXPECT_TRUE(IsLoaded("Levels/Level17Gift"));
    EXPECT_TRUE(IsLoaded("PhoneTextingScreenView"));

    // Taken before the tap, because the tap sets the camera moving and the halfway check needs its
    // starting point.
    const engine::Vector3 from = chooser->mainCam->Position();
    const engine::Vector3 girl = InLevel("Girl").GetTransform()->Position();
    Tap(chooser->femaleSelectBtn.Get());
    EXPECT_EQ(userLocalData->ECharacterGender, ECharacterGender::Female);
    EXPECT_FALSE(userLocalData->isFirstOpen);
    EXPECT_FALSE(chooser->maleSelectBtn->Interactable());
    EXPECT_FALSE(chooser->femaleSelectBtn->Interactable());
    Tap(chooser->maleSelectBtn.Get());
    EXPECT_EQ(userLocalData->ECharacterGender, ECharacterGender::Female) << "the buttons are off";

    runtime.RunFor(1.0f);
    // One second after the tap the camera is midway between its start and the chosen girl.
    EXPECT_LT(engine::Vector3::Distance(chooser->mainCam->Position(), (from + girl) * 0.5f), 1e-3f);
    runtime.RunFor(1.9f);
    // 1.0 + 1.9 = 2.9 s after the tap nothing is requested yet; 0.2 s later the request is there,
    // so the change comes after about three seconds.
    EXPECT_EQ(Requested(engine::TypeKey::Of<game::PrePlayGameState>()), 0u);
    runtime.RunFor(0.2f);
    EXPECT_EQ(Requested(engine::TypeKey::Of<game::PrePlayGameState>()), 1u);

    // Destroying the level is what takes the banner down, and the frame after it lets that happen
    // before the log of calls is read.
    levels->DestroyCurrentLevel();
    runtime.Step();
    EXPECT_EQ(ads->calls.back(), "HideMREC ChooseGender");
}

} // namespace
} // namespace minigames
