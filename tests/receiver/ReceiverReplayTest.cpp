/*
 * Checks replay messages: the master fight list and its view counts, downloaded replay files and
 * the personal list. Everything lands in the ManagerReplay singleton, which the fixture clears
 * around each test. A download replaces ReplayData only if the file can be read and no battle is
 * under way; the first refusal shows a box, the second is silent. Master fights are sorted by a
 * number taken from the front of their ids, largest first.
 */
#include "receiver/ReceiverFixture.h"

#include "battle/ManagerReplay.h"
#include "battle/ReplayFile.h"
#include "player/profile/ManagerMatch.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

class ReceiverReplayTest : public testing::ReceiverTest {
protected:
    ReceiverReplayTest() { Replays().ClearReplayData(); }
    ~ReceiverReplayTest() override
    {
        Replays().ClearReplayData();
        Replays().MasterFight.clear();
    }
    static ManagerReplay& Replays() { return ManagerReplay::Instance(); }
};

TEST_F(ReceiverReplayTest, TheMasterFightListPairsIndicesWithIdsAndPutsTheLargerPrefixFirst)
{
    SendFixture("510_master_fight.hex");
    // A reference, so the changes later messages make to views and contents are seen through the
    // same name.
    const auto& list = Replays().MasterFight;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ReplayID, "20261231000000B");
    EXPECT_EQ(list[0].MasterIndex, 7);
    EXPECT_EQ(list[1].ReplayID, "20260101000000A");
    EXPECT_EQ(list[1].MasterIndex, 3);
    EXPECT_EQ(list[1].Round, 6);
    ASSERT_EQ(list[1].PlayerList.size(), 2u);
    EXPECT_EQ(list[1].PlayerList[0].PlayerName, "Ann");
    EXPECT_EQ(list[1].PlayerList[0].HeroID[0], 11);
    EXPECT_EQ(list[1].PlayerList[0].SkinIndex[0], 1);
    EXPECT_EQ(list[1].PlayerList[0].Ranking, 2);
    EXPECT_EQ(list[1].PlayerList[0].MasterCount, 1);
    EXPECT_EQ(list[1].PlayerList[1].GuildName, "G");

    SendFixture("514_master_views.hex");
    EXPECT_EQ(list[0].Views, 120);
    EXPECT_EQ(list[1].Views, 0);

    // "END" ends the list, which replaces the old one.
    Send(Message(510).i32(4).i32(1).str("END").i32(2).str("x"));
    EXPECT_TRUE(Replays().MasterFight.empty());
}

TEST_F(ReceiverReplayTest, MasterFightOrderCountsTheLeadingDigitsAndTiesKeepTheServersOrder)
{
    // The order is the number formed by at most 14 leading digits: eighteen nines give
    // 99999999999999, and an id without leading digits gives 0.
    EXPECT_EQ(NetReceiverGlobal::MasterFightOrder("20260101000000XYZ"), 20260101000000);
    EXPECT_EQ(NetReceiverGlobal::MasterFightOrder("123abc"), 123);
    EXPECT_EQ(NetReceiverGlobal::MasterFightOrder("abc"), 0);
    EXPECT_EQ(NetReceiverGlobal::MasterFightOrder("999999999999999999"), 99999999999999);

    // Writes one entry: index, id, two players with blank fields and a closing byte. The players
    // must be written in full, or the next entry would be read from the wrong place.
    auto entry = [](Message& m, int index, const std::string& id) {
        m.i32(index).str(id);
        for (int p = 0; p < 2; ++p) m.str("").u8(0).u32(0).u8(0).i32(0).str("").i32(0);
        m.u8(0);
    };
    Message m(510);
    // The count covers index and id separately, so three entries make 6.
    m.i32(6);
    entry(m, 1, "5first");
    entry(m, 2, "5second");
    entry(m, 3, "9");
    Send(m);
    const auto& list = Replays().MasterFight;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].MasterIndex, 3);
    EXPECT_EQ(list[1].MasterIndex, 1);
    EXPECT_EQ(list[2].MasterIndex, 2);
}

TEST_F(ReceiverReplayTest, ADownloadWithoutAReadableFileKeepsTheReplayDataAndShowsABox)
{
    // The bytes 1, 2, 3 are a marker: they must outlast both an empty download and one of three
    // bytes, and each adds one box.
    Replays().ReplayData = {1, 2, 3};
    for (const testing::Bytes& bytes : {Message(68).bytes(), Message(68).u16(1).u8(9).bytes()}) {
        Send(bytes);
        EXPECT_EQ(Replays().ReplayData, (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_FALSE(Replays().ReplayMode);
    }
    EXPECT_EQ(global->boxes.size(), 2u);
}

TEST_F(ReceiverReplayTest, AReadableDownloadBecomesTheReplayData)
{
    const std::vector<std::uint8_t> file = ReplayFile::Write(ReplayBattleSetup{}, {});
    Message message(68);
    // The file is the whole body, with no length in front.
    for (std::uint8_t b : file) message.u8(b);
    Send(message);
    EXPECT_EQ(Replays().ReplayData, file);
    EXPECT_TRUE(global->boxes.empty());
}

TEST_F(ReceiverReplayTest, ADownloadThatComesDuringABattleIsNotPlayedAndKeepsTheBattlesRecording)
{
    // The battle's own recording, and a readable download of another battle.
    ReplayBattleSetup recorded;
    recorded.StageID = 17001;
    const std::vector<std::uint8_t> own = ReplayFile::Write(recorded, {});
    const std::vector<std::uint8_t> file = ReplayFile::Write(ReplayBattleSetup{}, {});
    Message message(68);
    for (std::uint8_t b : file) message.u8(b);
    ManagerMatch& match = *ManagerMatch::Instance();
    for (const int state : {ManagerMatch::MAP_STATE_MATCH, ManagerMatch::MAP_STATE_READY, ManagerMatch::MAP_STATE_DONE}) {
        // Both files are readable and differ by StageID 17001, so taking the download would show.
        Replays().ReplayData = own;
        match.MapState(state);
        Send(message);
        // Back to NONE in each pass, since the send after the loop relies on no battle state being
        // left.
        match.MapState(ManagerMatch::MAP_STATE_NONE);
        EXPECT_EQ(Replays().ReplayData, own) << state;
        EXPECT_FALSE(Replays().ReplayMode) << state;
    }
    EXPECT_TRUE(global->boxes.empty());
    // Once the battle is over the same download is taken.
    Send(message);
    EXPECT_EQ(Replays().ReplayData, file);
}

TEST_F(ReceiverReplayTest, ThePersonalReplayListGoesToTheReplayManager)
{
    SingleReplay header;
    header.ReplayID = "r1";
    header.Time = 5;
    const std::vector<std::uint8_t> bytes = ManagerReplay::WriteReplayHeader(header);
    Message message(77);
    message.records(2).record(2).u16(static_cast<std::uint16_t>(bytes.size()));
    for (std::uint8_t b : bytes) message.u8(b);
    message.record(3).u16(500); // longer than the bytes left: nothing
    Send(message);
    ASSERT_EQ(Replays().PersonalReplay.size(), 1u);
    EXPECT_EQ(Replays().PersonalReplay[0].ReplayID, "r1");

    // The second argument 1 makes the record a removal: key 2 leaves and the list is empty.
    Send(Message(77).records(1).record(2, 1));
    EXPECT_TRUE(Replays().PersonalReplay.empty());
}

} // namespace
} // namespace game
