// The application-wide language and the server clock.

#include "SceneTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/core/Time.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/VyrGlobal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// True when a line of exactly this log type contains the text anywhere, so prefixes added by the
// logger do not matter.
bool Logged(const testing_support::LogCapture& log, engine::LogType type, const std::string& text) {
    for (const std::string& line : log.Lines(type))
        if (line.find(text) != std::string::npos) return true;
    return false;
}

using Mode = VyrGlobal::eLanguageMode;

// Starts each test with a fresh VyrGlobal, engine time at zero and a device clock the test moves
// by hand. The stored language is a preference that outlives the test, so it is saved first and
// put back at the end.
class VyrGlobalTest : public scenes_testing::SceneTestWorld {
protected:
    VyrGlobalTest() : saved(ClientPrefs::GameLanguage()) {
        engine::Time::Reset();
        VyrGlobal::Reset();
        VyrGlobal::SetDeviceClock([this] { return device; });
    }
    ~VyrGlobalTest() override {
        // The clock's lambda captures this fixture and must not stay installed after it.
        VyrGlobal::SetDeviceClock(nullptr);
        VyrGlobal::Reset();
        ClientPrefs::SetGameLanguage(saved);
        engine::Time::Reset();
    }

    std::string saved;
    double device = 1'800'000'000.0;
};

TEST_F(VyrGlobalTest, ChangingToJapaneseStoresItFallsBackToEnglishAndReturnsToLogin) {
    // Set before Instance() is first called after the reset, because the mode is then taken from
    // the stored setting.
    ClientPrefs::SetGameLanguage("big5");
    VyrGlobal& global = VyrGlobal::Instance();
    EXPECT_EQ(global.languageMode(), Mode::BIG5);
    global.ChangeLanguage(Mode::JP);
    // "jp" was stored; the client does not offer it, so the setting is "en" again.
    EXPECT_EQ(global.languageMode(), Mode::ENG);
    EXPECT_EQ(ClientPrefs::GameLanguage(), "en");
    EXPECT_TRUE(journal.Has("switch login"));
    EXPECT_FALSE(journal.Has("confirm box: "));
}

TEST_F(VyrGlobalTest, AModeWithoutACodeChangesNothing) {
    ClientPrefs::SetGameLanguage("id");
    VyrGlobal& global = VyrGlobal::Instance();
    // Capturing starts after Instance(), so the error found below comes from ChangeLanguage.
    testing_support::LogCapture log;
    global.ChangeLanguage(Mode::THAI);
    EXPECT_TRUE(Logged(log, engine::LogType::Error, "language_THAI setting doesn't exist!!!"));
    EXPECT_EQ(global.languageMode(), Mode::ID);
    EXPECT_EQ(ClientPrefs::GameLanguage(), "id");
    EXPECT_FALSE(journal.Has("switch login"));
}

TEST_F(VyrGlobalTest, ADeviceInThaiStartsInEnglish) {
    testing_support::LogCapture log;
    const std::string code = VyrGlobal::GetSystemLanguage("Thai");
    EXPECT_EQ(code, "en");
    // The same text is only a warning here, where a fallback exists, but an error when a player's
    // change is refused.
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "language_THAI setting doesn't exist!!!"));
    ClientPrefs::SetGameLanguage(code);
    EXPECT_EQ(VyrGlobal::Instance().languageMode(), Mode::ENG);
    struct Case {
        const char* device;
        const char* code;
    };
    // Plain "Chinese" counts as traditional, and a language not offered, such as German, falls
    // back to English.
    for (const Case& c : {Case{"Indonesian", "id"}, Case{"Korean", "ko"}, Case{"ChineseSimplified", "cn"},
                          Case{"ChineseTraditional", "big5"}, Case{"Chinese", "big5"}, Case{"German", "en"}})
        EXPECT_EQ(VyrGlobal::GetSystemLanguage(c.device), c.code) << c.device;
}

TEST_F(VyrGlobalTest, ASettingInNoMapEntryKeepsTheModeAsItWas) {
    ClientPrefs::SetGameLanguage("id");
    VyrGlobal& global = VyrGlobal::Instance();
    ClientPrefs::SetGameLanguage("xx");
    // Reads the setting again on the living instance; the unknown code "xx" must not reset the
    // mode to a default.
    global.SetupLanguage();
    EXPECT_EQ(global.languageMode(), Mode::ID);
}

TEST_F(VyrGlobalTest, BeforeTheServerTimeTheServerClockIsTheDevicesNowWhenFirstAsked) {
    // First used 5 s after start-up.
    engine::Time::BeginFrame(5.0);
    // The 5 s already run must not be added: the answer is 1800000000, not 1800000005.
    EXPECT_DOUBLE_EQ(VyrGlobal::serverUtcTime(), device);
    engine::Time::BeginFrame(2.0);
    // The device clock is moved by the same 2 s as the engine's, as it would be in a real run.
    device += 2.0;
    EXPECT_DOUBLE_EQ(VyrGlobal::serverUtcTime(), device);
}

TEST_F(VyrGlobalTest, AServerTimeOfADeviceRunningAheadMapsToTheDevicesNow) {
    engine::Time::BeginFrame(8.0);
    const std::uint64_t serverNow = 1'800'000'000;
    device = static_cast<double>(serverNow) + 60.0;
    VyrGlobal::SetServerTime(serverNow);
    // At this size neighbouring doubles lie about 2.4e-7 apart, so the tolerance of 1e-6 allows a
    // few rounding steps.
    EXPECT_NEAR(VyrGlobal::serverUtcTime(), static_cast<double>(serverNow), 1e-6);
    engine::Time::BeginFrame(10.0);
    device += 10.0;
    EXPECT_NEAR(VyrGlobal::serverUtcTime(), static_cast<double>(serverNow) + 10.0, 1e-6);
    // The device runs 60 s ahead, so server time 1800000010 maps to 1800000070, which is what the
    // device shows after the 10 s.
    EXPECT_NEAR(VyrGlobal::ServerTimeToLocalTime(static_cast<std::int64_t>(serverNow) + 10), device, 1e-6);
}

} // namespace
} // namespace game
