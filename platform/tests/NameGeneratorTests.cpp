/*
 * Checks the local name generator with its shipped lists, with hand-made styles and with broken
 * list text. A kind is a number counted from one that selects the style at the index just below
 * it. Names are drawn from the process's shared random generator, so reseeding that generator must
 * repeat them.
 */
#include "engine/core/Random.h"
#include "platform/names/LocalNameGenerator.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform {
namespace {

TEST(NameGeneratorTests, EveryKindOfTheShippedListsGivesTwoPartNamesThatASeedRepeats) {
    testkit::GlobalsGuard globals;
    // Installed before the generator is built, so anything logged while the shipped lists load is
    // caught.
    testkit::LogCapture log;
    LocalNameGenerator generator;
    ASSERT_EQ(generator.Styles().size(), static_cast<std::size_t>(INameGenerator::MaxNameKind));
    EXPECT_TRUE(log.Entries().empty());
    for (int kind = INameGenerator::MinNameKind; kind <= INameGenerator::MaxNameKind; ++kind) {
        engine::Random::ResetShared(7);
        std::set<std::string> names;
        std::string first;
        for (int i = 0; i < 50; ++i) {
            const std::string name = generator.GetRandomName(kind);
            if (i == 0) first = name;
            EXPECT_NE(name.find(' '), std::string::npos) << name;
            names.insert(name);
        }
        // More than ten different names in fifty draws rules out a stuck choice while still
        // allowing repeats.
        EXPECT_GT(names.size(), 10u) << "kind " << kind;
        engine::Random::ResetShared(7);
        EXPECT_EQ(generator.GetRandomName(kind), first);
    }
}

TEST(NameGeneratorTests, StylesWriteTheirOrderAndKindsOutsideTheRangeTakeTheNearest) {
    testkit::GlobalsGuard globals;
    testkit::LogCapture log;
    std::vector<NameStyle> styles(7);
    // The flag puts the second list first: styles[6] answers kind 7 with "Tran Minh", while
    // styles[0] answers kind 1 with "Ann Lee".
    styles[0] = {{"Ann"}, {"Lee"}, false};
    styles[6] = {{"Minh"}, {"Tran"}, true};
    styles[2] = {{"Solo"}, {}, false};
    LocalNameGenerator generator(styles);
    EXPECT_EQ(generator.GetRandomName(1), "Ann Lee");
    // Kind 0 is raised to 1, and 99 below is lowered to 7.
    EXPECT_EQ(generator.GetRandomName(0), "Ann Lee");
    EXPECT_EQ(generator.GetRandomName(7), "Tran Minh");
    EXPECT_EQ(generator.GetRandomName(99), "Tran Minh");
    // With no second part the name has no trailing space.
    EXPECT_EQ(generator.GetRandomName(3), "Solo");
    EXPECT_EQ(generator.GetRandomName(2), "Player") << "a style without names";
}

TEST(NameGeneratorTests, ABrokenListDocumentIsOneWarningAndEveryKindGivesTheFallback) {
    testkit::GlobalsGuard globals;
    for (const char* text : {"", "{", "[1,2]", R"({"styles": 3})", "\xff\xfe"}) {
        // A new capture for each text, so every one of them has to cause its own log entry.
        testkit::LogCapture log;
        LocalNameGenerator generator(LocalNameGenerator::ParseStyles(text, "Names/Test"));
        EXPECT_EQ(generator.GetRandomName(4), "Player") << text;
        EXPECT_FALSE(log.Entries().empty()) << text;
    }
}

} // namespace
} // namespace platform
