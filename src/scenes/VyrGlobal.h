#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What the whole client needs beyond one scene: the client language with its
// codes, the server clock, the build values of the set-up asset, two match
// figures from the server and the device's vibration.
//
// Times are seconds since 1970-01-01 00:00:00 UTC, with fractions.
class VyrGlobal {
public:
    enum class eLanguageMode { BIG5 = 0, ENG = 1, JP = 2, CHS = 3, KOR = 4, ID = 5, THAI = 6, MAX = 7 };

    // Made on first use, which sets the language up from the GameLanguage setting.
    static VyrGlobal& Instance();
    // Forgets the instance and the server clock (tests).
    static void Reset();

    // The content server's address of this build; empty until set. Set, with
    // the build number and phase, when the set-up asset is applied.
    static inline std::string patchServerUrl;
    // The key of this build's line in the update notice; sent with a guest login.
    static inline int buildNumber = 0;
    static inline int appPhase = 0;
    // The lobby's frame tip tutorial has been played in this run.
    static inline bool isPlayFrameTipTutorial = false;

    // The two figures of server message 484.
    int RankNum = 0;
    int Rank2Num = 0;

    eLanguageMode languageMode() const { return languageMode_; }
    // The mode in force, not stored (tests of the screens that draw per language).
    void SetLanguageMode(eLanguageMode mode) { languageMode_ = mode; }
    // The languages the client offers.
    static bool isCanUseLanguage(eLanguageMode mode);
    // The code of `mode`; a mode without one logs a warning and gives "en".
    static std::string GetSupportLanguageName(eLanguageMode mode);
    // The code of a device language ("Indonesian", "Korean", "ChineseSimplified",
    // "Chinese", "ChineseTraditional", "Thai", ...): the GameLanguage default.
    static std::string GetSystemLanguage(std::string_view systemLanguage);
    static std::string_view NameOf(eLanguageMode mode);
    // The mode whose code is the GameLanguage setting, if any; one the client
    // does not offer becomes ENG (and the setting "en").
    void SetupLanguage();
    // Stores the mode's code and returns to login with the reason
    // ChangeLanguage; a mode without a code changes nothing.
    void ChangeLanguage(eLanguageMode mode);

    // The server's clock now.
    static double serverUtcTime();
    // The server's clock now in the device's local time.
    static std::tm serverNowTime();
    // Server message 392: the server's seconds since 1970.
    static void SetServerTime(std::uint64_t secondsSince1970);
    // The server's clock at start-up in 100 ns ticks since 0001-01-01 UTC,
    // the form the server-message handlers keep it in.
    static std::int64_t ServerTimeAdjustmentTicks();
    static void SetServerTimeAdjustmentTicks(std::int64_t ticks);
    // A server time stamp moved into the device's clock: the device's UTC
    // seconds of the same moment (show it with ToLocal).
    static double ServerTimeToLocalTime(std::int64_t secondsSince1970);
    static std::tm ToLocal(double utcSeconds);

    // The device's wall clock; tests step their own (null: the device's).
    static void SetDeviceClock(std::function<double()> clock);
    static double DeviceUtcNow();

    // Vibrates the device; the desktop has nothing to vibrate and logs it.
    static void MobileShake();
    // The maker's plug-in with an empty game id, client id and secret, test mode off.
    static void ImportPluginDefine();

private:
    VyrGlobal();
    // The server's clock at start-up (device UTC less the real time since
    // start-up until the first server time arrives).
    static double& ServerTimeAdjustment();

    eLanguageMode languageMode_ = eLanguageMode::ENG;
};

} // namespace game
