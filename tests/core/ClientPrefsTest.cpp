/*
 * Tests the client's stored settings: the key and encoding each one uses, its default, and the
 * separate path that keeps login secrets out of the plain store. ClientPrefs is static, so the
 * fixture attaches a store file in a temporary folder and an in-memory credential store before
 * each test and detaches both afterwards. The tests write through ClientPrefs and look at the raw
 * keys in the store or the vault, or plant raw values there and read them through ClientPrefs.
 * Whatever else the settings depend on, such as the device language or the hero list, comes in
 * through callbacks.
 */
#include "core/ClientPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Base64Kid.h"
#include "core/ServerBitArray.h"
#include "engine/system/Log.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class ClientPrefsTest : public testing::Test {
protected:
    void SetUp() override { Reopen(); }
    // ClientPrefs outlives the fixture, so it has to let go of the store and the vault before they
    // are destroyed. The callbacks go too, because they capture local variables of the test that
    // set them.
    void TearDown() override
    {
        ClientPrefs::Attach(nullptr, nullptr);
        ClientPrefs::SetServices({});
    }

    // Closes and reopens the store file, as a restart of the game does.
    void Reopen(bool withCredentialStore = true)
    {
        // Detach first, so that ClientPrefs is not left pointing at a closed store; then close the
        // old store before the same file is opened again.
        ClientPrefs::Attach(nullptr, nullptr);
        store.reset();
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        // On a failed open this leaves only the helper, not the calling test, and ClientPrefs
        // stays detached.
        ASSERT_TRUE(store);
        ClientPrefs::Attach(store.get(), withCredentialStore ? &vault : nullptr);
    }

    // Every byte of the store's files, for looking for what must not be there.
    std::string FileBytes() const
    {
        std::string all;
        // SQLite may hold a value in its write-ahead log or rollback journal as well as in the
        // main file. A file that does not exist adds nothing.
        for (const char* suffix : {"", "-wal", "-journal"}) {
            std::ifstream in(dir.path() / (std::string("prefs.sqlite") + suffix), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }

    // Declared before the store, so the folder is removed only after the file in it has been
    // closed.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store;
    // Reopen() leaves it alone, so secrets outlast a simulated restart.
    engine::MemoryCredentialStore vault;
};

TEST_F(ClientPrefsTest, SettingsLiveUnderTheirExactNamesWithTheirEncodings)
{
    // The key is the prefix plus the setting's exact name. Any other spelling would no longer find
    // the values already stored.
    EXPECT_EQ(ClientPrefs::GetPlayerPrefName(ConfigVar::isShowToturialList), "VyrConf_isShowToturialList");
    ClientPrefs::SetBattleGrid(false);
    ClientPrefs::SetIsShowTutorialList(true);
    ClientPrefs::SetPlayerGID("G-1");
    ClientPrefs::SetVolumeBgm(0.25f);
    ClientPrefs::SetLastVipLevel(4);
    EXPECT_EQ(store->GetInt("VyrConf_BattleGrid", -1), 0);
    EXPECT_EQ(store->GetInt("VyrConf_isShowToturialList", -1), 1);
    EXPECT_EQ(store->GetString("VyrConf_PLAYER_GID"), "G-1");
    // This key has no VyrConf_ prefix.
    EXPECT_EQ(store->GetFloat("VolumeSettingBgm"), 0.25f);
    EXPECT_EQ(store->GetInt("VyrConf_LastVipLevel"), 4);
    EXPECT_EQ(ClientPrefs::VolumeSfx(), 1.0f);
    store->SetInt("VyrConf_FastMove", 2);
    EXPECT_FALSE(ClientPrefs::FastMove()) << "only 1 reads as true";
}

TEST_F(ClientPrefsTest, WrittenDefaultsAreStoredOnTheFirstReadAndReadDefaultsAreNot)
{
    // Shows the two kinds of default side by side: this read writes its 2 into the store, while
    // weaponHuntLevel below returns 0 and leaves its key absent.
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), 2);
    EXPECT_EQ(store->GetInt("VyrConf_LastUseHeroID", -1), 2);
    EXPECT_EQ(ClientPrefs::weaponHuntLevel(), 0);
    EXPECT_FALSE(store->HasKey("VyrConf_weaponHuntLevel"));
    EXPECT_EQ(ClientPrefs::PushNotificationStatus(), 3);
    EXPECT_EQ(ClientPrefs::LastSelectServer(), -1);
    EXPECT_TRUE(ClientPrefs::RecommendWeapon());
    EXPECT_FALSE(ClientPrefs::IntroAnim());
    EXPECT_FALSE(store->HasKey("VyrConf_IntroAnim"));

    std::string language = "ko";
    ServerBitArray tutorial;
    tutorial.SetBit(4, true);
    ClientPrefsServices services;
    // Captures the variable by reference, so the change to "id" below would come through if the
    // default were asked for again.
    services.deviceLanguage = [&] { return language; };
    services.uiTutorialBits = [&] { return &tutorial; };
    ClientPrefs::SetServices(services);
    EXPECT_EQ(ClientPrefs::GameLanguage(), "ko");
    language = "id";
    EXPECT_EQ(ClientPrefs::GameLanguage(), "ko") << "the default is frozen at the first read";
    EXPECT_FALSE(ClientPrefs::isFirstLogin());
    EXPECT_TRUE(ClientPrefs::isTutorialListFirstEntry());
}

TEST_F(ClientPrefsTest, TheFirstLoginDefaultsToTrueWhileNoTutorialBitsHaveArrived)
{
    // No services are set here, so there are no tutorial bits, and both answers are the reverse of
    // those in the test above.
    EXPECT_TRUE(ClientPrefs::isFirstLogin());
    EXPECT_FALSE(ClientPrefs::isTutorialListFirstEntry());
}

TEST_F(ClientPrefsTest, TimesKeepWholeSecondsInTheLow32Bits)
{
    struct Case {
        std::int64_t ticks;
        std::int64_t readBack;
    };
    // 10'000'000 ticks make one second. The second case is one tick short of a further second, and
    // that part is cut, not rounded.
    const Case cases[] = {
        {15'000'000'000'000'000, 15'000'000'000'000'000},
        {15'000'000'000'000'000 + 9'999'999, 15'000'000'000'000'000},
        {0, 0},
        // 2100-01-01: past the signed 32-bit range, still whole as unsigned.
        {4'102'444'800LL * 10'000'000, 4'102'444'800LL * 10'000'000},
    };
    for (const Case& c : cases) {
        ClientPrefs::SetSyncUpdateTime(c.ticks);
        EXPECT_EQ(ClientPrefs::SyncUpdateTime(), c.readBack) << c.ticks;
    }
    // 4'102'444'800 is above the signed maximum of 2'147'483'647, so the store holds it as
    // -192'522'496. Reading has to go back through the unsigned type to get the year 2100 again.
    EXPECT_EQ(store->GetInt("VyrConf_SyncUpdateTime"), static_cast<std::int32_t>(4'102'444'800u));
    ClientPrefs::SetBannerShowTime(20'000'000);
    EXPECT_EQ(store->GetInt("VyrConf_BannerTIme"), 2);
    EXPECT_EQ(ClientPrefs::BannerShowTime(), 20'000'000);
}

TEST_F(ClientPrefsTest, BlobsAreBase64AndAnEmptyOrDamagedTextReadsAsNone)
{
    const Bytes bytes = {1, 2, 3, 4, 5};
    // The last argument is the number of bytes to keep, 3 of the 5 here. The 99 used for hero 8
    // reaches past the end and is cut to the 5 there are.
    ClientPrefs::SetHeroEquipInfo(7, bytes, 3);
    EXPECT_EQ(store->GetString("VyrConf_HeroEquip_7"), Base64Kid::encode(Bytes{1, 2, 3}));
    EXPECT_EQ(ClientPrefs::GetHeroEquioInfo(7), (Bytes{1, 2, 3}));
    // This getter returns the stored Base64 text itself, not the decoded bytes.
    EXPECT_EQ(ClientPrefs::GetHeroEquioData(7), "AQID");
    ClientPrefs::SetHeroEquipInfo(8, bytes, 99);
    EXPECT_EQ(ClientPrefs::GetHeroEquioInfo(8), bytes);
    EXPECT_FALSE(ClientPrefs::GetHeroEquioInfo(9).has_value());

    // The key exists but its text is empty, and that reads as no blob, not as a blob of zero
    // bytes.
    store->SetString("VyrConf_SyncUpdateBin", "");
    EXPECT_FALSE(ClientPrefs::GetConfigVarBytes(ConfigVar::SyncUpdateBin).has_value());
    store->SetString("VyrConf_SyncUpdateBin", "@@not base64");
    EXPECT_FALSE(ClientPrefs::SyncUpdateBin().has_value());

    // Sync strings are stored as they are, without Base64, and a missing one gives no value, not
    // an empty text.
    ClientPrefs::SetSyncString("3", "text");
    EXPECT_EQ(store->GetString("VyrConf_SyncData_3"), "text");
    EXPECT_EQ(ClientPrefs::GetSyncString("3"), "text");
    EXPECT_FALSE(ClientPrefs::GetSyncString("4").has_value());
}

TEST_F(ClientPrefsTest, ReplaysFillARingOfTenSlots)
{
    // Each write fills the slot the count names and moves the count on by one. After slot 9 it
    // wraps, so ten writes bring it back to 0.
    for (int i = 0; i < 10; ++i) {
        ClientPrefs::SetReplayData(Bytes{static_cast<std::uint8_t>(i)}, 1);
    }
    EXPECT_EQ(ClientPrefs::GetReplayDataCount(), 0);
    EXPECT_EQ(ClientPrefs::GetReplayData(9), Bytes{9});
    // The eleventh write lands in slot 0 again and replaces the oldest replay.
    ClientPrefs::SetReplayData(Bytes{42}, 1);
    EXPECT_EQ(ClientPrefs::GetReplayData(0), Bytes{42});
    EXPECT_EQ(ClientPrefs::GetReplayDataCount(), 1);
    // A negative count must not become a slot number, so it reads back as 0.
    ClientPrefs::SetReplayDataCount(-4);
    EXPECT_EQ(ClientPrefs::GetReplayDataCount(), 0);
    ClientPrefs::DelReplayData(0);
    EXPECT_FALSE(ClientPrefs::GetReplayData(0).has_value());
}

TEST_F(ClientPrefsTest, HighPerformanceModeTellsItsSubscribers)
{
    ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_TRUE(ClientPrefs::HighPerformanceMode());
    std::vector<bool> heard;
    const auto id = ClientPrefs::onPerformanceChange().Add([&](bool on) { heard.push_back(on); });
    ClientPrefs::SetHighPerformanceMode(false);
    ClientPrefs::SetHighPerformanceMode(false);
    ClientPrefs::onPerformanceChange().Remove(id);
    ClientPrefs::SetHighPerformanceMode(true);
    // Nobody hears the write before Add or the one after Remove. The repeated false arrives twice,
    // because a write is reported even when the value stays the same.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(ClientPrefsTest, ValuesSurviveARestart)
{
    ClientPrefs::SetLoginAccount("player@example");
    ClientPrefs::SetLastUseHeroSkinIndex(5);
    ClientPrefs::SetVolumeSfx(0.5f);
    ClientPrefs::SetLoginAuthCode("A-code");
    ClientPrefs::Save();
    Reopen();
    EXPECT_EQ(ClientPrefs::LoginAccount(), "player@example");
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 5);
    EXPECT_EQ(ClientPrefs::VolumeSfx(), 0.5f);
    // This one comes back from the credential store, which the fixture keeps across Reopen(); the
    // three above come from the file.
    EXPECT_EQ(ClientPrefs::LoginAuthCode(), "A-code");
}

TEST_F(ClientPrefsTest, HeroEquipmentIsClearedForEveryListedHero)
{
    ClientPrefsServices services;
    // The heroes to clear are taken from this list. Hero 4 is not on it and keeps its entry; hero
    // 2 is on it without having one, which does no harm.
    services.heroIds = [] { return std::vector<int>{1, 2, 3}; };
    ClientPrefs::SetServices(services);
    for (int hero : {1, 3, 4}) {
        ClientPrefs::SetHeroEquipInfo(hero, Bytes{1}, 1);
    }
    ClientPrefs::SetLastUseHeroID(9);
    ClientPrefs::ClearHeroEquipInfo();
    EXPECT_FALSE(ClientPrefs::GetHeroEquioInfo(1).has_value());
    EXPECT_FALSE(ClientPrefs::GetHeroEquioInfo(3).has_value());
    EXPECT_TRUE(ClientPrefs::GetHeroEquioInfo(4).has_value());
    // Clearing also forgets the last used hero: the 9 set above is gone and the default 2 is back.
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), 2);
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 0);
}

TEST_F(ClientPrefsTest, AudioVolumesGoToMusicEffectsAndVoice)
{
    std::vector<std::pair<int, float>> applied;
    ClientPrefsServices services;
    services.setAudioVolume = [&](int source, float volume) { applied.emplace_back(source, volume); };
    ClientPrefs::SetServices(services);
    ClientPrefs::SetVolumeBgm(0.2f);
    ClientPrefs::SetVolumeSfx(0.7f);
    ClientPrefs::SetVolumeVoice(0.1f);
    ClientPrefs::ApplyAudioVolume();
    // Source 2 gets the effects volume 0.7 too, not the 0.1 set through SetVolumeVoice.
    EXPECT_EQ(applied, (std::vector<std::pair<int, float>>{{0, 0.2f}, {1, 0.7f}, {2, 0.7f}}));
}

// Credentials ----------------------------------------------------------------

TEST_F(ClientPrefsTest, CredentialsNeverReachThePlainPreferences)
{
    // Sends credential keys through the string, bytes, int, float, time and default-check routes,
    // since any of them writing straight to the store would leave a secret in the file. The checks
    // below find the first texts unchanged, so the later calls do not overwrite them either.
    ClientPrefs::SetLoginAuthCode("auth-7f3a9c");
    ClientPrefs::SetLoginGIDPwd("gid-pass-91");
    ClientPrefs::SetConfigVarStr(ConfigVar::LoginGuessPwd, "guest-pass-55");
    ClientPrefs::CheckDefaultStr(ConfigVar::LoginAuthCode, "default-secret");
    ClientPrefs::SetConfigVarBytes(ConfigVar::LoginGIDPwd, Bytes{'b', 'l', 'o', 'b'});
    ClientPrefs::SetConfigVarInt(ConfigVar::LoginGuessPwd, 1234);
    ClientPrefs::SetConfigVarFloat(ConfigVar::LoginGuessPwd, 1.5f);
    ClientPrefs::CheckDefaultBool(ConfigVar::LoginAuthCode, true);
    ClientPrefs::SetConfigVarTime(ConfigVar::LoginAuthCode, 10'000'000);
    ClientPrefs::Save();
    EXPECT_FALSE(store->HasKey("VyrConf_LoginAuthCode"));
    EXPECT_FALSE(store->HasKey("VyrConf_LoginGIDPwd"));
    EXPECT_FALSE(store->HasKey("VyrConf_LoginGuessPwd"));
    const std::string bytes = FileBytes();
    // A missing key alone proves little, because removed text can linger in the bytes of a
    // database file; hence the search through the raw files.
    for (const char* secret : {"auth-7f3a9c", "gid-pass-91", "guest-pass-55", "default-secret"}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " is in the preferences file";
    }
    EXPECT_EQ(vault.Load("VyrConf_LoginAuthCode"), "auth-7f3a9c");
    EXPECT_EQ(ClientPrefs::LoginGIDPwd(), "gid-pass-91");
    EXPECT_EQ(ClientPrefs::GetConfigVarStr(ConfigVar::LoginGuessPwd), "guest-pass-55");
    // Has to empty the credential store as well as the preferences.
    ClientPrefs::DeleteAll();
    EXPECT_EQ(vault.Count(), 0u);
    EXPECT_EQ(ClientPrefs::LoginAuthCode(), "");
}

TEST_F(ClientPrefsTest, ALegacyPlainValueMovesToTheCredentialStoreOnceThatWriteSucceeded)
{
    store->SetString("VyrConf_LoginGIDPwd", "old-plain");
    // While the vault refuses, the plain text is the only copy, so the read returns it and leaves
    // it in place.
    vault.SetRefuseWrites(true);
    EXPECT_EQ(ClientPrefs::LoginGIDPwd(), "old-plain");
    EXPECT_TRUE(store->HasKey("VyrConf_LoginGIDPwd")) << "deleted although it was not moved";
    vault.SetRefuseWrites(false);
    // The next read tries the move again. This time the vault takes the value, and the plain key
    // goes.
    EXPECT_EQ(ClientPrefs::LoginGIDPwd(), "old-plain");
    EXPECT_FALSE(store->HasKey("VyrConf_LoginGIDPwd"));
    EXPECT_EQ(vault.Load("VyrConf_LoginGIDPwd"), "old-plain");
    EXPECT_EQ(ClientPrefs::LoginGIDPwd(), "old-plain");
}

TEST_F(ClientPrefsTest, WithoutACredentialStoreALegacyValueIsKeptAndReadAndSecretsAreNotKept)
{
    Reopen(false);
    store->SetString("VyrConf_LoginGuessPwd", "old-guest");
    store->SetString("qpKey", "old-device-token");
    EXPECT_EQ(ClientPrefs::LoginGuessPwd(), "old-guest");
    EXPECT_EQ(ClientPrefs::GuestDeviceToken(), "old-device-token");
    // Deleting them would lose a guest's only key.
    EXPECT_TRUE(store->HasKey("VyrConf_LoginGuessPwd"));
    // Reads a second time to show that the first read did not use the value up.
    EXPECT_EQ(ClientPrefs::LoginGuessPwd(), "old-guest");
    EXPECT_EQ(ClientPrefs::GuestDeviceToken(), "old-device-token");
    // A store that turns up later takes them.
    Reopen(true);
    EXPECT_EQ(ClientPrefs::GuestDeviceToken(), "old-device-token");
    EXPECT_FALSE(store->HasKey("qpKey"));
    EXPECT_EQ(vault.Load("qpKey"), "old-device-token");
    Reopen(false);
    // Without a credential store a new secret is dropped rather than written to the plain file, so
    // it reads back empty.
    ClientPrefs::SetLoginAuthCode("not-kept-anywhere");
    EXPECT_EQ(ClientPrefs::LoginAuthCode(), "");
    EXPECT_EQ(FileBytes().find("not-kept-anywhere"), std::string::npos);
}

TEST_F(ClientPrefsTest, NoSecretIsEverWrittenToTheLog)
{
    std::vector<std::string> lines;
    const auto id = engine::Log::AddListener(engine::Log::Threads::MainThread,
                                             [&](engine::LogType, const std::string& line) { lines.push_back(line); });
    // The four secrets take the four routes that fail: an old value and a new one the vault
    // refuses, then an old value and a new one with no credential store attached.
    store->SetString("VyrConf_LoginAuthCode", "legacy-code-1");
    vault.SetRefuseWrites(true);
    ClientPrefs::LoginAuthCode();
    ClientPrefs::SetLoginGIDPwd("refused-pass-2");
    Reopen(false);
    store->SetString("VyrConf_LoginAuthCode", "legacy-code-3");
    ClientPrefs::LoginAuthCode();
    ClientPrefs::SetLoginGuessPwd("unkept-pass-4");
    // The listener writes into a local vector, so it must be gone before the test returns.
    engine::Log::RemoveListener(id);
    vault.SetRefuseWrites(false);
    // Without any line the loop below would check nothing and pass.
    EXPECT_FALSE(lines.empty()) << "the failures above are reported";
    for (const std::string& line : lines) {
        for (const char* secret : {"legacy-code-1", "refused-pass-2", "legacy-code-3", "unkept-pass-4"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace game
