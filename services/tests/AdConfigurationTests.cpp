/*
 * Checks how ad settings reach the services from two sources: remote key/value texts and the
 * shipped third-party settings asset. The first fixture builds a project around an in-memory
 * remote config, whose values count when the configs are built and again at each fetched signal.
 * The second loads or parses ThirdPartiesConfig, rebuilds its dictionaries from parallel arrays,
 * looks up placement ids and converts MREC positions. The position tests set the global Screen
 * first, because the conversions depend on its resolution, dpi and safe area.
 */
#include "engine/scene/Screen.h"
#include "engine/text/Parse.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "services/ads/AdPlacementHelper.h"
#include "services/ads/AdScreenPositionExtension.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/Dictionary_AdPlacement_CappingTime.h"
#include "services/ads/config/MiscConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {
namespace {

// Remote values the test sets, read as a provider reads its fetched values.
class ValuesRemoteConfig final : public IRemoteConfig {
public:
    // Raw texts by key. A test may change the map at any moment, but the config objects notice it
    // only at their next read, which Fetched() brings about.
    std::map<std::string, std::string> values;

    // Reports a finished fetch from the start, even before Fetched() has fired a signal.
    bool IsConfigFetchedSucceed() const override { return true; }
    // A missing key gives the default, while a key with an empty text gives that empty text. The
    // list test needs this difference to feed "" as a value.
    std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) override {
        const auto found = values.find(key);
        return found != values.end() ? found->second : defaultValue;
    }
    // The default is put in first and the parser writes over it, so a key missing from the map
    // returns the default untouched.
    bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override {
        bool value = defaultValue;
        if (const auto found = values.find(key); found != values.end()) engine::TryParseBool(found->second, value);
        return value;
    }
    // No range is applied here: 0 or -4 is handed on as it is, and the clamp to 1 seen in the
    // tests comes from AdServicesConfig.
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override {
        int value = defaultValue;
        if (const auto found = values.find(key); found != values.end()) engine::TryParseInt(found->second, value);
        return value;
    }
    // The tests use 2.5 and 5, which a float holds exactly, so they can compare the result with
    // EXPECT_EQ.
    float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override {
        float value = defaultValue;
        if (const auto found = values.find(key); found != values.end()) engine::TryParseFloat(found->second, value);
        return value;
    }
};

// Runs the config classes over the fake remote values. A test either fills remote->values before
// Start(), to have them read during construction, or changes them afterwards and calls Fetched().
class AdServicesConfigTests : public testkit::ProjectScopeFixture {
protected:
    // Call it once, before Fetched() or any use of config: both project and config are null until
    // then.
    void Start() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            // Fetched() fires this signal on the bus of the same container, so it has to be
            // declared here.
            foundation::SignalBusInstaller::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
            // The container shares the fixture's own object, not a copy, so later changes to
            // remote->values need no rebuild.
            builder.RegisterInstance<IRemoteConfig>(remote);
            // An object without members: the defaults the tests expect are not supplied by this
            // JSON.
            builder.RegisterInstance(RemoteConfigSetting::FromJson("{}"));
            // As a singleton, the resolved object is the one that listens to the signal, so a test
            // can hold one reference across several fetches.
            builder.Register<AdServicesConfig>(engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
            builder.Register<MiscConfig>(engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
        });
        config = project->Resolve<AdServicesConfig>();
    }
    // The signal carries the remote config itself. The listeners have taken their new values by
    // the time Fire returns, so tests read them at once, without running a frame.
    void Fetched() {
        project->Resolve<foundation::SignalBus>()->Fire(RemoteConfigFetchedSucceededSignal(remote.get()));
    }

    // Made together with the fixture, so that a test can put values in before Start().
    std::shared_ptr<ValuesRemoteConfig> remote = std::make_shared<ValuesRemoteConfig>();
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<AdServicesConfig> config;
};

// The map stays empty, so whatever a getter returns is the default it was asked with. This fixes
// the behaviour of a game that has received no remote values.
TEST_F(AdServicesConfigTests, WithoutRemoteValuesEveryPropertyHasItsSeededDefault) {
    Start();
    const AdServicesConfig& c = *config;
    for (bool flag : {c.EnableAds, c.EnableBannerAd, c.EnableInterstitialAd, c.EnableMRECAd, c.EnableAOAAd,
                      c.EnableRewardedAd, c.EnableRewardedInterstitialAd, c.EnableNativeAd, c.UseAoaAdmob,
                      c.ResetInterAdIntervalAfterRewardAd, c.CollapsibleBannerAutoRefreshEnabled}) {
        EXPECT_TRUE(flag);
    }
    // These are off by default, so it takes a remote value to switch them on.
    for (bool flag : {c.IsIntersInsteadAoaResume, c.EnableCollapsibleBannerFallback,
                      c.CollapsibleBannerExpandOnRefreshEnabled, c.EnableMrecRefreshInterval, c.EnableCollapsibleMrec,
                      c.EnableCollapsibleBanner}) {
        EXPECT_FALSE(flag);
    }
    // This one, MrecRefreshInterval and CollapsibleMrecInterval are clamped to at least 1 when
    // read; their defaults 5, 10 and 30 already lie above that.
    EXPECT_EQ(c.IntervalLoadAds, 5);
    EXPECT_EQ(c.AOALoadingThreshold, 5.0f);
    EXPECT_EQ(c.MinPauseSecondToShowAoaAd, 0);
    EXPECT_EQ(c.AOAStartSession, 2);
    EXPECT_EQ(c.AOAResumeAdStartLevel, 2);
    EXPECT_EQ(c.AOAResumeAdStartSession, 2);
    EXPECT_EQ(c.InterstitialAdInterval, 15);
    EXPECT_EQ(c.InterstitialAdStartLevel, 1);
    EXPECT_EQ(c.DelayFirstInterstitialAdInterval, 0);
    EXPECT_EQ(c.DelayFirstInterNewSession, 0);
    EXPECT_EQ(c.CollapsibleBannerADInterval, 0);
    EXPECT_EQ(c.CollapsibleBannerExpandOnRefreshInterval, 0);
    EXPECT_EQ(c.MrecRefreshInterval, 10);
    EXPECT_EQ(c.CollapsibleMrecInterval, 30);
    EXPECT_EQ(c.CollapsibleMrecDisplayTime, 5);
    // An empty list text is one empty entry, not an empty list.
    EXPECT_EQ(c.InterstitialAdActivePlacements, std::vector<std::string>{""});
    EXPECT_EQ(c.RewardedAdFreePlacements, std::vector<std::string>{""});
}

// With enable_ads false the seven format flags read false, whether their own key says true, as for
// the banner, or is missing and would default to true, as for the other six. Flags that choose a
// behaviour rather than a format keep their remote value.
TEST_F(AdServicesConfigTests, AdsOffTurnsOffTheSevenFormatFlagsAndNoOther) {
    // Set before Start() and not followed by Fetched(), so the config has to read the map while it
    // is being built.
    remote->values = {{"enable_ads", "false"},
                      {"enable_banner_ad", "true"},
                      {"use_aoa_admob", "true"},
                      {"enable_collapsible_mrec", "true"},
                      {"enable_mrec_refresh_interval", "true"},
                      {"enable_collapsible_banner_fallback", "true"},
                      {"is_inters_instead_aoa_resume", "true"},
                      {"enable_collapsible_banner", "true"}};
    Start();
    const AdServicesConfig& c = *config;
    for (bool flag : {c.EnableAds, c.EnableBannerAd, c.EnableInterstitialAd, c.EnableMRECAd, c.EnableAOAAd,
                      c.EnableRewardedAd, c.EnableRewardedInterstitialAd, c.EnableNativeAd}) {
        EXPECT_FALSE(flag);
    }
    // Apart from UseAoaAdmob these default to false, so a true here can only come from the map.
    for (bool flag : {c.UseAoaAdmob, c.EnableCollapsibleMrec, c.EnableMrecRefreshInterval,
                      c.EnableCollapsibleBannerFallback, c.IsIntersInsteadAoaResume, c.EnableCollapsibleBanner}) {
        EXPECT_TRUE(flag);
    }
}

// A text with n commas gives n + 1 entries, none of them trimmed or dropped: "a, b ,c," has three
// commas and gives four entries, the last one empty. A blank beside a comma therefore becomes part
// of the placement name.
TEST_F(AdServicesConfigTests, ListsSplitAtEveryCommaKeepingEmptyEntriesAndBlanks) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases{{"", {""}},
                                  {"PopupWin", {"PopupWin"}},
                                  {"a,,b", {"a", "", "b"}},
                                  {",", {"", ""}},
                                  {"a, b ,c,", {"a", " b ", "c", ""}}};
    Start();
    // One config serves all cases, so each fetch must replace the entries of the previous one and
    // not add to them.
    for (const Case& c : cases) {
        // Both keys get the same text to show that both lists are split alike. Keys are matched
        // exactly, so the spelling and the capital of the second must agree with what the config
        // asks for.
        remote->values = {{"interstitial_ad_active_placements", c.text}, {"Rewared_ad_free_placements", c.text}};
        Fetched();
        EXPECT_EQ(config->InterstitialAdActivePlacements, c.entries) << '"' << c.text << '"';
        EXPECT_EQ(config->RewardedAdFreePlacements, c.entries) << '"' << c.text << '"';
    }
}

// Every remote value except enable_ads differs from the default, so a property that the signal
// handler forgot would still show its default and fail.
TEST_F(AdServicesConfigTests, EveryFetchReReadsEveryKeyAndOnlyLoopPeriodsAreClampedToOneSecond) {
    Start();
    // Must stay true: with ads off the format flags would be false whatever their own keys say,
    // and checking them would prove nothing.
    remote->values = {{"enable_ads", "true"},
                      {"enable_banner_ad", "false"},
                      {"enable_interstitial_ad", "false"},
                      {"enable_mrec_ad", "false"},
                      {"enable_aoa_ad", "false"},
                      {"enable_rewarded_ad", "false"},
                      {"enable_rewarded_interstitial_ad", "false"},
                      {"enable_native_ad", "false"},
                      {"interval_load_ads", "0"},
                      {"aoa_loading_threshold", "2.5"},
                      {"min_pause_second_to_show_aoa_ad", "30"},
                      {"aoa_start_session", "4"},
                      {"use_aoa_admob", "false"},
                      {"aoa_resume_start_level", "6"},
                      {"aoa_resume_start_session", "7"},
                      {"interstitial_ad_interval", "0"},
                      {"interstitial_ad_start_level", "3"},
                      {"interstitial_ad_active_placements", "PopupWin,Next"},
                      {"delay_first_inters_ad_interval", "45"},
                      {"delay_first_inters_new_session", "20"},
                      {"reset_inter_ad_interval_after_reward_ad", "false"},
                      {"is_inters_instead_aoa_resume", "true"},
                      {"Rewared_ad_free_placements", "skip_level"},
                      {"colapsible_banner_ad_interval", "12"},
                      {"collapsible_banner_expand_on_refresh_interval", "13"},
                      {"enable_collapsible_banner_fallback", "true"},
                      {"collapsible_banner_auto_refresh_enabled", "false"},
                      {"collapsible_banner_expand_on_refresh_enabled", "true"},
                      {"enable_mrec_refresh_interval", "true"},
                      {"mrec_refresh_interval", "-4"},
                      {"enable_collapsible_mrec", "true"},
                      {"collapsible_mrec_interval", "0"},
                      {"collapsible_mrec_display_time", "8"},
                      {"enable_collapsible_banner", "true"}};
    Fetched();
    // Bound once for both fetches, since a fetch updates this same object in place.
    const AdServicesConfig& c = *config;
    EXPECT_TRUE(c.EnableAds);
    for (bool flag : {c.EnableBannerAd, c.EnableInterstitialAd, c.EnableMRECAd, c.EnableAOAAd, c.EnableRewardedAd,
                      c.EnableRewardedInterstitialAd, c.EnableNativeAd, c.UseAoaAdmob,
                      c.ResetInterAdIntervalAfterRewardAd, c.CollapsibleBannerAutoRefreshEnabled}) {
        EXPECT_FALSE(flag);
    }
    for (bool flag : {c.IsIntersInsteadAoaResume, c.EnableCollapsibleBannerFallback,
                      c.CollapsibleBannerExpandOnRefreshEnabled, c.EnableMrecRefreshInterval, c.EnableCollapsibleMrec,
                      c.EnableCollapsibleBanner}) {
        EXPECT_TRUE(flag);
    }
    // A remote 0 comes out as 1, and so do the -4 and the 0 of the two MREC periods below. A loop
    // with a period of 0 or less would have no pause between its rounds.
    EXPECT_EQ(c.IntervalLoadAds, 1);
    EXPECT_EQ(c.AOALoadingThreshold, 2.5f);
    EXPECT_EQ(c.MinPauseSecondToShowAoaAd, 30);
    EXPECT_EQ(c.AOAStartSession, 4);
    EXPECT_EQ(c.AOAResumeAdStartLevel, 6);
    EXPECT_EQ(c.AOAResumeAdStartSession, 7);
    EXPECT_EQ(c.InterstitialAdInterval, 0); // no pacing, not clamped
    EXPECT_EQ(c.InterstitialAdStartLevel, 3);
    EXPECT_EQ(c.InterstitialAdActivePlacements, (std::vector<std::string>{"PopupWin", "Next"}));
    EXPECT_EQ(c.DelayFirstInterstitialAdInterval, 45);
    EXPECT_EQ(c.DelayFirstInterNewSession, 20);
    EXPECT_EQ(c.RewardedAdFreePlacements, std::vector<std::string>{"skip_level"});
    EXPECT_EQ(c.CollapsibleBannerADInterval, 12);
    EXPECT_EQ(c.CollapsibleBannerExpandOnRefreshInterval, 13);
    EXPECT_EQ(c.MrecRefreshInterval, 1);
    EXPECT_EQ(c.CollapsibleMrecInterval, 1);
    EXPECT_EQ(c.CollapsibleMrecDisplayTime, 8);

    // Values taken back on the server: the next fetch gives the defaults again.
    remote->values.clear();
    Fetched();
    // Was false after the previous fetch. A config that kept its old value for a missing key would
    // fail here.
    EXPECT_TRUE(c.EnableBannerAd);
    EXPECT_EQ(c.IntervalLoadAds, 5);
    EXPECT_FALSE(c.EnableCollapsibleBanner);
}

// After Dispose() another signal must change neither object, although both are still held and
// readable.
TEST_F(AdServicesConfigTests, MiscConfigNotesTheFirstFetchAndBothStopListeningWhenDisposed) {
    Start();
    auto misc = project->Resolve<MiscConfig>();
    // The remote config already reports a finished fetch here, yet the flag is still false: it is
    // the signal that sets it.
    EXPECT_FALSE(misc->IsFetchSucceeded);
    Fetched();
    EXPECT_TRUE(misc->IsFetchSucceeded);

    // Reset by hand, so that a handler still subscribed would show itself by setting it again.
    misc->IsFetchSucceeded = false;
    misc->Dispose();
    config->Dispose();
    // Differs from the default 5, so a config that still listened would change.
    remote->values = {{"interval_load_ads", "9"}};
    Fetched();
    EXPECT_FALSE(misc->IsFetchSucceeded);
    EXPECT_EQ(config->IntervalLoadAds, 5);
}

// Builds no project: its tests work on plain data and static functions.
class AdConfigurationTests : public testkit::ProjectScopeFixture {};

// Ties the test to the content of the shipped asset, so a changed id, banner setting or MREC
// placement there needs a change here. The MREC placements are compared as a list, so their order
// counts too.
TEST_F(AdConfigurationTests, TheShippedAssetHoldsBothNetworksIdsAndTheMrecPlacements) {
    const auto config = ThirdPartiesConfig::Load();
    const AdSettings& settings = config->AdSettings();
    EXPECT_EQ(settings.BannerPosition(), BannerAdsPosition::Bottom);
    EXPECT_EQ(settings.BannerLoadStrategy(), BannerLoadStrategy::AfterLoading);
    EXPECT_EQ(settings.IntersInsteadAoaResumePlacement(), "inter_aoa");
    // Only its presence is checked, so the key can be replaced without touching this test.
    EXPECT_FALSE(settings.AppLovin().SDKKey().empty());
    EXPECT_EQ(settings.AppLovin().DefaultInterstitialAdId().Id(), "test-max-inter");
    EXPECT_EQ(settings.AppLovin().DefaultAOAAdId().Id(), "test-max-appopen");
    EXPECT_EQ(settings.AdMob().CollapsibleBannerAdId().Id(), "test-admob-collapsible");
    EXPECT_EQ(settings.AdMob().AOAAdId().Id(), "test-admob-appopen");
    // No custom interstitial or rewarded ids: the default ones serve every placement.
    EXPECT_TRUE(settings.AppLovin().CustomInterstitialAdIds().IsEmpty());
    EXPECT_TRUE(settings.AdMob().CustomRewardedAdIds().IsEmpty());

    std::vector<std::string> placements;
    for (const auto& [placement, id] : settings.AdMob().MRECAdIds()) placements.push_back(placement.Name());
    EXPECT_EQ(placements, (std::vector<std::string>{"ChooseGender", "PopupWin", "PopupLose", "GameplayCollapMrec",
                                                    "DecorCollapMrec"}));
    // Find returns a pointer into the dictionary, so it is checked for null before the id is read.
    const AdId* popupWin = settings.AppLovin().MRECAdIds().Find(AdPlacement::PlacementWithName("PopupWin"));
    ASSERT_NE(popupWin, nullptr);
    EXPECT_EQ(popupWin->Id(), "test-max-mrec-popupwin");
}

// A dictionary is stored as two parallel arrays, keys and values. Loading pairs them by index and
// then empties them; saving fills them again from the pairs.
TEST_F(AdConfigurationTests, ALoadRebuildsTheDictionaryOnlyFromArraysOfOneLength) {
    // Wraps the text in the least JSON that holds the field and parses it, so the after-load step
    // has already run. The dictionary is returned as a copy, which outlives the config it was
    // taken from.
    const auto read = [](const std::string& capping) {
        return ThirdPartiesConfig::FromJson(R"({"mAdvertisingSettings": {"CustomInterstitialCappingTime": )" + capping +
                                            "}}")
            ->mAdvertisingSettings.CustomInterstitialCappingTime;
    };
    // The iOS number is 99 throughout, so a lookup that took the wrong platform's value would
    // match none of the checks.
    const auto capping = [](int seconds) {
        return "{\"IosCapping\": 99, \"AndroidCapping\": " + std::to_string(seconds) + "}";
    };

    // Three keys, two values: nothing is rebuilt and the arrays stay.
    auto uneven = read(R"({"keys": ["a", "b", "c"], "values": [)" + capping(1) + "," + capping(2) + "]}");
    EXPECT_TRUE(uneven.IsEmpty());
    EXPECT_EQ(uneven.keys.size(), 3u);
    EXPECT_EQ(uneven.values.size(), 2u);

    // A repeated key keeps its last value; the arrays are dropped.
    auto repeated = read(R"({"keys": ["Pause", "Pause", "PopupWin"], "values": [)" + capping(1) + "," + capping(2) +
                         "," + capping(3) + "]}");
    // "Pause" comes twice, with 1 and then 2, so three array entries leave two pairs.
    ASSERT_EQ(repeated.Count(), 2u);
    EXPECT_EQ(repeated.At("Pause").GetCappingTime(), 2);
    EXPECT_EQ(repeated.At("PopupWin").GetCappingTime(), 3);
    EXPECT_TRUE(repeated.keys.empty());
    // A second after-load finds no arrays and keeps the pairs.
    repeated.OnAfterDeserialize();
    EXPECT_EQ(repeated.Count(), 2u);

    // Saving writes the pairs in order; loading them back gives the same dictionary.
    repeated.Set("Quit", CustomCappingTime{0, 7});
    repeated.OnBeforeSerialize();
    EXPECT_EQ(repeated.keys, (std::vector<std::string>{"Pause", "PopupWin", "Quit"}));
    // Only the arrays are carried over, as a saved file would do, so the pairs must come from
    // OnAfterDeserialize.
    Dictionary_AdPlacement_CappingTime reloaded;
    reloaded.keys = repeated.keys;
    reloaded.values = repeated.values;
    reloaded.OnAfterDeserialize();
    ASSERT_EQ(reloaded.Count(), 3u);
    // The second number of {0, 7} is the Android one.
    EXPECT_EQ(reloaded.At("Quit").GetCappingTime(), 7);
}

// A named place never falls back to the default: "Pause" has no entry and gives nothing although a
// default id exists. Ids are trimmed first, so one made of blanks counts as missing.
TEST_F(AdConfigurationTests, APlacementsIdIsTheDefaultForNoPlaceAndOnlyItsOwnEntryOtherwise) {
    Dictionary_AdPlacement_AdId custom;
    custom.Set(AdPlacement::PlacementWithName("PopupWin"), AdId("", " inter-popupwin "));
    // The iOS part does not help, because the Android part is the one looked at here.
    custom.Set(AdPlacement::PlacementWithName("blank"), AdId("ios-only", "  "));
    const AdId defaultId("", "inter-default");
    const AdId blankDefault("ios", " ");
    struct Case {
        std::string place;
        // A pointer, like customIds, because either source may be absent; the lookup then answers
        // false.
        const AdId* defaultId;
        const Dictionary_AdPlacement_AdId* customIds;
        bool found;
        std::string id;
    };
    const std::vector<Case> cases{
        {"", &defaultId, &custom, true, "inter-default"},
        {"", &blankDefault, &custom, false, ""},
        {"", nullptr, &custom, false, ""},
        {"PopupWin", &defaultId, &custom, true, "inter-popupwin"},
        {"Pause", &defaultId, &custom, false, ""},
        {"blank", &defaultId, &custom, false, ""},
        {"PopupWin", &defaultId, nullptr, false, ""},
    };
    for (const Case& c : cases) {
        // A text no case expects. It shows that the output is emptied when nothing is found, so a
        // caller cannot go on with an old id.
        std::string id = "stale";
        EXPECT_EQ(AdPlacementHelper::TryGetPlacementId(c.place, c.defaultId, c.customIds, id), c.found) << c.place;
        EXPECT_EQ(id, c.id) << c.place;
    }
}

// At 320 dpi two pixels make one point. The far corner leaves room for the 300 x 250 MREC: 1080 /
// 2 - 300 = 240 and 1920 / 2 - 250 = 710, while the origin stays at (0, 0).
TEST_F(AdConfigurationTests, MrecPositionsConvertToEachNetworksCoordinates) {
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(320);
    // The height of 1800 differs from the screen's 1920, so the results show which of the two a
    // conversion used.
    engine::Screen::SetSafeArea({0, 100, 1080, 1800});

    EXPECT_EQ(AdScreenPositionExtension::ToAdmobPosition({0, 0}), AdScreenPosition(0, 0));
    const AdScreenPosition far = AdScreenPositionExtension::ToAdmobPosition({1080, 1920});
    EXPECT_FLOAT_EQ(far.x, 1080 * 0.5f - 300);
    EXPECT_FLOAT_EQ(far.y, 1920 * 0.5f - 250);

    // y from the top of the safe area; offsets to points with y negated.
    EXPECT_EQ(AdScreenPositionExtension::CanvasToEngineCoordinateSystem({40, 300}), AdScreenPosition(40, 1500));
    // Below the safe area's height the distance counts without its sign: 1800 - 2000 is -200 and
    // gives 200.
    EXPECT_EQ(AdScreenPositionExtension::CanvasToEngineCoordinateSystem({40, 2000}), AdScreenPosition(40, 200));
    EXPECT_EQ(AdScreenPositionExtension::FlipY({20, 60}), AdScreenPosition(10, -30));
    EXPECT_FLOAT_EQ(AdScreenPositionExtension::PixelToDp(64), 32);

    // At the safe area's far corner the MREC's 300 x 250 points end inside it.
    const float density = 2.0f;
    // The density is passed in here, not derived from the dpi. The y value is 1800 / 2 - 250 =
    // 650.
    const AdScreenPosition corner = AdScreenPositionExtension::ToApplovinPosition({1080, 1800}, density);
    EXPECT_FLOAT_EQ(corner.x, 1080 / density - 300);
    EXPECT_FLOAT_EQ(corner.y, 1800 / density - 250);
    EXPECT_EQ(AdScreenPositionExtension::ToApplovinPosition({0, 0}, density), AdScreenPosition(0, 0));
}

// A dpi of 0 would make the pixels per point 0, and dividing by that gives infinity or NaN. One
// pixel per point is used instead, so {20, 60} only has its y negated.
TEST_F(AdConfigurationTests, AnUnknownDpiCountsAsOnePointPerPixelInsteadOfGivingNaN) {
    engine::Screen::SetDpi(0);
    const AdScreenPosition offset = AdScreenPositionExtension::FlipY({20, 60});
    EXPECT_EQ(offset, AdScreenPosition(20, -60));
    const AdScreenPosition admob = AdScreenPositionExtension::ToAdmobPosition({540, 960});
    EXPECT_FALSE(std::isnan(admob.x) || std::isnan(admob.y));
    // 540 is half of the width, so half of the MREC's 300 points is taken off, giving 390; at the
    // full width it is the whole 300.
    EXPECT_FLOAT_EQ(admob.x, 540 - 150);
}

} // namespace
} // namespace services
