/*
 * Checks how a locale text becomes a language name, and where the current language is taken from.
 * The environment variables are tried in a fixed order, and an override goes ahead of them until
 * it is reset.
 */
#include "platform/device/SystemLanguage.h"

#include "platform/tests/ScopedEnv.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(SystemLanguageTests, LocaleTextsGiveTheEngineNames) {
    // Encoding and modifier suffixes do not change the answer, and case is ignored, as "HU_hu"
    // shows. The region matters for Chinese: CN and SG give simplified, TW and HK traditional, and
    // a bare "zh" plain Chinese.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"de_DE@euro", "German"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt_PT", "Portuguese"},
        {"sr_RS@latin", "SerboCroatian"},
        {"hr_HR", "SerboCroatian"},
        {"bs_BA", "SerboCroatian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"tr_TR.UTF-8", "Turkish"},
        {"HU_hu", "Hungarian"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(SystemLanguage::FromLocale(locale), name) << locale;
    }
}

using testing::ScopedEnv;

TEST(SystemLanguageTests, CurrentReadsLcAllThenLcMessagesThenLang) {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(SystemLanguage::Current(), "French");

    // Each later setting is a new guard, so the guards are destroyed in the reverse of the order
    // they were set.
    ScopedEnv messages2("LC_MESSAGES", "ja_JP.UTF-8");
    EXPECT_EQ(SystemLanguage::Current(), "Japanese");

    // An empty LC_ALL counts as not set, so LC_MESSAGES still decides.
    ScopedEnv emptyAll("LC_ALL", "");
    EXPECT_EQ(SystemLanguage::Current(), "Japanese");

    ScopedEnv all2("LC_ALL", "ko_KR");
    EXPECT_EQ(SystemLanguage::Current(), "Korean");
}

TEST(SystemLanguageTests, OverrideWinsUntilReset) {
    testkit::GlobalsGuard globals;
    ScopedEnv all("LC_ALL", "ru_RU.UTF-8");
    // The override takes a language name, not a locale text, and beats the Russian LC_ALL set
    // above.
    SystemLanguage::SetOverride("SerboCroatian");
    EXPECT_EQ(SystemLanguage::Current(), "SerboCroatian");
    SystemLanguage::ResetOverride();
    EXPECT_EQ(SystemLanguage::Current(), "Russian");
}

} // namespace
} // namespace platform
