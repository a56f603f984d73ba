#include "foundation/extensions/RegionHelper.h"

#include "platform/device/SystemLanguage.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/LocaleScope.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

struct RegionCase {
    const char* lang;
    const char* country;
};

const RegionCase kRegionCases[] = {
    {"English", "us"},
    {"Chinese", "cn"},
    {"SerboCroatian", "hr"},
    {"Portuguese", "pt"},
    // No name contains the whole lower-cased word: code en, country us.
    {"ChineseSimplified", "us"},
    {"ChineseTraditional", "us"},
    // The first name containing it is coded nb, which no pair starts with.
    {"Norwegian", "us"},
    // Matches the first name, abkhaz (ab), which has no pair.
    {"", "us"},
    {"Hungarian", "us"},
    {"Unknown", "us"},
    {"Turkish", "tr"},
    {"Japanese", "jp"},
    {"Arabic", "sa"},
    // Lower-casing is ASCII: "I" must stay "i" whatever the device culture.
    {"INDONESIAN", "id"},
    {"Icelandic", "is"},
    // Substring match in table order: malay comes before malayalam.
    {"Malay", "my"},
    {"alayala", "in"},
    {"mäori", "nz"},
};

void ExpectRegionTable() {
    for (const auto& c : kRegionCases) {
        EXPECT_EQ(RegionHelper::GetCountryCodeByLang(c.lang), c.country) << '"' << c.lang << '"';
    }
}

class RegionLocaleTests : public testkit::LocaleTest {};

TEST_P(RegionLocaleTests, LanguageNamesGiveCountryCodes) { ExpectRegionTable(); }

INSTANTIATE_TEST_SUITE_P(Locales, RegionLocaleTests, ::testing::ValuesIn(testkit::kTestLocales),
                         testkit::LocaleTestName());

TEST(RegionHelperTests, DeviceLanguageGoesThroughTheSameLookup) {
    testkit::GlobalsGuard globals;
    const RegionCase cases[] = {
        {"SerboCroatian", "hr"}, {"ChineseSimplified", "us"}, {"German", "de"}, {"Unknown", "us"}};
    for (const auto& c : cases) {
        platform::SystemLanguage::SetOverride(c.lang);
        EXPECT_EQ(RegionHelper::GetCountryCodeByDeviceLang(), c.country) << c.lang;
    }
}

} // namespace
} // namespace foundation
