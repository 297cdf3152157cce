/*
 * These tests run the login exchange that keeps locally stored values in step with the server.
 * Each value has an index and a dirty bit; LoadOrUpdate sends the dirty values, waits for the
 * reply, stores its entries and then settles which bits remain. A message is a 16-bit entry count,
 * then per entry a 32-bit index, a 16-bit length and the bytes, all little-endian. Indexes up to
 * 256 are texts, and the loadout of hero h has index 256 + h. The fixture plays the server and
 * checks both the bits in memory and the ones in the preferences.
 */
#include "core/SyncValueSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ClientPrefs.h"
#include "core/ClientPrefsServices.h"
#include "core/QxCoroutineExecuter.h"
#include "core/SyncRequest.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

namespace game {
namespace {

using ByteList = std::vector<std::uint8_t>;

// The connection's side of one request 91: it waits until the test answers.
class AnsweredRequest : public SyncRequest {
public:
    // True keeps the login routine waiting, so the routine stays on this request until the test
    // sets completed.
    bool Step() override { return !completed; }
    const std::optional<ByteList>& Reply() const override { return reply; }

    bool completed = false;
    // Empty stands for an exchange that ended without a reply, which differs from a reply with
    // zero entries.
    std::optional<ByteList> reply;
};

// Gives each test its own preferences file, a fake connection that records every body, and
// counters for the two callbacks.
class SyncValueSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
        SyncValueSystem::Reset();
        SyncValueServices services;
        services.send = [this](ByteList body) {
            bodies.push_back(std::move(body));
            // Each send makes a new request, and the fixture keeps a share of it so that Answer
            // can complete the one the routine waits for.
            request = std::make_shared<AnsweredRequest>();
            return request;
        };
        // A fixed clock in ticks of a ten-millionth of a second, so a test can compare the stored
        // time exactly.
        services.serverUtcTicks = [] { return std::int64_t{1'600'000'000} * 10'000'000; };
        services.markReceived = [this] { ++received; };
        services.autoEquipHeroes = [this] { ++autoEquips; };
        SyncValueSystem::SetServices(services);
        // Starts from the current services and replaces the hero list alone, so the other entries
        // stay as they were.
        ClientPrefsServices prefs = ClientPrefs::Services();
        prefs.heroIds = [] { return std::vector<int>{1, 4, 44}; };
        ClientPrefs::SetServices(std::move(prefs));
    }
    void TearDown() override
    {
        // The callbacks hold a pointer to this fixture, so they have to go before it does.
        SyncValueSystem::SetServices({});
        ClientPrefsServices prefs = ClientPrefs::Services();
        prefs.heroIds = nullptr;
        ClientPrefs::SetServices(std::move(prefs));
        SyncValueSystem::Reset();
        // The store and the vault are members of the fixture, so the preferences must let go of
        // them before they are destroyed.
        ClientPrefs::Attach(nullptr, nullptr);
    }

    // One update takes the routine to its wait for the reply, or to its end when there is nothing
    // to send.
    void StartLogin() { executor + RoutinePtr(SyncValueSystem::LoadOrUpdate()); executor.Update(); }
    void Answer(std::optional<ByteList> reply)
    {
        ASSERT_TRUE(request);
        request->reply = std::move(reply);
        // The reply is in place before the request counts as completed, and the next update then
        // has to finish the whole routine.
        request->completed = true;
        executor.Update();
        EXPECT_TRUE(executor.isIdle());
    }
    // The values a previous session left: stored time non-zero and these bits.
    void LeaveFromEarlierSession(std::initializer_list<int> dirtyBits)
    {
        ServerBitArray bits;
        for (int bit : dirtyBits) {
            bits.SetBit(bit, true);
        }
        ClientPrefs::SetSyncUpdateBin(bits.GetData());
        // A non-zero time marks a returning player. It differs from the fake server clock, so a
        // test can see whether the exchange rewrote it.
        ClientPrefs::SetSyncUpdateTime(std::int64_t{1'500'000'000} * 10'000'000);
    }

    // Reads the bits back from the preferences, not from memory; with nothing stored the result is
    // empty.
    static ServerBitArray StoredDirtyBits()
    {
        ServerBitArray bits;
        if (const auto stored = ClientPrefs::SyncUpdateBin()) {
            bits.SetData(*stored);
        }
        return bits;
    }

    // Declared before the store and so destroyed after it, when the database file is no longer
    // open.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::MemoryCredentialStore vault;
    QxCoroutineExecuter executor;
    std::vector<ByteList> bodies;
    std::shared_ptr<AnsweredRequest> request;
    int received = 0;
    int autoEquips = 0;
};

TEST_F(SyncValueSystemTest, DirtyValuesGoOutInIndexOrderWithTheirStoredBytes)
{
    ClientPrefs::SetSyncString("3", "ab");
    ClientPrefs::SetHeroEquipInfo(1, ByteList{0x10, 0x11, 0x12}, 3);
    ClientPrefs::SetHeroEquipInfo(44, ByteList{0xFF}, 1);
    // The bits are given out of order on purpose, since the body must list them ascending. On the
    // wire 257 is 01 01 and 300 is 2C 01, low byte first.
    LeaveFromEarlierSession({300, 3, 257});
    StartLogin();
    ASSERT_EQ(bodies.size(), 1u);
    const ByteList expected = {
        0x03, 0x00,                                      // three entries
        0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 'a', 'b',    // text value 3
        0x01, 0x01, 0x00, 0x00, 0x03, 0x00, 0x10, 0x11, 0x12,  // 257: hero 1
        0x2C, 0x01, 0x00, 0x00, 0x01, 0x00, 0xFF,        // 300: hero 44
    };
    EXPECT_EQ(bodies[0], expected);
}

TEST_F(SyncValueSystemTest, AFirstLoginSendsNothingAndStoresWhatTheServerHolds)
{
    ClientPrefs::SetSyncString("3", "stale");
    ServerBitArray stale;
    stale.SetBit(3, true);
    ClientPrefs::SetSyncUpdateBin(stale.GetData());
    StartLogin();
    ASSERT_EQ(bodies.size(), 1u);
    // The stored time is zero, so the dirty bit left for value 3 is ignored and the body is a bare
    // count of zero.
    EXPECT_EQ(bodies[0], (ByteList{0x00, 0x00}));
    Answer(ByteList{0x02, 0x00,                                         //
                    0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 'h', 'i',       // 256: still a text
                    0x01, 0x01, 0x00, 0x00, 0x02, 0x00, 0x07, 0x08});   // 257: hero 1
    EXPECT_EQ(ClientPrefs::GetSyncString("256"), "hi");
    EXPECT_EQ(ClientPrefs::GetHeroEquioInfo(1), (ByteList{7, 8}));
    // Index 256 would be hero 0, but it is read as a text, so no loadout appears for that hero.
    EXPECT_FALSE(ClientPrefs::GetHeroEquioInfo(0).has_value());
    EXPECT_EQ(ClientPrefs::SyncUpdateTime(), std::int64_t{1'600'000'000} * 10'000'000);
    const ServerBitArray storedBits = StoredDirtyBits();
    EXPECT_TRUE(storedBits.isEmpty());
    EXPECT_EQ(received, 1);
    EXPECT_EQ(autoEquips, 1);
}

TEST_F(SyncValueSystemTest, NothingIsSentWhenNothingChangedButTheStoredValuesCountAsReceived)
{
    LeaveFromEarlierSession({});
    StartLogin();
    EXPECT_TRUE(bodies.empty());
    EXPECT_TRUE(executor.isIdle());
    // The lobby waits for the module: a returning player must not wait for ever.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(autoEquips, 1);
    EXPECT_EQ(ClientPrefs::SyncUpdateTime(), std::int64_t{1'500'000'000} * 10'000'000);
}

TEST_F(SyncValueSystemTest, AnEmptyReplyKeepsTheStoredStateButMarksTheModuleReceived)
{
    ClientPrefs::SetSyncString("5", "v");
    LeaveFromEarlierSession({5});
    const auto storedBin = ClientPrefs::SyncUpdateBin();
    StartLogin();
    Answer(ByteList{0x00, 0x00});
    // Zero entries leave the stored bits and time alone, so here the preferences still list bit 5
    // while the memory has dropped it.
    EXPECT_EQ(ClientPrefs::SyncUpdateBin(), storedBin);
    EXPECT_EQ(ClientPrefs::SyncUpdateTime(), std::int64_t{1'500'000'000} * 10'000'000);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(autoEquips, 1);
    EXPECT_FALSE(SyncValueSystem::DirtyBits().GetBit(5)) << "the server has the value";
}

TEST_F(SyncValueSystemTest, AnExchangeWithoutReplyLosesNoChange)
{
    ClientPrefs::SetSyncString("5", "v");
    LeaveFromEarlierSession({5});
    StartLogin();
    // A local change while the request is away saves the bits at once.
    SyncValueSystem::SetSyncString(6, "w");
    Answer(std::nullopt);
    EXPECT_TRUE(SyncValueSystem::DirtyBits().GetBit(5));
    EXPECT_TRUE(SyncValueSystem::DirtyBits().GetBit(6));
    const ServerBitArray storedBits = StoredDirtyBits();
    // The save made for value 6 must include bit 5 although that value was already sent; otherwise
    // a session ending here would lose it.
    EXPECT_TRUE(storedBits.GetBit(5)) << "sent but unanswered, so still to send";
    EXPECT_EQ(received, 0);
    EXPECT_EQ(autoEquips, 0);
}

TEST_F(SyncValueSystemTest, AValueChangedWhileItsRequestIsAwayStaysMarked)
{
    ClientPrefs::SetSyncString("5", "old");
    ClientPrefs::SetSyncString("7", "seven");
    LeaveFromEarlierSession({5, 7});
    StartLogin();
    SyncValueSystem::SetSyncString(5, "new");
    // One entry, the text "x" for index 9. A reply with an entry also makes the routine store the
    // remaining bits.
    Answer(ByteList{0x01, 0x00, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 'x'});
    EXPECT_TRUE(SyncValueSystem::DirtyBits().GetBit(5)) << "the server got the old text only";
    EXPECT_FALSE(SyncValueSystem::DirtyBits().GetBit(7));
    const ServerBitArray storedBits = StoredDirtyBits();
    EXPECT_TRUE(storedBits.GetBit(5));
    EXPECT_FALSE(storedBits.GetBit(7));
    EXPECT_EQ(ClientPrefs::GetSyncString("9"), "x");
}

TEST_F(SyncValueSystemTest, ATruncatedReplyStoresItsWholeEntriesOnly)
{
    LeaveFromEarlierSession({});
    // A zero time turns this into a first login, so a request goes out even with no dirty bit.
    ClientPrefs::SetSyncUpdateTime(0);
    StartLogin();
    // The count promises three entries. The second claims 9 bytes but only one follows, so reading
    // stops after the first.
    Answer(ByteList{0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 'a', 0x02, 0x00, 0x00, 0x00, 0x09, 0x00, 'b'});
    EXPECT_EQ(ClientPrefs::GetSyncString("1"), "a");
    EXPECT_FALSE(ClientPrefs::GetSyncString("2").has_value());
    // A single byte cannot hold the 16-bit count, so nothing is stored.
    EXPECT_EQ(SyncValueSystem::StoreReply(ByteList{0x05}), 0);
}

TEST_F(SyncValueSystemTest, AReplyStoresLoadoutsOnlyForListedHeroes)
{
    LeaveFromEarlierSession({});
    ClientPrefs::SetSyncUpdateTime(0);
    StartLogin();
    testing_support::LogCapture log;
    // Hero 4 is listed; 2147483136 - 256 and 9 are not.
    Answer(ByteList{0x03, 0x00,                                          //
                    0x04, 0x01, 0x00, 0x00, 0x01, 0x00, 0x05,             // 260: hero 4
                    0x00, 0xFE, 0xFF, 0x7F, 0x01, 0x00, 0x06,             // 2147483136
                    0x09, 0x01, 0x00, 0x00, 0x01, 0x00, 0x07});           // 265: hero 9
    EXPECT_EQ(ClientPrefs::GetHeroEquioInfo(4), (ByteList{5}));
    // The index bytes 00 FE FF 7F are 0x7FFFFE00 = 2147483136, a huge hero id that must not create
    // a preference.
    EXPECT_FALSE(ClientPrefs::GetHeroEquioInfo(2147483136 - 256).has_value());
    EXPECT_FALSE(ClientPrefs::GetHeroEquioInfo(9).has_value());
    std::size_t skipped = 0;
    for (const std::string& line : log.Lines(engine::LogType::Warning))
        skipped += line.find("which is no hero; skipped") != std::string::npos;
    EXPECT_EQ(skipped, 2u);
}

TEST_F(SyncValueSystemTest, SettingAValueMarksItAndSavesAtOnce)
{
    SyncValueSystem::SetHeroEquip(4, ByteList{1, 2, 3, 4}, 2);
    // The last argument is the length to keep, so only two of the four bytes are stored.
    EXPECT_EQ(SyncValueSystem::GetHeroEquip(4), (ByteList{1, 2}));
    const ServerBitArray storedBits = StoredDirtyBits();
    EXPECT_TRUE(storedBits.GetBit(260));
    // Index 300 lies in the loadout range, so it is refused as a text.
    SyncValueSystem::SetSyncString(300, "no");
    EXPECT_FALSE(SyncValueSystem::GetSyncString(300).has_value());
    SyncValueSystem::SetHeroEquip(0, ByteList{1}, 1);
    // Hero 0 would land on index 256, which is a text, so the call marks nothing.
    EXPECT_FALSE(SyncValueSystem::DirtyBits().GetBit(256));
}

TEST_F(SyncValueSystemTest, StoringTheStoredLoadoutAgainMarksNothing)
{
    SyncValueSystem::SetHeroEquip(4, ByteList{1, 2, 3}, 3);
    // As after an exchange: the server holds the value.
    SyncValueSystem::Reset();
    // Only the first three bytes count, and they equal the stored ones; the trailing 9 is outside
    // the given length.
    SyncValueSystem::SetHeroEquip(4, ByteList{1, 2, 3, 9}, 3);
    EXPECT_FALSE(SyncValueSystem::DirtyBits().GetBit(260)) << "the server holds this value";
    SyncValueSystem::SetHeroEquip(4, ByteList{1, 2, 4}, 3);
    EXPECT_TRUE(SyncValueSystem::DirtyBits().GetBit(260)) << "a changed value is sent";
    EXPECT_EQ(SyncValueSystem::GetHeroEquip(4), (ByteList{1, 2, 4}));
    EXPECT_TRUE(StoredDirtyBits().GetBit(260));
}

TEST_F(SyncValueSystemTest, ABatchStoresTheDirtyBitsOnceAtItsEnd)
{
    const ByteList record{1, 2, 3};
    {
        SyncValueSystem::SaveBatch outer;
        {
            // Batches nest: the end of this one must not store the bits, because the outer one is
            // still open.
            SyncValueSystem::SaveBatch inner;
            SyncValueSystem::SetHeroEquip(4, record, 3);
        }
        SyncValueSystem::SetHeroEquip(5, record, 3);
        // Hero 4 was marked before the inner batch closed, so a save at that point would already
        // show here.
        EXPECT_FALSE(ClientPrefs::SyncUpdateBin()) << "not stored while a batch is open";
        EXPECT_EQ(SyncValueSystem::GetHeroEquip(5), record) << "the values themselves are stored at once";
    }
    ServerBitArray stored;
    ASSERT_TRUE(ClientPrefs::SyncUpdateBin());
    stored.SetData(*ClientPrefs::SyncUpdateBin());
    // Both changes arrive in the one save made when the outer batch ends.
    EXPECT_TRUE(stored.GetBit(4 + 256));
    EXPECT_TRUE(stored.GetBit(5 + 256));
}

} // namespace
} // namespace game
