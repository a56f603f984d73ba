/*
 * Checks the text forms, parsing, random generation and ordering of Guid. Most cases start from
 * one sample value, parsed and then formatted or compared, so a fault in Parse also shows in the
 * tests of the other operations. Generation draws on a random source shared across the program, so
 * that test holds a GlobalsGuard and seeds the source itself before reading from it.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

constexpr const char* kSample = "6f9619ff-8b86-d011-b42d-00cf4fc964ff";

TEST(GuidTests, TextForms) {
    const Guid guid = Guid::Parse(kSample);
    EXPECT_EQ(guid.ToString(), kSample);
    EXPECT_EQ(guid.ToString("D"), kSample);
    EXPECT_EQ(guid.ToString("N"), "6f9619ff8b86d011b42d00cf4fc964ff");
    // A bare {0} gives the dashed form, and the text after the colon in {0:N} reaches the Guid as
    // its format.
    EXPECT_EQ(Format("{0} {0:N}", guid), std::string(kSample) + " 6f9619ff8b86d011b42d00cf4fc964ff");
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid(), Guid::Empty);
    // Each field prints its most significant digit first, whatever the byte order in memory:
    // 0x01020304 gives 01020304, 0x0506 gives 0506, and the eight bytes follow in array order.
    EXPECT_EQ(Guid(0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}).ToString("N"),
              "0102030405060708090a0b0c0d0e0f10");
    EXPECT_THROW(guid.ToString("X"), FormatException);
}

TEST(GuidTests, ParsingAcceptsBothFormsInAnyCase) {
    const Guid expected = Guid::Parse(kSample);
    const std::vector<std::string> valid = {
        "6F9619FF-8B86-D011-B42D-00CF4FC964FF",
        "6f9619ff8b86d011b42d00cf4fc964ff",
        "{6f9619ff-8b86-d011-b42d-00cf4fc964ff}",
        "{6F9619FF8B86D011B42D00CF4FC964FF}",
        "  6f9619ff-8b86-d011-b42d-00cf4fc964ff\n",
    };
    for (const auto& text : valid) {
        Guid guid;
        EXPECT_TRUE(Guid::TryParse(text, guid)) << text;
        EXPECT_EQ(guid, expected) << text;
    }
    // Each entry breaks one rule: a digit too few or too many, a dash one place late, a letter
    // past f, spaces for dashes, a brace left open. The last is 32 characters long but starts with
    // a sign, which a general integer parser would accept.
    const std::vector<std::string> invalid = {
        "",
        "6f9619ff-8b86-d011-b42d-00cf4fc964f",
        "6f9619ff-8b86-d011-b42d-00cf4fc964fff",
        "6f9619ff8-b86-d011-b42d-00cf4fc964ff",
        "6f9619ff-8b86-d011-b42d-00cf4fc964fg",
        "6f9619ff 8b86 d011 b42d 00cf4fc964ff",
        "{6f9619ff-8b86-d011-b42d-00cf4fc964ff",
        "6f9619ff8b86d011b42d00cf4fc964f",
        "+f9619ff8b86d011b42d00cf4fc964ff",
    };
    for (const auto& text : invalid) {
        // Starts from a real value, so the check below proves that a failed parse overwrites the
        // output with Empty.
        Guid guid = expected;
        EXPECT_FALSE(Guid::TryParse(text, guid)) << text;
        EXPECT_EQ(guid, Guid::Empty) << text;
    }
    try {
        Guid::Parse("nope");
        FAIL() << "expected FormatException";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    }
}

TEST(GuidTests, NewGuidIsVersionFourAndReproducibleFromTheSharedSeed) {
    testkit::GlobalsGuard globals;
    Random::ResetShared(42);
    std::vector<Guid> first;
    std::unordered_set<Guid> distinct;
    for (int i = 0; i < 500; ++i) {
        first.push_back(Guid::NewGuid());
        distinct.insert(first.back());
        const std::string text = first.back().ToString();
        // Index 14 opens the third group (8 digits, dash, 4 digits, dash) and holds the version.
        // Index 19 opens the fourth, whose top two bits are 10, leaving only 8, 9, a or b.
        ASSERT_EQ(text[14], '4') << text;
        ASSERT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        Guid back;
        ASSERT_TRUE(Guid::TryParse(text, back));
        ASSERT_EQ(back, first.back());
    }
    EXPECT_EQ(distinct.size(), first.size());

    // The same seed must replay the same 500 values in the same order, so nothing else may draw
    // from the shared source inside this loop.
    Random::ResetShared(42);
    for (const auto& guid : first) {
        ASSERT_EQ(Guid::NewGuid(), guid);
    }
}

TEST(GuidTests, OrderingFollowsTheFieldsUnsigned) {
    // As signed numbers 0x80000000 would sort below 0x7fffffff; the order expected here is the
    // unsigned one.
    const Guid highA = Guid::Parse("80000000-0000-0000-0000-000000000000");
    const Guid lowA = Guid::Parse("7fffffff-ffff-ffff-ffff-ffffffffffff");
    EXPECT_LT(lowA, highA);
    EXPECT_LT(Guid::Parse("00000000-0001-0000-0000-000000000000"),
              Guid::Parse("00000000-0002-0000-0000-000000000000"));
    EXPECT_LT(Guid::Parse("00000000-0000-ffff-0000-000000000000"),
              Guid::Parse("00000000-0001-0000-0000-000000000000"));
    // The last eight bytes compare from the left: 00 against 01 decides before the ff bytes are
    // looked at.
    EXPECT_LT(Guid::Parse("00000000-0000-0000-00ff-ffffffffffff"),
              Guid::Parse("00000000-0000-0000-0100-000000000000"));
    EXPECT_LT(Guid::Empty, lowA);
    EXPECT_NE(lowA, highA);
    // Equal values must hash alike whatever spelling they were parsed from, or unordered
    // containers would hold duplicates.
    EXPECT_EQ(std::hash<Guid>{}(Guid::Parse(kSample)), std::hash<Guid>{}(Guid::Parse("{6F9619FF8B86D011B42D00CF4FC964FF}")));
}

} // namespace
} // namespace engine
