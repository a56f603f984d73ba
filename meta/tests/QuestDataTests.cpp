/*
 * Checks that quest data survives its trips through text. Table cells go through CsvHelper and
 * come out as typed conditions, rewards, targets and tag sets, which works once the blueprint's
 * converters are registered. Player progress goes through JsonSetting to a string and back, with a
 * type tag choosing the class of an entry. The kind map test builds a registry of its own, while
 * the store test uses the global one, and the last test loads the whole fixture table.
 */
#include "datatables/conversion/CsvHelper.h"
#include "engine/core/Exceptions.h"
#include "foundation/userdata/JsonSetting.h"
#include "meta/quest/CurrencyReward.h"
#include "meta/quest/OpenScreenRedirectTarget.h"
#include "meta/quest/QentroQuestBlueprint.h"
#include "meta/quest/QentroQuestProgress.h"
#include "meta/quest/conditions/CollectCurrencyCondition.h"
#include "meta/quest/conditions/NewDayCondition.h"
#include "meta/quest/conditions/ReachLevelCondition.h"
#include "meta/tests/QuestFixture.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

using Conditions = std::vector<std::shared_ptr<ICondition>>;

class QuestCellTests : public testkit::ProjectScopeFixture {
protected:
    // gtest builds a new fixture object for each test, so this registration runs repeatedly in one
    // process and has to tolerate that.
    QuestCellTests() { QentroQuestBlueprint::RegisterConverters(); }
};

TEST_F(QuestCellTests, TypedCellsReadTheirKinds) {
    // A cell is a list of Kind:{json} entries parted by ';'. The kind is the class name without
    // its Condition suffix, and entries keep their order, so index 0 is the currency condition and
    // index 1 the level.
    const auto conditions = datatables::CsvHelper::ConvertFromString<Conditions>(
        R"(CollectCurrency:{"CurrencyId":"Coin","Count":500};ReachLevel:{"Level":5})");
    ASSERT_TRUE(conditions.has_value());
    ASSERT_EQ(conditions->size(), 2u);
    const auto collect = std::dynamic_pointer_cast<CollectCurrencyCondition>((*conditions)[0]);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->CurrencyId, "Coin");
    EXPECT_EQ(collect->Count, 500);
    const auto level = std::dynamic_pointer_cast<ReachLevelCondition>((*conditions)[1]);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Level, 5);

    // An empty cell is a valid empty list, not an error. Quests without conditions rely on this.
    EXPECT_TRUE(datatables::CsvHelper::ConvertFromString<Conditions>("")->empty());

    const auto rewards = datatables::CsvHelper::ConvertFromString<std::vector<std::shared_ptr<IReward>>>(
        R"(Currency:{"Id":"Coin","Value":100})");
    ASSERT_EQ(rewards->size(), 1u);
    ASSERT_NE(std::dynamic_pointer_cast<CurrencyReward>(rewards->front()), nullptr);
    EXPECT_EQ(rewards->front()->Id(), "Coin");
    EXPECT_EQ(rewards->front()->Value(), 100);

    const auto target = datatables::CsvHelper::ConvertFromString<std::shared_ptr<IRedirectTarget>>(
        R"(OpenScreen:{"PresenterName":"QentroQuestPopupPresenter"})");
    EXPECT_EQ(std::dynamic_pointer_cast<OpenScreenRedirectTarget>(*target)->PresenterName, "QentroQuestPopupPresenter");
}

// What the downloaded table may hold: each is a conversion error, never a crash.
TEST_F(QuestCellTests, BadCellsFailTheirConversion) {
    // A ';' splits entries even inside a JSON string, so an id such as "a;b" cannot be written in
    // a cell. A trailing ';' leaves an empty last entry, which fails although a wholly empty cell
    // is accepted.
    const std::vector<std::string> bad = {
        "CollectCurrency",                                      // no ':'
        R"(BaseSignalCount:{"Count":1})",                       // abstract, no kind
        R"(Unknown:{})",                                        // no such kind
        R"(CollectCurrency:{"Count":)",                         // malformed
        R"(CollectCurrency:[1,2])",                             // not an object
        R"(CollectCurrency:{"Count":"many"})",                  // mistyped
        R"(CollectCurrency:{"Count":1e300})",                   // out of range
        R"(CollectCurrency:{"CurrencyId":"a;b","Count":1})",    // ';' inside the JSON
        R"(ReachLevel:{"Level":1};)",                           // a trailing ';'
        R"(AfterTime:{"Begin":"the first of May"})",            // not a date
        "ReachLevel:" + std::string(200, '[') + std::string(200, ']'), // nested too deep
    };
    for (const std::string& cell : bad) {
        // Any class derived from engine::Exception passes; another exception type fails the test.
        // The streamed cell tells which row of the list went wrong.
        EXPECT_THROW(datatables::CsvHelper::ConvertFromString<Conditions>(cell), engine::Exception) << cell;
    }
}

TEST_F(QuestCellTests, TagsKeepEveryPartAsWritten) {
    using Tags = std::set<std::string>;
    // Unlike a condition list, an empty tag cell gives one empty tag, so the set's size is 1. The
    // second case shows that cell order is lost, because std::set sorts.
    EXPECT_EQ(datatables::CsvHelper::ConvertFromString<Tags>(""), Tags{""});
    EXPECT_EQ(datatables::CsvHelper::ConvertFromString<Tags>("Daily;Chest"), (Tags{"Chest", "Daily"}));
    QuestRecord record;
    // The blank after ';' becomes part of the tag and HasTag compares exactly, so a table written
    // with "; " would hide its quests from a lookup of "Chest".
    record.Tags = *datatables::CsvHelper::ConvertFromString<Tags>("Daily; Chest");
    EXPECT_TRUE(record.HasTag(" Chest"));
    EXPECT_FALSE(record.HasTag("Chest"));
}

// With the Condition suffix dropped, this class and First below both claim the kind "First".
// SetupProgress can return null because the test reads just the registered names.
struct FirstCondition : BaseCondition {
    std::shared_ptr<IProgress> SetupProgress() const override { return nullptr; }
};
struct First : BaseCondition {
    std::shared_ptr<IProgress> SetupProgress() const override { return nullptr; }
};

TEST(QuestKindMapTests, TwoClassesOfOneKindFailTheConverter) {
    // A local registry keeps the deliberate clash out of the global one that other tests share.
    engine::TypeRegistry registry;
    auto module = registry.Module("meta");
    module.Interface<ICondition>("ICondition", "Q.ICondition");
    module.Class<FirstCondition>("FirstCondition", "Q.FirstCondition").Interface<ICondition>();
    EXPECT_EQ(QuestJsonConverter<ICondition>("ICondition", registry).Kinds().Count(), 1u);
    module.Class<First>("First", "Q.First").Interface<ICondition>();
    // The converter collects its kinds while being constructed, so the clash surfaces here and not
    // when a cell is first read.
    EXPECT_THROW(QuestJsonConverter<ICondition>("ICondition", registry), engine::InvalidOperationException);
}

class QuestProgressStoreTests : public testkit::ProjectScopeFixture {};

TEST_F(QuestProgressStoreTests, EntriesComeBackAsTheirOwnClasses) {
    QentroQuestProgress stored;
    auto quest = std::make_shared<QentroQuestProgress::Quest>();
    quest->Status = QuestStatus::NotCompleted;
    auto collect = std::make_shared<CollectCurrencyCondition::Progress>();
    collect->Count = 70;
    // The lists hold base pointers, so the text must carry the concrete class; the casts after
    // loading prove that it did.
    quest->CompleteProgress = {collect};
    quest->ResetProgress = {std::make_shared<NewDayCondition::Progress>()};
    stored.Storage.Add("coins", quest);

    foundation::JsonSetting setting(engine::TypeRegistry::Global());
    const std::string text = setting.SerializeObject(&stored);
    const auto loaded = std::dynamic_pointer_cast<QentroQuestProgress>(
        setting.DeserializeObject(text, engine::TypeKey::Of<QentroQuestProgress>()));
    ASSERT_NE(loaded, nullptr);
    const auto& back = *loaded->Storage.At("coins");
    EXPECT_EQ(back.Status, QuestStatus::NotCompleted);
    ASSERT_EQ(back.CompleteProgress.size(), 1u);
    const auto count = std::dynamic_pointer_cast<CollectCurrencyCondition::Progress>(back.CompleteProgress[0]);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Count, 70);
    const auto day = std::dynamic_pointer_cast<NewDayCondition::Progress>(back.ResetProgress.at(0));
    ASSERT_NE(day, nullptr);
    // An unset time must come back unset, not as some default date.
    EXPECT_FALSE(day->StartTime.has_value());

    // A tag the program does not know is refused: the store's recovery takes over.
    std::string unknown = text;
    const std::string tag = "CollectCurrencyCondition+Progress";
    // If the tag were missing from the text, find would give npos and replace would throw
    // std::out_of_range, so the test cannot pass on unchanged text.
    unknown.replace(unknown.find(tag), tag.size(), "SpendCurrencyCondition+Progress");
    EXPECT_THROW(setting.DeserializeObject(unknown, engine::TypeKey::Of<QentroQuestProgress>()), engine::FormatException);
}

class QuestTableTests : public testing::QuestFixture {};

TEST_F(QuestTableTests, TheFixtureReadsEveryRowInOrder) {
    StartWithTable();
    std::vector<std::string> ids;
    for (const auto& [id, record] : *table) ids.push_back(id);
    // The ids are not in alphabetical order, so a table that sorted its keys would fail here. The
    // manager's list of controllers follows the same order.
    EXPECT_EQ(ids, (std::vector<std::string>{"free", "coins", "level", "counted", "ads", "timed", "weekly", "monthly"}));
    EXPECT_EQ(table->GetDataById("monthly").Rewards.size(), 2u);
    EXPECT_TRUE(table->GetDataById("counted").HasTag("Chest"));
    EXPECT_EQ(table->GetDataById("timed").StartConditions.size(), 1u);
}

} // namespace
} // namespace meta
