/*
 * Turns the system's preferred locale into the engine's language name and an upper-case country
 * code. Both queries read the locale from SDL anew through Preferred, and NameOf maps the codes
 * without asking the system, so it also serves codes from elsewhere.
 */
#include "engine/platform/DeviceLocale.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct Locale {
    std::string language;
    std::string country;
};

Locale Preferred() {
    Locale locale;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) return locale;
    // Only the first entry, the most preferred one, is used. Its texts are copied because SDL_free
    // releases the whole list, and a country is kept only along with a language.
    if (list[0].language != nullptr) {
        locale.language = list[0].language;
        if (list[0].country != nullptr) locale.country = list[0].country;
    }
    SDL_free(list);
    return locale;
}

// The size has to match the entries: a spare slot would hold an empty code, and an empty language
// would then get an empty name instead of "Unknown". Several codes may share a name, as "nb" and
// "no" do. Chinese is absent because its name depends on the country.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> Names{{
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"}, {"en", "English"},
    {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"}, {"de", "German"},
    {"el", "Greek"}, {"he", "Hebrew"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"}, {"sv", "Swedish"},
    {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"hu", "Hungarian"},
    {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

std::string DeviceLocale::NameOf(std::string_view language, std::string_view country) {
    const std::string code = Lower(language);
    if (code == "zh") {
        const std::string region = Lower(country);
        // "zh" with "HK" gives ChineseTraditional; "zh" with "CN" or with no country gives
        // ChineseSimplified.
        return region == "tw" || region == "hk" || region == "mo" ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [iso, name] : Names)
        if (iso == code) return std::string(name);
    return "Unknown";
}

std::string DeviceLocale::LanguageName() {
    const Locale locale = Preferred();
    return NameOf(locale.language, locale.country);
}

std::string DeviceLocale::CountryCode() {
    std::string country = Preferred().country;
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return country;
}

} // namespace engine
