/*
 * Checks the helpers between the game and its ad, sound and text services by comparing the exact
 * calls and strings that come out of them. The fixtures build on GameFlowFixture and use its
 * container, user data, ad recorder, log and clock, while PlayedSounds takes the place of the
 * audio service. The ad helpers are resolved from a container that must be built first, the audio
 * helper is constructed directly, and the vocative helper is static and needs Init before its
 * first use. Tests of delays move the clock by hand, so the order of runs, presses and enablings
 * is part of what they check.
 */
#include "datatables/reader/InvalidDataException.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Screen.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/CharacterVocativeBlueprint.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/di/ContainerUtils.h"
#include "foundation/di/SceneScope.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "services/ads/AdSignals.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "game/helpers/AdsHelper.h"
#include "game/helpers/AudioHelper.h"
#include "game/helpers/BreakAdsHelper.h"
#include "game/helpers/ButtonAds.h"
#include "game/helpers/CharacterVocativeHelper.h"
#include "game/helpers/ExtensionMethods.h"
#include "testkit/GameFlowFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using ECharacterGender = StaticEnum::ECharacterGender;

// One row of the margin table: a screen's density and its height in pixels, with the margin
// expected for the pair.
struct MarginCase {
    float dpi;
    int height;
    int margin;
};

TEST(OffsetDistance, GrowsWithTheScreensHeightInUnitsOfItsDensity) {
    // The density divided by 160 and rounded gives a scale s. A height above 720 * s gives 120,
    // one above 400 * s gives 50 and the rest 32, so a height equal to a threshold still takes the
    // smaller margin. At 480 dpi s is 3 and the lower threshold 1200, which is why 1000 px gives
    // 32. The rows at 240 and 400 dpi pin the rounding: a scale of 1 would turn the first into
    // 120, and a scale of 3 would turn the second into 32.
    const std::vector<MarginCase> cases = {
        {160, 1280, 120}, {160, 721, 120}, {160, 720, 50}, {160, 600, 50}, {160, 401, 50}, {160, 400, 32},
        // s = 2: the thresholds are 800 and 1440.
        {320, 1441, 120}, {320, 1440, 50}, {320, 800, 32},
        // 240 / 160 = 1.5 rounds to the even 2; 400 / 160 = 2.5 to 2 as well.
        {240, 1000, 50}, {400, 1000, 50}, {480, 1000, 32},
        // An unknown density counts as 160.
        {0, 1280, 120}, {0, 400, 32},
    };
    // Density and resolution are set through static calls and are therefore shared by the whole
    // process, so the guard has to exist before the first of them.
    testkit::GlobalsGuard globals;
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        engine::Screen::SetResolution(1080, c.height);
        EXPECT_EQ(ExtensionMethods::OffsetDistance(0), c.margin) << c.dpi << " dpi, " << c.height << " px";
    }
}

// What the audio service was asked to play.
class PlayedSounds final : public foundation::IAudioService {
public:
    // Any argument that differs from no loop, volume 1, fade 1 and no averaging adds " (changed)"
    // to the entry. A test that compares plain names thus also proves that the helper passed those
    // values. The name "broken" throws before anything is recorded, which gives the failure path a
    // trigger.
    void PlaySound(const std::string& name, bool isLoop, float volumeScale, float fadeSeconds, bool isAverage) override {
        if (name == "broken") throw std::runtime_error("no clip");
        played.push_back(name + (isLoop || volumeScale != 1.0f || fadeSeconds != 1.0f || isAverage ? " (changed)" : ""));
    }
    void StopAllSound() override { played.push_back("stop"); }
    // This call and the two below leave no entry in played, so a test cannot notice them.
    void PlayPlayList(const std::string&, bool, float, float, bool) override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}
    std::vector<std::string> played;
};

class AudioHelperTests : public testkit::GameFlowFixture {};

TEST_F(AudioHelperTests, AListedSoundPlaysOnlyThePlayersVariantAndAnotherPlaysAsItIs) {
    auto sounds = std::make_shared<PlayedSounds>();
    auto table = std::make_shared<SFXDataBlueprint>();
    // The second record is listed under a key that differs from its sound name. The entry
    // "SFX_Message_Female" below therefore shows that the name comes from the record and not from
    // the key.
    table->Add("SFX_Win", SFXRecord{"SFX_Win", true});
    table->Add("SFX_NewMessage", SFXRecord{"SFX_Message", false});
    AudioHelper audio(sounds, nullptr, table, userLocalData);

    // No gender has been set yet, so the "_Male" suffix expected for this call rests on the gender
    // the user data starts with.
    audio.PlaySound("SFX_Win");
    // Changed after the helper was constructed: the gender has to be read at each play, not once
    // at construction.
    userLocalData->ECharacterGender = ECharacterGender::Female;
    audio.PlaySound("SFX_NewMessage");
    // Not in the table, so the name goes through without a gender suffix.
    audio.PlaySound("SFX_Lose");
    audio.StopAllSound();
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"SFX_Win_Male", "SFX_Message_Female", "SFX_Lose", "stop"}));

    // A failing service is both logged and passed on: the caller still gets the original
    // exception, and the log names the sound.
    EXPECT_THROW(audio.PlaySound("broken"), std::runtime_error);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "Sound broken not found!"));
}

class VocativeTests : public testkit::GameFlowFixture {
protected:
    // Called by the test and not run as SetUp, because the test first has to see the helper refuse
    // a call made before Init.
    void Start() {
        auto table = std::make_shared<CharacterVocativeBlueprint>();
        for (const auto& [token, male, female] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"{darling}", "handsome", "beautiful"}, {"{you}", "sir", "madam"}}) {
            CharacterVocativeRecord record;
            // The token, braces included, is both the record's type and its key in the table.
            record.Type = token;
            record.CharacterGenderVocativeRecords.Add(ECharacterGender::Male, {ECharacterGender::Male, male});
            record.CharacterGenderVocativeRecords.Add(ECharacterGender::Female, {ECharacterGender::Female, female});
            table->Add(token, record);
        }
        // Holds the table and the fixture's own user data. As the instance is shared, a gender
        // that a test sets later is seen by the helper without a second Init.
        project = BuildProject([&](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(table).AsSelf();
            builder.RegisterInstance(userLocalData).AsSelf();
        });
        CharacterVocativeHelper::Init(*project->Resolve<foundation::IDependencyContainer>());
    }
};

TEST_F(VocativeTests, EveryTokenTakesThePlayersFormWhereverItOccurs) {
    EXPECT_THROW(CharacterVocativeHelper::GetFormatStringOfCurrentGender("{you}"), engine::InvalidOperationException);
    Start();
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("Hi {darling}, {you} again, {darling}!"),
              "Hi handsome, sir again, handsome!");
    userLocalData->ECharacterGender = ECharacterGender::Female;
    // Two tokens with nothing between them are replaced separately, and no separator is added.
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("{you}{darling}"), "madambeautiful");
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("no braces"), "no braces");
    // A brace left open, or closed only after a line break, is no token.
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("{ \n} {you"), "{ \n} {you");
    // A well-formed token that the table does not list is an error and is not left in the text.
    EXPECT_THROW(CharacterVocativeHelper::GetFormatStringOfCurrentGender("Hi {stranger}"), datatables::InvalidDataException);
}

class AdsHelperTests : public testkit::GameFlowFixture {
protected:
    // The helper comes from the container, so the container is built before it is resolved. Both
    // happen in the constructor, which gives each test a new helper with nothing listed as shown.
    AdsHelperTests() {
        Build();
        helper = project->Resolve<AdsHelper>();
    }
    // Hands over the calls recorded since the last time and empties the recorder, so each
    // expectation covers one step only. The clear is needed because a moved-from vector has no
    // guaranteed content.
    std::vector<std::string> Calls() {
        auto calls = std::move(ads->calls);
        ads->calls.clear();
        return calls;
    }
    std::shared_ptr<AdsHelper> helper;
};

TEST_F(AdsHelperTests, OneOrdinaryMrecAtATimeAboveTheScreensMargin) {
    // At 160 dpi the scale is 1, and 1920 px is above 720, so the screen's margin is 120.
    engine::Screen::SetDpi(160);
    engine::Screen::SetResolution(1080, 1920);
    helper->ShowMREC("PopupWin");
    // Bottom centre of a 1080-wide screen, 120 + 100 above the bottom.
    EXPECT_EQ(Calls(), std::vector<std::string>{"ShowMREC PopupWin 540,220"});
    helper->ShowMREC("PopupWin");
    helper->ShowMREC("PopupLose");
    EXPECT_TRUE(Calls().empty()) << "a second one, of any place, waits for a hide";

    // Hiding any place clears the flag; the first stays listed and goes with the next HideAllMrec.
    helper->HideMREC("PopupLose");
    helper->ShowMREC("PopupLose");
    helper->HideAllMrec();
    // The hide of "PopupLose" reaches the service although that place was never up. HideAllMrec
    // then goes through the listed places in the order they were shown, "PopupWin" before
    // "PopupLose".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HideMREC PopupLose", "ShowMREC PopupLose 540,220", "HideMREC PopupWin",
                                                 "HideMREC PopupLose"}));
    EXPECT_FALSE(helper->IsShowingMREC());
    // The list was emptied by the first call, so a second one sends nothing.
    helper->HideAllMrec();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AdsHelperTests, CollapsibleMrecsWaitForTheOrdinaryOneAndGoTogether) {
    // Unlike ordinary MRECs, collapsible ones do not block each other: the same place can be asked
    // for twice and another one beside it, and each request reaches the service.
    helper->ShowCollapMREC("GameplayCollapMrec");
    helper->ShowCollapMREC("GameplayCollapMrec");
    helper->ShowCollapMREC("DecorCollapMrec");
    helper->HideCollapMREC("DecorCollapMrec");
    helper->ShowCollapMREC("DecorCollapMrec");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowCollapsibleMREC GameplayCollapMrec", "ShowCollapsibleMREC GameplayCollapMrec",
                                                 "ShowCollapsibleMREC DecorCollapMrec", "HideCollapsibleMREC DecorCollapMrec",
                                                 "ShowCollapsibleMREC DecorCollapMrec"}));
    // An ordinary MREC takes every collapsible one down first, once each.
    helper->ShowMREC("PopupWin");
    std::vector<std::string> calls = Calls();
    // Drops the ShowMREC call at the end. Its coordinates depend on a screen size this test does
    // not set, and only the hides before it matter here. "GameplayCollapMrec" was shown twice but
    // is hidden once, so a place is listed only once.
    calls.pop_back();
    EXPECT_EQ(calls, (std::vector<std::string>{"HideCollapsibleMREC GameplayCollapMrec", "HideCollapsibleMREC DecorCollapMrec"}));
    // Refused with a log line and no call to the service, because the ordinary MREC is still up.
    helper->ShowCollapMREC("GameplayCollapMrec");
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(runtime.Log().Contains("Is showing mrec, cannot show mrec!"));
    helper->HideAllColapMrec();
    EXPECT_TRUE(Calls().empty()) << "nothing listed";
}

class ButtonAdsTests : public testkit::GameFlowFixture {
protected:
    // The members' initialisers have run before this body, so sounds already exists when it is
    // registered. The object stays inactive while its component is given its buttons, id and
    // events and is injected. Activating it earlier would let the component start on empty fields.
    ButtonAdsTests() {
        Build([this](engine::di::ContainerBuilder& builder) { builder.RegisterInstance<foundation::IAudioService>(sounds); });
        root = engine::SceneObject::Create("WatchOrSkip");
        root->SetActive(false);
        button = root->AddComponent<ButtonAds>();
        for (const char* name : {"Watch", "Skip"}) {
            auto* child = engine::SceneObject::Create(name, root);
            child->AddComponent<engine::ui::Image>();
            child->AddComponent<engine::ui::Button>();
        }
        button->btnWatchAds = Child("Watch");
        button->btnSkip = Child("Skip");
        button->adsId = "RewardContinueDice";
        button->OnCompleteEvent.calls.push_back(Note("complete"));
        button->OnSkipEvent.calls.push_back(Note("skip"));
        // A listener code added before: the start takes it away.
        Child("Watch")->OnClick().Add([this] { raised.push_back("stale"); });
        project->Resolve<foundation::IDependencyContainer>()->Inject(*button);
        root->SetActive(true);
        // One frame lets the component start, which sets up its own click listeners and the wait
        // of the skip button. Each test therefore begins with that wait already running.
        runtime.StepFrames(1);
    }
    // Looks the button up by its object's name below root. Nothing is checked on the way, so the
    // name has to be one of the two children made in the constructor.
    engine::ui::Button* Child(const char* name) {
        return root->GetTransform()->Find(name)->GetSceneObject()->GetComponent<engine::ui::Button>();
    }
    engine::Color SkipColor() { return Child("Skip")->GetSceneObject()->GetComponent<engine::ui::Image>()->GetColor(); }
    // Makes a call of the kind a scene file stores, which appends its name to raised. It takes
    // button as its target, so it may be used only after the component was added.
    engine::content::PersistentCall Note(std::string what) {
        engine::content::PersistentCall call;
        call.target = button;
        call.invoke = [this, what](engine::Component&, const engine::content::Argument&) { raised.push_back(what); };
        return call;
    }

    std::shared_ptr<PlayedSounds> sounds = std::make_shared<PlayedSounds>();
    engine::SceneObject* root = nullptr;
    ButtonAds* button = nullptr;
    std::vector<std::string> raised;
};

TEST_F(ButtonAdsTests, TheSkipButtonFadesInAfterItsDelayEachTimeTheObjectIsEnabled) {
    // The second pass starts right after the object was disabled and enabled again, with the
    // button fully visible before that. Its first two checks prove that enabling resets both the
    // button and its alpha.
    for (int enabling = 0; enabling < 2; ++enabling) {
        EXPECT_FALSE(Child("Skip")->Enabled());
        EXPECT_EQ(SkipColor().a, 0.0f);
        runtime.RunFor(2.9f);
        EXPECT_FALSE(Child("Skip")->Enabled()) << "still waiting";
        EXPECT_EQ(SkipColor().a, 0.0f);
        // Together with the 2.9 seconds before it this makes 4.2, by which time the delay and the
        // fade are both over.
        runtime.RunFor(1.3f);
        EXPECT_TRUE(Child("Skip")->Enabled());
        EXPECT_EQ(SkipColor(), engine::Color::White());
        root->SetActive(false);
        root->SetActive(true);
    }
}

TEST_F(ButtonAdsTests, AnEnablingDuringTheWaitStartsTheDelayAgain) {
    runtime.RunFor(2.0f);
    root->SetActive(false);
    root->SetActive(true);
    // This is 4.5 seconds after the first enabling but only 2.5 after the second. A first wait
    // left running would have enabled the button by now.
    runtime.RunFor(2.5f);
    EXPECT_FALSE(Child("Skip")->Enabled()) << "the first wait would have ended here";
    EXPECT_EQ(SkipColor().a, 0.0f);
    runtime.RunFor(2.0f);
    EXPECT_TRUE(Child("Skip")->Enabled());
}

TEST_F(ButtonAdsTests, APaidAdRaisesTheCompletionAndAnUnpaidOneOnlyLogs) {
    // The ad is asked for but pays nothing. The object stays active, so the player can press the
    // same button again, as the second half does.
    ads->rewardedPays = false;
    Child("Watch")->Press();
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "Btn invoke failed"));
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(raised.empty()) << "the stale listener is gone";

    ads->rewardedPays = true;
    Child("Watch")->Press();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewardedAd RewardContinueDice", "ShowRewardedAd RewardContinueDice"}));
    EXPECT_EQ(raised, std::vector<std::string>{"complete"});
    EXPECT_FALSE(root->ActiveSelf());
    // The click sound belongs to the press and not to the reward, so the unpaid attempt has one
    // too.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"click_button", "click_button"}));
}

TEST_F(ButtonAdsTests, SkipRaisesItsEventAndKeepsTheObjectWhenNotAutoDeactivating) {
    // Long enough for the skip button to have faded in and to take presses.
    runtime.RunFor(4.5f);
    button->isAutoDeactive = false;
    Child("Skip")->Press();
    EXPECT_EQ(raised, std::vector<std::string>{"skip"});
    EXPECT_TRUE(root->ActiveSelf());
    // The flag is read at each press, so a change between two presses takes effect at once.
    button->isAutoDeactive = true;
    Child("Skip")->Press();
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ButtonAdsTests, DestroyedDuringTheDelayItsWaitEndsQuietly) {
    // Still inside the delay, so the object is destroyed while the wait is pending. The five
    // seconds after it run past the point where the wait would have touched the buttons.
    runtime.RunFor(1.0f);
    engine::Object::Destroy(root);
    runtime.RunFor(5.0f);
    EXPECT_TRUE(runtime.Log().Entries(engine::LogSeverity::Exception).empty());
    EXPECT_TRUE(runtime.Log().Entries(engine::LogSeverity::Error).empty());
}

class BreakAdsHelperTests : public testkit::GameFlowFixture {};

TEST_F(BreakAdsHelperTests, NoMrecAndNoBannerWhileTheBreakIsUpAndTheBannerAfter) {
    Build([](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<services::ThirdPartiesConfig>()).AsSelf();
        using foundation::SignalBusInstaller::DeclareSignal;
        DeclareSignal<services::InterstitialAdClosedSignal>(builder);
        DeclareSignal<services::InterstitialAdDisplayedFailedSignal>(builder);
        DeclareSignal<services::InterstitialAdDisplayedSignal>(builder);
        // As the template's installer chooses the break's helper.
        foundation::ContainerUtils::RegisterFromDerivedType<game_template::BreakAdsViewHelper>(
            builder, engine::di::Lifetime::Singleton);
    });
    // The scene is loaded before anything is resolved and unloaded only after the break's helper
    // was disposed.
    auto scene = foundation::SceneScope::Load<testkit::TestSceneScope>(project);
    auto helper = project->Resolve<AdsHelper>();
    helper->ShowMREC("PopupWin");
    // Forgets the ShowMREC call, so that the list below holds only what the break itself does.
    ads->calls.clear();
    auto breakHelper = project->Resolve<game_template::BreakAdsViewHelper>();
    // The break's helper of the game, resolved as the template's.
    ASSERT_NE(std::dynamic_pointer_cast<BreakAdsHelper>(breakHelper), nullptr);
    // Binding is asynchronous, so it is awaited before the calls are compared. It hides the MREC
    // first and the banner second.
    auto bind = breakHelper->BindData();
    Await(bind);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideMREC PopupWin", "HideBannerAd"}));
    EXPECT_FALSE(helper->IsShowingMREC());
    // Disposing ends the break and brings the banner back. Only the last call is compared, so this
    // check says nothing about an MREC.
    breakHelper->Dispose();
    EXPECT_EQ(ads->calls.back(), "ShowBannerAd 320x50");
    scene->Unload();
}

} // namespace
} // namespace game
