// Each language the settings' Language page offers, chosen by taps: dev1
// signs in, opens the frame's settings, the Language page, taps the
// language and Yes to "Change the language?"; the game goes back to the
// sign-in screen with that language's design data, and the platform sign-in
// brings the lobby back.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

namespace {

using end_to_end::LinesWith;
using end_to_end::RouteTest;
using end_to_end::Tap;

struct Language {
    const char* name;
    // The language's switch on the page, and its design data.
    int switchIndex;
    const char* design;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.name;
}

class LanguageEndToEnd : public RouteTest, public ::testing::WithParamInterface<Language> {
protected:
    // Waits until client `name` has logged a line holding `part` `times` times.
    ::testing::AssertionResult LoggedTimes(const std::string& name, const std::string& part, std::size_t times) const
    {
        const auto end = std::chrono::steady_clock::now() + end_to_end::RouteLimit;
        while (LinesWith(Log(name), part).size() < times) {
            if (std::chrono::steady_clock::now() >= end)
                return ::testing::AssertionFailure() << name << " logged \"" << part << "\" fewer than " << times
                                                     << " times\n" << Log(name);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_P(LanguageEndToEnd, ChoosingItReturnsToSignInWithItsDesignDataAndTheLobbyFollows)
{
    const Language& language = GetParam();
    Start("dev1", "dev1",
          {Tap("Panel_frame/btnConfig"), Tap("Panel_config/btnPage3"),
           Tap("Panel_config/lang" + std::to_string(language.switchIndex)), Tap("Panel_Msgbox/yesno/yes"),
           Tap("Panel_login/btnOrvoGame")});
    ASSERT_TRUE(Logged("dev1", "the design data asset/design/" + std::string(language.design) + " came from"));
    // Signed in again after the change, and the lobby a second time.
    ASSERT_TRUE(ServerLogged("session 2 logged in as player 10001"));
    EXPECT_TRUE(LoggedTimes("dev1", "the lobby shows \"home\"", 2));
}

INSTANTIATE_TEST_SUITE_P(OfferedLanguages, LanguageEndToEnd,
                         ::testing::Values(Language{"TraditionalChinese", 0, "big5"},
                                           Language{"BahasaIndonesia", 5, "id"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace

#endif
