/*
 * Checks the table that maps local config keys to remote keys and default texts, along with the
 * helpers that turn an entry into a typed value. A table is parsed from JSON and then filled up
 * with the ad keys it lacks; lookups go through its ad, misc and game lists. The helpers are tried
 * on table entries with a dummy config and on single entries built by hand. The simulated runtime
 * supplies the log in which failed lookups and parses are counted.
 */
#include "engine/core/Exceptions.h"
#include "services/remoteconfig/DummyRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigHelpers.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "testkit/LocaleScope.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using services::RemoteConfig;
using services::RemoteConfigHelpers;
using services::RemoteConfigSetting;

// The seeded keys in their exact order and spelling. Lookups compare the text as it stands, so a
// changed letter here or in the seeding makes the tests fail.
const std::vector<std::string> kAdKeysInOrder{
    "enable_banner_ad", "enable_interstitial_ad", "enable_mrec_ad", "enable_aoa_ad", "enable_rewarded_ad",
    "enable_rewarded_interstitial_ad", "enable_native_ad", "enable_collapsible_banner", "interval_load_ads",
    "enable_ads", "aoa_loading_threshold", "min_pause_second_to_show_aoa_ad", "aoa_start_session",
    "aoa_resume_start_level", "aoa_resume_start_session", "use_aoa_admob", "interstitial_ad_interval",
    "interstitial_ad_start_level", "interstitial_ad_active_placements", "delay_first_inters_ad_interval",
    "delay_first_inters_new_session", "reset_inter_ad_interval_after_reward_ad", "is_inters_instead_aoa_resume",
    "Rewared_ad_free_placements", "colapsible_banner_ad_interval", "collapsible_banner_expand_on_refresh_interval",
    "enable_collapsible_banner_fallback", "collapsible_banner_auto_refresh_enabled",
    "collapsible_banner_expand_on_refresh_enabled", "enable_mrec_refresh_interval", "mrec_refresh_interval",
    "enable_collapsible_mrec", "collapsible_mrec_interval", "collapsible_mrec_display_time"};

// Keeps the stored order, which lets a test compare sequence and content in one step.
std::vector<std::string> Keys(const RemoteConfigSetting& setting) {
    std::vector<std::string> keys;
    for (const auto& entry : setting.AdsRemoteConfigs()) keys.push_back(entry.key);
    return keys;
}

class RemoteConfigSettingTests : public testkit::ProjectScopeFixture {};

TEST_F(RemoteConfigSettingTests, AnEmptyAssetIsSeededWithTheAdKeysInOrderAndAReloadAddsNone) {
    auto setting = RemoteConfigSetting::FromJson("{}");
    // FromJson has already done the seeding, without a separate call.
    EXPECT_EQ(Keys(*setting), kAdKeysInOrder);
    for (const auto& entry : setting->AdsRemoteConfigs()) EXPECT_EQ(entry.mapping, entry.key);
    EXPECT_EQ(setting->GetRemoteConfig("aoa_loading_threshold")->defaultValue, "5");
    EXPECT_EQ(setting->GetRemoteConfig("enable_collapsible_banner")->defaultValue, "false");
    EXPECT_EQ(setting->GetRemoteConfig("Rewared_ad_free_placements")->defaultValue, "");
    EXPECT_EQ(setting->FirebaseReloadInterval(), 5);

    // Seeding again adds nothing because keys that are present are skipped.
    setting->SeedAdsRemoteConfigs();
    EXPECT_EQ(Keys(*setting), kAdKeysInOrder);
    // Adding an existing key is refused and leaves its entry alone, so the default read next is
    // still "true".
    EXPECT_FALSE(setting->TryAddAddsConfig("enable_ads", "false"));
    EXPECT_EQ(setting->GetRemoteConfig("enable_ads")->defaultValue, "true");
}

TEST_F(RemoteConfigSettingTests, AStoredEntryKeepsItsRemoteKeyAndDefault) {
    auto setting = RemoteConfigSetting::FromJson(
        R"({"mAdsRemoteConfigs": [{"key": "interval_load_ads", "mapping": " ils_v2 ", "defaultValue": "7"}]})");
    // The total is unchanged: the stored entry replaces its seeded twin and stays in front, with
    // the lacking keys added after it.
    ASSERT_EQ(setting->AdsRemoteConfigs().size(), kAdKeysInOrder.size());
    EXPECT_EQ(setting->AdsRemoteConfigs().front().key, "interval_load_ads");
    // The mapping is stored with blanks around it, and MappingId returns it trimmed.
    EXPECT_EQ(setting->AdsRemoteConfigs().front().MappingId(), "ils_v2");
    services::DummyRemoteConfig dummy;
    // The dummy config has no server values, so the entry's default text "7" is what gets parsed.
    EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(dummy, *setting, "interval_load_ads"), 7);
}

TEST_F(RemoteConfigSettingTests, TheShippedAssetLoadsSeeded) {
    EXPECT_EQ(Keys(*RemoteConfigSetting::Load()), kAdKeysInOrder);
}

TEST_F(RemoteConfigSettingTests, LookupGoesAdsThenMiscThenGameAndAMissingKeyIsAClearError) {
    // "level" stands in both the misc and the game list, and the misc entry wins. "Enable_ads"
    // differs from the seeded "enable_ads" in one capital, so it is found in the game list and not
    // among the ad keys.
    auto setting = RemoteConfigSetting::FromJson(R"({
        "mMiscRemoteConfigs": [{"key": "level", "mapping": "misc_level", "defaultValue": "1"}],
        "mGameRemoteConfigs": [{"key": "level", "mapping": "game_level", "defaultValue": "2"},
                               {"key": "Enable_ads", "mapping": "x", "defaultValue": "false"}]})");
    EXPECT_EQ(setting->GetRemoteConfig("level")->mapping, "misc_level");
    EXPECT_EQ(setting->GetRemoteConfig("Enable_ads")->mapping, "x");
    // The table itself answers an unknown key with null and an error line; the helper used below
    // turns that into an exception.
    EXPECT_EQ(setting->GetRemoteConfig("missing"), nullptr);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error,
                                       "RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: missing"));
    services::DummyRemoteConfig dummy;
    EXPECT_THROW(RemoteConfigHelpers::GetBoolRemoteValue(dummy, *setting, "missing"), engine::KeyNotFoundException);
}

TEST_F(RemoteConfigSettingTests, DefaultsParseInvariantlyAndBadTextsGiveZeroWithALogLine) {
    // Decimal commas in the locale must not change the results, so "0.5" still parses and "0,5"
    // still fails.
    testkit::LocaleScope commaDecimals("de_DE.UTF-8");
    // One default text with its expected value for each type, and which of the three parsers has
    // to report a failure.
    struct Case {
        std::string text;
        int asInt;
        bool asBool;
        float asFloat;
        bool intFails, boolFails, floatFails;
    };
    // A failed parse gives zero or false. "0.5" is a valid float but no int, and 99999999999 is
    // above the int limit of 2147483647, so it fails as an int and still parses as a float.
    const std::vector<Case> cases{
        {" 12 ", 12, false, 12.0f, false, true, false},
        {"-3", -3, false, -3.0f, false, true, false},
        {"0.5", 0, false, 0.5f, true, true, false},
        {"0,5", 0, false, 0.0f, true, true, true},
        {" TRUE ", 0, true, 0.0f, true, false, true},
        {"False", 0, false, 0.0f, true, false, true},
        {"", 0, false, 0.0f, true, true, true},
        {"yes", 0, false, 0.0f, true, true, true},
        {"99999999999", 0, false, 99999999999.0f, true, true, false},
        {"\xff\xfe", 0, false, 0.0f, true, true, true},
        // Beyond the float's range: an infinity, not a failure.
        {std::string(1 << 20, '7'), 0, false, 0.0f, true, true, false},
    };
    for (const auto& c : cases) {
        // Cut to 16 characters so that the text of a million digits does not flood a failure
        // message.
        SCOPED_TRACE(c.text.substr(0, 16));
        const RemoteConfig entry("k", "k", c.text);
        auto& log = runtime.Log();
        // The log keeps the lines of earlier cases, so the number before this one is needed as a
        // baseline.
        const auto errorsBefore = log.Count(engine::LogSeverity::Error, "from remote config key: k");
        EXPECT_EQ(RemoteConfigHelpers::GetIntDefaultValue(entry), c.asInt);
        EXPECT_EQ(RemoteConfigHelpers::GetBoolDefaultValue(entry), c.asBool);
        const float asFloat = RemoteConfigHelpers::GetFloatDefaultValue(entry);
        // The long number's float is not compared, so its 0.0 in the table is unused. That row
        // still checks that no float failure is logged.
        if (c.text.size() < 100) {
            EXPECT_FLOAT_EQ(asFloat, c.asFloat);
        }
        // Each flag adds 0 or 1, one line per failed parser: " 12 " adds one line for the bool,
        // "0.5" adds two and "yes" adds three.
        const auto expected = errorsBefore + c.intFails + c.boolFails + c.floatFails;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "from remote config key: k"), expected);
    }
}

} // namespace
