#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's system language as the English name the game engine reports ("English",
// "ChineseSimplified", "SerboCroatian", ..., "Unknown"). On Linux it comes from the process
// locale: the first non-empty of LC_ALL, LC_MESSAGES and LANG.
class SystemLanguage {
public:
    // The override when one is set, else the name of the environment's locale.
    static std::string Current();
    // The name for a POSIX locale text such as "pt_BR.UTF-8" or "zh_TW"; "Unknown" when the
    // language is not one the engine names (also "C" and "POSIX").
    static std::string FromLocale(std::string_view locale);

    // Tests and the runner choose the language instead of the environment.
    static void SetOverride(std::string name);
    static void ResetOverride();
};

} // namespace platform
