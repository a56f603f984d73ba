/*
 * Tests tables made of name and value rows, where a row sets the like-named member of the table
 * object itself instead of adding a record. The fixture registers the types, and Read runs a text
 * through the common reader interface. Since a read resets nothing, the tests compare members with
 * their declared defaults or with values left by an earlier read to tell which rows took effect.
 */
#include "datatables/flow/DataTablesTypes.h"
#include "datatables/flow/QentroMiscParamBlueprint.h"
#include "datatables/reader/CsvFormatException.h"
#include "datatables/reader/GenericBlueprintReaderByCol.h"

#include "engine/core/Exceptions.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "testkit/GlobalsGuard.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <string>

namespace datatables {
namespace {

// Values of several types, to show conversion per member type.
class SettingsBlueprint : public GenericBlueprintReaderByCol<SettingsBlueprint> {
public:
    // The defaults differ from the values the tests read for these members, so a member that was
    // not touched can be recognized.
    std::string Title = "unset";
    int Lives = 3;
    float Speed = 1.5f;

    BOOST_DESCRIBE_CLASS(SettingsBlueprint, (), (Title, Lives, Speed), (), ())
};

class ByColReaderTests : public testing::Test {
protected:
    void SetUp() override {
        foundation::RegisterTypes(engine::TypeRegistry::Global());
        RegisterTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Module("tests").Class<SettingsBlueprint>("SettingsBlueprint", "Tests.SettingsBlueprint");
    }

    testkit::GlobalsGuard globals;

    // Takes the interface, so that tables of different classes share this one helper.
    static void Read(IGenericBlueprintReader& table, const std::string& text) {
        table.DeserializeFromCsv(text).GetResult();
    }
};

TEST_F(ByColReaderTests, MiscParamsReadByName) {
    QentroMiscParamBlueprint misc;
    // The header says "Name" here and "Key" in the other tests; both work. The second address is
    // quoted because it contains a comma.
    Read(misc, "Name,Value\n"
               "PolicyAddress,https://example.test/policy\n"
               "TermsAddress,\"https://example.test/terms?a=1,b=2\"\n");
    EXPECT_EQ(misc.PolicyAddress, "https://example.test/policy");
    EXPECT_EQ(misc.TermsAddress, "https://example.test/terms?a=1,b=2");
}

TEST_F(ByColReaderTests, ConvertsToEachMemberTypeAndIgnoresExtraCellsAndUnknownNames) {
    SettingsBlueprint settings;
    Read(settings, "Key,Value,Comment\n"
                   "Lives,7,seven lives\n"
                   "Unknown,whatever\n"
                   "Speed,2.25\n");
    // No row names Title, so it keeps its default, and the "Unknown" row is skipped without an
    // error. The third cell of the Lives row has no effect.
    EXPECT_EQ(settings.Title, "unset");
    EXPECT_EQ(settings.Lives, 7);
    EXPECT_FLOAT_EQ(settings.Speed, 2.25f);
}

TEST_F(ByColReaderTests, NothingIsResetAndTheLastRowOfANameWins) {
    SettingsBlueprint settings;
    Read(settings, "Key,Value\nTitle,first\nTitle,second\n");
    EXPECT_EQ(settings.Title, "second");
    // The second text has no Title row, so the title from the first read must survive beside the
    // new Lives value.
    Read(settings, "Key,Value\nLives,9\n");
    EXPECT_EQ(settings.Title, "second");
    EXPECT_EQ(settings.Lives, 9);
    // A header without rows changes nothing.
    Read(settings, "Key,Value\n");
    EXPECT_EQ(settings.Title, "second");
    EXPECT_EQ(settings.Lives, 9);
}

TEST_F(ByColReaderTests, NamesMatchExactlyIncludingCase) {
    SettingsBlueprint settings;
    // Three near misses: two differ in case, and the third has a leading blank that counts as part
    // of the name.
    Read(settings, "Key,Value\ntitle,lower\nTITLE,upper\n Title,spaced\n");
    EXPECT_EQ(settings.Title, "unset");
}

TEST_F(ByColReaderTests, EmptyValueIsEmptyTextForStringAndAnErrorForInt) {
    SettingsBlueprint settings;
    Read(settings, "Key,Value\nTitle,\n");
    EXPECT_EQ(settings.Title, "");
    // A short row under a two-column header reads its value as empty text.
    settings.Title = "kept?";
    Read(settings, "Key,Value\nTitle\n");
    EXPECT_EQ(settings.Title, "");
    EXPECT_ANY_THROW(Read(settings, "Key,Value\nLives,\n"));
    // The conversion fails before anything is assigned, so Lives keeps its default.
    EXPECT_EQ(settings.Lives, 3);
}

TEST_F(ByColReaderTests, FailedConversionKeepsEarlierRows) {
    SettingsBlueprint settings;
    // Rows are applied one by one with no rollback: Title is set, "many" throws, and the Speed row
    // is not reached.
    EXPECT_ANY_THROW(Read(settings, "Key,Value\nTitle,applied\nLives,many\nSpeed,9\n"));
    EXPECT_EQ(settings.Title, "applied");
    EXPECT_EQ(settings.Lives, 3);
    EXPECT_FLOAT_EQ(settings.Speed, 1.5f);
}

TEST_F(ByColReaderTests, SingleColumnHeaderHasNoValueCell) {
    SettingsBlueprint settings;
    // With one header column there is no second column to take the value from, which is an error.
    // A short row under a two-column header reads as empty text instead.
    EXPECT_THROW(Read(settings, "Key\nTitle\n"), engine::KeyNotFoundException);
    EXPECT_EQ(settings.Title, "unset");
}

TEST_F(ByColReaderTests, MalformedCsvReachesTheCaller) {
    SettingsBlueprint settings;
    EXPECT_THROW(Read(settings, "Key,Value\nTitle,\"open\n"), CsvFormatException);
}

} // namespace
} // namespace datatables
