#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The numbered client settings. A setting's key in the preferences is
// "VyrConf_" followed by the member's name exactly as written here, spelling
// included (the keys on players' phones were written with these names).
enum class ConfigVar : std::int32_t {
    LoginAccount = 1,
    LoginllAccount = 2,
    LoginAuthCode = 3,
    PLAYER_GID = 4,
    LoginGIDAcc = 5,
    LoginGIDPwd = 6,
    LoginGuestAcc = 7,
    LoginGuessPwd = 8,
    LastLoginType = 9,
    GameLanguage = 10,
    GuideTitleActive = 11,
    TestHeroID = 12,
    LastUseHeroID = 13,
    LastUseHeroSkinIndex = 14,
    SyncUpdateBin = 15,
    SyncUpdateTime = 16,
    BattleGrid = 17,
    FastSkill = 18,
    FastMove = 19,
    AlwaysShowAttack = 20,
    RecommendWeapon = 21,
    StageAudio = 22,
    isFirstLogin = 23,
    isTutorialListFirstEntry = 24,
    isShowToturialList = 25,
    BattleStoreDetail = 26,
    weaponHuntLevel = 27,
    adventureLevel = 28,
    PvpEventSelect = 29,
    TestStage = 30,
    LastSelectServer = 31,
    PushNotificationStatus = 32,
    Notification_TreasureBox = 33,
    Notification_Energy = 34,
    Notification_Weapon = 35,
    BannerTIme = 36,
    IntroAnim = 37,
    LastVipExp = 38,
    LastVipLevel = 39,
    panel_ad_mode = 40,
    HighPerformanceMode = 41,
    panel_friend_mode = 42,
    // The real-money trade the store has charged and the server has not yet
    // confirmed: JSON {"trade_id": text, "item": pay item id}.
    PendingPayTrade = 43,
};

constexpr int ConfigVarFirst = 1;
constexpr int ConfigVarLast = 43;

// The member's name; empty for a number that names no setting.
std::string_view ConfigVarName(ConfigVar var);
// Whether the setting holds a secret (an authentication code or a password),
// kept in the protected credential store and never in the preferences.
bool IsCredential(ConfigVar var);

} // namespace game
