#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClientPrefsServices.h"
#include "core/ConfigVar.h"
#include "engine/core/ListenerList.h"

namespace engine {
class CredentialStore;
class PreferencesStore;
} // namespace engine

namespace game {

using Bytes = std::vector<std::uint8_t>;

// The one place through which the client reads and writes its local settings.
// Most live under "VyrConf_" + the setting's name: truth values as 1 or 0,
// byte blobs as standard Base64 text, times as whole seconds since 1970 in the
// low 32 bits of the integer store (read back as unsigned).
//
// The authentication code and the two passwords are kept in the protected
// credential store only. Without one they are not kept at all; a value that an
// older installation left as plain text is moved into the protected store (or,
// without one, used once) and its plain key deleted.
//
// Getters of settings with a "written" default store the default the first
// time they find the key absent, so it stays fixed from then on.
class ClientPrefs {
public:
    // The stores to use. Until this is called, the first access opens the
    // user's preferences file and the session's credential store.
    static void Attach(engine::PreferencesStore* preferences, engine::CredentialStore* credentials);
    static void SetServices(ClientPrefsServices services);
    // The services in use, so that a layer can fill its own hook and keep the others.
    static const ClientPrefsServices& Services();

    static std::string GetPlayerPrefName(ConfigVar var);
    static std::string GetPlayerPrefName(std::string_view name);

    // Typed settings.
    static std::string LoginAccount();
    static void SetLoginAccount(std::string_view value);
    static std::int32_t LoginllAccount();
    static void SetLoginllAccount(std::int32_t value);
    static std::string LoginAuthCode();
    static void SetLoginAuthCode(std::string_view value);
    static std::string PlayerGID();
    static void SetPlayerGID(std::string_view value);
    static std::string LoginGIDAcc();
    static void SetLoginGIDAcc(std::string_view value);
    static std::string LoginGIDPwd();
    static void SetLoginGIDPwd(std::string_view value);
    static std::string LoginGuestAcc();
    static void SetLoginGuestAcc(std::string_view value);
    static std::string LoginGuessPwd();
    static void SetLoginGuessPwd(std::string_view value);
    // The account binder's guest device token: a credential like the
    // passwords, under its own key (no "VyrConf_" prefix). Empty: none.
    static constexpr const char* GuestDeviceTokenKey = "qpKey";
    static std::string GuestDeviceToken();
    static void SetGuestDeviceToken(std::string_view value);
    static std::int32_t LastLoginType();
    static void SetLastLoginType(std::int32_t value);
    static std::string GameLanguage();
    static void SetGameLanguage(std::string_view value);
    static bool GuideTitleActive();
    static void SetGuideTitleActive(bool value);
    static std::int32_t TestHeroID();
    static void SetTestHeroID(std::int32_t value);
    static std::int32_t LastUseHeroID();
    static void SetLastUseHeroID(std::int32_t value);
    static std::int32_t LastUseHeroSkinIndex();
    static void SetLastUseHeroSkinIndex(std::int32_t value);
    static std::optional<Bytes> SyncUpdateBin();
    static void SetSyncUpdateBin(std::span<const std::uint8_t> value);
    // Ticks of 100 ns since 1970-01-01 UTC; kept as whole seconds.
    static std::int64_t SyncUpdateTime();
    static void SetSyncUpdateTime(std::int64_t ticks);
    static bool BattleGrid();
    static void SetBattleGrid(bool value);
    static bool FastSkill();
    static void SetFastSkill(bool value);
    static bool FastMove();
    static void SetFastMove(bool value);
    static bool AlwaysShowAttack();
    static void SetAlwaysShowAttack(bool value);
    static bool RecommendWeapon();
    static void SetRecommendWeapon(bool value);
    static std::int32_t StageAudio();
    static void SetStageAudio(std::int32_t value);
    static bool isFirstLogin();
    static void SetIsFirstLogin(bool value);
    static bool isTutorialListFirstEntry();
    static void SetIsTutorialListFirstEntry(bool value);
    static bool isShowTutorialList();
    static void SetIsShowTutorialList(bool value);
    static bool isBattleStoreDetail();
    static void SetIsBattleStoreDetail(bool value);
    static std::int32_t weaponHuntLevel();
    static void SetWeaponHuntLevel(std::int32_t value);
    static std::int32_t adventureLevel();
    static void SetAdventureLevel(std::int32_t value);
    static std::int32_t PvpEventSelect();
    static void SetPvpEventSelect(std::int32_t value);
    static std::int32_t TestStage();
    static void SetTestStage(std::int32_t value);
    static std::int32_t LastSelectServer();
    static void SetLastSelectServer(std::int32_t value);
    static std::int32_t PushNotificationStatus();
    static void SetPushNotificationStatus(std::int32_t value);
    static bool NotificationWeapon();
    static void SetNotificationWeapon(bool value);
    static std::int64_t BannerShowTime();
    static void SetBannerShowTime(std::int64_t ticks);
    static bool IntroAnim();
    static void SetIntroAnim(bool value);
    static std::int32_t LastVipExp();
    static void SetLastVipExp(std::int32_t value);
    static std::int32_t LastVipLevel();
    static void SetLastVipLevel(std::int32_t value);
    static std::int32_t PanelAdMode();
    static void SetPanelAdMode(std::int32_t value);
    static bool HighPerformanceMode();
    // Stores the value, then raises onPerformanceChange with it.
    static void SetHighPerformanceMode(bool value);
    static std::int32_t PanelFriendMode();
    static void SetPanelFriendMode(std::int32_t value);

    static engine::ListenerList<bool>& onPerformanceChange();

    // Audio volumes (no "VyrConf_" prefix; 1 when absent).
    static float VolumeBgm();
    static void SetVolumeBgm(float value);
    static float VolumeSfx();
    static void SetVolumeSfx(float value);
    static float VolumeVoice();
    static void SetVolumeVoice(float value);
    static float VolumeMain();
    static void SetVolumeMain(float value);
    // Music from VolumeBgm; effects and voice both from VolumeSfx.
    static void ApplyAudioVolume();

    // Hero equipment loadouts.
    static std::optional<Bytes> GetHeroEquioInfo(int heroID);
    static std::optional<std::string> GetHeroEquioData(int heroID);
    // Stores the first `size` bytes (all of them when fewer).
    static void SetHeroEquipInfo(int heroID, std::span<const std::uint8_t> bytes, int size);
    static void ClearHeroEquipInfo();
    // Whether the hero list (the hero manager's, through the services) has
    // the hero; false without a list. Only such a hero's loadout is stored
    // from outside: ClearHeroEquipInfo deletes no other.
    static bool IsListedHero(int heroID);

    // Values mirrored on the server, by sub-key.
    static std::optional<std::string> GetSyncString(std::string_view subkey);
    static void SetSyncString(std::string_view subkey, std::string_view text);
    static std::optional<Bytes> GetSyncBytes(std::string_view subkey);
    static void SetSyncBytes(std::string_view subkey, std::span<const std::uint8_t> bytes);

    // The ring of the last ten replays.
    static std::int32_t GetReplayDataCount();
    // Stores `count` when it is below 10 (and not negative), else 0.
    static void SetReplayDataCount(std::int32_t count);
    static void SetReplayData(std::span<const std::uint8_t> bytes, int size);
    static std::optional<Bytes> GetReplayData(int slot);
    static void DelReplayData(int slot);

    // Products of a shop page the player has seen.
    static std::optional<Bytes> GetNewProductsViewedInfo(int shopIndex);
    static void SetNewProductsViewedInfo(int shopIndex, std::span<const std::uint8_t> rawData, int size);
    static void ClearNewProductsViewedInfo();

    // Generic accessors by setting. Credential settings go to the protected
    // store through the text accessors, like their typed properties.
    static void CheckDefaultInt(ConfigVar var, std::int32_t value);
    static void CheckDefaultBool(ConfigVar var, bool value);
    static void CheckDefaultStr(ConfigVar var, std::string_view value);
    static void CheckDefaultFloat(ConfigVar var, float value);
    static std::int32_t GetConfigVarInt(ConfigVar var);
    static std::string GetConfigVarStr(ConfigVar var);
    // True only for a stored 1.
    static bool GetConfigVarBool(ConfigVar var);
    static float GetConfigVarFloat(ConfigVar var);
    // None when absent, empty, or not Base64 (a damaged store).
    static std::optional<Bytes> GetConfigVarBytes(ConfigVar var);
    static void SetConfigVarInt(ConfigVar var, std::int32_t value);
    static void SetConfigVarStr(ConfigVar var, std::string_view value);
    static void SetConfigVarBool(ConfigVar var, bool value);
    static void SetConfigVarFloat(ConfigVar var, float value);
    static void SetConfigVarBytes(ConfigVar var, std::span<const std::uint8_t> value);
    static std::int64_t GetConfigVarTime(ConfigVar var);
    static void SetConfigVarTime(ConfigVar var, std::int64_t ticks);

    // Writes the store to disk now.
    static void Save();
    static void Delete(ConfigVar var);
    // Every setting's key, the credentials (the guest device token too)
    // included wherever they are kept; not the sub-keyed entries nor the volumes.
    static void DeleteAll();

    // The shop pages whose viewed products are kept.
    static constexpr int ShopPages[] = {1, 2, 3, 4, 5, 6};
    static constexpr int ReplaySlots = 10;
};

} // namespace game
