/*
 * Keeps the client's language in step with the GameLanguage setting and runs a server clock from
 * one stored offset. SetupLanguage carries the setting into the mode and on to the plug-in;
 * ChangeLanguage writes the setting first and then takes the same path. The server clock is the
 * offset plus the real time since start-up, so the offset is the one value that the time setters
 * write. The instance, the offset and the replaceable device clock live in function-local slots,
 * apart from the language mode, which belongs to the instance.
 */
#include "scenes/VyrGlobal.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "engine/core/EpochTime.h"
#include "engine/core/Time.h"
#include "scenes/LoginReason.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

using Mode = VyrGlobal::eLanguageMode;

struct LanguageCode {
    Mode mode;
    std::string_view code;
};

// THAI and MAX have no code.
constexpr LanguageCode LanguageMap[] = {
    {Mode::BIG5, "big5"}, {Mode::ENG, "en"}, {Mode::JP, "jp"}, {Mode::CHS, "cn"}, {Mode::KOR, "ko"}, {Mode::ID, "id"},
};

// An empty result is how callers learn that a mode cannot be stored as a setting.
std::optional<std::string_view> CodeOf(Mode mode) {
    for (const LanguageCode& entry : LanguageMap) {
        if (entry.mode == mode) return entry.code;
    }
    return std::nullopt;
}

// A local static exists from its first use, whatever the order in which other statics are set up;
// the pointer in it can be emptied again by Reset.
std::unique_ptr<VyrGlobal>& InstanceSlot() {
    static std::unique_ptr<VyrGlobal> instance;
    return instance;
}

std::function<double()>& DeviceClock() {
    static std::function<double()> clock;
    return clock;
}

// Empty means that no offset has been set or asked for yet, which differs from an offset of 0.
std::optional<double>& AdjustmentSlot() {
    static std::optional<double> adjustment;
    return adjustment;
}

} // namespace

VyrGlobal::VyrGlobal() { SetupLanguage(); }

VyrGlobal& VyrGlobal::Instance() {
    // The private constructor rules out make_unique. The slot is filled after the constructor
    // returns, so code that the constructor reaches must not call Instance(): it would find the
    // slot empty and construct again.
    if (!InstanceSlot()) InstanceSlot().reset(new VyrGlobal());
    return *InstanceSlot();
}

// A device clock set for a test and the public static values stay as they are.
void VyrGlobal::Reset() {
    InstanceSlot().reset();
    AdjustmentSlot().reset();
}

std::string_view VyrGlobal::NameOf(eLanguageMode mode) {
    switch (mode) {
    case Mode::BIG5: return "BIG5";
    case Mode::ENG: return "ENG";
    case Mode::JP: return "JP";
    case Mode::CHS: return "CHS";
    case Mode::KOR: return "KOR";
    case Mode::ID: return "ID";
    case Mode::THAI: return "THAI";
    case Mode::MAX: return "MAX";
    }
    // Reached by a number cast to the enum that names none of its modes.
    return "?";
}

bool VyrGlobal::isCanUseLanguage(eLanguageMode mode) {
    return mode == Mode::BIG5 || mode == Mode::ENG || mode == Mode::ID;
}

std::string VyrGlobal::GetSupportLanguageName(eLanguageMode mode) {
    if (auto code = CodeOf(mode)) return std::string(*code);
    Log::Warn("language_{0} setting doesn't exist!!!", NameOf(mode));
    return "en";
}

std::string VyrGlobal::GetSystemLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "Indonesian") return GetSupportLanguageName(Mode::ID);
    if (systemLanguage == "Korean") return GetSupportLanguageName(Mode::KOR);
    if (systemLanguage == "ChineseSimplified") return GetSupportLanguageName(Mode::CHS);
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseTraditional") return GetSupportLanguageName(Mode::BIG5);
    // THAI has no entry in LanguageMap, so this logs the warning and gives "en".
    if (systemLanguage == "Thai") return GetSupportLanguageName(Mode::THAI);
    return GetSupportLanguageName(Mode::ENG);
}

// A setting that matches no code leaves the mode and the setting alone, but the plug-in is still
// told the mode. "ko" is found as KOR, is not offered, and ends as ENG with "en" stored.
void VyrGlobal::SetupLanguage() {
    const std::string setting = ClientPrefs::GameLanguage();
    for (const LanguageCode& entry : LanguageMap) {
        if (entry.code != setting) continue;
        languageMode_ = entry.mode;
        if (!isCanUseLanguage(languageMode_)) {
            languageMode_ = Mode::ENG;
            ClientPrefs::SetGameLanguage(GetSupportLanguageName(Mode::ENG));
        }
        break;
    }
    QXOrvoGamePlugin::setVarnelLanguage(languageMode_);
}

// The code must be stored before SetupLanguage, which reads it back. JP has a code but is not
// offered, so it passes the first test and SetupLanguage turns it into ENG; the switch to login
// still follows.
void VyrGlobal::ChangeLanguage(eLanguageMode mode) {
    const auto code = CodeOf(mode);
    if (!code) {
        Log::Error("language_{0} setting doesn't exist!!!", NameOf(mode));
        return;
    }
    ClientPrefs::SetGameLanguage(*code);
    SetupLanguage();
    SceneServices::Game().SwitchLogin(LoginReason(LoginReasonType::ChangeLanguage, std::string()));
}

void VyrGlobal::SetDeviceClock(std::function<double()> clock) { DeviceClock() = std::move(clock); }

double VyrGlobal::DeviceUtcNow() { return DeviceClock() ? DeviceClock()() : engine::EpochTime::Current(); }

// Returns a reference, so the setters write the offset through it. A device clock of 1000 s asked
// 5 s after start-up gives 995, and 3 s later the server clock reads 1003.
double& VyrGlobal::ServerTimeAdjustment() {
    // Until the server's time arrives: the device's clock at start-up, so
    // that the server clock reads the device's UTC now whenever it is first
    // asked for.
    if (!AdjustmentSlot()) AdjustmentSlot() = DeviceUtcNow() - engine::Time::RealtimeSinceStartup();
    return *AdjustmentSlot();
}

double VyrGlobal::serverUtcTime() { return ServerTimeAdjustment() + engine::Time::RealtimeSinceStartup(); }

std::tm VyrGlobal::serverNowTime() { return ToLocal(serverUtcTime()); }

// Subtracting the running time turns "now" into "at start-up": 1000 s received 12.5 s after
// start-up stores 987.5.
void VyrGlobal::SetServerTime(std::uint64_t secondsSince1970) {
    // In whole 100 ns ticks, as the server's clock is kept.
    const auto ticks = static_cast<std::int64_t>(secondsSince1970) * 10'000'000 -
                       static_cast<std::int64_t>(engine::Time::RealtimeSinceStartup() * 10'000'000.0);
    ServerTimeAdjustment() = static_cast<double>(ticks) / 10'000'000.0;
}

std::int64_t VyrGlobal::ServerTimeAdjustmentTicks() {
    // The offset is kept in seconds since 1970; utcTime1970 shifts it to the handlers' tick count,
    // and the setter below takes the same value off again.
    return SceneGlobalLogin::utcTime1970 + static_cast<std::int64_t>(std::llround(ServerTimeAdjustment() * 10'000'000.0));
}

void VyrGlobal::SetServerTimeAdjustmentTicks(std::int64_t ticks) {
    ServerTimeAdjustment() = static_cast<double>(ticks - SceneGlobalLogin::utcTime1970) / 10'000'000.0;
}

double VyrGlobal::ServerTimeToLocalTime(std::int64_t secondsSince1970) {
    // Adds the device's lead over the server: with the device at 1010 and the server at 1005, the
    // stamp 1000 becomes 1005.
    return static_cast<double>(secondsSince1970) + (DeviceUtcNow() - serverUtcTime());
}

std::tm VyrGlobal::ToLocal(double utcSeconds) {
    // Floor takes a fraction before 1970 to the earlier second, -0.5 to -1, where a cast would
    // give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm local{};
    // Fills the caller's own struct in the device's time zone, unlike localtime, which returns
    // shared storage.
    localtime_r(&seconds, &local);
    return local;
}

void VyrGlobal::MobileShake() { Log::Info("MobileShake: this device does not vibrate"); }

void VyrGlobal::ImportPluginDefine() {
    QXPlugin* plugin = QXPlugin::Instance();
    plugin->InitPlugin(std::string(), std::string(), std::string());
    plugin->SetTestMode(false);
}

} // namespace game
