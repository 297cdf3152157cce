/*
 * Runs a table of language and country codes through NameOf and compares the engine's language
 * names.
 */
#include "engine/platform/DeviceLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLocaleTest, LanguagesAreNamedAsTheEngineSpellsThem) {
    struct Case {
        const char* language;
        const char* country;
        const char* name;
    };
    // The country decides only between the Chinese names: TW and HK give Traditional, CN or none
    // Simplified. Unlisted or empty codes give Unknown.
    const Case cases[] = {
        {"en", "US", "English"},           {"EN", "", "English"},       {"ja", "JP", "Japanese"},
        {"zh", "TW", "ChineseTraditional"}, {"zh", "HK", "ChineseTraditional"}, {"zh", "CN", "ChineseSimplified"},
        {"zh", "", "ChineseSimplified"},   {"id", "ID", "Indonesian"},  {"th", "", "Thai"},
        {"xx", "YY", "Unknown"},           {"", "", "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DeviceLocale::NameOf(c.language, c.country), c.name) << c.language;
}

} // namespace
