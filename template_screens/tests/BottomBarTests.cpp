// The bottom navigator bar on the real screen manager: a game's bar of its own (the system has
// none) from the fixture template tests/fixtures/BottomBarView.json, over the template's screens.
#include "template_screens/bottombar/BottomBarNavigatorTabButtonView.h"
#include "template_screens/bottombar/QentroBottomNavigatorBarView.h"

#include "engine/content/Instantiate.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/smallservices/IVibrationService.h"
#include "template_screens/collection/QentroCollectionScreenPresenter.h"
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"
#include "template_screens/rate/QentroRateGamePopupPresenter.h"
#include "template_screens/tests/PopupsFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

// Tab 1 is the home screen's, tab 2 the collection's; the bar hides under the rate popup.
class TestBottomBar final : public QentroBottomNavigatorBarView {
public:
    // The numbers are positions in Buttons, the same that Tab() takes: opening the collection is
    // expected to make CurrentActiveIndex 2. The rate popup has no entry.
    void RegisterScreens() override {
        AllcurrentScreen().Set(engine::TypeKey::Of<QentroHomeSimpleScreenPresenter>(), 1);
        AllcurrentScreen().Set(engine::TypeKey::Of<Collection::QentroCollectionScreenPresenter>(), 2);
    }
    // Notes the index instead of opening a screen, so a test can tell a reported selection from a
    // silent one.
    void OnCLickButton(int index) override { clicks.push_back(index); }
    int DefaultActiveIndex() const override { return 0; }
    // With no screen on top the bar shows. The null test must come first, because OfInstance is
    // given the dereferenced screen.
    bool IsShouldShowBar() override {
        const auto& top = screenManager->CurrentActiveScreen().Value();
        return top == nullptr || engine::TypeKey::OfInstance(*top) != engine::TypeKey::Of<QentroRateGamePopupPresenter>();
    }

    // at() throws for an index past the end, and a negative index becomes a huge one in the cast,
    // so it throws too.
    BottomBarNavigatorTabButtonView& Tab(int index) { return *Buttons.at(static_cast<std::size_t>(index)).Get(); }
    std::size_t TabCount() const { return Buttons.size(); }

    std::vector<int> clicks;

    BOOST_DESCRIBE_CLASS(TestBottomBar, (QentroBottomNavigatorBarView), (), (), ())
};

// Keeps the presets in call order, so a test can check both how often and with what the bar
// vibrated.
class Haptics final : public game_template::IVibrationService {
public:
    void PlayPresetType(game_template::VibrationPresetType preset) override { played.push_back(preset); }
    std::vector<game_template::VibrationPresetType> played;
};

class BottomBarTests : public testing::PopupsFixture {
protected:
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("template_screens_tests");
        // The type is registered before MakeBar instantiates the template, from which a
        // TestBottomBar component is then fetched.
        engine::content::RegisterComponent<TestBottomBar>(module, "TestBottomBar", "Test.TestBottomBar")
            .Base<QentroBottomNavigatorBarView>();
        StartPopups([this](engine::di::ContainerBuilder& builder) {
            // The container gets the same object the fixture holds, so what the bar plays can be
            // read back from haptics.
            builder.RegisterInstance<game_template::IVibrationService>(haptics);
        });
        settings = Get<game_template::GameFeaturesSetting>();
    }
    // The fixture bar, made under the root canvas as a game's scene would hold it.
    TestBottomBar* MakeBar() {
        // Without GAME_SOURCE_DIR the path is taken from the working directory, so the tests must
        // then be run from the source root.
        const char* source = std::getenv("GAME_SOURCE_DIR");
        const auto file = std::filesystem::path(source != nullptr ? source : ".") /
                          "template_screens/tests/fixtures/BottomBarView.json";
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The loaded document stays in a member after the call. A second MakeBar replaces it, and
        // the height test destroys the old bar before that.
        barTemplate = engine::content::LoadDocumentText(text, "BottomBarView");
        auto* object = engine::content::Instantiate(*barTemplate.Root(), canvas->GetTransform());
        object->SetActive(true);
        return object->GetComponent<TestBottomBar>();
    }
    static float BarHeight(TestBottomBar& bar) { return bar.GetSceneObject()->GetComponent<engine::RectTransform>()->SizeDelta().y; }
    // What the tab shows: icon height and scale, name scale.
    static std::string Look(BottomBarNavigatorTabButtonView& tab) {
        // Two decimals at most, with trailing zeros dropped: a scale of 1.30 reads "1.3" and a
        // full scale reads "1". The height is printed without rounding, so it has to land exactly
        // on its end value.
        const auto* icon = tab.TabIcon.Get()->GetRectTransform();
        return engine::Format("{0} {1:0.##} {2:0.##}", icon->AnchoredPosition().y, icon->LocalScale().x,
                              tab.TabName.Get()->GetTransform()->LocalScale().x);
    }

    // Made together with the fixture object, so it exists when SetUp hands it to the container.
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    std::shared_ptr<game_template::GameFeaturesSetting> settings;
    engine::content::Prototype barTemplate;
};

TEST_F(BottomBarTests, TheDefaultTabIsSelectedSilentlyAMappedScreenSelectsItsTabAndATapReachesTheGame) {
    auto* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TabCount(), 3u) << "the inactive tab is not one";
    EXPECT_EQ(bar->CurrentActiveIndex, 0);
    EXPECT_TRUE(bar->Tab(0).IsActive());
    // Long enough for the tab's animation to end. "-30 1.3 1" then means the icon raised to -30
    // and enlarged to 1.3 with the name at full size; "-100 1 0" is the resting look with the name
    // scaled away.
    runtime.RunFor(0.35f);
    EXPECT_EQ(Look(bar->Tab(0)), "-30 1.3 1");
    EXPECT_EQ(Look(bar->Tab(2)), "-100 1 0");
    EXPECT_TRUE(bar->clicks.empty()) << "the default tab is not reported";

    OpenPopup<Collection::QentroCollectionScreenPresenter>();
    EXPECT_EQ(bar->CurrentActiveIndex, 2);
    // A selection caused by a screen is reported to the game just like a tap, unlike the default
    // one.
    EXPECT_EQ(bar->clicks, std::vector<int>{2});
    runtime.RunFor(0.35f);
    EXPECT_EQ(Look(bar->Tab(2)), "-30 1.3 1");
    EXPECT_EQ(Look(bar->Tab(0)), "-100 1 0") << "the previous tab shrinks back";
    EXPECT_FALSE(bar->Tab(0).IsActive());

    // Over the screens, as a game's bar sits.
    bar->GetTransform()->SetAsLastSibling();
    TapButton(bar->Tab(1).Button.Get());
    EXPECT_EQ(bar->clicks, (std::vector<int>{2, 1}));
    EXPECT_TRUE(bar->Tab(1).IsActive());
    // One entry after three selections: the default tab and the one chosen by the screen did not
    // vibrate, the tap did.
    EXPECT_EQ(haptics->played, std::vector<game_template::VibrationPresetType>{settings->vibrationPresetType});

    // A tab the bar does not have is refused.
    testkit::LogCapture log;
    // Valid indexes here are 0 to 2. The refusal must come before the selection changes, so tab 1
    // stays current.
    bar->OnClickBottomBarButton(7);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "no tab 7 among 3"));
    EXPECT_EQ(bar->CurrentActiveIndex, 1);
}

TEST_F(BottomBarTests, TheBarHeightAndTheBannerFollowTheSettingAndTheAdsState) {
    struct Case {
        bool withBanner;
        bool adsRemoved;
        float shownHeight;
        std::vector<std::string> banner;
    };
    // Ads stay removed once removed: those rows come last.
    const Case cases[] = {
        {false, false, 250.0f, {"show 320x50", "hide"}},
        {true, false, 480.0f, {}},
        {true, true, 250.0f, {}},
        {false, true, 250.0f, {"show 320x50", "hide"}},
    };
    // Gives the popup a screen to lie over, so that closing the popup leaves a top screen that
    // wants the bar.
    OpenPopup<QentroHomeSimpleScreenPresenter>();
    TestBottomBar* bar = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.withBanner << " " << c.adsRemoved);
        settings->showBottomBarWithBanner = c.withBanner;
        if (c.adsRemoved) facade->InterstitialAdServices().front()->RemoveAds();
        // A bar gone stops listening.
        if (bar != nullptr) engine::Object::DestroyImmediate(bar->GetSceneObject());
        bar = MakeBar();
        // Cleared once the bar exists, so the list compared below holds just the calls made while
        // the bar hides and returns.
        facade->banner.clear();
        EXPECT_TRUE(bar->IsShowingBar);

        auto rate = OpenPopup<QentroRateGamePopupPresenter>();
        EXPECT_FALSE(bar->IsShowingBar) << "the screen on top does not want it";
        // Lets the height animation finish; sooner, the value would be somewhere between the two
        // ends.
        runtime.RunFor(0.55f);
        EXPECT_FLOAT_EQ(BarHeight(*bar), -200.0f);

        TapButton(rate->GetView()->laterButton.Get());
        EXPECT_TRUE(runtime.RunUntil([&] { return rate->GetScreenStatus() == screens::ScreenStatus::Closed; }));
        EXPECT_TRUE(bar->IsShowingBar);
        runtime.RunFor(0.55f);
        EXPECT_FLOAT_EQ(BarHeight(*bar), c.shownHeight);
        // In the rows without the setting, the banner is shown when the bar goes away and hidden
        // when it comes back, hence "show 320x50" before "hide". With the setting on, hiding and
        // showing the bar makes no banner call.
        EXPECT_EQ(facade->banner, c.banner);
        // Height() has to agree with the size on screen: 480 when the setting is on and ads are
        // still there, 250 in the other three rows.
        EXPECT_EQ(bar->Height(), static_cast<int>(c.shownHeight));
    }
}

// The fixture's tabs differ on purpose: tab 0 has a lock object and a lock material, tab 1 a lock
// object alone, and tab 2 no lock. Unlocking must undo both effects on tab 0.
TEST_F(BottomBarTests, ALockedTabShowsItsLockAndTheGreyscaleIconWhenItHasTheMaterial) {
    auto* bar = MakeBar();
    auto& withMaterial = bar->Tab(0);
    withMaterial.ActivateLockButton(true);
    EXPECT_TRUE(withMaterial.lockObj.Get()->ActiveSelf());
    EXPECT_EQ(withMaterial.TabIcon.Get()->MaterialKey(), "Materials/UIGrayscale");
    // The key alone would not show that the material was found, so the loaded object and its
    // shader are checked as well.
    ASSERT_NE(withMaterial.TabIcon.Get()->GetMaterial(), nullptr);
    EXPECT_EQ(withMaterial.TabIcon.Get()->GetMaterial()->shader, engine::ui::Material::GrayscaleShader);
    withMaterial.ActivateLockButton(false);
    EXPECT_FALSE(withMaterial.lockObj.Get()->ActiveSelf());
    EXPECT_EQ(withMaterial.TabIcon.Get()->MaterialKey(), "") << "back to the default material";

    bar->Tab(1).ActivateLockButton(true);
    EXPECT_TRUE(bar->Tab(1).lockObj.Get()->ActiveSelf());
    EXPECT_EQ(bar->Tab(1).TabIcon.Get()->MaterialKey(), "") << "no material to lock with";
    bar->Tab(2).ActivateLockButton(true);
    // This passes without touching lockObj, which this tab does not have.
    EXPECT_EQ(bar->Tab(2).TabIcon.Get()->MaterialKey(), "") << "a tab without a lock does nothing";
}

} // namespace
} // namespace template_screens
