/*
 * Works out the English name of the system language. Current prefers a process-wide override;
 * without one it takes the locale from the environment and passes it to FromLocale, which splits
 * off language and territory and looks the language up in a table.
 */
#include "platform/device/SystemLanguage.h"

#include "engine/text/Ascii.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

namespace {
struct LanguageName {
    std::string_view code; // ISO 639-1 (a few legacy codes too), lower case
    std::string_view name;
};

// The languages the engine names; Chinese is decided by territory below.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},   {"ar", "Arabic"},     {"eu", "Basque"},      {"be", "Belarusian"},
    {"bg", "Bulgarian"},   {"ca", "Catalan"},    {"cs", "Czech"},       {"da", "Danish"},
    {"nl", "Dutch"},       {"en", "English"},    {"et", "Estonian"},    {"fo", "Faroese"},
    {"fi", "Finnish"},     {"fr", "French"},     {"de", "German"},      {"el", "Greek"},
    {"he", "Hebrew"},      {"iw", "Hebrew"},     {"hi", "Hindi"},       {"hu", "Hungarian"},
    {"is", "Icelandic"},   {"id", "Indonesian"}, {"in", "Indonesian"},  {"it", "Italian"},
    {"ja", "Japanese"},    {"ko", "Korean"},     {"lv", "Latvian"},     {"lt", "Lithuanian"},
    {"nb", "Norwegian"},   {"nn", "Norwegian"},  {"no", "Norwegian"},   {"pl", "Polish"},
    {"pt", "Portuguese"},  {"ro", "Romanian"},   {"ru", "Russian"},     {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"},
    {"sk", "Slovak"},      {"sl", "Slovenian"},  {"es", "Spanish"},     {"sv", "Swedish"},
    {"th", "Thai"},        {"tr", "Turkish"},    {"uk", "Ukrainian"},   {"vi", "Vietnamese"},
};

// The territory is matched in any letter case, so "tw" gives "ChineseTraditional"; an empty or
// other territory gives plain "Chinese".
std::string ChineseName(std::string_view territory) {
    const std::string upper = engine::ascii::ToUpper(territory);
    if (upper == "CN" || upper == "SG") return "ChineseSimplified";
    if (upper == "TW" || upper == "HK" || upper == "MO") return "ChineseTraditional";
    return "Chinese";
}

struct OverrideState {
    std::mutex mutex;
    std::optional<std::string> name;
};

OverrideState& Override() {
    static OverrideState state;
    return state;
}

std::string_view EnvironmentLocale() {
    // The order is the POSIX precedence for messages: LC_ALL overrides the category, and LANG is
    // the fallback. A variable set to an empty string counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The view points into the environment, so it must be used before anything changes that
        // variable.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}
} // namespace

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto cut = locale.find_first_of(".@");
    // Cutting the codeset first keeps its hyphen from passing for the separator. "pt_BR.UTF-8" is
    // cut at 5 to "pt_BR", then split at 2 into "pt" and "BR". When nothing is found, npos makes
    // substr take the whole text.
    const std::string_view head = locale.substr(0, cut);
    const auto separator = head.find_first_of("_-");
    const std::string language = engine::ascii::ToLower(head.substr(0, separator));
    // Without this test npos + 1 would wrap to 0 and a bare "zh" would become its own territory.
    const std::string_view territory =
        separator == std::string_view::npos ? std::string_view{} : head.substr(separator + 1);

    if (language == "zh") return ChineseName(territory);
    for (const auto& entry : kLanguages) {
        if (entry.code == language) return std::string(entry.name);
    }
    // Also the result for an empty locale and for "C" or "POSIX".
    return "Unknown";
}

std::string SystemLanguage::Current() {
    {
        auto& state = Override();
        std::lock_guard lock(state.mutex);
        // The name is copied out before the lock is released.
        if (state.name) return *state.name;
    }
    return FromLocale(EnvironmentLocale());
}

// The name is not checked against the table; Current returns it as given, even when empty.
void SystemLanguage::SetOverride(std::string name) {
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.name = std::move(name);
}

void SystemLanguage::ResetOverride() {
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.name.reset();
}

} // namespace platform
