/*
 * Checks what surrounds a running level: timelines that end in a popup of options, outfits,
 * dragging, effects, the cheat panel, behaviours, data getters and injection. The fixtures build
 * on TouchFixture, which supplies the game states, screens, ads and camera, and add ways to end a
 * timeline without waiting or to build small models by hand. Finishing a timeline counts only in
 * the play state, so the timeline tests enter it first. Opening a popup and filling its grid take
 * some frames, so the tests step the runtime before they read the cells.
 */
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "game/controllers/BaseTimelineGameplayController.h"
#include "game/controllers/BehaviorManager.h"
#include "game/controllers/SetNameObject.h"
#include "game/data/GetDataSystem.h"
#include "game/input/ComponentInjectable.h"
#include "game/input/InjectableManager.h"
#include "game/controllers/CharacterClotheController.h"
#include "game/controllers/CharacterController.h"
#include "game/controllers/DragToPosition.h"
#include "game/helpers/AutoDeactiveTimeline.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/helpers/UIDialogWorldToScreenTarget.h"
#include "game/helpers/VfxManager.h"
#include "game/screens/CheatCanvas.h"
#include "game/screens/HomeSimpleScreenPresenter.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "game/states/PlayGameState.h"
#include "game/states/PrePlayGameState.h"
#include "game/tests/TouchFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game::fixtures {
namespace {

using Notes_t = std::vector<std::string>;

class LevelHelpersTests : public TouchFixture {
protected:
    // Puts the play state in place directly, without a transition. Its services are null because
    // these tests only need it to be the current state.
    void Play() { states->current = std::make_shared<PlayGameState>(nullptr, nullptr, nullptr, nullptr); }
    // Plays the director and stops it, as its end does in wrap mode None.
    static void PlayToTheEnd(engine::anim::PlayableDirector& director) {
        // A director without an asset gets one of a second, so that there is something to play,
        // while an asset it already has is kept. Stopping straight after the start raises the end
        // of the timeline without any time passing.
        if (!director.PlayableAsset()) {
            auto asset = std::make_shared<engine::anim::TimelineAsset>();
            asset->duration = 1.0;
            director.SetPlayableAsset(asset);
        }
        director.Play();
        director.Stop();
    }
};

class TimelineLevelTests : public LevelHelpersTests {
protected:
    // The state is set before the level loads, so the level's timelines never run outside the play
    // state.
    void SetUp() override {
        Play();
        controller = LoadLevel<BaseTimelineGameplayController>("Levels/TimelineLevel");
        runtime.StepFrames(1);
    }
    // Ends the timeline of the named scene object. The three frames give the popup time to open
    // and the grid time to create or rebind its cells.
    void Finish(const std::string& scene) {
        PlayToTheEnd(*At(scene)->GetComponent<engine::anim::PlayableDirector>());
        runtime.StepFrames(3);
    }
    // Also finds a grid on an inactive object. The result is dereferenced unchecked, so a popup
    // must have been opened before this, Cells, GridShown or Choose is used.
    SelectOptionGridAdapter& Grid() { return *engine::Object::FindObjectOfType<SelectOptionGridAdapter>(true); }
    std::vector<std::shared_ptr<SelectOptionItemPresenter>> Cells() { return Grid().GetPresenters(); }
    // Reads the content's own flag: a choice hides the content below the adapter, and the adapter
    // can still be found.
    bool GridShown() { return Grid().Content()->GetSceneObject()->ActiveSelf(); }
    // Presses the cell's button as a player would. An index past the last cell throws instead of
    // pressing something else.
    void Choose(std::size_t cell) { Cells().at(cell)->View()->btnOnclick->Press(); }

    BaseTimelineGameplayController* controller = nullptr;
};

TEST_F(TimelineLevelTests, TheFirstFinishOpensThePopupAndAChoiceRunsItsActionTheFinishActionAndHidesTheGrid) {
    Finish("Scene1");
    ASSERT_NE(controller->presenter, nullptr);
    EXPECT_FALSE(At("Scene1")->ActiveSelf()) << "the finished timeline deactivates itself";
    ASSERT_EQ(Cells().size(), 3u);
    EXPECT_TRUE(GridShown());
    // The ad icon tells a free option from a paid one: the first option is free, the third needs
    // an ad.
    EXPECT_FALSE(Cells()[0]->View()->adsIcon->ActiveSelf());
    EXPECT_TRUE(Cells()[2]->View()->adsIcon->ActiveSelf());
    EXPECT_EQ(Cells()[1]->View()->imgIcon->GetSprite()->key, "Sprites/Icons/gift");

    Choose(1);
    // The option's own action comes first and the level's finish action second. No ad is asked
    // for, as this option is free.
    EXPECT_EQ(Notes(), (Notes_t{"gift", "finished"}));
    EXPECT_FALSE(GridShown());
    EXPECT_TRUE(ads->calls.empty());
}

TEST_F(TimelineLevelTests, AnAdOptionRunsOnlyAfterThePayout) {
    Finish("Scene1");
    ads->rewardedPays = false;
    // The ad is shown but not paid out, so neither action runs and the grid stays open for another
    // try. The same cell then succeeds once the ad pays.
    Choose(2);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewardedAd SelectOption"}));
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(GridShown());
    ads->rewardedPays = true;
    Choose(2);
    EXPECT_EQ(Notes(), (Notes_t{"sing", "finished"}));
    EXPECT_FALSE(GridShown());
}

TEST_F(TimelineLevelTests, TheSecondFinishRebindsTheOpenPopupKeepingTheFirstFinishAction) {
    Finish("Scene1");
    const auto popup = controller->presenter;
    // Choosing hides the grid, so the later check that it is shown proves that the second finish
    // brings it back. The notes are cleared to leave only those of the second choice.
    Choose(0);
    Notes().clear();
    Finish("Scene2");
    EXPECT_EQ(controller->presenter, popup) << "opened once";
    EXPECT_TRUE(GridShown());
    ASSERT_EQ(Cells().size(), 2u);
    Choose(1);
    // Scene2's own option ran, followed by the same "finished" as before.
    EXPECT_EQ(Notes(), (Notes_t{"dance", "finished"}));
}

TEST_F(TimelineLevelTests, AnIconKeyThatCannotLoadShowsNoIconAndIsLogged) {
    Finish("Scene1");
    Choose(0);
    // Changed before Scene2 finishes, because the options are handed to the popup at that moment.
    // Only the first option gets the bad key, so the second shows that one failed icon does not
    // keep the others from loading.
    At("Scene2")->GetComponent<AutoDeactiveTimelineWithModel>()->listModel[0].iconAddress = "../outside";
    Finish("Scene2");
    ASSERT_EQ(Cells().size(), 2u);
    EXPECT_EQ(Cells()[0]->View()->imgIcon->GetSprite(), nullptr) << "not the icon the cell showed before";
    EXPECT_EQ(Cells()[1]->View()->imgIcon->GetSprite()->key, "Sprites/Icons/star");
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning, "Option icon '../outside' cannot be loaded"));
}

TEST_F(TimelineLevelTests, ClosingDisposesTheCellPresentersAndAReopenBindsThemAgain) {
    Finish("Scene1");
    auto close = controller->presenter->CloseViewAsync();
    Await(close);
    // The cells outlive the closing: the grid still returns all three, but their presenters are
    // disposed.
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    for (const auto& cell : cells) EXPECT_TRUE(cell->IsDisposed());
    Choose(0);
    EXPECT_TRUE(Notes().empty()) << "a disposed cell takes no click";

    // A model made by hand, without a finish action. Only its first option gets a callback,
    // borrowed from Scene2, so the choice below notes "dress" and no "finished" after it.
    auto model = std::make_shared<SelectOptionPopupModel>();
    model->listOptionModel = {std::make_shared<SelectOptionItemModel>(), std::make_shared<SelectOptionItemModel>()};
    model->listOptionModel[0]->callBackEvent = At("Scene2")->GetComponent<AutoDeactiveTimelineWithModel>()->listModel[0].callBackEvent;
    auto open = manager->OpenScreen<SelectOptionPopupPresenter, SelectOptionPopupModel>(model);
    Await(open);
    runtime.StepFrames(3);
    // Three cells existed before and two options are bound now, so the grid has to follow the new
    // model's size. Both remaining presenters must be live again, or the press would be ignored as
    // it was above.
    ASSERT_EQ(Cells().size(), 2u);
    for (const auto& cell : Cells()) EXPECT_FALSE(cell->IsDisposed());
    Choose(0);
    EXPECT_EQ(Notes(), (Notes_t{"dress"}));
}

TEST_F(TimelineLevelTests, DestroyingTheLevelClosesItsPopup) {
    Finish("Scene1");
    auto destroy = controller->DestroyLevel();
    Await(destroy);
    runtime.StepFrames(3);
    EXPECT_EQ(controller->presenter->GetScreenStatus(), screens::ScreenStatus::Closed);
}

class AutoDeactiveTimelineTests : public LevelHelpersTests {
protected:
    // Makes an object whose timeline is watched and leaves the latest director in the director
    // field. The object is inactive until mode, asset and watcher are in place, because the
    // watcher reads them when it is enabled. Playing on awake is off, so in wrap mode None nothing
    // ends until a test plays the director.
    AutoDeactiveTimeline* Watch(engine::anim::DirectorWrapMode mode, double duration) {
        engine::SceneObject* object = engine::SceneObject::Create("Timeline");
        object->SetActive(false);
        director = object->AddComponent<engine::anim::PlayableDirector>();
        director->SetPlayOnAwake(false);
        director->SetExtrapolationMode(mode);
        auto asset = std::make_shared<engine::anim::TimelineAsset>();
        asset->duration = duration;
        director->SetPlayableAsset(asset);
        auto* watch = object->AddComponent<AutoDeactiveTimeline>();
        object->SetActive(true);
        return watch;
    }
    // Each finish that is accepted writes one such line, so the count of lines is the count of
    // finishes.
    std::size_t Finishes() const { return log.Count("Finish timeline, invoke callback"); }

    testkit::LogCapture log;
    engine::anim::PlayableDirector* director = nullptr;
};

TEST_F(AutoDeactiveTimelineTests, AFinishOutsideThePlayStateDoesNothing) {
    auto* watch = Watch(engine::anim::DirectorWrapMode::None, 1.0);
    PlayToTheEnd(*director);
    // The first attempt came from the director's stop, this one is a direct call in another state.
    // Both ways have to be turned down.
    states->current = std::make_shared<PrePlayGameState>(nullptr, nullptr, nullptr);
    watch->FinishTimeline();
    EXPECT_EQ(Finishes(), 0u);
    EXPECT_TRUE(watch->GetSceneObject()->ActiveSelf());
}

TEST_F(AutoDeactiveTimelineTests, ReEnablingInWrapModeNoneStillFinishesOnce) {
    Play();
    auto* watch = Watch(engine::anim::DirectorWrapMode::None, 1.0);
    // With this off a finish leaves the object active, so the last check proves that the flag is
    // respected.
    watch->isAutoDeactive = false;
    // Disabling has to undo what enabling set up. If the watcher stayed attached and was attached
    // again, the single stop below would count as two finishes.
    watch->SetEnabled(false);
    watch->SetEnabled(true);
    PlayToTheEnd(*director);
    EXPECT_EQ(Finishes(), 1u);
    EXPECT_TRUE(watch->GetSceneObject()->ActiveSelf());
}

TEST_F(AutoDeactiveTimelineTests, HoldWaitsTheWholeDurationAndADestroyCancelsTheWait) {
    Play();
    // In this mode the director does not stop by itself at the end, so the watcher waits out the
    // asset's duration, counted from its enabling. The director is never played here: nothing has
    // happened at 1.9 seconds, and at 2.1 the one finish has.
    auto* watch = Watch(engine::anim::DirectorWrapMode::Hold, 2.0);
    runtime.RunFor(1.9f);
    EXPECT_EQ(Finishes(), 0u);
    runtime.RunFor(0.2f);
    EXPECT_EQ(Finishes(), 1u);
    EXPECT_FALSE(watch->GetSceneObject()->ActiveSelf());

    auto* second = Watch(engine::anim::DirectorWrapMode::Hold, 2.0);
    runtime.RunFor(0.5f);
    // Destroyed after half a second of its two. The count stays at 1 although three more seconds
    // pass, and the cancelled wait leaves its own log line.
    engine::Object::Destroy(second->GetSceneObject());
    runtime.RunFor(3.0f);
    EXPECT_EQ(Finishes(), 1u);
    EXPECT_TRUE(log.Contains("Cancel wait finish timeline"));
}

// Outfits "a", "b", "c" on a model, each one object.
class OutfitTests : public LevelHelpersTests {
protected:
    // Gives each name one child object and one entry in the controller's parts. Only a part called
    // "default" starts active, so a model without that name starts with nothing shown.
    CharacterClotheController* Model(engine::SceneObject* parent, std::vector<std::string> outfits) {
        engine::SceneObject* model = engine::SceneObject::Create("Model", parent);
        auto* clothes = model->AddComponent<CharacterClotheController>();
        for (const auto& name : outfits) {
            engine::SceneObject* part = engine::SceneObject::Create(name, model);
            part->SetActive(name == "default");
            clothes->clotheParts.push_back({{engine::Ref<engine::SceneObject>(part)}, name});
        }
        return clothes;
    }
    // Joins the names of the active parts in child order. Two outfits left on at once would read
    // "default+noel", and none at all gives an empty string.
    static std::string Shown(const CharacterClotheController& clothes) {
        std::string shown;
        for (int i = 0; i < clothes.GetTransform()->ChildCount(); ++i) {
            const engine::SceneObject* part = clothes.GetTransform()->GetChild(i)->GetSceneObject();
            if (part->ActiveSelf()) shown += (shown.empty() ? "" : "+") + part->Name();
        }
        return shown;
    }
};

TEST_F(OutfitTests, ChangeClothShowsTheNamedOutfitOnly) {
    // Names are matched exactly, so "Noel" does not find "noel". A name that is empty or unknown
    // falls back to the default outfit and does not leave the model bare.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"noel", "noel"}, {"Noel", "default"}, {"", "default"}, {"summer", "default"}};
    for (const auto& [cloth, shown] : cases) {
        auto* clothes = Model(nullptr, {"default", "noel"});
        clothes->ChangeCloth(cloth);
        EXPECT_EQ(Shown(*clothes), shown) << cloth;
    }
}

TEST_F(OutfitTests, RandomOutfitsNeverRepeatAndRunOut) {
    engine::SceneObject* character = engine::SceneObject::Create("Character");
    engine::SceneObject* boy = engine::SceneObject::Create("Boy", character);
    engine::SceneObject* girl = engine::SceneObject::Create("Girl", character);
    // The boy's model has a single outfit and the girl's three. The counts 2, 1 and 0 below
    // therefore show that SetGender(false) chose the girl's.
    Model(boy, {"x"});
    auto* hers = Model(girl, {"a", "b", "c"});
    auto* controller = character->AddComponent<CharacterController>();
    controller->boy = boy;
    controller->girl = girl;
    controller->SetGender(false);
    std::set<std::string> seen;
    for (const int left : {2, 1, 0}) {
        controller->SetRandomClothe();
        EXPECT_EQ(controller->ClothesCount(), left);
        const std::string shown = Shown(*hers);
        // Outfit names are one letter here, so a length of 1 means exactly one is shown; two would
        // give three characters, as in "a+b".
        EXPECT_EQ(shown.size(), 1u) << "one outfit at a time: " << shown;
        seen.insert(shown);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    // The set is used up after three picks and is not refilled, so a fourth one throws.
    EXPECT_THROW(controller->SetRandomClothe(), engine::InvalidOperationException);
    EXPECT_EQ(Shown(*hers), "") << "the last one hidden before the pick fails";
}

TEST_F(LevelHelpersTests, DragToPositionKeepsItsLockedAxes) {
    engine::SceneObject* object = engine::SceneObject::Create("Piece");
    auto* mover = object->AddComponent<DragToPosition>();
    object->AddComponent<engine::Rigidbody>();
    object->GetTransform()->SetPosition({1, 2, 3});
    // With y locked, the drag to (5, 9, 7) takes x and z from the target and keeps the 2 the
    // object already had.
    mover->lockY = true;
    mover->Drag({5, 9, 7});
    EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(5, 2, 7));
    // Without a saved position the reset goes to the origin. It also moves y, so the lock holds
    // for drags only.
    mover->ResetPosition();
    EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(0, 0, 0)) << "nothing saved yet";
    mover->ActiveGrativy(false);
    EXPECT_FALSE(object->GetComponent<engine::Rigidbody>()->useGravity);
}

TEST_F(LevelHelpersTests, AnEncouragementLandsOnOneOfSixPointsAndGoesBackToThePool) {
    auto pool = project->Resolve<foundation::ObjectPoolManager>();
    VfxManager vfx(pool, sounds);
    std::set<std::pair<float, float>> points;
    // Restarting the shared random source from a known seed makes each point repeatable. The 24
    // seeds give enough draws to reach several of the six points.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        engine::Random::ResetShared(seed);
        vfx.SpawnEncourageVfx(0.5f, nullptr);
        runtime.StepFrames(3);
        const auto effects = engine::Object::FindObjectsOfType<engine::anim::ParticleSystem>();
        // Asserted because the first element is read next. A single effect also means that the one
        // of the previous round has left the scene.
        ASSERT_EQ(effects.size(), 1u) << seed;
        const engine::Vector3 at = effects[0]->GetTransform()->Position();
        EXPECT_EQ(at.z, -10.0f);
        EXPECT_EQ(effects[0]->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
        points.insert({at.x, at.y});
        // Slightly longer than the effect's 0.5 seconds, so it has to be back in the pool before
        // the next round.
        runtime.RunFor(0.6f);
        EXPECT_TRUE(engine::Object::FindObjectsOfType<engine::anim::ParticleSystem>().empty()) << "recycled";
    }
    // Every pairing of x from -1 and 0 with y from 1, 2 and 3. The coordinates are whole numbers,
    // so comparing the floats exactly is sound.
    const std::set<std::pair<float, float>> six = {{-1, 1}, {-1, 2}, {-1, 3}, {0, 1}, {0, 2}, {0, 3}};
    for (const auto& point : points) EXPECT_TRUE(six.contains(point)) << point.first << "," << point.second;
    // One value of x has only three points, so more than three different ones prove that x and y
    // both vary.
    EXPECT_GT(points.size(), 3u) << "the seeds reach several points";

    vfx.SpawnVFXStar({2, 3, 4});
    runtime.StepFrames(3);
    const auto stars = engine::Object::FindObjectsOfType<engine::anim::ParticleSystem>();
    ASSERT_EQ(stars.size(), 1u);
    // Compares only the start of the name, so a suffix on the spawned copy does not matter. The
    // star appears at the given place at half size, while the encouragements keep full size.
    EXPECT_EQ(stars[0]->GetSceneObject()->Name().rfind("EquipItemVfx", 0), 0u);
    EXPECT_EQ(stars[0]->GetTransform()->Position(), engine::Vector3(2, 3, 4));
    EXPECT_EQ(stars[0]->GetTransform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST(CheatLevelTests, ATypedLevelIsAWholeNumberOfAtLeastOne) {
    // Surrounding spaces and a plus sign are accepted, but the whole text has to be the number, so
    // "12abc" and "1.5" give nothing. Neither does "99999999999", which does not fit an int. The
    // last two cases are not valid UTF-8, the second ending in the middle of a character.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"12", 12}, {" 12 ", 12}, {"+12", 12}, {"1", 1}, {"", std::nullopt}, {"abc", std::nullopt},
        {"0", std::nullopt}, {"-3", std::nullopt}, {"12abc", std::nullopt}, {"1.5", std::nullopt},
        {"99999999999", std::nullopt}, {"\xff\xfe", std::nullopt}, {"1\xc3", std::nullopt}};
    for (const auto& [text, level] : cases) {
        std::optional<int> parsed;
        // The assignment stands inside the check, so a throw is reported for its own text and the
        // loop goes on with the remaining cases.
        EXPECT_NO_THROW(parsed = CheatCanvas::ParseLevel(text)) << text;
        EXPECT_EQ(parsed, level) << text;
    }
}

TEST_F(LevelHelpersTests, TheCheatPanelPlaysTheTypedLevelFromPrePlay) {
    engine::SceneObject* panel = Load("CheatPanel");
    auto* field = panel->GetTransform()->Find("Level")->GetSceneObject()->GetComponent<engine::ui::InputField>();
    auto* apply = panel->GetTransform()->Find("Apply")->GetSceneObject()->GetComponent<engine::ui::Button>();
    field->SetText("abc");
    apply->Press();
    // Gives a wrongly accepted level time to ask for a state before the test states that none was
    // requested.
    runtime.StepFrames(2);
    EXPECT_TRUE(states->requested.empty());

    field->SetText("12");
    apply->Press();
    // The request may take several frames, so the test runs until it arrives. The typed level must
    // be the current one by then.
    EXPECT_TRUE(runtime.RunUntil([&] { return AskedForPrePlay(); }));
    EXPECT_EQ(levelData->CurrentLevel(), 12);
}

TEST_F(LevelHelpersTests, RandomHelpersKeepTheirBoundsAndAnEmptyRangeGivesItsStart) {
    for (int i = 0; i < 50; ++i) {
        // Only 0 lies in a range from 0 up to but not including 1, and the 7 in front does not
        // change that.
        EXPECT_EQ(ExtensionMethods::RandomInt(7, 0, 1), 0);
        const int drawn = ExtensionMethods::RandomInt(0, -2, 3);
        // The upper bound of whole numbers is excluded, so -2 to 2 can come up. For floats both
        // ends are allowed.
        EXPECT_TRUE(drawn >= -2 && drawn < 3) << drawn;
        const float ratio = ExtensionMethods::RandomFloat(0, 0.5f, 0.75f);
        EXPECT_TRUE(ratio >= 0.5f && ratio <= 0.75f) << ratio;
    }
    EXPECT_EQ(ExtensionMethods::RandomInt(0, 5, 5), 5);
    // A range whose end lies before its start counts as empty too and gives the start, with no
    // swap and no error.
    EXPECT_EQ(ExtensionMethods::RandomInt(0, 5, 2), 5);
    EXPECT_EQ(ExtensionMethods::RandomFloat(0, 1, 1), 1.0f);
}

TEST_F(LevelHelpersTests, ConversionsGoThroughTheMainCamera) {
    // Starts from the pixel of a known world point and has to arrive back at that point, within
    // rounding.
    const engine::Vector2 world = ExtensionMethods::ToWorldPosition(Pixel(1.5f, -2));
    EXPECT_NEAR(world.x, 1.5f, 1e-4f);
    EXPECT_NEAR(world.y, -2.0f, 1e-4f);
    // The depth of 5 does not shift the pixel: the result is the one for (1, 1).
    const engine::Vector2 screen = ExtensionMethods::ToScreenPosition({1, 1, 5});
    EXPECT_NEAR(screen.x, Pixel(1, 1).x, 1e-3f);
    EXPECT_NEAR(screen.y, Pixel(1, 1).y, 1e-3f);
    // Comes last because the conversions above need this camera. It is removed at once and not at
    // the end of the frame, so the very next call already finds none.
    engine::Object::DestroyImmediate(mainCamera->GetSceneObject());
    EXPECT_THROW(ExtensionMethods::ToWorldPosition({0, 0}), engine::InvalidOperationException);
}

TEST_F(LevelHelpersTests, ADialogOverAHiddenTargetHidesItself) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->GetTransform()->SetPosition({1, 1, 0});
    engine::SceneObject* bubble = engine::SceneObject::Create("Bubble");
    // Kept inactive while the fields are filled, so the dialog does not start without its target
    // and camera.
    bubble->SetActive(false);
    auto* dialog = bubble->AddComponent<UIDialogWorldToScreenTarget>();
    dialog->target = target->GetTransform();
    dialog->camera = mainCamera;
    dialog->offset = {10, 20};
    dialog->isUpdatePosition = true;
    bubble->SetActive(true);
    runtime.StepFrames(2);
    // The offset is added after the projection, so it counts in screen pixels: 10 to the right and
    // 20 up from the target's own pixel.
    EXPECT_NEAR(bubble->GetTransform()->Position().x, Pixel(1, 1).x + 10, 1e-3f);
    EXPECT_NEAR(bubble->GetTransform()->Position().y, Pixel(1, 1).y + 20, 1e-3f);
    // The dialog looks at its target every frame, so one frame is enough for it to deactivate its
    // own object.
    target->SetActive(false);
    runtime.StepFrames(1);
    EXPECT_FALSE(bubble->ActiveSelf());
}

// A behaviour whose id the test chooses.
class NumberedBehavior : public BaseBehavior {
public:
    int BehaviorID() const override { return id; }
    // Notes the object's name and the value, such as "Door:open", with "none" for a missing
    // object. It has no co_await, so once started it runs through, and the test can read ran
    // without stepping frames.
    engine::Task<void> Execute(engine::SceneObject* source, std::string value) override {
        ran.push_back((source != nullptr ? source->Name() : "none") + ":" + value);
        co_return;
    }
    int id = 0;
    std::vector<std::string> ran;

private:
    // Boost.Describe makes the base class readable at compile time; the empty lists leave the
    // fields out.
    BOOST_DESCRIBE_CLASS(NumberedBehavior, (BaseBehavior), (), (), ())
};

TEST_F(LevelHelpersTests, BehavioursRunByIdOnNamedObjectsAndTwoOfOneIdFail) {
    engine::SceneObject* holder = engine::SceneObject::Create("Behaviours");
    auto* first = holder->AddComponent<NumberedBehavior>();
    auto* second = holder->AddComponent<NumberedBehavior>();
    const auto shared = [](NumberedBehavior* behavior) {
        // Shares the component's existing ownership while pointing at it as a BaseBehavior. A new
        // shared_ptr made from the raw pointer would become a second owner and delete the
        // component twice.
        return std::shared_ptr<BaseBehavior>(behavior->shared_from_this(), behavior);
    };
    auto state = std::make_shared<GameDataState>();
    // Both ids are still 0, and the clash is reported when the manager is constructed, not at the
    // first run.
    EXPECT_THROW(BehaviorManager({shared(first), shared(second)}, state), engine::ArgumentException);

    second->id = 2;
    BehaviorManager behaviors({shared(first), shared(second)}, state);
    auto* name = engine::SceneObject::Create("Unnamed")->AddComponent<SetNameObject>();
    name->ObjectName = "Door";
    // Renames the object and enters it in the shared state under "Door". The manager was
    // constructed earlier, so it has to look names up when a behaviour runs.
    name->OnInit(*state);
    EXPECT_EQ(name->GetSceneObject()->Name(), "Door");
    behaviors.DoBehavior("Door", 2, "open");
    EXPECT_EQ(second->ran, (std::vector<std::string>{"Door:open"}));
    EXPECT_TRUE(first->ran.empty());
    // An unknown object name and an unknown id fail with the same exception type, and neither is
    // skipped silently.
    EXPECT_THROW(behaviors.DoBehavior("Window", 2, "open"), engine::KeyNotFoundException);
    EXPECT_THROW(behaviors.DoBehavior("Door", 5, "open"), engine::KeyNotFoundException);
}

TEST_F(LevelHelpersTests, DataGettersAnswerByGameTypeAsTheAskedType) {
    auto choose = std::make_shared<ChooseCharacterData>();
    // Wrapped in a std::string so that the held type is the one asked for below. Asking for an int
    // is refused and not converted.
    choose->BlueprintData = std::string("rows");
    GetDataSystem data({choose, std::make_shared<ChooseCorrectAnswerData>()});
    EXPECT_EQ(data.GetBaseGetData<std::string>("ChooseCharacter", 3), "rows");
    EXPECT_THROW(data.GetBaseGetData<int>("ChooseCharacter", 3), engine::InvalidCastException);
    EXPECT_THROW(data.GetBaseGetData<std::string>("Dice", 3), engine::KeyNotFoundException);
    // The same getter twice means two for one game type, which fails at construction like two
    // behaviours of one id.
    EXPECT_THROW(GetDataSystem({choose, choose}), engine::ArgumentException);
}

// Records the container it was handed.
class Taker : public ComponentInjectable {
public:
    // Keeps the container instead of resolving from it, so a null given means that the object was
    // passed over.
    void Inject(std::shared_ptr<foundation::IDependencyContainer> container) override { given = std::move(container); }
    std::shared_ptr<foundation::IDependencyContainer> given;

private:
    BOOST_DESCRIBE_CLASS(Taker, (ComponentInjectable), (), (), ())
};

TEST_F(LevelHelpersTests, TheInjectableManagerHandsItsContainerToTheInjectablesBelowIt) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    auto* manager = root->AddComponent<InjectableManager>();
    auto* near = engine::SceneObject::Create("Near", root)->AddComponent<Taker>();
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", root);
    auto* far = hidden->AddComponent<Taker>();
    // Done before Init, because the manager picks its injectables when Init runs.
    hidden->SetActive(false);
    auto container = foundation::DIExtensions::GetCurrentContainer();
    manager->Init(container);
    EXPECT_EQ(near->given, container);
    EXPECT_EQ(far->given, nullptr) << "inactive children are left out";
    // Code that waits for the injection can await this task. It completes even though an inactive
    // child was left out.
    EXPECT_TRUE(manager->IsInject.Task().IsCompleted());
}

// The template's simple home screen, on the game's own view.
TEST_F(LevelHelpersTests, TheGamesHomeScreenIsTheTemplatesOnItsOwnView) {
    const auto* info = engine::TypeRegistry::Global().GetAttribute<screens::ScreenInfoAttribute>(
        engine::TypeKey::Of<HomeSimpleScreenPresenter>());
    // Stops the test here when the attribute is missing, as its path is read next.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->AddressableScreenPath, "HomeSimpleScreenView");
    auto view = engine::AssetStore::Default()->LoadAssetAsync<engine::content::Prototype>("HomeSimpleScreenView");
    // Loading is asynchronous, so frames run until the handle is done. Done does not mean found,
    // which is why the result is checked for null before its root is used.
    ASSERT_TRUE(runtime.RunUntil([&] { return view.IsDone(); }));
    ASSERT_NE(view.Result(), nullptr);
    EXPECT_NE(view.Result()->Root()->GetComponent<template_screens::QentroHomeSimpleScreenView>(), nullptr);
}

} // namespace
} // namespace game::fixtures
