// The template's tables shipped under content/ read without a logged fault through the real
// pipeline, and what their rows name exists; the flag catalogue holds every flag shipped.
#include "datatables/flow/QentroMiscParamBlueprint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/json/JsonRead.h"
#include "engine/types/Describe.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/tables/QentroCategoryItemBlueprint.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/tables/QentroDailyRewardBlueprint.h"
#include "template/tables/QentroFTUEBlueprint.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroLevelBlueprint.h"
#include "template/tables/QentroNotificationBlueprint.h"
#include "template/tables/QentroNotificationDataBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template/tests/TemplateTablesFixture.h"
#include "template/utilities/CountryFlags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace game_template {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TemplateContentCheckTests : public testing::TemplateTablesFixture {};

TEST_F(TemplateContentCheckTests, EveryTemplateTableReadsWithoutAFault) {
    LoadTables();
    // Every logged error or exception becomes a failure with its own message, so one run lists all
    // the faults and not just the first.
    for (const auto severity : {engine::LogSeverity::Error, engine::LogSeverity::Exception}) {
        for (const auto& entry : runtime.Log().Entries(severity)) ADD_FAILURE() << entry.message;
    }
    for (const auto& entry : runtime.Log().Entries(engine::LogSeverity::Warning)) {
        // The remote-configuration table has no file by design; no archive is shipped.
        if (entry.message.find("LumbrixTemplateRemoteConfigBlueprint") != std::string::npos) continue;
        // The message of the fallback to the resource files is expected here, so it is let
        // through. A warning that matches neither text is a failure.
        if (entry.message.find("Continue load from resource") != std::string::npos) continue;
        ADD_FAILURE() << entry.message;
    }
    // A table that read as empty might log nothing, so the row counts are checked separately. The
    // names serve as failure messages.
    const std::map<std::string, std::size_t> counts{
        {"QentroLevel", Table<QentroLevelBlueprint>().Count()},
        {"QentroItem", Table<QentroItemBlueprint>().Count()},
        {"QentroShop", Table<QentroShopBlueprint>().Count()},
        {"QentroCurrency", Table<QentroCurrencyBlueprint>().Count()},
        {"QentroCategoryItem", Table<QentroCategoryItemBlueprint>().Count()},
        {"QentroDailyReward", Table<QentroDailyRewardBlueprint>().Count()},
        {"QentroFTUE", Table<QentroFTUEBlueprint>().Count()},
        {"QentroNotification", Table<QentroNotificationBlueprint>().Count()},
        {"QentroNotificationData", Table<QentroNotificationDataBlueprint>().Count()},
    };
    for (const auto& [table, count] : counts) EXPECT_GT(count, 0u) << table;
    const auto& misc = Table<datatables::QentroMiscParamBlueprint>();
    // An empty address fails here as well, since it does not have the prefix.
    EXPECT_THAT(misc.PolicyAddress, ::testing::StartsWith("https://"));
    EXPECT_THAT(misc.TermsAddress, ::testing::StartsWith("https://"));
}

// Follows the references between the tables. A row that names a missing id can still read without
// a fault, so reading alone would not reveal it.
TEST_F(TemplateContentCheckTests, WhatTheRowsNameExists) {
    LoadTables();
    const auto& items = Table<QentroItemBlueprint>();
    const auto& shop = Table<QentroShopBlueprint>();
    const auto& currencies = Table<QentroCurrencyBlueprint>();
    const auto& categories = Table<QentroCategoryItemBlueprint>();
    const auto& steps = Table<QentroFTUEBlueprint>();

    int level = 0;
    for (const auto& [number, record] : Table<QentroLevelBlueprint>()) {
        // The counter rises with every row and must meet the row's number. For rows 1, 2 and 4 the
        // third step compares 4 with 3 and fails.
        EXPECT_EQ(number, ++level) << "levels are numbered from 1 without gaps";
        EXPECT_FALSE(record.PrefabName.empty()) << number;
    }
    std::map<std::string, int> defaults;
    for (const auto& [id, item] : items) {
        EXPECT_TRUE(categories.ContainsKey(item.Category)) << id << ": " << item.Category;
        // Together with the reverse check in the shop loop below, this requires items and shop
        // rows to have exactly the same ids.
        EXPECT_TRUE(shop.ContainsKey(id)) << id << " has no shop row";
        if (item.IsDefaultItem) ++defaults[item.Category];
    }
    // Indexing the map yields 0 for a category that no default item named, so a missing default
    // fails just as two defaults do.
    for (const auto& [id, category] : categories) EXPECT_EQ(defaults[id], 1) << id << " needs one default item";
    for (const auto& [id, row] : shop) {
        EXPECT_TRUE(items.ContainsKey(id)) << id;
        EXPECT_TRUE(currencies.ContainsKey(row.CurrencyID)) << id << ": " << row.CurrencyID;
    }
    for (const auto& [id, currency] : currencies) {
        EXPECT_GT(currency.Max, 0) << id;
        // Asks only whether the asset is there; it is not loaded.
        EXPECT_TRUE(engine::content::Documents::AssetExists(currency.FlyingObject)) << id << ": " << currency.FlyingObject;
    }
    int day = 0;
    for (const auto& [number, record] : Table<QentroDailyRewardBlueprint>()) {
        EXPECT_EQ(number, ++day) << "days are numbered from 1 without gaps";
        EXPECT_GT(record.Reward.Count(), 0u) << number;
        for (const auto& [id, reward] : record.Reward) {
            // A reward id may come from either table, so it is looked up in both.
            EXPECT_TRUE(currencies.ContainsKey(id) || items.ContainsKey(id)) << "day " << number << ": " << id;
            EXPECT_GT(reward.RewardValue, 0) << "day " << number << ": " << id;
        }
    }
    // With the numbering check above, this means exactly the days 1 to 7. It would also catch an
    // empty table, for which the loop body never runs.
    EXPECT_EQ(day, 7);
    for (const auto& [id, step] : steps) {
        // An empty id is allowed and means that the row names no next step.
        if (!step.NextStepId.empty()) {
            EXPECT_TRUE(steps.ContainsKey(step.NextStepId)) << id << ": " << step.NextStepId;
        }
        for (const auto& other : step.PreviousSteps) EXPECT_TRUE(steps.ContainsKey(other)) << id << ": " << other;
        for (const auto& other : step.RequireTriggerComplete) EXPECT_TRUE(steps.ContainsKey(other)) << id << ": " << other;
        // Only the currency is checked, not the amount.
        for (const auto& [currency, amount] : step.BonusOnStart) EXPECT_TRUE(currencies.ContainsKey(currency)) << id;
        // Called for the exception it may raise; the result is not looked at.
        EXPECT_NO_THROW(step.GetRequireCondition()) << id;
    }
    // A reminder has its hour window and its delay, and names texts the text table has.
    const auto& texts = Table<QentroNotificationDataBlueprint>();
    for (const auto& [id, row] : Table<QentroNotificationBlueprint>()) {
        EXPECT_EQ(row.HourRangeShow.size(), 2u) << id;
        EXPECT_EQ(row.TimeToShow.size(), 3u) << id;
        // "Random" is accepted in place of a text id. Title and body are checked separately, so
        // one may be random while the other names a row.
        for (const auto& text : {row.Title, row.Body}) EXPECT_TRUE(text == "Random" || texts.ContainsKey(text)) << id << ": " << text;
    }
}

// Tells the collector below which field types to walk as JSON arrays. Only std::vector counts;
// other containers take the general case.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// The reader ignores members it does not know, so a misspelt one would silently keep its default:
// every member the asset names must be a described field, at any depth.
template <class T>
void CollectUnknownMembers(const boost::json::value& json, const std::string& path, std::vector<std::string>& unknown) {
    // A value of the wrong JSON kind is passed over without a report, because only names are
    // checked here. Types that are neither a vector nor a described class end the descent, so
    // whatever lies below them is not examined.
    if constexpr (IsList<T>::value) {
        if (!json.is_array()) return;
        for (std::size_t i = 0; i < json.get_array().size(); ++i) {
            // The index goes into the path: element 2 of "$.steps" is visited as "$.steps[2]".
            CollectUnknownMembers<typename T::value_type>(json.get_array()[i], path + "[" + std::to_string(i) + "]", unknown);
        }
    } else if constexpr (engine::IsDescribedClass<T>) {
        if (!json.is_object()) return;
        for (const auto& [key, value] : json.get_object()) {
            bool known = false;
            // The lambda runs once for each described field, and its return only moves on to the
            // next one. On a match the descent continues with that field's own type.
            engine::ForEachMember<T>([&](auto descriptor) {
                if (key != decltype(descriptor)::name) return;
                known = true;
                CollectUnknownMembers<engine::FieldType<decltype(descriptor)>>(value, path + "." + std::string(key), unknown);
            });
            // An unknown key is recorded with its full path, such as "$.steps[2].nme", and nothing
            // below it is visited.
            if (!known) unknown.push_back(path + "." + std::string(key));
        }
    }
}

template <class T>
void ExpectOnlyKnownMembers(const char* resourcePath) {
    SCOPED_TRACE(resourcePath);
    const auto text = engine::Resources::LoadText(resourcePath);
    // Must stop here, since the text is dereferenced below. ASSERT leaves only this helper; the
    // calling test goes on with its next asset.
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> unknown;
    CollectUnknownMembers<T>(engine::json::Parse(*text), "$", unknown);
    EXPECT_THAT(unknown, ::testing::IsEmpty());
}

TEST_F(TemplateContentCheckTests, TheSettingsAssetsNameOnlyKnownMembersAndRead) {
    // The names are checked before the assets are loaded as objects, where a misspelt member would
    // no longer be visible.
    ExpectOnlyKnownMembers<GameFeaturesSetting>(GameFeaturesSetting::ResourcePath);
    ExpectOnlyKnownMembers<services::RemoteConfigSetting>(services::RemoteConfigSetting::ResourcePath);
    const auto features = GameFeaturesSetting::Load();
    // The reminder of the daily reward is a notification the table knows.
    LoadTables();
    // The tables must be loaded by now, because the id from the settings is looked up in one of
    // them.
    EXPECT_TRUE(Table<QentroNotificationBlueprint>().ContainsKey(features->DailyRewardConfig().notificationId));
    EXPECT_NO_THROW(services::RemoteConfigSetting::Load());
}

// Every flag image shipped is in the catalogue, loads, and is named by its code; every preferred
// country has a flag of its own.
TEST_F(TemplateContentCheckTests, TheFlagCatalogueHoldsEveryShippedFlag) {
    engine::SceneManager scenes(runtime.GetRuntime());
    engine::ui::Sprite::Install(*engine::AssetStore::Default());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetStore::Default()->Root() / "Sprites/Flags")) {
        // The file name without its extension is the country code. Other files in the folder are
        // ignored, and subfolders are not entered.
        if (entry.path().extension() == ".png") files.push_back(entry.path().stem().string());
    }
    const auto prototype = engine::content::LoadDocument("CountryFlags");
    const auto* flags = engine::content::Instantiate(*prototype.Root())->GetComponent<CountryFlags>();
    // A flag that failed to load would show up in the log, so the log is read after the catalogue
    // is instantiated.
    EXPECT_TRUE(runtime.Log().Entries(engine::LogSeverity::Error).empty());
    EXPECT_TRUE(runtime.Log().Entries(engine::LogSeverity::Exception).empty());
    std::vector<std::string> codes = flags->ListCountryCode();
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared. As they are lists and not sets, a code held twice in the catalogue fails too.
    std::ranges::sort(codes);
    std::ranges::sort(files);
    EXPECT_EQ(codes, files);
    for (const auto code : CountryFlags::ListPreferCountry) {
        const auto flag = flags->GetFlag(std::string(code));
        // Stops the test before a missing flag is dereferenced below.
        ASSERT_NE(flag, nullptr) << code;
        EXPECT_EQ(flag->name, code);
        EXPECT_EQ(flag->size, engine::Vector2(96, 72)) << code;
    }
}

} // namespace
} // namespace game_template
