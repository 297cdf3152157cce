#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's preferred language and country, from the system's locales.
class DeviceLocale {
public:
    // The language's name as the engine spells it ("English", "Japanese",
    // "ChineseTraditional" ...), "Unknown" when the system names none we know.
    static std::string LanguageName();
    // The country's two-letter code ("US"), empty when the system names none.
    static std::string CountryCode();
    // The name of an ISO 639-1 language code with an optional country
    // ("zh", "TW" -> "ChineseTraditional").
    static std::string NameOf(std::string_view language, std::string_view country);
};

} // namespace engine
