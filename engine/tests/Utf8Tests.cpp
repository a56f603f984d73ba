#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8Tests, WellFormedSequencesTable) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases{
        {"", true},
        {"abc", true},
        {"\xC3\xA9", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong, three bytes
        {"\xED\xA0\x80", false},     // UTF-16 surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xE2\x82", false},         // cut short
        {"\x80", false},             // stray continuation
        {"\xE2\x82\x41", false},     // not a continuation
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(utf8::IsValid(cases[i].text), cases[i].valid) << "case " << i;
    }
    EXPECT_EQ(utf8::SequenceLength("\xF0\x9F\x98\x80", 0), 4u);
}

} // namespace
} // namespace engine
