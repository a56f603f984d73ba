/*
 * Feeds short CSV texts to row-based tables and compares the resulting records, keys, errors and
 * log entries with what is expected. The fixture first registers tables, records and key
 * attributes in the global type registry, because key columns and the names in error messages are
 * looked up there. Read then drives a table's deserialization to its end, so a failure surfaces as
 * an exception inside the test. KeysOf turns a table or a sub-table into a list, so that one
 * comparison covers both content and order. Further record shapes are declared next to the tests
 * that use them, and the custom converter is registered inside its own test.
 */
#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/CsvFormatException.h"
#include "datatables/reader/CsvHeaderKeyAttribute.h"
#include "datatables/reader/CsvHelper.h"
#include "datatables/reader/CsvTableReader.h"
#include "datatables/reader/FieldDontExistInBlueprint.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "datatables/reader/ICustomTypeConverter.h"
#include "datatables/reader/InvalidDataException.h"

#include "testkit/GlobalsGuard.h"
#include "testkit/LogCapture.h"
#include "engine/collections/Dictionary.h"
#include "engine/math/Vector2.h"
#include "engine/types/TypeRegistry.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace datatables {
namespace {

// RewardId must stay first: no key attribute is given for this record, so its first member keys
// the rows of a Rewards sub-table.
struct RewardRecord {
    std::string RewardId;
    int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(RewardRecord, (), (RewardId, RewardValue))

struct DailyRewardRecord {
    // The key of the outer table. A row whose Day cell is empty opens no new record but continues
    // the one above it.
    int Day = 0;
    std::string PackImage;
    // Filled from the RewardId and RewardValue columns of the row that opens the day and of the
    // empty-Day rows after it.
    BlueprintByRow<std::string, RewardRecord> Rewards;
};
BOOST_DESCRIBE_STRUCT(DailyRewardRecord, (), (Day, PackImage, Rewards))

class DailyRewardBlueprint : public GenericBlueprintReaderByRow<int, DailyRewardRecord> {};

// Name stands before Id so that the default key (first member) and the attribute key "Id" give
// different results for the same text.
struct ItemRecord {
    std::string Name;
    std::string Id;
    int Price = 0;
};
BOOST_DESCRIBE_STRUCT(ItemRecord, (), (Name, Id, Price))

class ItemBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
// Has the same record and key type as ItemBlueprint; the difference is the key attribute attached
// in SetUp.
class KeyedItemBlueprint : public GenericBlueprintReaderByRow<std::string, ItemRecord> {};
// Gets no key attribute of its own in SetUp, so "Id" can reach it only through its registered
// base.
class DerivedKeyedItemBlueprint : public KeyedItemBlueprint {};

// Adds no members. It is a separate type so that a key attribute can sit on the record without
// changing the tables that use ItemRecord, and it is described with ItemRecord as base so that the
// inherited members are found.
struct PriceKeyedRecord : ItemRecord {};
BOOST_DESCRIBE_STRUCT(PriceKeyedRecord, (ItemRecord), ())
class PriceKeyedBlueprint : public GenericBlueprintReaderByRow<int, PriceKeyedRecord> {};

class BlueprintReaderTests : public testing::Test {
protected:
    // Runs before each test body, so the registrations are in place before a table is constructed
    // or read.
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("datatables");
        // Both names show up in expected messages: the short one in failed lookups and CSV format
        // errors, the dotted one in cell and column errors.
        module.Class<DailyRewardBlueprint>("DailyRewardBlueprint", "Game.Data.DailyRewardBlueprint")
            .Attribute(BlueprintReaderAttribute("DailyRewards", true, BlueprintScope::Both));
        module.Class<ItemBlueprint>("ItemBlueprint", "Game.Data.ItemBlueprint");
        module.Class<KeyedItemBlueprint>("KeyedItemBlueprint", "Game.Data.KeyedItemBlueprint")
            .Attribute(CsvHeaderKeyAttribute("Id"));
        // The registry is told of the C++ inheritance through Base; the attribute lookup for this
        // class depends on that link.
        module.Class<DerivedKeyedItemBlueprint>("DerivedKeyedItemBlueprint", "Game.Data.DerivedKeyedItemBlueprint")
            .Base<KeyedItemBlueprint>();
        module.Class<ItemRecord>("ItemRecord", "Game.Data.ItemRecord");
        module.Class<PriceKeyedRecord>("PriceKeyedRecord", "Game.Data.PriceKeyedRecord")
            .Base<ItemRecord>()
            .Attribute(CsvHeaderKeyAttribute("Price"));
        // The table asks for "Id" while its record asks for "Price", a deliberate conflict. The
        // int key type fits Price, whereas an Id such as "S1" would not convert.
        module.Class<PriceKeyedBlueprint>("PriceKeyedBlueprint", "Game.Data.PriceKeyedBlueprint")
            .Attribute(CsvHeaderKeyAttribute("Id"));
    }

    // As a member it is constructed before SetUp touches the global registry and destroyed after
    // the test body has ended.
    testkit::GlobalsGuard globals;

    template <class Table>
    static void Read(Table& table, const std::string& text) {
        // GetResult ends the read and lets its exception out, which the EXPECT_THROW and try
        // blocks below depend on.
        table.DeserializeFromCsv(text).GetResult();
    }

    // In place before the test body starts, so entries logged during a read can be inspected
    // afterwards.
    testkit::LogCapture log;
};

// Works for tables and sub-tables alike, since it needs just key_type and iteration over pairs.
// Keys come out in iteration order, which the tests expect to be file order.
template <class Map>
std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Three data rows make two records, because the Gem row has no Day and belongs to day 1. Coin may
// occur twice since the two days have separate sub-tables.
constexpr const char* DailyRewards =
    "Day,PackImage,RewardId,RewardValue\n"
    "1,pack1,Coin,100\n"
    ",,Gem,5\n"
    "2,pack2,Coin,200\n";

TEST_F(BlueprintReaderTests, GroupsRowsWithAnEmptyKeyIntoTheSubTables) {
    DailyRewardBlueprint table;
    Read(table, DailyRewards);
    ASSERT_EQ(KeysOf(table), (std::vector<int>{1, 2}));
    // The index is a key, not a position: 1 means Day 1.
    const DailyRewardRecord& day1 = table[1];
    // The Gem row has an empty PackImage cell too, and that must not overwrite the "pack1" set by
    // the row that opened the day.
    EXPECT_EQ(day1.PackImage, "pack1");
    EXPECT_EQ(KeysOf(day1.Rewards), (std::vector<std::string>{"Coin", "Gem"}));
    EXPECT_EQ(day1.Rewards.At("Gem").RewardValue, 5);
    EXPECT_EQ(KeysOf(table[2].Rewards), (std::vector<std::string>{"Coin"}));
    EXPECT_EQ(table[2].Rewards.At("Coin").RewardValue, 200);
}

TEST_F(BlueprintReaderTests, GroupingSurvivesTheMapGrowing) {
    // Many records move the stored ones around; the rows of each group must still reach its own record.
    std::string text = "Day,PackImage,RewardId,RewardValue\n";
    for (int day = 1; day <= 40; ++day) {
        // Day 7 gives the rows "7,p,A,7" and ",,B,70". B's value depends on the day, so a row that
        // landed in another day's record shows up as a wrong value even when the counts are right.
        text += std::to_string(day) + ",p,A," + std::to_string(day) + "\n,,B," + std::to_string(day * 10) + "\n";
    }
    DailyRewardBlueprint table;
    Read(table, text);
    ASSERT_EQ(table.Count(), 40u);
    for (int day = 1; day <= 40; ++day) {
        ASSERT_EQ(table[day].Rewards.Count(), 2u) << day;
        EXPECT_EQ(table[day].Rewards.At("B").RewardValue, day * 10);
    }
}

// The middle level: it is a row record of ChapterRecord and owns a sub-table itself. A row thus
// carries three key cells, and the leftmost one that is filled decides the level at which a new
// record starts.
struct StepRecord {
    int Step = 0;
    BlueprintByRow<std::string, RewardRecord> Rewards;
};
BOOST_DESCRIBE_STRUCT(StepRecord, (), (Step, Rewards))

struct ChapterRecord {
    std::string Chapter;
    BlueprintByRow<int, StepRecord> Steps;
};
BOOST_DESCRIBE_STRUCT(ChapterRecord, (), (Chapter, Steps))

class ChapterBlueprint : public GenericBlueprintReaderByRow<std::string, ChapterRecord> {};

TEST_F(BlueprintReaderTests, SubTablesNestTwoLevelsDeep) {
    // Rows keep reaching the innermost sub-table of the last record while the outer maps grow.
    std::string text = "Chapter,Step,RewardId,RewardValue\n";
    for (int chapter = 0; chapter < 20; ++chapter) {
        // For chapter 0, "c0,1,A,1" opens the chapter and step 1, ",,B,2" adds B to step 1, and
        // ",2,A,3" opens step 2 in the same chapter.
        text += "c" + std::to_string(chapter) + ",1,A,1\n,,B,2\n,2,A,3\n";
        // Steps 3 to 12 bring three rewards apiece, so a chapter ends with 12 steps and its last
        // step with 3 rewards.
        for (int step = 3; step <= 12; ++step) text += "," + std::to_string(step) + ",A,1\n,,B,1\n,,C,1\n";
    }
    ChapterBlueprint table;
    Read(table, text);
    ASSERT_EQ(table.Count(), 20u);
    for (const auto& [name, chapter] : table) {
        ASSERT_EQ(chapter.Steps.Count(), 12u) << name;
        EXPECT_EQ(KeysOf(chapter.Steps.At(1).Rewards), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(chapter.Steps.At(2).Rewards.Count(), 1u);
        EXPECT_EQ(chapter.Steps.At(12).Rewards.Count(), 3u);
    }
}

// The vectors run in parallel: rewards[i] is the expected sub-table size of the record with key
// days[i], in file order.
struct GroupCase {
    const char* name;
    std::string text;
    std::vector<int> days;
    std::vector<std::size_t> rewards;
};

// Deriving from the fixture repeats its registration for each parameter.
class BlueprintGroupingTests : public BlueprintReaderTests, public testing::WithParamInterface<GroupCase> {};

TEST_P(BlueprintGroupingTests, Reads) {
    DailyRewardBlueprint table;
    Read(table, GetParam().text);
    EXPECT_EQ(KeysOf(table), GetParam().days);
    std::vector<std::size_t> rewards;
    // Collected in the same iteration order as the keys, so the counts line up with the expected
    // days.
    for (const auto& [day, record] : table) rewards.push_back(record.Rewards.Count());
    EXPECT_EQ(rewards, GetParam().rewards);
}

// The case name becomes part of the test name, so it must be unique and limited to letters, digits
// and underscores. In the case with leading empty-key rows, Gem comes before day 3 exists and has
// no record to join; the expected count of 1 is Coin alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlueprintGroupingTests,
    testing::Values(
        GroupCase{"OnlyHeader", "Day,PackImage,RewardId,RewardValue\n", {}, {}},
        GroupCase{"EmptyKeyRowsBeforeTheFirstRecordAreDropped", "Day,RewardId,RewardValue,PackImage\n,Gem,1,\n3,Coin,2,\n", {3}, {1}},
        GroupCase{"RecordWithEmptySubKeyHasEmptySubTable", "Day,PackImage,RewardId,RewardValue\n1,p,,\n", {1}, {0}},
        GroupCase{"SubRowWithEmptySubKeyAddsNothing", "Day,PackImage,RewardId,RewardValue\n1,p,Coin,1\n,,,7\n", {1}, {1}},
        GroupCase{"EmptyLineAddsNothing", "Day,PackImage,RewardId,RewardValue\n1,p,Coin,1\n\n2,p,Coin,1\n", {1, 2}, {1, 1}},
        GroupCase{"CommentRowIsNoRecord", "Day,PackImage,RewardId,RewardValue\n#9,p,Coin,1\n1,p,Coin,1\n", {1}, {1}},
        GroupCase{"ExtraCellsIgnored", "Day,PackImage,RewardId,RewardValue\n1,p,Coin,1,x,y\n", {1}, {1}},
        GroupCase{"FileOrderKept", "Day,PackImage,RewardId,RewardValue\n5,p,a,1\n2,p,a,1\n9,p,a,1\n", {5, 2, 9}, {1, 1, 1}},
        GroupCase{"IntegerKeyWithSpaces", "Day,PackImage,RewardId,RewardValue\n 7,p,a,1\n", {7}, {1}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(BlueprintReaderTests, KeyRule) {
    // One text serves four tables, so the differences in their keys come from the key rule and not
    // from the data.
    const std::string text = "Name,Id,Price\nsword,S1,30\nshield,S2,40\n";
    ItemBlueprint firstMember;
    Read(firstMember, text);
    EXPECT_EQ(KeysOf(firstMember), (std::vector<std::string>{"sword", "shield"}));

    KeyedItemBlueprint tableAttribute;
    Read(tableAttribute, text);
    EXPECT_EQ(KeysOf(tableAttribute), (std::vector<std::string>{"S1", "S2"}));

    DerivedKeyedItemBlueprint inherited;
    Read(inherited, text);
    EXPECT_EQ(KeysOf(inherited), (std::vector<std::string>{"S1", "S2"}));

    // The record's attribute beats the table's: the keys are the prices 30 and 40, and index 40
    // finds the shield row.
    PriceKeyedBlueprint recordAttributeWins;
    Read(recordAttributeWins, text);
    EXPECT_EQ(KeysOf(recordAttributeWins), (std::vector<int>{30, 40}));
    EXPECT_EQ(recordAttributeWins[40].Name, "shield");
}

TEST_F(BlueprintReaderTests, StringKeysAreExactAndQuotedCommasStayInTheirCell) {
    ItemBlueprint table;
    // Without its quotes, a,b would be two cells and X would slide into the Price column. "A" and
    // "a" must both be accepted as distinct keys.
    Read(table, "Name,Id,Price\n\"a,b\",X,1\nA,Y,2\na,Z,3\n");
    EXPECT_EQ(KeysOf(table), (std::vector<std::string>{"a,b", "A", "a"}));
    EXPECT_EQ(table["a,b"].Price, 1);
}

TEST_F(BlueprintReaderTests, GetDataByIdNamesTableAndId) {
    DailyRewardBlueprint table;
    Read(table, DailyRewards);
    try {
        (void)table[3];
        // FAIL records the failure and returns from the test, so the handler below deals with the
        // lookup error alone.
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(e.Message(), "Blueprint DailyRewardBlueprint doesn't contain Id 3");
    }
}

class OverridingBlueprint : public ItemBlueprint {
public:
    const ItemRecord& GetDataById(const std::string& id) const override {
        // The qualified call reaches the base lookup directly; an unqualified one would call this
        // override again without end.
        return ItemBlueprint::GetDataById(id == "alias" ? "sword" : id);
    }
};

TEST_F(BlueprintReaderTests, IndexerGoesThroughTheVirtualLookup) {
    OverridingBlueprint table;
    Read(table, "Name,Id,Price\nsword,S,3\n");
    // No row is named "alias", so price 3 can come back only if operator[] calls the overridden
    // GetDataById.
    EXPECT_EQ(table["alias"].Price, 3);
}

TEST_F(BlueprintReaderTests, MissingColumnIsFieldDontExistInBlueprint) {
    ItemBlueprint table;
    try {
        Read(table, "Name,Price\nsword,3\n");
        FAIL() << "no error";
    } catch (const FieldDontExistInBlueprint& e) {
        // The message is built from the table's dotted name, the member being read and the reason.
        EXPECT_EQ(e.Message(), "Game.Data.ItemBlueprint - Id- Field with name 'Id' does not exist.");
    }
    // The sword row fails while its record is still being filled, so nothing is stored for it.
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(BlueprintReaderTests, BadCellAndAmbiguousColumnAreGeneralErrorsAndKeepEarlierRecords) {
    ItemBlueprint table;
    try {
        Read(table, "Name,Id,Price\nsword,S1,3\nshield,S2,lots\nbow,S3,4\n");
        // The narrower handler comes first, so that a missing-column error cannot pass as the
        // general conversion error expected here.
        FAIL() << "no error";
    } catch (const FieldDontExistInBlueprint&) {
        FAIL() << "wrong kind";
    } catch (const engine::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Game.Data.ItemBlueprint - Price- The conversion cannot be performed.\n    Text: 'lots'\n    MemberType: int\n");
    }
    // Sword was stored before the shield row failed on "lots", and the bow row after it is no
    // longer read.
    EXPECT_EQ(KeysOf(table), (std::vector<std::string>{"sword"}));

    try {
        // Two header cells are named "Id", so looking the column up by name has no single answer
        // and is an error even though both cells hold S1.
        Read(table, "Name,Id,Price,Id\nsword,S1,3,S1\n");
        FAIL() << "no error";
    } catch (const engine::Exception& e) {
        EXPECT_EQ(e.Message(), "Game.Data.ItemBlueprint - Id- Field with name 'Id' occurs more than once in the header.");
    }
}

TEST_F(BlueprintReaderTests, ASubTableErrorNamesItsTableAndMemberNotTheCompilersType) {
    // The sub-table's class is a template nobody registers: its name comes from its owner.
    DailyRewardBlueprint table;
    try {
        Read(table, "Day,PackImage,RewardId,RewardValue\n1,p,Coin,lots\n");
        FAIL() << "no error";
    } catch (const engine::Exception& e) {
        // The table part of the message is the owner's registered name plus the member name,
        // "Rewards"; the column after the dash belongs to the sub-table's record.
        EXPECT_EQ(e.Message(), "Game.Data.DailyRewardBlueprint.Rewards - RewardValue- The conversion cannot be "
                               "performed.\n    Text: 'lots'\n    MemberType: int\n");
    }
}

TEST_F(BlueprintReaderTests, DuplicateKeyStopsTheReadAndKeepsTheFirst) {
    DailyRewardBlueprint table;
    // The second row repeats Day 1 and throws, so day 2 is not reached and the record with
    // PackImage "a" stays.
    EXPECT_THROW(Read(table, "Day,PackImage,RewardId,RewardValue\n1,a,C,1\n1,b,C,1\n2,c,C,1\n"),
                 engine::ArgumentException);
    EXPECT_EQ(KeysOf(table), (std::vector<int>{1}));
    EXPECT_EQ(table[1].PackImage, "a");

    // The same rule one level down: the empty Day sends the second row to day 1, whose sub-table
    // already holds C.
    EXPECT_THROW(Read(table, "Day,PackImage,RewardId,RewardValue\n1,a,C,1\n,,C,2\n"), engine::ArgumentException);
}

TEST_F(BlueprintReaderTests, MissingKeyColumnLogsAndLeavesTheTableEmpty) {
    KeyedItemBlueprint table;
    // Unlike a missing ordinary column, a missing key column does not throw. The read completes,
    // stores no record and reports through the log.
    Read(table, "Name,Price\nsword,3\nbow,4\n");
    EXPECT_TRUE(table.IsEmpty());
    const auto entries = log.Entries();
    // Two entries for two data rows, sword and bow.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].severity, engine::LogSeverity::Error);
    EXPECT_EQ(entries[0].message, "GetField - Id:Field with name 'Id' does not exist.");
}

TEST_F(BlueprintReaderTests, ReReadReplacesEverythingAndStartsWithoutLeftoverSubTables) {
    DailyRewardBlueprint table;
    Read(table, DailyRewards);
    // Before the mend, the leading empty-key row went to the old day 2's sub-table (gone with
    // its record), and a second Coin there was a duplicate.
    Read(table, "Day,PackImage,RewardId,RewardValue\n,,Coin,9\n4,p,Coin,1\n");
    EXPECT_EQ(KeysOf(table), (std::vector<int>{4}));
    // The one reward is day 4's own Coin; the leading Coin row came before any record of this read
    // and was dropped.
    EXPECT_EQ(table[4].Rewards.Count(), 1u);
}

TEST_F(BlueprintReaderTests, EachReadFindsItsOwnColumns) {
    DailyRewardBlueprint table;
    Read(table, DailyRewards);
    // The columns are in reverse order and the key is last. The second row ends with an empty Day,
    // so Coin still joins day 5.
    Read(table, "RewardValue,RewardId,PackImage,Day\n7,Gem,p,5\n8,Coin,,\n");
    EXPECT_EQ(KeysOf(table), (std::vector<int>{5}));
    EXPECT_EQ(table[5].Rewards.At("Gem").RewardValue, 7);
    EXPECT_EQ(table[5].Rewards.At("Coin").RewardValue, 8);
    // RewardValue was present in both earlier reads, but it must be missed here because this
    // header lacks it.
    EXPECT_THROW(Read(table, "Day,PackImage,RewardId\n1,p,Coin\n"), FieldDontExistInBlueprint);
}

TEST_F(BlueprintReaderTests, CsvFormatErrorsReachTheCaller) {
    DailyRewardBlueprint table;
    try {
        Read(table, "Day,PackImage,RewardId,RewardValue\n1,\"p,C,1\n");
        FAIL() << "no error";
    } catch (const CsvFormatException& e) {
        EXPECT_EQ(e.Message(), "DailyRewardBlueprint: line 2, column 2: a quoted cell is not closed");
    }
}

struct PackRecord {
    std::string PackId;
    int Size = 0;
};
BOOST_DESCRIBE_STRUCT(PackRecord, (), (PackId, Size))

struct OfferRecord {
    std::string OfferId;
    PackRecord Pack;
    std::optional<RewardRecord> Bonus;
    // These names are compared as exact text with the member names, so renaming Pack or Bonus
    // means changing the list as well.
    static constexpr std::array<std::string_view, 2> NestedBlueprint{"Pack", "Bonus"};
};
BOOST_DESCRIBE_STRUCT(OfferRecord, (), (OfferId, Pack, Bonus))

class OfferBlueprint : public GenericBlueprintReaderByRow<std::string, OfferRecord> {};

TEST_F(BlueprintReaderTests, NestedMembersReadFromTheSameRow) {
    OfferBlueprint table;
    // One row fills three records: OfferId goes to the offer, PackId and Size to Pack, RewardId
    // and RewardValue to Bonus. In row B the nested cells are empty, and the empty number cells
    // must not raise an error.
    Read(table, "OfferId,PackId,Size,RewardId,RewardValue\nA,small,3,Gem,2\nB,,,,\n");
    EXPECT_EQ(table["A"].Pack.PackId, "small");
    EXPECT_EQ(table["A"].Pack.Size, 3);
    ASSERT_TRUE(table["A"].Bonus.has_value());
    EXPECT_EQ(table["A"].Bonus->RewardValue, 2);
    // A plain member cannot express "no record", so Pack keeps its default values, while the
    // optional Bonus stays without a value.
    EXPECT_EQ(table["B"].Pack.PackId, "");
    EXPECT_FALSE(table["B"].Bonus.has_value());
}

class SquareConverter : public ICustomTypeConverter<RewardRecord> {
public:
    // Takes its input from column N, which matches no member of the record, and computes both
    // members: 4 becomes {"r4", 16}.
    std::optional<RewardRecord> ConvertFromCsv(const CsvRow& row) const override {
        const int value = CsvHelper::GetField<int>(row, "N");
        return RewardRecord{"r" + std::to_string(value), value * value};
    }
};

class SquareBlueprint : public GenericBlueprintReaderByRow<std::string, RewardRecord> {};

TEST_F(BlueprintReaderTests, CustomConverterBuildsTheWholeRecord) {
    // Registered here and not in SetUp, because the daily reward tests read RewardRecord member by
    // member. It has to happen before the table is read.
    engine::TypeRegistry::Global()
        .Module("datatables")
        .Struct<RewardRecord>("RewardRecord", "Game.Data.RewardRecord")
        .Attribute(CustomTypeConverterAttribute<RewardRecord>(std::make_shared<SquareConverter>()));
    SquareBlueprint table;
    // The key column is still the first member's; the converter only builds the record.
    Read(table, "RewardId,N\nx,3\ny,4\n");
    // The built records hold "r3" and "r4" as RewardId, so the keys x and y show that the key
    // comes from the cell and not from the finished record.
    EXPECT_EQ(KeysOf(table), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(table["y"].RewardValue, 16);
}

TEST_F(BlueprintReaderTests, MemberListIsPublicMembersBaseFirst) {
    const auto members = CsvHelper::GetAllFieldAndProperties<OfferRecord>();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].MemberName, "OfferId");
    EXPECT_FALSE(members[0].IsNestedBlueprint);
    EXPECT_TRUE(members[1].IsNestedBlueprint);
    EXPECT_EQ(members[1].MemberType, engine::TypeKey::Of<PackRecord>());

    // The record declares no members itself, so its three entries come from ItemRecord, in
    // declaration order.
    const auto inherited = CsvHelper::GetAllFieldAndProperties<PriceKeyedRecord>();
    ASSERT_EQ(inherited.size(), 3u);
    EXPECT_EQ(inherited[2].MemberName, "Price");
    PriceKeyedRecord record;
    // The setter takes the derived record although Price belongs to the base. It must store an
    // int, since any_cast<int> below throws for another type.
    inherited[2].SetFromCell(record, "12");
    EXPECT_EQ(std::any_cast<int>(inherited[2].GetValue(record)), 12);
}

// Has no NestedBlueprint list, so each member is read from one cell of its own name.
struct CompositeCellsRecord {
    std::string Id;
    std::vector<int> Hours;
    engine::Dictionary<std::string, int> Bonus;
    std::optional<engine::Vector2> Position;
};
BOOST_DESCRIBE_STRUCT(CompositeCellsRecord, (), (Id, Hours, Bonus, Position))
class CompositeCellsBlueprint : public GenericBlueprintReaderByRow<std::string, CompositeCellsRecord> {};

TEST_F(BlueprintReaderTests, ListMapAndOptionalMembersAreCellsNotNestedRecords) {
    CompositeCellsBlueprint table;
    // The list and the map are quoted because a comma separates their items as well as the CSV
    // cells; the position uses '|' and needs no quotes. Row b shows that empty cells give an empty
    // list and an absent optional.
    Read(table, "Id,Hours,Bonus,Position\na,\"9,21\",\"Coin:5,Gem:1\",1|2\nb,,,\n");
    EXPECT_EQ(table["a"].Hours, (std::vector<int>{9, 21}));
    EXPECT_EQ(table["a"].Bonus.At("Gem"), 1);
    ASSERT_TRUE(table["a"].Position.has_value());
    EXPECT_FLOAT_EQ(table["a"].Position->y, 2.0f);
    EXPECT_TRUE(table["b"].Hours.empty());
    EXPECT_FALSE(table["b"].Position.has_value());
}

} // namespace
} // namespace datatables
