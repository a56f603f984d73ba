/*
 * Guesses a country code from a language name by chaining two linear searches over constant
 * tables. The lower-cased name is searched for in ListLang, the position of the hit picks a code
 * from ListLangCode, and that code is looked up among the pairs of ListCountryCode. "German" thus
 * goes through "de" to "de", and "Chinese" through "zh" to "cn". A miss at either stage falls back
 * to a default, so a code always comes back.
 */
#include "foundation/extensions/RegionHelper.h"

#include "engine/text/Ascii.h"
#include "platform/device/SystemLanguage.h"

namespace foundation::RegionHelper {

// Order matters because the first entry containing the text wins: "malay" stands before
// "malayalam", and swapping them would give Malay the code of Malayalam. Moving, adding or
// removing a name needs the same change in ListLangCode.
const std::array<std::string_view, 182> ListLang = {
    "abkhaz", "afar", "afrikaans", "akan", "albanian", "amharic",
    "arabic", "aragonese", "armenian", "assamese", "avaric", "avestan",
    "aymara", "azerbaijani", "bambara", "bashkir", "basque", "belarusian",
    "bengali", "bihari", "bislama", "bosnian", "breton", "bulgarian",
    "burmese", "catalan; valencian", "chamorro", "chechen", "chichewa;", "chinese",
    "chuvash", "cornish", "corsican", "cree", "serbocroatian", "czech",
    "danish", "divehi", "dutch", "english", "esperanto", "estonian",
    "ewe", "faroese", "fijian", "finnish", "french", "fula",
    "galician", "georgian", "german", "greek", "guarani", "gujarati",
    "haitian", "hausa", "hebrew", "herero", "hindi", "hiri motu",
    "hungarian", "interlingua", "indonesian", "interlingue", "irish", "igbo",
    "inupiaq", "ido", "icelandic", "italian", "inuktitut", "japanese",
    "javanese", "kalaallisut", "kannada", "kanuri", "kashmiri", "kazakh",
    "khmer", "kikuyu", "kinyarwanda", "kirghiz", "komi", "kongo",
    "korean", "kurdish", "kwanyama", "latin", "luxembourgish", "luganda",
    "limburgish", "lingala", "lao", "lithuanian", "luba-katanga", "latvian",
    "manx", "macedonian", "malagasy", "malay", "malayalam", "maltese",
    "mäori", "marathi", "marshallese", "mongolian", "nauru", "navajo",
    "norwegian", "north ndebele", "nepali", "ndonga", "norwegian nynorsk", "norwegian",
    "nuosu", "south ndebele", "occitan", "ojibwe", "church slavic", "oromo",
    "oriya", "ossetian", "panjabi", "päli", "persian", "polish",
    "pashto", "portuguese", "quechua", "romansh", "kirundi", "romanian",
    "russian", "sanskrit", "sardinian", "sindhi", "northern sami", "samoan",
    "sango", "serbian", "scottish gaelic", "shona", "sinhala", "slovak",
    "slovenian", "somali", "southern sotho", "spanish", "sundanese", "swahili",
    "swati", "swedish", "tamil", "telugu", "tajik", "thai",
    "tigrinya", "tibetan standard", "turkmen", "tagalog", "tswana", "tonga",
    "turkish", "tsonga", "tatar", "twi", "tahitian", "uighur",
    "ukrainian", "urdu", "uzbek", "venda", "vietnamese", "volapã¼k",
    "walloon", "welsh", "wolof", "western frisian", "xhosa", "yiddish",
    "yoruba", "zhuang, chuang",
};

// Tied to ListLang by position alone. A std::array with too few initialisers still compiles and
// fills its tail with empty views, so a dropped code would silently shift the later languages.
const std::array<std::string_view, 182> ListLangCode = {
    "ab", "aa", "af", "ak", "sq", "am", "ar", "an", "hy", "as", "av", "ae",
    "ay", "az", "bm", "ba", "eu", "be", "bn", "bh", "bi", "bs", "br", "bg",
    "my", "ca", "ch", "ce", "ny", "zh", "cv", "kw", "co", "cr", "hr", "cs",
    "da", "dv", "nl", "en", "eo", "et", "ee", "fo", "fj", "fi", "fr", "ff",
    "gl", "ka", "de", "el", "gn", "gu", "ht", "ha", "he", "hz", "hi", "ho",
    "hu", "ia", "id", "ie", "ga", "ig", "ik", "io", "is", "it", "iu", "ja",
    "jv", "kl", "kn", "kr", "ks", "kk", "km", "ki", "rw", "ky", "kv", "kg",
    "ko", "ku", "kj", "la", "lb", "lg", "li", "ln", "lo", "lt", "lu", "lv",
    "gv", "mk", "mg", "ms", "ml", "mt", "mi", "mr", "mh", "mn", "na", "nv",
    "nb", "nd", "ne", "ng", "nn", "no", "ii", "nr", "oc", "oj", "cu", "om",
    "or", "os", "pa", "pi", "fa", "pl", "ps", "pt", "qu", "rm", "rn", "ro",
    "ru", "sa", "sc", "sd", "se", "sm", "sg", "sr", "gd", "sn", "si", "sk",
    "sl", "so", "st", "es", "su", "sw", "ss", "sv", "ta", "te", "tg", "th",
    "ti", "bo", "tk", "tl", "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug",
    "uk", "ur", "uz", "ve", "vi", "vo", "wa", "cy", "wo", "fy", "xh", "yi",
    "yo", "za",
};

// Flattened pairs, so the length must stay even: 104 entries are 52 pairs. Languages may share a
// country, as "ca", "es", "eu" and "gl" all give "es".
const std::array<std::string_view, 104> ListCountryCode = {
    "af", "za", "ar", "sa", "be", "by", "bg", "bg", "bs", "ba", "ca", "es",
    "cs", "cz", "da", "dk", "de", "de", "el", "gr", "en", "us", "es", "es",
    "et", "ee", "eu", "es", "fa", "ir", "fi", "fi", "fr", "fr", "gl", "es",
    "he", "il", "hi", "in", "hr", "hr", "id", "id", "is", "is", "it", "it",
    "ja", "jp", "ka", "ge", "km", "kh", "kn", "in", "ko", "kr", "lo", "la",
    "lt", "lt", "mi", "nz", "ml", "in", "ms", "my", "nl", "nl", "nn", "no",
    "no", "no", "ph", "ph", "pt", "pt", "ro", "ro", "ru", "ru", "sk", "sk",
    "sl", "si", "so", "so", "sq", "al", "sv", "se", "ta", "in", "th", "th",
    "tr", "tr", "uk", "ua", "vi", "vn", "zh", "cn",
};

// Single codes, not pairs, in the lower-case form that GetCountryCodeByLang returns, so the two
// compare directly.
const std::array<std::string_view, 27> ListEUCountryCode = {
    "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr",
    "hu", "ie", "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk",
    "si", "es", "se",
};

const std::array<std::string_view, 3> ListEEACountryCode = {
    "no", "is", "li",
};

std::string GetCountryCodeByLang(std::string_view lang) {
    // ASCII only: a Turkish device culture must not turn "I" into a dotless i.
    const std::string lower = engine::ascii::ToLower(lang);

    // Stays in force when no name matches; the pair loop then turns it into "us".
    std::string_view languageCode = "en";
    for (std::size_t i = 0; i < ListLang.size(); ++i) {
        // The stored name must contain the input, not the reverse: "catalan" finds "catalan;
        // valencian", while a text longer than every entry matches nothing. Empty input matches
        // the first entry, whose code "ab" has no pair, so the result is "us".
        if (ListLang[i].find(lower) != std::string_view::npos) {
            languageCode = ListLangCode[i];
            break;
        }
    }
    // Steps by two so that only language positions are compared: "sa" is the country of "ar", and
    // Sanskrit, whose code is also "sa", must not match it.
    for (std::size_t i = 0; i + 1 < ListCountryCode.size(); i += 2) {
        if (ListCountryCode[i] == languageCode) {
            return std::string(ListCountryCode[i + 1]);
        }
    }
    // Reached by known languages without a pair, such as Welsh with "cy".
    return "us";
}

std::string GetCountryCodeByDeviceLang() {
    return GetCountryCodeByLang(platform::SystemLanguage::Current());
}

} // namespace foundation::RegionHelper
