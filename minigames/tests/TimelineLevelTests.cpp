// The timeline option levels and the popcorn level from their real templates, through the level
// manager and the real option popup, with a finger's taps.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/helpers/AutoDeactiveTimelineWithModel.h"
#include "game/screens/SelectOptionItemView.h"
#include "game/screens/SelectOptionPopupView.h"
#include "minigames/tests/MinigameFixture.h"
#include "minigames/timeline/CornSeed.h"
#include "minigames/timeline/InstaRecordingScreen.h"
#include "minigames/timeline/Level12SelectOptionController.h"
#include "minigames/timeline/Level2RemakeController.h"
#include "minigames/timeline/Level4Controller.h"
#include "minigames/timeline/Level4ScreenOption.h"
#include "minigames/timeline/Level4ScreenPresenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace minigames {
namespace {

// Helpers shared by the tests of levels played from their templates: they find objects, wait for
// the option popup and tap in screen or world space.
class TimelineLevelTests : public testing::MinigameFixture {
protected:
    template <class T>
    T* Find() const {
        return engine::Object::FindObjectOfType<T>(true);
    }
    engine::SceneObject* InLevel(const std::string& path) const {
        return levels->CurrentLevelGameobject->GetTransform()->Find(path)->GetSceneObject();
    }
    // The option cells once the popup shows them.
    std::vector<game::SelectOptionItemView*> Options() const {
        auto* popup = Find<game::SelectOptionPopupView>();
        // A popup that exists but is still fully transparent counts as not shown, so that
        // AwaitOptions keeps waiting for it.
        if (popup == nullptr || popup->ViewRoot()->alpha <= 0) return {};
        return popup->GetComponentsInChildren<game::SelectOptionItemView>(false);
    }
    std::vector<game::SelectOptionItemView*> AwaitOptions() {
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT; after
        // a timeout the callers' own size checks stop them.
        EXPECT_TRUE(runtime.RunUntil([&] { return !Options().empty(); }, 600));
        // The popup can be visible before its cells have settled, and after a first choice it may
        // still hold the old ones. The list is therefore read again 30 frames later.
        runtime.StepFrames(30);
        return Options();
    }
    static std::string IconOf(const game::SelectOptionItemView* cell) {
        const auto sprite = cell->imgIcon->GetSprite();
        return sprite != nullptr ? sprite->key : "";
    }
    void Choose(std::size_t option) {
        const auto cells = AwaitOptions();
        ASSERT_GT(cells.size(), option);
        Tap(cells[option]->btnOnclick.Get());
    }
    // Projects the target's position through the given camera, since a touch is given in screen
    // coordinates, and steps once so that the tap is handled before the caller checks its effect.
    void TapWorld(const engine::Camera& camera, const engine::SceneObject& target) {
        const engine::Vector3 at = camera.WorldToScreenPoint(target.GetTransform()->Position());
        testkit::ScriptedTouches(runtime).TapAt({at.x, at.y});
        runtime.Step();
    }
    bool InputOn() const { return inputObject->ActiveSelf(); }
};

// One remote setting and what it should lead to: icon is the address expected in the intro's first
// model, shown is the key of the sprite the cell really has. An unset remote means that the key is
// left out altogether, which differs from a key with a value.
struct RemoteOutfit {
    std::optional<std::string> remote;
    std::string icon;
    std::string shown;
};

TEST_F(TimelineLevelTests, Level2sDefaultOptionShowsTheRemoteOutfitWhereThereIsOne) {
    const std::vector<RemoteOutfit> cases = {
        {"noel", "noel", "noel"},
        {"default", "default", "default"},
        {"", "default", "default"},
        {std::nullopt, "default", "default"},
        // A key leaving content/ is refused: the option shows no icon and the popup still opens.
        {"../Secret/Partner", "../Secret/Partner", ""},
    };
    for (const RemoteOutfit& c : cases) {
        // The values and the log are emptied for each case, so that a missing key is really
        // missing and the refusal message belongs to this case.
        remote->values.clear();
        if (c.remote) remote->values["skin_event"] = *c.remote;
        runtime.Log().Clear();
        PlayLevel("Levels/Level2Outfit");
        const auto cells = AwaitOptions();
        ASSERT_EQ(cells.size(), 2u) << c.icon;
        const auto* intro = InLevel("Intro")->GetComponent<game::AutoDeactiveTimelineWithModel>();
        EXPECT_EQ(intro->listModel[0].iconAddress, c.icon);
        EXPECT_EQ(IconOf(cells[0]), c.shown) << c.icon;
        EXPECT_EQ(IconOf(cells[1]), "Outfits/Pajamas");
        if (c.shown.empty()) {
            EXPECT_TRUE(runtime.Log().Contains("Option icon '../Secret/Partner' cannot be loaded"));
        }
    }
}

TEST_F(TimelineLevelTests, Level2sDefaultOutfitDressesHerInTheRemoteOutfitAndWins) {
    Fetch({{"skin_event", "noel"}});
    PlayLevel("Levels/Level2Outfit");
    Choose(0);
    // The stored name stays default while the remote outfit is worn, so the remote name is used
    // for dressing and is not saved.
    EXPECT_EQ(userLocalData->SkinName, "default");
    EXPECT_TRUE(InLevel("CoupleForHim/Girl/Outfit_noel")->ActiveSelf()) << "no outfit picked: the remote one";
    EXPECT_FALSE(InLevel("CoupleForHim/Girl/Outfit_default")->ActiveSelf());
    EXPECT_FALSE(InLevel("CoupleForHer")->ActiveSelf()) << "the player is male";
    runtime.RunFor(2.5f);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
}

TEST_F(TimelineLevelTests, Level2sPajamasAreStoredWornAndLose) {
    // The gender decides which couple is shown, so it is chosen before the level is played. Here
    // the girl is the player: the pick dresses her, and the remote outfit goes to the boy.
    userLocalData->ChooseGender(game::StaticEnum::ECharacterGender::Female);
    Fetch({{"skin_event", "noel"}});
    PlayLevel("Levels/Level2Outfit");
    Choose(1);
    EXPECT_EQ(userLocalData->SkinName, "Pajamas");
    EXPECT_TRUE(InLevel("CoupleForHer/Girl/Outfit_Pajamas")->ActiveSelf()) << "the picked outfit";
    EXPECT_TRUE(InLevel("CoupleForHer/Boy/Outfit_noel")->ActiveSelf()) << "he wears the remote one";
    runtime.RunFor(2.5f);
    EXPECT_EQ(Wins(), 0u);
    EXPECT_EQ(Losses(), 1u);
}

// Option indexes for the two questions and the counts they should end in: {1, 1, 0, 1} picks the
// second option twice and expects no win and one loss.
struct Choices {
    std::size_t first;
    std::size_t second;
    std::size_t wins;
    std::size_t losses;
};

TEST_F(TimelineLevelTests, Level12sSecondChoiceWinsOrLosesInThePopupOpenedForTheFirst) {
    for (const Choices c : {Choices{0, 0, 1, 0}, Choices{1, 1, 0, 1}}) {
        // The second round expects 0 wins after the first round's 1, so the requested states are
        // emptied before each round.
        states->requested.clear();
        PlayLevel("Levels/Level12Recording");
        ASSERT_NE(Level<Level12SelectOptionController>(), nullptr);
        auto first = AwaitOptions();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(IconOf(first[0]), "Recording/Dance");
        auto* popup = Find<game::SelectOptionPopupView>();
        Choose(c.first);
        auto second = AwaitOptions();
        ASSERT_EQ(second.size(), 2u);
        EXPECT_EQ(Find<game::SelectOptionPopupView>(), popup) << "rebound, not opened again";
        EXPECT_EQ(IconOf(second[0]), "Recording/Hug");
        Choose(c.second);
        runtime.RunFor(2.5f);
        EXPECT_EQ(Wins(), c.wins) << c.first << c.second;
        EXPECT_EQ(Losses(), c.losses) << c.first << c.second;
    }
}

TEST_F(TimelineLevelTests, TheRecordingTimerCountsSecondsToSixteenFortyAndGoesOnFromWhatItShowed) {
    PlayLevel("Levels/Level12Recording");
    auto* screen = Find<InstaRecordingScreen>();
    ASSERT_NE(screen, nullptr);
    runtime.Step();
    EXPECT_EQ(screen->recordTime->GetText(), "00:00");
    // From 0 the value climbs to 1000 in 1000 s, one a second, so 75 s read as 1 min 15 s.
    runtime.RunFor(75.0f);
    EXPECT_EQ(screen->recordTime->GetText(), "01:15");
    screen->GetSceneObject()->SetActive(false);
    runtime.RunFor(30.0f, 0.25f);
    EXPECT_EQ(screen->recordTimeValue, 75) << "stopped while hidden";
    screen->GetSceneObject()->SetActive(true);
    runtime.Step();
    EXPECT_EQ(screen->recordTime->GetText(), "01:15") << "from the value shown, not from 0";
    // From 75 the tween still takes 1000 s to reach 1000.
    runtime.RunFor(100.0f, 0.25f);
    // The 925 left are spread over 1000 s, or 0.925 a second: 100 s add 92.5, giving about 167.5
    // and not 175.
    EXPECT_NEAR(screen->recordTimeValue, 75 + 92.5, 1.0);
    // With the 100 s before, 1050 s have passed since the screen came back, more than the tween's
    // 1000 s, so the value rests at its end: 1000 is 16 times 60 plus 40.
    runtime.RunFor(950.0f, 0.25f);
    EXPECT_EQ(screen->recordTimeValue, 1000);
    EXPECT_EQ(screen->recordTime->GetText(), "16:40");
}

// Starts the popcorn level and keeps its targets as seeds in the level's own order. The tests use
// the pointers unchecked, so each target has to be a CornSeed: the cast gives null for another
// type.
class PopcornTests : public TimelineLevelTests {
protected:
    PopcornTests() {
        PlayLevel("Levels/Level4Popcorn");
        level = Level<Level4Controller>();
        for (const auto& target : level->listGameTarget) seeds.push_back(dynamic_cast<CornSeed*>(target.Get()));
    }
    void TapSeed(std::size_t seed) { TapWorld(*level->LevelCamera, *seeds[seed]->GetSceneObject()); }

    Level4Controller* level = nullptr;
    std::vector<CornSeed*> seeds;
};

TEST_F(PopcornTests, EverySeedPopsWithItsOwnSoundAndTheWinFollowsThreeSecondsAfterTheInputWentOff) {
    ASSERT_EQ(seeds.size(), 5u);
    for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
        EXPECT_FALSE(seeds[seed]->popcorn->ActiveSelf());
        TapSeed(seed);
        EXPECT_TRUE(seeds[seed]->popcorn->ActiveSelf()) << seed;
        EXPECT_TRUE(seeds[seed]->IsCompleted()) << seed;
        EXPECT_EQ(sounds->Count("SFX_PopCorn"), seed + 1);
        EXPECT_EQ(InputOn(), seed + 1 < seeds.size()) << "off at the release of the last seed";
    }
    EXPECT_EQ(sounds->Count("click_button"), 0u) << "seeds play only their own sound";
    const float start = seeds[0]->popcorn->GetTransform()->Position().y;
    runtime.RunFor(0.2f);
    EXPECT_GT(seeds[0]->popcorn->GetTransform()->Position().y, start) << "the push sends it up";
    // 0.2 s and 2.7 s make 2.9 s since the last tap, just short of the three seconds; the next 0.2
    // s go past them.
    runtime.RunFor(2.7f);
    EXPECT_EQ(Wins(), 0u);
    runtime.RunFor(0.2f);
    EXPECT_EQ(Wins(), 1u);
}

TEST_F(PopcornTests, TheHintPopsTheFirstSeedLeftWithoutCompletingItAndTheHandPointsAtTheFirstSeed) {
    auto* hand = level->handTutorial.Get();
    runtime.RunFor(0.3f);
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf()) << "shown by the intro";
    // The hand is placed in screen space, so the seed is projected before the two are compared, to
    // within half a pixel.
    const engine::Vector3 seen = level->LevelCamera->WorldToScreenPoint(seeds[0]->GetTransform()->Position());
    EXPECT_NEAR(hand->Position().x, seen.x, 0.5f);
    EXPECT_NEAR(hand->Position().y, seen.y, 0.5f);

    TapSeed(0);
    Tap(InLevel("Canvas/HintButton")->GetComponent<engine::ui::Button>());
    EXPECT_TRUE(seeds[1]->popcorn->ActiveSelf()) << "the first seed not completed";
    EXPECT_FALSE(seeds[1]->IsCompleted());
    EXPECT_EQ(sounds->Count("SFX_PopCorn"), 2u);
    // The hint popped seed 1 but left it uncompleted, so the taps start with it.
    for (std::size_t seed = 1; seed < seeds.size(); ++seed) TapSeed(seed);
    const std::size_t popped = sounds->Count("SFX_PopCorn");
    level->Pop();
    EXPECT_EQ(sounds->Count("SFX_PopCorn"), popped) << "nothing is left to hint at";
}

TEST_F(PopcornTests, ASeedWhosePopcornHasNoRigidBodyShowsItSilently) {
    // Removed before the tap: without a body to push, the popcorn is still shown but no sound is
    // expected.
    engine::Object::DestroyImmediate(seeds[2]->popcorn->GetComponent<engine::Rigidbody>());
    TapSeed(2);
    EXPECT_TRUE(seeds[2]->popcorn->ActiveSelf());
    EXPECT_EQ(sounds->Count("SFX_PopCorn"), 0u);
}

// Plays no level: its test builds the screen's view and presenter by hand.
class DormantScreenTests : public testing::MinigameFixture {};

TEST_F(DormantScreenTests, Level4sScreenSpawnsOneUnboundOptionPerModelAndAnOptionKeepsOnlyItsNewListener) {
    auto* root = engine::SceneObject::Create("Level4ScreenView");
    root->AddComponent<engine::RectTransform>();
    auto* view = root->AddComponent<Level4ScreenView>();
    auto* holder = engine::SceneObject::Create("OptionHolder");
    holder->GetTransform()->SetParent(root->GetTransform());
    view->OptionHolder = holder->GetTransform();
    auto presenter = std::make_shared<Level4ScreenPresenter>(
        project->Resolve<foundation::SignalBus>(), project->Resolve<foundation::ObjectPoolManager>(),
        project->Resolve<foundation::ILogService>(), project->Resolve<foundation::IGameAssets>());
    // The view is set before the models are bound, as the options are spawned under its
    // OptionHolder.
    presenter->SetView(view);
    runtime.StepFrames(2);
    auto sprite = std::make_shared<engine::ui::Sprite>();
    presenter->BindModel({{sprite, {}}, {sprite, {}}, {sprite, {}}});
    runtime.StepFrames(5);
    const auto options = holder->GetComponentsInChildren<Level4ScreenOption>();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->image->GetSprite(), nullptr) << "spawned, not bound";

    int before = 0;
    int after = 0;
    // A listener added by hand stands for an earlier binding: BindModel drops it, so one press
    // raises after to 1 and leaves before at 0.
    options[0]->button->OnClick().Add([&] { ++before; });
    options[0]->BindModel(sprite, [&] { ++after; });
    options[0]->button->Press();
    EXPECT_EQ(options[0]->image->GetSprite(), sprite);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

} // namespace
} // namespace minigames
