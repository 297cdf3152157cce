/*
 * Checks the replay store: the byte layout of a replay header in both directions, the personal
 * replays kept by slot, the download and upload of replay data, and the saving and loading of
 * battles through NetBattleQueue. The tests share the process's one ManagerReplay, which the
 * fixture clears before and after each of them. Header() and HeaderBytes describe the same replay,
 * once as an object and once as bytes, so a change to one must be made in the other. Damaged input
 * is judged by the captured log as well as by the result.
 */
#include "battle/ManagerReplay.h"

#include "battle/NetBattleQueue.h"
#include "battle/ReplayFile.h"
#include "battle/VarintString.h"
#include "engine/core/ResourceStore.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetByteWriter.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace game {
namespace {

using engine::LogType;

SingleReplay Header()
{
    SingleReplay header;
    header.ReplayID = "b-77";
    header.Round = 12;
    // Eight different bytes, so that a wrong byte order or a cut to 32 bits would show in
    // HeaderBytes.
    header.Time = 0x0102030405060708;
    header.StageID = 101;
    ReplayPlayer player;
    player.PlayerID = 9;
    player.PlayerName = "Ann";
    player.GuildName = "G";
    player.TeamID = 1;
    player.Rank = 5;
    player.MasterCount = 3;
    // Two slots, the second empty: HeaderBytes counts one hero for them, and parsing gives {7, 0}
    // back.
    player.HeroID = {7, 0};
    player.SkinIndex = {2, 0};
    header.PlayerList = {player};
    return header;
}

// Header() as request 77 carries it, after its u16 length.
const std::vector<std::uint8_t> HeaderBytes = {
    1, 0,                       // version
    4, 'b', '-', '7', '7',      // replay id
    12,                         // round
    8, 7, 6, 5, 4, 3, 2, 1,     // time
    101, 0, 0, 0,               // stage
    1,                          // players
    9, 0, 0, 0, 3, 'A', 'n', 'n', 1, 5, 1, 'G', 3, 0, 0, 0,
    1, 7, 0, 0, 0, 2, 0, 0, 0,  // one hero: id 7, skin 2
};

// The set-up of a stage 3 battle of these players (id, team), as a replay
// file holds it.
ReplayBattleSetup Stage3Setup(int fightType, std::vector<std::pair<std::uint32_t, int>> players)
{
    ReplayBattleSetup setup;
    setup.FightType = fightType;
    setup.StageID = 3;
    setup.RandSeed = 77;
    // The order of the pairs becomes the order of PlayerList, which SelfIndex counts into: index 1
    // of {5, 1}, {6, 2} is player 6.
    for (const auto& [id, team] : players) {
        ReplayPlayer player;
        player.PlayerID = id;
        player.TeamID = team;
        setup.PlayerList.push_back(player);
    }
    return setup;
}

// The store outlives a test, so it is cleared at both ends: nothing left by an earlier test is
// seen, and nothing is handed on. The log capture is new for each test, which lets the tests count
// lines exactly.
class ManagerReplayTest : public ::testing::Test {
protected:
    ManagerReplayTest() { replay.ClearReplayData(); replay.PersonalReplay.clear(); }
    ~ManagerReplayTest() override { replay.ClearReplayData(); replay.PersonalReplay.clear(); }

    ManagerReplay& replay = ManagerReplay::Instance();
    testing_support::LogCapture log;
};

TEST_F(ManagerReplayTest, ReplayHeaderGoesOutAsRequest77WithItsLength)
{
    EXPECT_EQ(ManagerReplay::WriteReplayHeader(Header()), HeaderBytes);
    auto request = ManagerReplay::MakeReplayDataRequest(Header());
    const auto bytes = request->GetBuffer();
    // Four bytes come ahead of the header: the u16 message type 77 and the u16 length.
    ASSERT_EQ(bytes.size(), 4 + HeaderBytes.size());
    EXPECT_EQ(bytes[0], 77);
    // The low byte of the length is enough here, as the header has 46 bytes.
    EXPECT_EQ(bytes[2], HeaderBytes.size());
    EXPECT_TRUE(std::equal(HeaderBytes.begin(), HeaderBytes.end(), bytes.begin() + 4));
}

TEST_F(ManagerReplayTest, ParsedHeaderHoldsWhatWasWritten)
{
    auto parsed = ManagerReplay::ParseReplayData(HeaderBytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ReplayID, "b-77");
    EXPECT_EQ(parsed->Round, 12);
    EXPECT_EQ(parsed->Time, 0x0102030405060708);
    EXPECT_EQ(parsed->StageID, 101);
    ASSERT_EQ(parsed->PlayerList.size(), 1u);
    EXPECT_EQ(parsed->PlayerList[0].GuildName, "G");
    EXPECT_EQ(parsed->PlayerList[0].HeroID, (std::array<int, 2>{7, 0}));
    // Ranking and isLock have no place in HeaderBytes; -1 and true are what a parsed player holds
    // for them.
    EXPECT_EQ(parsed->PlayerList[0].Ranking, -1);
    EXPECT_TRUE(parsed->PlayerList[0].isLock);
}

TEST_F(ManagerReplayTest, HeaderOfAnotherVersionIsIgnoredQuietly)
{
    std::vector<std::uint8_t> bytes = HeaderBytes;
    // The low byte of the u16 version, which turns version 1 into 2. Unlike damage, another
    // version leaves no warning.
    bytes[0] = 2;
    EXPECT_FALSE(ManagerReplay::ParseReplayData(bytes));
    EXPECT_TRUE(log.Lines(LogType::Warning).empty());
}

TEST_F(ManagerReplayTest, DamagedHeadersGiveNoneWithAWarning)
{
    std::vector<std::uint8_t> threeHeroes = HeaderBytes;
    // Offset 37 is the hero count, and HeroID has room for two. The 16 bytes added below are the
    // ids and skins of two more heroes, so the header fails for its count and not for a lack of
    // data.
    threeHeroes[37] = 3;
    threeHeroes.insert(threeHeroes.end(), 16, 0);
    std::vector<std::uint8_t> longName = HeaderBytes;
    // Offset 2 is the length of the replay id: it now claims 127 bytes where 43 are left.
    longName[2] = 0x7F;
    // The last three end too early: one byte short, after the first byte of the time, and in the
    // middle of the version.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        threeHeroes,
        longName,
        std::vector<std::uint8_t>(HeaderBytes.begin(), HeaderBytes.end() - 1),
        std::vector<std::uint8_t>(HeaderBytes.begin(), HeaderBytes.begin() + 9),
        {1},
    };
    for (const auto& bytes : damaged) {
        EXPECT_FALSE(ManagerReplay::ParseReplayData(bytes)) << bytes.size() << " bytes";
    }
    const auto warnings = log.Lines(LogType::Warning);
    // One warning for each header, in the order of the list, so warnings[0] belongs to
    // threeHeroes.
    ASSERT_EQ(warnings.size(), damaged.size());
    EXPECT_NE(warnings[0].find("Replay格式不同"), std::string::npos);
}

TEST_F(ManagerReplayTest, HeaderForAKnownSlotReplacesItAndANewSlotIsAdded)
{
    replay.SetReplayData(4, HeaderBytes);
    SingleReplay other = Header();
    other.ReplayID = "b-78";
    const auto otherBytes = ManagerReplay::WriteReplayHeader(other);
    // Slot 4 is taken already, so this header replaces the entry there instead of adding a second
    // one.
    replay.SetReplayData(4, otherBytes);
    ASSERT_EQ(replay.PersonalReplay.size(), 1u);
    EXPECT_EQ(replay.PersonalReplay[0].ReplayID, "b-78");
    EXPECT_EQ(replay.PersonalReplay[0].index, 4);

    replay.SetReplayData(5, HeaderBytes);
    // Two bytes hold the version and nothing after it.
    replay.SetReplayData(6, std::vector<std::uint8_t>{1, 0});
    ASSERT_EQ(replay.PersonalReplay.size(), 2u) << "a damaged header adds no entry";
    replay.DelReplayData(4);
    // No entry has slot 40; deleting it changes nothing.
    replay.DelReplayData(40);
    ASSERT_EQ(replay.PersonalReplay.size(), 1u);
    EXPECT_EQ(replay.PersonalReplay[0].index, 5);
}

// Message 77 with the given entries: (slot, header) or (slot, none) for a deletion.
std::vector<std::uint8_t> ReplayList(const std::vector<std::pair<int, std::optional<SingleReplay>>>& entries)
{
    // The count lies at offsets 6 to 9, after the u16 type and an i32, and a test below overwrites
    // it there. Each entry is an i32 slot and a flag byte; only an entry with flag 0 goes on with
    // a u16 length and a header.
    NetByteWriter message;
    message.Append<std::uint16_t>(77);
    message.Append<std::int32_t>(0);
    message.Append<std::int32_t>(static_cast<std::int32_t>(entries.size()));
    for (const auto& [slot, header] : entries) {
        message.Append<std::int32_t>(slot);
        message.Append<std::uint8_t>(header ? 0 : 1);
        if (header) {
            const auto bytes = ManagerReplay::WriteReplayHeader(*header);
            message.Append<std::uint16_t>(static_cast<std::uint16_t>(bytes.size()));
            message.AppendBytes(bytes.data(), bytes.size());
        }
    }
    return std::move(message.Bytes());
}

TEST_F(ManagerReplayTest, ReplayListMessageSetsAndDeletesSlotsAndOrdersThemNewestFirst)
{
    SingleReplay older = Header();
    older.ReplayID = "older";
    older.Time = 100;
    SingleReplay newer = Header();
    newer.ReplayID = "newer";
    newer.Time = 200;
    // The older replay comes first and in the lower slot, so keeping the order of arrival would
    // fail the checks below. The deletion of slot 3, which holds nothing, has no effect.
    FlashResponseBase first(ReplayList({{1, older}, {2, newer}, {3, std::nullopt}}));
    replay.ProcessReplayList(first);
    ASSERT_EQ(replay.PersonalReplay.size(), 2u);
    EXPECT_EQ(replay.PersonalReplay[0].ReplayID, "newer");
    EXPECT_EQ(replay.PersonalReplay[0].index, 2);
    EXPECT_EQ(replay.PersonalReplay[1].ReplayID, "older");

    // A list message changes only the slots it names: slot 1 is not mentioned here and stays.
    FlashResponseBase second(ReplayList({{2, std::nullopt}}));
    replay.ProcessReplayList(second);
    ASSERT_EQ(replay.PersonalReplay.size(), 1u);
    EXPECT_EQ(replay.PersonalReplay[0].index, 1);
}

TEST_F(ManagerReplayTest, ReplayListMessageThatClaimsMoreThanItHoldsStopsAtItsEnd)
{
    std::vector<std::uint8_t> hostileCount = ReplayList({{1, Header()}});
    // These four bytes make the count 0x7FFFFFFF while the message holds one entry. Reading has to
    // end with the data, and the entry read before that is kept.
    hostileCount[6] = 0xFF;
    hostileCount[7] = 0xFF;
    hostileCount[8] = 0xFF;
    hostileCount[9] = 0x7F;
    FlashResponseBase counted(hostileCount);
    replay.ProcessReplayList(counted);
    EXPECT_EQ(replay.PersonalReplay.size(), 1u);

    std::vector<std::uint8_t> cutHeader = ReplayList({{4, Header()}});
    // The length field still says 46, but 43 bytes of the header are left.
    cutHeader.resize(cutHeader.size() - 3);
    FlashResponseBase cut(cutHeader);
    replay.ProcessReplayList(cut);
    EXPECT_EQ(replay.PersonalReplay.size(), 1u) << "slot 4 is not added from a header cut short";
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 2u) << "one line for each message";
}

TEST_F(ManagerReplayTest, ReplayListEntriesOutsideSlotsZeroToNineAreDroppedWithAWarning)
{
    // Slots 0 and 9 are the two ends of the range, with -1 and 10 just outside. A dropped entry's
    // header must still be read past, or slot 0 after slot -1 would be lost. The deletion of slot
    // 70000 is checked against the range too.
    FlashResponseBase message(
        ReplayList({{-1, Header()}, {0, Header()}, {9, Header()}, {10, Header()}, {70000, std::nullopt}}));
    replay.ProcessReplayList(message);
    std::vector<int> slots;
    for (const SingleReplay& entry : replay.PersonalReplay)
        slots.push_back(entry.index);
    // Both headers have the same Time, so the newest-first order does not settle which comes
    // first; sorting makes the comparison independent of it.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{0, 9}));
    const auto warnings = log.Lines(LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("slot -1 dropped: the slots are 0 to 9"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[2].find("slot 70000 dropped"), std::string::npos) << warnings[2];
}

TEST_F(ManagerReplayTest, DownloadedReplayBecomesTheReplayDataAndGoesBackUpAsItStands)
{
    const std::vector<std::uint8_t> file = {8, 3, 0, 1, 2, 3, 4, 0, 0};
    // The u16 message type 68. What follows it becomes ReplayData byte for byte, and the upload
    // puts its own type 61 in front of the same bytes.
    std::vector<std::uint8_t> message = {68, 0};
    message.insert(message.end(), file.begin(), file.end());
    FlashResponseBase download(message);
    replay.ProcessBattleDownloadLog(download);
    EXPECT_EQ(replay.ReplayData, file);

    auto upload = replay.MakeBattleUploadRequest();
    const auto bytes = upload->GetBuffer();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{61, 0, 8, 3, 0, 1, 2, 3, 4, 0, 0}));
    EXPECT_TRUE(upload->autoResend) << "a reconnect must not lose the replay's upload";
}

TEST_F(ManagerReplayTest, OnlyWatchableFightTypesKeepAReplayHeader)
{
    // A sample from each side; the answer for types in neither list is not pinned here.
    for (int type : {7, 9, 12})
        EXPECT_FALSE(ManagerReplay::CheckViewMode(type)) << type;
    for (int type : {1, 2, 8, 15, 19})
        EXPECT_TRUE(ManagerReplay::CheckViewMode(type)) << type;
}

TEST_F(ManagerReplayTest, OnlyPlainNamesBecomeBattleLogPaths)
{
    EXPECT_EQ(ManagerReplay::BattleLogPath("20150"), "asset/battlereplay/20150");
    EXPECT_EQ(ManagerReplay::BattleLogPath("Intro_fight-2"), "asset/battlereplay/Intro_fight-2");
    // The name becomes part of a resource path, so dots and separators, which could lead out of
    // the folder, are refused with the rest. Each refused name gives an empty path and one error
    // line.
    for (const char* name : {"", "../secret", "a/b", "a.b", "a b", "c:\\x", "名"})
        EXPECT_EQ(ManagerReplay::BattleLogPath(name), "") << name;
    EXPECT_EQ(log.Lines(LogType::Error).size(), 7u);
}

TEST_F(ManagerReplayTest, SavedReplayIsLoadedBackIntoReplayMode)
{
    ReplayBattleSetup setup;
    EXPECT_FALSE(NetBattleQueue::SaveReplayLog(setup)) << "nothing recorded, nothing written";
    EXPECT_TRUE(replay.ReplayData.empty());

    setup = Stage3Setup(8, {{5, 1}});
    // One received frame without payload: message 7, player 5, serial 1, turn 9, pass type 6. With
    // a frame in the log, saving succeeds.
    replay.ReplayLog = {{7, 0, 5, 0, 0, 0, 1, 0, 9, 0, 6, 0}};
    ASSERT_TRUE(NetBattleQueue::SaveReplayLog(setup));
    EXPECT_EQ(replay.ReplayData, ReplayFile::Write(setup, replay.ReplayLog));

    // Emptied so that the one frame counted after loading must have come out of ReplayData.
    replay.ReplayLog.clear();
    ReplayBattleSetup loaded;
    ASSERT_TRUE(NetBattleQueue::LoadReplayLog(loaded));
    EXPECT_TRUE(replay.ReplayMode);
    EXPECT_EQ(loaded.RandSeed, 77);
    EXPECT_EQ(replay.ReplayLog.size(), 1u);

    // The load above left ReplayMode on; without clearing it, the check that a damaged file starts
    // no replay would mean nothing.
    replay.ClearReplayData();
    replay.ReplayData = {8, 3};
    EXPECT_FALSE(NetBattleQueue::LoadReplayLog(loaded));
    EXPECT_FALSE(replay.ReplayMode) << "a damaged file starts no replay";
    EXPECT_EQ(log.Lines(LogType::Error).size(), 1u);
}

// The file names no recorder and is read as seen from its first player; a
// battle this client recorded is watched again as the player it fought as,
// whose view the recording holds. Data that replaced it since is not its
// recording, even after the same file was written and read again.
TEST_F(ManagerReplayTest, ABattleThisClientRecordedIsWatchedAgainAsThePlayerItFoughtAs)
{
    ReplayBattleSetup setup = Stage3Setup(1, {{5, 1}, {6, 2}});
    // Index 1 is player 6, the id that RecordedBy() gives once the battle is saved.
    setup.SelfIndex = 1;
    replay.ReplayLog = {{7, 0, 6, 0, 0, 0, 1, 0, 9, 0, 6, 0}};
    ASSERT_TRUE(NetBattleQueue::SaveReplayLog(setup));
    EXPECT_EQ(replay.RecordedBy(), 6u);
    const std::vector<std::uint8_t> recorded = replay.ReplayData;

    ReplayBattleSetup loaded;
    ASSERT_TRUE(NetBattleQueue::LoadReplayLog(loaded));
    EXPECT_EQ(loaded.SelfIndex, 1) << "watched again as player 6";
    ASSERT_TRUE(NetBattleQueue::LoadReplayLog(loaded));
    EXPECT_EQ(loaded.SelfIndex, 1) << "and again";

    // Another battle's file in its place is seen from its first player.
    setup.RandSeed = 78;
    // The new seed makes the file differ from the recording although the players are the same. The
    // data is assigned directly, so RecordedBy() has to tell from the data itself that it was
    // replaced.
    replay.ReplayData = ReplayFile::Write(setup, replay.ReplayLog);
    EXPECT_EQ(replay.RecordedBy(), 0u);
    ASSERT_TRUE(NetBattleQueue::LoadReplayLog(loaded));
    EXPECT_EQ(loaded.SelfIndex, 0);

    // So is a file that a download brought, once the data was cleared.
    replay.ClearReplayData();
    // The very bytes of the recording, yet the clearing above has ended the link to player 6:
    // equal data alone does not bring it back.
    replay.ReplayData = recorded;
    EXPECT_EQ(replay.RecordedBy(), 0u);
    ASSERT_TRUE(NetBattleQueue::LoadReplayLog(loaded));
    EXPECT_EQ(loaded.SelfIndex, 0);
}

TEST_F(ManagerReplayTest, BuiltInBattleLogIsReadFromTheResources)
{
    testing_support::TempDir root;
    std::filesystem::create_directories(root.path() / "asset/battlereplay");
    NetByteWriter bytes;
    bytes.Append<std::int32_t>(12);
    bytes.Append<std::int32_t>(40);
    bytes.Append<std::int32_t>(5);
    bytes.Append<std::uint16_t>(1);
    bytes.Append<std::uint8_t>(1);
    bytes.Append<std::uint32_t>(3);
    VarintString::Write(bytes, "me");
    bytes.Append<std::uint8_t>(1);
    for (int field = 0; field < 5; ++field)
        bytes.Append<std::int32_t>(field);
    {
        // The inner block closes the stream, so the file is complete on disk before the queue
        // loads it.
        std::ofstream out(root.path() / "asset/battlereplay/skill_demo", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.Bytes().data()), static_cast<std::streamsize>(bytes.Size()));
    }
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    // The store is shared by the process, so its root is kept and put back at the end. The checks
    // in between are EXPECTs, which carry on after a failure and so reach that last line.
    const std::filesystem::path oldRoot = store.Root();
    store.SetRoot(root.path());

    ReplayBattleSetup setup;
    EXPECT_TRUE(NetBattleQueue::LoadBattleLog(std::string_view("skill_demo"), 1, setup));
    EXPECT_TRUE(replay.ReplayMode);
    EXPECT_EQ(replay.ReplayData, bytes.Bytes());
    EXPECT_EQ(setup.StageID, 40);
    EXPECT_EQ(setup.AITeam, 2);
    // Cleared first, so that ReplayMode staying off shows that neither failed load turned it on.
    replay.ClearReplayData();
    EXPECT_FALSE(NetBattleQueue::LoadBattleLog(std::string_view("missing"), 1, setup));
    EXPECT_FALSE(NetBattleQueue::LoadBattleLog(std::string_view("../skill_demo"), 1, setup));
    EXPECT_FALSE(replay.ReplayMode);
    store.SetRoot(oldRoot);
}

} // namespace
} // namespace game
