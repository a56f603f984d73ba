/*
 * Checks how CsvReader splits text into records, how CsvHeader looks up column names and what
 * CsvFormatException reports. Two parameterised suites run ReadAll over whole texts, one comparing
 * the records and the other the error raised. The remaining reader tests step a reader by hand,
 * because Line and Cell describe the record read last. ReadAll names its table "Table", and the
 * error suite expects that name back.
 */
#include "datatables/reader/CsvFormatException.h"
#include "datatables/reader/CsvHeader.h"
#include "datatables/reader/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace datatables {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Copies each record's cells into owned strings before asking for the next record, so the result
// does not depend on the reader or the text staying alive.
Records ReadAll(std::string_view text) {
    CsvReader reader(text, "Table");
    Records records;
    while (reader.ReadRecord()) records.emplace_back(reader.Cells().begin(), reader.Cells().end());
    return records;
}

struct FormatCase {
    const char* name;
    std::string text;
    Records expected;
};

class CsvFormatTests : public testing::TestWithParam<FormatCase> {};

TEST_P(CsvFormatTests, ReadsRecords) {
    EXPECT_EQ(ReadAll(GetParam().text), GetParam().expected);
}

// Four quotes in a row are an enclosing pair around one doubled quote, so they read as a single
// quote character. A final line break adds no record, yet an empty line between two records is a
// record of one empty cell. In the byte order mark cases a letter from a to f or a digit straight
// after \xBF would be taken into the hex escape, so such text needs a split literal.
INSTANTIATE_TEST_SUITE_P(
    Format, CsvFormatTests,
    testing::Values(
        FormatCase{"Plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        FormatCase{"NoFinalBreak", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        FormatCase{"QuotedComma", "a\n\"x,y\",z\n", {{"a"}, {"x,y", "z"}}},
        FormatCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
        FormatCase{"EmptyQuoted", "\"\",b\n", {{"", "b"}}},
        FormatCase{"BreaksInCellKeptAsWritten", "\"l1\nl2\r\nl3\rl4\",x\n", {{"l1\nl2\r\nl3\rl4", "x"}}},
        FormatCase{"LfCrCrlf", "a\nb\rc\r\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        FormatCase{"CommentsAnywhereARecordStarts", "#top\na\n#mid,x\r\n1\n#end", {{"a"}, {"1"}}},
        FormatCase{"HashInsideRecordIsText", "a,#b\n\"#c\"\n", {{"a", "#b"}, {"#c"}}},
        FormatCase{"Bom", "\xEF\xBB\xBFId,Name\n1,x\n", {{"Id", "Name"}, {"1", "x"}}},
        FormatCase{"BomThenComment", "\xEF\xBB\xBF#c\nId\n", {{"Id"}}},
        FormatCase{"NothingTrimmed", " a , b \n", {{" a ", " b "}}},
        FormatCase{"EmptyLineIsOneEmptyCell", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        FormatCase{"TrailingComma", "a,\n,\n", {{"a", ""}, {"", ""}}},
        FormatCase{"RaggedRows", "a,b,c\n1\n1,2,3,4\n", {{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}}},
        FormatCase{"Empty", "", {}},
        FormatCase{"OnlyBom", "\xEF\xBB\xBF", {}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The text spans five lines: the header on 1, a quoted cell over 2 and 3, a comment on 4 and the
// last record on 5. Line gives the line a record starts on, hence 1, 2 and 5.
TEST(CsvReaderTests, ShortRowsReadAsEmptyAndLinesCountBreaksInCells) {
    CsvReader reader("a,b\n\"x\ny\"\r\n#c\n1,2\n", "T");
    ASSERT_TRUE(reader.ReadRecord());
    EXPECT_EQ(reader.Line(), 1u);
    ASSERT_TRUE(reader.ReadRecord());
    EXPECT_EQ(reader.Line(), 2u);
    EXPECT_EQ(reader.CellCount(), 1u);
    EXPECT_EQ(reader.Cell(1), "");
    ASSERT_TRUE(reader.ReadRecord());
    EXPECT_EQ(reader.Line(), 5u);
    EXPECT_FALSE(reader.ReadRecord());
}

// The text must be a named string that outlives the reader, because the addresses are compared.
// The d of the quoted cell sits at offset 5, after abc, a comma and a quote. The third cell holds
// a doubled quote, so its value is no contiguous piece of the text and is compared by content.
TEST(CsvReaderTests, UnquotedCellsAreViewsIntoTheText) {
    const std::string text = "abc,\"de\",\"f\"\"g\"\n";
    CsvReader reader(text);
    ASSERT_TRUE(reader.ReadRecord());
    EXPECT_EQ(reader.Cell(0).data(), text.data());
    EXPECT_EQ(reader.Cell(1).data(), text.data() + 5);
    EXPECT_EQ(reader.Cell(2), "f\"g");
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::size_t line;
    std::size_t column;
    std::string message;
};

class CsvErrorTests : public testing::TestWithParam<ErrorCase> {};

TEST_P(CsvErrorTests, NamesTableLineAndColumn) {
    try {
        ReadAll(GetParam().text);
        FAIL() << "no error";
    } catch (const CsvFormatException& e) {
        EXPECT_EQ(e.Table(), "Table");
        EXPECT_EQ(e.Line(), GetParam().line);
        EXPECT_EQ(e.Column(), GetParam().column);
        EXPECT_EQ(e.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CsvErrorTests,
    testing::Values(
        ErrorCase{"Unterminated", "a,b\n1,\"open\nmore", 2, 2, "Table: line 2, column 2: a quoted cell is not closed"},
        ErrorCase{"QuoteInUnquoted", "a\n\"ok\nok\",ab\"c\n", 3, 2,
                  "Table: line 3, column 2: a quote inside an unquoted cell"},
        ErrorCase{"TextAfterClosingQuote", "\"ab\"c,d\n", 1, 1, "Table: line 1, column 1: text after a closing quote"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(CsvHeaderTests, FindsExactNamesAndRefusesDuplicates) {
    const std::vector<std::string_view> names = {"Id", "Name", "id", "Name"};
    const CsvHeader header(names);
    // Starts at a value no lookup can give for four names, so the 0 expected below has to have
    // been written by Find.
    std::size_t index = 99;
    EXPECT_EQ(header.Find("Id", index), CsvHeader::Lookup::Found);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(header.Find("id", index), CsvHeader::Lookup::Found);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(header.Find("ID", index), CsvHeader::Lookup::Missing);
    EXPECT_EQ(header.Find("Name", index), CsvHeader::Lookup::Ambiguous);
}

} // namespace
} // namespace datatables
