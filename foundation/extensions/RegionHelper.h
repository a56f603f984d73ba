#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::RegionHelper {

// A guess of the player's country from the device language, for the flag shown next to the
// player. All texts are lower case; some names are kept with the broken letters they were stored
// with, because lookups are by substring of these exact texts.

// English language names and, at the same positions, their ISO 639-1 codes.
extern const std::array<std::string_view, 182> ListLang;
extern const std::array<std::string_view, 182> ListLangCode;
// Language code, country code, language code, country code, ...
extern const std::array<std::string_view, 104> ListCountryCode;
extern const std::array<std::string_view, 27> ListEUCountryCode;
// The European Economic Area members outside the European Union.
extern const std::array<std::string_view, 3> ListEEACountryCode;

// The first name in ListLang containing the ASCII-lower-cased lang gives the language code ("en"
// when none does); the first pair of ListCountryCode with that code gives the country ("us"
// when none does).
std::string GetCountryCodeByLang(std::string_view lang);
// GetCountryCodeByLang of the system language's English name.
std::string GetCountryCodeByDeviceLang();

} // namespace foundation::RegionHelper
