/*
 * Maps each setting's number to the text that forms its preferences key, and marks the settings
 * whose values are secrets.
 */
#include "core/ConfigVar.h"

#include <array>

namespace game {
namespace {

// A text's position is its setting's number, so the order must follow the enum: BannerTIme is 36
// and reads names[36]. The blank at 0 fills the number no setting has. A forgotten text would
// still compile and leave the last entry empty.
constexpr std::array<std::string_view, ConfigVarLast + 1> names = {
    "",
    "LoginAccount",
    "LoginllAccount",
    "LoginAuthCode",
    "PLAYER_GID",
    "LoginGIDAcc",
    "LoginGIDPwd",
    "LoginGuestAcc",
    "LoginGuessPwd",
    "LastLoginType",
    "GameLanguage",
    "GuideTitleActive",
    "TestHeroID",
    "LastUseHeroID",
    "LastUseHeroSkinIndex",
    "SyncUpdateBin",
    "SyncUpdateTime",
    "BattleGrid",
    "FastSkill",
    "FastMove",
    "AlwaysShowAttack",
    "RecommendWeapon",
    "StageAudio",
    "isFirstLogin",
    "isTutorialListFirstEntry",
    "isShowToturialList",
    "BattleStoreDetail",
    "weaponHuntLevel",
    "adventureLevel",
    "PvpEventSelect",
    "TestStage",
    "LastSelectServer",
    "PushNotificationStatus",
    "Notification_TreasureBox",
    "Notification_Energy",
    "Notification_Weapon",
    "BannerTIme",
    "IntroAnim",
    "LastVipExp",
    "LastVipLevel",
    "panel_ad_mode",
    "HighPerformanceMode",
    "panel_friend_mode",
    "PendingPayTrade",
};

} // namespace

std::string_view ConfigVarName(ConfigVar var)
{
    const auto index = static_cast<std::int32_t>(var);
    // Checked before indexing, because an enum cast from an arbitrary integer can hold 0, 44 or a
    // negative number.
    if (index < ConfigVarFirst || index > ConfigVarLast) {
        return {};
    }
    return names[static_cast<std::size_t>(index)];
}

bool IsCredential(ConfigVar var)
{
    return var == ConfigVar::LoginAuthCode || var == ConfigVar::LoginGIDPwd || var == ConfigVar::LoginGuessPwd;
}

} // namespace game
