#include "core/ClientPrefs.h"

#include <algorithm>
#include <memory>

#include "core/Base64Kid.h"
#include "core/Log.h"
#include "core/ServerBitArray.h"
#include "engine/system/CredentialStore.h"
#include "engine/system/PreferencesStore.h"

namespace game {
namespace {

constexpr std::string_view prefix = "VyrConf_";
constexpr std::int64_t ticksPerSecond = 10'000'000;

struct State {
    engine::PreferencesStore* preferences = nullptr;
    engine::CredentialStore* credentials = nullptr;
    bool attached = false;
    std::unique_ptr<engine::PreferencesStore> ownedPreferences;
    std::unique_ptr<engine::CredentialStore> ownedCredentials;
    ClientPrefsServices services;
    engine::ListenerList<bool> performanceChange;
};

State& S()
{
    static State state;
    return state;
}

engine::PreferencesStore& Store()
{
    State& state = S();
    if (!state.attached) {
        state.ownedPreferences = engine::PreferencesStore::OpenDefault();
        state.preferences = state.ownedPreferences.get();
        state.ownedCredentials = engine::CredentialStore::OpenDefault();
        state.credentials = state.ownedCredentials.get();
        state.attached = true;
    }
    if (!state.preferences) {
        // The user's file could not be opened (logged): keep settings for this
        // run rather than fail every caller.
        state.ownedPreferences = engine::PreferencesStore::Open(":memory:");
        state.preferences = state.ownedPreferences.get();
    }
    return *state.preferences;
}

engine::CredentialStore* Vault()
{
    Store();
    return S().credentials;
}

std::string Key(ConfigVar var) { return ClientPrefs::GetPlayerPrefName(var); }

std::int32_t ReadInt(ConfigVar var) { return Store().GetInt(Key(var), 0); }

std::int32_t ReadIntWritten(ConfigVar var, std::int32_t fallback)
{
    ClientPrefs::CheckDefaultInt(var, fallback);
    return ReadInt(var);
}

bool ReadBoolWritten(ConfigVar var, bool fallback)
{
    ClientPrefs::CheckDefaultBool(var, fallback);
    return ClientPrefs::GetConfigVarBool(var);
}

std::optional<Bytes> DecodeBlob(const std::string& key)
{
    engine::PreferencesStore& store = Store();
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = store.GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    Base64Result decoded = Base64Kid::decode(text);
    if (!decoded.Ok()) {
        Log::Warn("stored blob {0} is damaged ({1}); it reads as none", key, decoded.error);
        return std::nullopt;
    }
    return std::move(decoded.bytes);
}

void EncodeBlob(const std::string& key, std::span<const std::uint8_t> bytes, int size)
{
    const auto count = static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(bytes.size())));
    Store().SetString(key, Base64Kid::encode(bytes.first(count)));
}

std::optional<std::string> ReadOptionalText(const std::string& key)
{
    engine::PreferencesStore& store = Store();
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    return store.GetString(key);
}

// Never logs the secret itself, only which setting it belongs to.
std::string ReadCredentialKey(const std::string& key, std::string_view name)
{
    engine::PreferencesStore& store = Store();
    engine::CredentialStore* vault = Vault();
    if (store.HasKey(key)) {
        // Left in the clear by an older installation.
        const std::string legacy = store.GetString(key);
        if (!vault) {
            // Deleting it would lose a guest's only key: it stays, and is
            // read, until a protected store can take it.
            Log::Warn("{0} was found in the clear and stays there: there is no protected credential store", name);
        } else if (vault->Store(key, legacy)) {
            store.DeleteKey(key);
        } else {
            Log::Warn("{0} could not be moved into the protected credential store; the old copy stays until it can",
                      name);
        }
        return legacy;
    }
    if (!vault) {
        return {};
    }
    return vault->Load(key).value_or(std::string());
}

std::string ReadCredential(ConfigVar var) { return ReadCredentialKey(Key(var), ConfigVarName(var)); }

void WriteCredentialKey(const std::string& key, std::string_view name, std::string_view value)
{
    engine::PreferencesStore& store = Store();
    engine::CredentialStore* vault = Vault();
    if (!vault) {
        Log::Warn("{0} is not kept: there is no protected credential store", name);
    } else if (!(value.empty() ? vault->Erase(key) : vault->Store(key, value))) {
        Log::Warn("{0} could not be kept in the protected credential store", name);
    }
    // An older plain copy must not outlive a new value.
    if (store.HasKey(key)) {
        store.DeleteKey(key);
    }
}

void WriteCredential(ConfigVar var, std::string_view value) { WriteCredentialKey(Key(var), ConfigVarName(var), value); }

// Secrets are texts: any other write under their keys would put something in
// the clear where a secret belongs.
bool RefusedAsCredential(ConfigVar var)
{
    if (!IsCredential(var)) {
        return false;
    }
    Log::Warn("{0} holds a secret; only its text accessors may write it", ConfigVarName(var));
    return true;
}

std::string HeroEquipKey(int heroID) { return ClientPrefs::GetPlayerPrefName("HeroEquip_" + std::to_string(heroID)); }
std::string SyncKey(std::string_view subkey) { return ClientPrefs::GetPlayerPrefName("SyncData_" + std::string(subkey)); }
std::string ReplayKey(int slot) { return ClientPrefs::GetPlayerPrefName("ReplayData_" + std::to_string(slot)); }
std::string ProductsKey(int page) { return ClientPrefs::GetPlayerPrefName("NewProductsViewed_" + std::to_string(page)); }

} // namespace

void ClientPrefs::Attach(engine::PreferencesStore* preferences, engine::CredentialStore* credentials)
{
    State& state = S();
    state.ownedPreferences.reset();
    state.ownedCredentials.reset();
    state.preferences = preferences;
    state.credentials = credentials;
    state.attached = true;
}

void ClientPrefs::SetServices(ClientPrefsServices services) { S().services = std::move(services); }

const ClientPrefsServices& ClientPrefs::Services() { return S().services; }

std::string ClientPrefs::GetPlayerPrefName(ConfigVar var) { return GetPlayerPrefName(ConfigVarName(var)); }

std::string ClientPrefs::GetPlayerPrefName(std::string_view name) { return std::string(prefix) + std::string(name); }

std::string ClientPrefs::LoginAccount() { return GetConfigVarStr(ConfigVar::LoginAccount); }
void ClientPrefs::SetLoginAccount(std::string_view value) { SetConfigVarStr(ConfigVar::LoginAccount, value); }
std::int32_t ClientPrefs::LoginllAccount() { return ReadInt(ConfigVar::LoginllAccount); }
void ClientPrefs::SetLoginllAccount(std::int32_t value) { SetConfigVarInt(ConfigVar::LoginllAccount, value); }
std::string ClientPrefs::LoginAuthCode() { return ReadCredential(ConfigVar::LoginAuthCode); }
void ClientPrefs::SetLoginAuthCode(std::string_view value) { WriteCredential(ConfigVar::LoginAuthCode, value); }
std::string ClientPrefs::PlayerGID() { return GetConfigVarStr(ConfigVar::PLAYER_GID); }
void ClientPrefs::SetPlayerGID(std::string_view value) { SetConfigVarStr(ConfigVar::PLAYER_GID, value); }
std::string ClientPrefs::LoginGIDAcc() { return GetConfigVarStr(ConfigVar::LoginGIDAcc); }
void ClientPrefs::SetLoginGIDAcc(std::string_view value) { SetConfigVarStr(ConfigVar::LoginGIDAcc, value); }
std::string ClientPrefs::LoginGIDPwd() { return ReadCredential(ConfigVar::LoginGIDPwd); }
void ClientPrefs::SetLoginGIDPwd(std::string_view value) { WriteCredential(ConfigVar::LoginGIDPwd, value); }
std::string ClientPrefs::LoginGuestAcc() { return GetConfigVarStr(ConfigVar::LoginGuestAcc); }
void ClientPrefs::SetLoginGuestAcc(std::string_view value) { SetConfigVarStr(ConfigVar::LoginGuestAcc, value); }
std::string ClientPrefs::LoginGuessPwd() { return ReadCredential(ConfigVar::LoginGuessPwd); }
void ClientPrefs::SetLoginGuessPwd(std::string_view value) { WriteCredential(ConfigVar::LoginGuessPwd, value); }
std::int32_t ClientPrefs::LastLoginType() { return ReadIntWritten(ConfigVar::LastLoginType, 0); }
void ClientPrefs::SetLastLoginType(std::int32_t value) { SetConfigVarInt(ConfigVar::LastLoginType, value); }

std::string ClientPrefs::GameLanguage()
{
    if (!Store().HasKey(Key(ConfigVar::GameLanguage))) {
        const auto& language = S().services.deviceLanguage;
        CheckDefaultStr(ConfigVar::GameLanguage, language ? language() : std::string("en"));
    }
    return GetConfigVarStr(ConfigVar::GameLanguage);
}
void ClientPrefs::SetGameLanguage(std::string_view value) { SetConfigVarStr(ConfigVar::GameLanguage, value); }

bool ClientPrefs::GuideTitleActive() { return ReadBoolWritten(ConfigVar::GuideTitleActive, true); }
void ClientPrefs::SetGuideTitleActive(bool value) { SetConfigVarBool(ConfigVar::GuideTitleActive, value); }
std::int32_t ClientPrefs::TestHeroID() { return ReadIntWritten(ConfigVar::TestHeroID, 1); }
void ClientPrefs::SetTestHeroID(std::int32_t value) { SetConfigVarInt(ConfigVar::TestHeroID, value); }
std::int32_t ClientPrefs::LastUseHeroID() { return ReadIntWritten(ConfigVar::LastUseHeroID, 2); }
void ClientPrefs::SetLastUseHeroID(std::int32_t value) { SetConfigVarInt(ConfigVar::LastUseHeroID, value); }
std::int32_t ClientPrefs::LastUseHeroSkinIndex() { return ReadIntWritten(ConfigVar::LastUseHeroSkinIndex, 0); }
void ClientPrefs::SetLastUseHeroSkinIndex(std::int32_t value) { SetConfigVarInt(ConfigVar::LastUseHeroSkinIndex, value); }
std::optional<Bytes> ClientPrefs::SyncUpdateBin() { return GetConfigVarBytes(ConfigVar::SyncUpdateBin); }
void ClientPrefs::SetSyncUpdateBin(std::span<const std::uint8_t> value) { SetConfigVarBytes(ConfigVar::SyncUpdateBin, value); }
std::int64_t ClientPrefs::SyncUpdateTime() { return GetConfigVarTime(ConfigVar::SyncUpdateTime); }
void ClientPrefs::SetSyncUpdateTime(std::int64_t ticks) { SetConfigVarTime(ConfigVar::SyncUpdateTime, ticks); }
bool ClientPrefs::BattleGrid() { return ReadBoolWritten(ConfigVar::BattleGrid, true); }
void ClientPrefs::SetBattleGrid(bool value) { SetConfigVarBool(ConfigVar::BattleGrid, value); }
bool ClientPrefs::FastSkill() { return ReadBoolWritten(ConfigVar::FastSkill, true); }
void ClientPrefs::SetFastSkill(bool value) { SetConfigVarBool(ConfigVar::FastSkill, value); }
bool ClientPrefs::FastMove() { return ReadBoolWritten(ConfigVar::FastMove, true); }
void ClientPrefs::SetFastMove(bool value) { SetConfigVarBool(ConfigVar::FastMove, value); }
bool ClientPrefs::AlwaysShowAttack() { return ReadBoolWritten(ConfigVar::AlwaysShowAttack, false); }
void ClientPrefs::SetAlwaysShowAttack(bool value) { SetConfigVarBool(ConfigVar::AlwaysShowAttack, value); }
bool ClientPrefs::RecommendWeapon() { return ReadBoolWritten(ConfigVar::RecommendWeapon, true); }
void ClientPrefs::SetRecommendWeapon(bool value) { SetConfigVarBool(ConfigVar::RecommendWeapon, value); }
std::int32_t ClientPrefs::StageAudio() { return ReadIntWritten(ConfigVar::StageAudio, 1); }
void ClientPrefs::SetStageAudio(std::int32_t value) { SetConfigVarInt(ConfigVar::StageAudio, value); }

bool ClientPrefs::isFirstLogin()
{
    if (!Store().HasKey(Key(ConfigVar::isFirstLogin))) {
        const auto& source = S().services.uiTutorialBits;
        const ServerBitArray* bits = source ? source() : nullptr;
        CheckDefaultBool(ConfigVar::isFirstLogin, bits ? !bits->GetBit(4) : true);
    }
    return GetConfigVarBool(ConfigVar::isFirstLogin);
}
void ClientPrefs::SetIsFirstLogin(bool value) { SetConfigVarBool(ConfigVar::isFirstLogin, value); }

bool ClientPrefs::isTutorialListFirstEntry()
{
    if (!Store().HasKey(Key(ConfigVar::isTutorialListFirstEntry))) {
        const auto& source = S().services.uiTutorialBits;
        const ServerBitArray* bits = source ? source() : nullptr;
        CheckDefaultBool(ConfigVar::isTutorialListFirstEntry, bits ? bits->GetBit(4) : false);
    }
    return GetConfigVarBool(ConfigVar::isTutorialListFirstEntry);
}
void ClientPrefs::SetIsTutorialListFirstEntry(bool value) { SetConfigVarBool(ConfigVar::isTutorialListFirstEntry, value); }

bool ClientPrefs::isShowTutorialList() { return ReadBoolWritten(ConfigVar::isShowToturialList, false); }
void ClientPrefs::SetIsShowTutorialList(bool value) { SetConfigVarBool(ConfigVar::isShowToturialList, value); }
bool ClientPrefs::isBattleStoreDetail() { return ReadBoolWritten(ConfigVar::BattleStoreDetail, true); }
void ClientPrefs::SetIsBattleStoreDetail(bool value) { SetConfigVarBool(ConfigVar::BattleStoreDetail, value); }
std::int32_t ClientPrefs::weaponHuntLevel() { return ReadInt(ConfigVar::weaponHuntLevel); }
void ClientPrefs::SetWeaponHuntLevel(std::int32_t value) { SetConfigVarInt(ConfigVar::weaponHuntLevel, value); }
std::int32_t ClientPrefs::adventureLevel() { return ReadInt(ConfigVar::adventureLevel); }
void ClientPrefs::SetAdventureLevel(std::int32_t value) { SetConfigVarInt(ConfigVar::adventureLevel, value); }
std::int32_t ClientPrefs::PvpEventSelect() { return ReadInt(ConfigVar::PvpEventSelect); }
void ClientPrefs::SetPvpEventSelect(std::int32_t value) { SetConfigVarInt(ConfigVar::PvpEventSelect, value); }
std::int32_t ClientPrefs::TestStage() { return ReadIntWritten(ConfigVar::TestStage, 3); }
void ClientPrefs::SetTestStage(std::int32_t value) { SetConfigVarInt(ConfigVar::TestStage, value); }
std::int32_t ClientPrefs::LastSelectServer() { return ReadIntWritten(ConfigVar::LastSelectServer, -1); }
void ClientPrefs::SetLastSelectServer(std::int32_t value) { SetConfigVarInt(ConfigVar::LastSelectServer, value); }
std::int32_t ClientPrefs::PushNotificationStatus() { return ReadIntWritten(ConfigVar::PushNotificationStatus, 3); }
void ClientPrefs::SetPushNotificationStatus(std::int32_t value) { SetConfigVarInt(ConfigVar::PushNotificationStatus, value); }
bool ClientPrefs::NotificationWeapon() { return ReadBoolWritten(ConfigVar::Notification_Weapon, false); }
void ClientPrefs::SetNotificationWeapon(bool value) { SetConfigVarBool(ConfigVar::Notification_Weapon, value); }
std::int64_t ClientPrefs::BannerShowTime() { return GetConfigVarTime(ConfigVar::BannerTIme); }
void ClientPrefs::SetBannerShowTime(std::int64_t ticks) { SetConfigVarTime(ConfigVar::BannerTIme, ticks); }
bool ClientPrefs::IntroAnim() { return GetConfigVarBool(ConfigVar::IntroAnim); }
void ClientPrefs::SetIntroAnim(bool value) { SetConfigVarBool(ConfigVar::IntroAnim, value); }
std::int32_t ClientPrefs::LastVipExp() { return ReadIntWritten(ConfigVar::LastVipExp, -1); }
void ClientPrefs::SetLastVipExp(std::int32_t value) { SetConfigVarInt(ConfigVar::LastVipExp, value); }
std::int32_t ClientPrefs::LastVipLevel() { return ReadIntWritten(ConfigVar::LastVipLevel, -1); }
void ClientPrefs::SetLastVipLevel(std::int32_t value) { SetConfigVarInt(ConfigVar::LastVipLevel, value); }
std::int32_t ClientPrefs::PanelAdMode() { return ReadIntWritten(ConfigVar::panel_ad_mode, 0); }
void ClientPrefs::SetPanelAdMode(std::int32_t value) { SetConfigVarInt(ConfigVar::panel_ad_mode, value); }
bool ClientPrefs::HighPerformanceMode() { return ReadBoolWritten(ConfigVar::HighPerformanceMode, false); }

void ClientPrefs::SetHighPerformanceMode(bool value)
{
    SetConfigVarBool(ConfigVar::HighPerformanceMode, value);
    S().performanceChange.Invoke(value);
}

std::int32_t ClientPrefs::PanelFriendMode() { return ReadIntWritten(ConfigVar::panel_friend_mode, 0); }
void ClientPrefs::SetPanelFriendMode(std::int32_t value) { SetConfigVarInt(ConfigVar::panel_friend_mode, value); }

engine::ListenerList<bool>& ClientPrefs::onPerformanceChange() { return S().performanceChange; }

float ClientPrefs::VolumeBgm() { return Store().GetFloat("VolumeSettingBgm", 1.0f); }
void ClientPrefs::SetVolumeBgm(float value) { Store().SetFloat("VolumeSettingBgm", value); }
float ClientPrefs::VolumeSfx() { return Store().GetFloat("VolumeSettingSfx", 1.0f); }
void ClientPrefs::SetVolumeSfx(float value) { Store().SetFloat("VolumeSettingSfx", value); }
float ClientPrefs::VolumeVoice() { return Store().GetFloat("VolumeSettingVoice", 1.0f); }
void ClientPrefs::SetVolumeVoice(float value) { Store().SetFloat("VolumeSettingVoice", value); }
float ClientPrefs::VolumeMain() { return Store().GetFloat("VolumeSettingMain", 1.0f); }
void ClientPrefs::SetVolumeMain(float value) { Store().SetFloat("VolumeSettingMain", value); }

void ClientPrefs::ApplyAudioVolume()
{
    const auto& setVolume = S().services.setAudioVolume;
    if (!setVolume) {
        return;
    }
    setVolume(0, VolumeBgm());
    setVolume(1, VolumeSfx());
    setVolume(2, VolumeSfx());
}

std::optional<Bytes> ClientPrefs::GetHeroEquioInfo(int heroID) { return DecodeBlob(HeroEquipKey(heroID)); }
std::optional<std::string> ClientPrefs::GetHeroEquioData(int heroID) { return ReadOptionalText(HeroEquipKey(heroID)); }

void ClientPrefs::SetHeroEquipInfo(int heroID, std::span<const std::uint8_t> bytes, int size)
{
    EncodeBlob(HeroEquipKey(heroID), bytes, size);
}

bool ClientPrefs::IsListedHero(int heroID)
{
    const auto& heroIds = S().services.heroIds;
    if (!heroIds)
        return false;
    const std::vector<int> ids = heroIds();
    return std::find(ids.begin(), ids.end(), heroID) != ids.end();
}

void ClientPrefs::ClearHeroEquipInfo()
{
    const auto& heroIds = S().services.heroIds;
    if (heroIds) {
        for (int heroID : heroIds()) {
            Store().DeleteKey(HeroEquipKey(heroID));
        }
    }
    SetLastUseHeroID(2);
    SetLastUseHeroSkinIndex(0);
}

std::optional<std::string> ClientPrefs::GetSyncString(std::string_view subkey) { return ReadOptionalText(SyncKey(subkey)); }
void ClientPrefs::SetSyncString(std::string_view subkey, std::string_view text) { Store().SetString(SyncKey(subkey), text); }
std::optional<Bytes> ClientPrefs::GetSyncBytes(std::string_view subkey) { return DecodeBlob(SyncKey(subkey)); }

void ClientPrefs::SetSyncBytes(std::string_view subkey, std::span<const std::uint8_t> bytes)
{
    EncodeBlob(SyncKey(subkey), bytes, static_cast<int>(bytes.size()));
}

std::int32_t ClientPrefs::GetReplayDataCount()
{
    // A damaged count must not name a slot outside the ring.
    const std::int32_t count = Store().GetInt(GetPlayerPrefName("ReplayData_Count"), 0);
    return count >= 0 && count < ReplaySlots ? count : 0;
}

void ClientPrefs::SetReplayDataCount(std::int32_t count)
{
    Store().SetInt(GetPlayerPrefName("ReplayData_Count"), count >= 0 && count < ReplaySlots ? count : 0);
}

void ClientPrefs::SetReplayData(std::span<const std::uint8_t> bytes, int size)
{
    const std::int32_t slot = GetReplayDataCount();
    EncodeBlob(ReplayKey(slot), bytes, size);
    SetReplayDataCount(slot + 1);
}

std::optional<Bytes> ClientPrefs::GetReplayData(int slot) { return DecodeBlob(ReplayKey(slot)); }
void ClientPrefs::DelReplayData(int slot) { Store().DeleteKey(ReplayKey(slot)); }

std::optional<Bytes> ClientPrefs::GetNewProductsViewedInfo(int shopIndex) { return DecodeBlob(ProductsKey(shopIndex)); }

void ClientPrefs::SetNewProductsViewedInfo(int shopIndex, std::span<const std::uint8_t> rawData, int size)
{
    EncodeBlob(ProductsKey(shopIndex), rawData, size);
}

void ClientPrefs::ClearNewProductsViewedInfo()
{
    for (int page : ShopPages) {
        Store().DeleteKey(ProductsKey(page));
    }
}

void ClientPrefs::CheckDefaultInt(ConfigVar var, std::int32_t value)
{
    if (!Store().HasKey(Key(var))) {
        SetConfigVarInt(var, value);
    }
}

void ClientPrefs::CheckDefaultBool(ConfigVar var, bool value)
{
    if (!Store().HasKey(Key(var))) {
        SetConfigVarBool(var, value);
    }
}

void ClientPrefs::CheckDefaultStr(ConfigVar var, std::string_view value)
{
    if (IsCredential(var)) {
        // A secret is never a default; an absent one stays absent.
        return;
    }
    if (!Store().HasKey(Key(var))) {
        SetConfigVarStr(var, value);
    }
}

void ClientPrefs::CheckDefaultFloat(ConfigVar var, float value)
{
    if (!Store().HasKey(Key(var))) {
        SetConfigVarFloat(var, value);
    }
}

std::int32_t ClientPrefs::GetConfigVarInt(ConfigVar var) { return ReadInt(var); }

std::string ClientPrefs::GetConfigVarStr(ConfigVar var)
{
    if (IsCredential(var)) {
        return ReadCredential(var);
    }
    return Store().GetString(Key(var));
}

bool ClientPrefs::GetConfigVarBool(ConfigVar var) { return ReadInt(var) == 1; }
float ClientPrefs::GetConfigVarFloat(ConfigVar var) { return Store().GetFloat(Key(var), 0.0f); }
std::optional<Bytes> ClientPrefs::GetConfigVarBytes(ConfigVar var) { return DecodeBlob(Key(var)); }
void ClientPrefs::SetConfigVarInt(ConfigVar var, std::int32_t value)
{
    if (!RefusedAsCredential(var)) {
        Store().SetInt(Key(var), value);
    }
}

void ClientPrefs::SetConfigVarStr(ConfigVar var, std::string_view value)
{
    if (IsCredential(var)) {
        WriteCredential(var, value);
        return;
    }
    Store().SetString(Key(var), value);
}

void ClientPrefs::SetConfigVarBool(ConfigVar var, bool value) { SetConfigVarInt(var, value ? 1 : 0); }

void ClientPrefs::SetConfigVarFloat(ConfigVar var, float value)
{
    if (!RefusedAsCredential(var)) {
        Store().SetFloat(Key(var), value);
    }
}

void ClientPrefs::SetConfigVarBytes(ConfigVar var, std::span<const std::uint8_t> value)
{
    if (!RefusedAsCredential(var)) {
        EncodeBlob(Key(var), value, static_cast<int>(value.size()));
    }
}

std::int64_t ClientPrefs::GetConfigVarTime(ConfigVar var)
{
    const auto seconds = static_cast<std::uint32_t>(ReadInt(var));
    return static_cast<std::int64_t>(seconds) * ticksPerSecond;
}

void ClientPrefs::SetConfigVarTime(ConfigVar var, std::int64_t ticks)
{
    // Whole seconds, cut to the low 32 bits on purpose: the store's integers
    // are 32-bit, and read back as unsigned they reach the year 2106.
    const std::int64_t seconds = ticks / ticksPerSecond;
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds) & 0xFFFFFFFFu);
    SetConfigVarInt(var, static_cast<std::int32_t>(low));
}

void ClientPrefs::Save() { Store().Save(); }

void ClientPrefs::Delete(ConfigVar var)
{
    if (IsCredential(var)) {
        if (engine::CredentialStore* vault = Vault()) {
            vault->Erase(Key(var));
        }
    }
    Store().DeleteKey(Key(var));
}

void ClientPrefs::DeleteAll()
{
    for (int var = ConfigVarFirst; var <= ConfigVarLast; ++var) {
        Delete(static_cast<ConfigVar>(var));
    }
    if (engine::CredentialStore* vault = Vault()) vault->Erase(GuestDeviceTokenKey);
    if (Store().HasKey(GuestDeviceTokenKey)) Store().DeleteKey(GuestDeviceTokenKey);
}

std::string ClientPrefs::GuestDeviceToken() { return ReadCredentialKey(GuestDeviceTokenKey, GuestDeviceTokenKey); }

void ClientPrefs::SetGuestDeviceToken(std::string_view value)
{
    WriteCredentialKey(GuestDeviceTokenKey, GuestDeviceTokenKey, value);
}

} // namespace game
