/*
 * Checks the binary layout of replay files and the reading of built-in battle logs against bytes
 * laid out by hand. SoloSetup and OneFrame are the input whose written form is SoloFile, and
 * several tests cut or alter SoloFile at fixed offsets, so a change to any of the three must be
 * carried into the others and into the numbers 19 and 27. BattleLog builds the second format,
 * which ReadBattleLog turns into the same ReplayFile. A damaged head is rejected with a reason,
 * while a short last frame is kept with a warning.
 */
#include "battle/ReplayFile.h"

#include "battle/VarintString.h"
#include "net/NetByteWriter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The values for the two hero places differ, so a reader or writer that mixed up the places would
// show.
ReplayPlayer Player(std::uint32_t id, std::string name, int team, int hero0, int hero1)
{
    ReplayPlayer player;
    player.PlayerID = id;
    player.PlayerName = std::move(name);
    player.TeamID = team;
    player.Rank = 3;
    player.HeroID = {hero0, hero1};
    player.SkinIndex = {1, 2};
    player.RebornCount = {0, 1};
    player.TowerRebornCount = 2;
    return player;
}

ReplayBattleSetup SoloSetup()
{
    ReplayBattleSetup setup;
    setup.FightType = 8;
    // Two different bytes, written as 2, 1, so a swapped byte order would be noticed; the negative
    // seed does the same for the sign.
    setup.StageID = 0x0102;
    setup.RandSeed = -2;
    setup.AITeam = 2;
    // The player with id 0 is the computer. It is missing from SoloFile, whose player count is 1,
    // and only AITeam records that it took part.
    setup.PlayerList = {Player(0x01020304, "Al", 1, 7, 0), Player(0, "computer", 2, 9, 9)};
    return setup;
}

// Twelve bytes, hence the length 12, 0 in front of it at the end of SoloFile.
const std::vector<std::uint8_t> OneFrame = {7, 0, 4, 3, 2, 1, 1, 0, 9, 0, 6, 0};

// The replay file of SoloSetup with OneFrame, byte for byte.
const std::vector<std::uint8_t> SoloFile = {
    8,                      // fight type
    0x02, 0x01,             // stage
    0xFE, 0xFF, 0xFF, 0xFF, // seed -2
    2,                      // computer team
    1,                      // players: the computer is left out
    4, 3, 2, 1,             // player id
    2, 0, 'A', 'l',         // name
    1, 3,                   // team, rank
    1,                      // heroes (7, 0): the trailing zero is left out
    7, 0, 0, 0, 1, 0,       // hero 7, skin 1, no revive
    2,                      // tower revives
    12, 0, 7, 0, 4, 3, 2, 1, 1, 0, 9, 0, 6, 0,
};

TEST(ReplayFileTest, WritesTheHeadPlayersAndFramesAsTheFileLaysThemOut)
{
    EXPECT_EQ(ReplayFile::Write(SoloSetup(), {OneFrame}), SoloFile);
}

TEST(ReplayFileTest, KeepsALeadingZeroHeroAndItsPlace)
{
    ReplayBattleSetup setup = SoloSetup();
    // Only trailing zeros are left out. Heroes (7, 0) are written as one entry, but (0, 7) needs
    // both, since dropping the zero would move hero 7 to the first place. The empty name also
    // covers a length of zero.
    setup.PlayerList = {Player(5, "", 1, 0, 7)};
    const auto bytes = ReplayFile::Write(setup, {});
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(bytes, file, error)) << error;
    ASSERT_EQ(file.Setup.PlayerList.size(), 1u);
    EXPECT_EQ(file.Setup.PlayerList[0].HeroID, (std::array<int, 2>{0, 7}));
    EXPECT_EQ(file.Setup.PlayerList[0].WrittenHeroCount(), 2);
}

TEST(ReplayFileTest, ReadsBackWhatWasWritten)
{
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(SoloFile, file, error)) << error;
    EXPECT_EQ(file.Setup.FightType, 8);
    EXPECT_EQ(file.Setup.StageID, 0x0102);
    EXPECT_EQ(file.Setup.RandSeed, -2);
    EXPECT_EQ(file.Setup.AITeam, 2) << "loading adds the stage's computer players again";
    ASSERT_EQ(file.Setup.PlayerList.size(), 1u);
    const ReplayPlayer& player = file.Setup.PlayerList[0];
    EXPECT_EQ(player.PlayerID, 0x01020304u);
    EXPECT_EQ(player.PlayerName, "Al");
    // The file holds one hero here; the second place comes back as zero.
    EXPECT_EQ(player.HeroID, (std::array<int, 2>{7, 0}));
    EXPECT_EQ(player.TowerRebornCount, 2);
    // Neither isLock nor Loading stands in the file's bytes. The reader fills them in, so a
    // replayed player counts as locked in and fully loaded.
    EXPECT_TRUE(player.isLock);
    EXPECT_EQ(player.Loading, 100);
    EXPECT_EQ(file.Setup.SelfIndex, 0);
    EXPECT_EQ(file.Frames, std::vector<std::vector<std::uint8_t>>{OneFrame});
}

TEST(ReplayFileTest, NameTooLongForItsLengthFieldIsCutAndTheFieldsAfterItStay)
{
    ReplayBattleSetup setup = SoloSetup();
    // The length field has 16 bits and holds at most 65535. Were 70000 merely wrapped, it would
    // read 4464 (70000 - 65536), and the rest of the name would be taken for the team, the rank
    // and what follows.
    setup.PlayerList = {Player(5, std::string(70000, 'n'), 2, 7, 0)};
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(ReplayFile::Write(setup, {OneFrame}), file, error)) << error;
    EXPECT_EQ(file.Setup.PlayerList[0].PlayerName.size(), 65535u);
    EXPECT_EQ(file.Setup.PlayerList[0].TeamID, 2);
    EXPECT_EQ(file.Frames, std::vector<std::vector<std::uint8_t>>{OneFrame});
}

TEST(ReplayFileTest, RecordedViewerIsTheOneWatchedAs)
{
    ReplayBattleSetup setup = SoloSetup();
    // The third player has team 0 and no heroes, and its index 2 becomes SelfIndex. In
    // ReadsBackWhatWasWritten there is no such player and the index is 0.
    setup.PlayerList = {Player(5, "a", 1, 1, 0), Player(6, "b", 2, 1, 0), Player(7, "viewer", 0, 0, 0)};
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(ReplayFile::Write(setup, {}), file, error));
    EXPECT_EQ(file.Setup.SelfIndex, 2);
}

TEST(ReplayFileTest, HeadCutShortAnywhereIsRejectedAndChangesNothing)
{
    // Every cut inside the head and the player list; the frames start at 27.
    for (std::size_t length = 0; length < 27; ++length) {
        ReplayFile file;
        // A marker that must survive: Read may not touch the caller's file until the whole head
        // has proved readable. Length 27 itself is not tried, because a complete head without
        // frames is a valid file.
        file.Setup.StageID = 99;
        std::string error;
        const std::vector<std::uint8_t> cut(SoloFile.begin(), SoloFile.begin() + static_cast<long>(length));
        EXPECT_FALSE(ReplayFile::Read(cut, file, error)) << "cut at " << length;
        EXPECT_NE(error.find("damaged replay file: "), std::string::npos) << error;
        EXPECT_EQ(file.Setup.StageID, 99);
    }
}

TEST(ReplayFileTest, MoreThanTwoHeroesAreRejected)
{
    std::vector<std::uint8_t> bytes(SoloFile.begin(), SoloFile.begin() + 27);
    // Byte 19 is the hero count: 9 bytes up to and including the player count, 4 of id, 2 of name
    // length, 2 of name, then team and rank. Looking for the count in the error shows that it was
    // refused for its value and not as a truncated file.
    bytes[19] = 3;
    ReplayFile file;
    std::string error;
    EXPECT_FALSE(ReplayFile::Read(bytes, file, error));
    EXPECT_NE(error.find("3 heroes"), std::string::npos) << error;
}

TEST(ReplayFileTest, LastFrameShorterThanItsLengthIsTakenWithWhatRemains)
{
    std::vector<std::uint8_t> bytes = SoloFile;
    // The length still says 12 but 8 bytes remain, so the frame is those 8 and the read succeeds
    // with one warning.
    bytes.resize(bytes.size() - 4);
    testing_support::LogCapture log;
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(bytes, file, error));
    ASSERT_EQ(file.Frames.size(), 1u);
    EXPECT_EQ(file.Frames[0], std::vector<std::uint8_t>(OneFrame.begin(), OneFrame.end() - 4));
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

// A built-in battle log: two players, the computer flag set, one frame.
std::vector<std::uint8_t> BattleLog(bool computer)
{
    // The head takes 15 bytes: three of 4, a 2-byte player count and the computer flag.
    // DamagedBattleLogs counts on these widths for its offsets.
    NetByteWriter log;
    log.Append<std::int32_t>(8);
    log.Append<std::int32_t>(101);
    log.Append<std::int32_t>(12345);
    log.Append<std::uint16_t>(2);
    log.Append<std::uint8_t>(computer ? 1 : 0);
    for (std::uint32_t id : {11u, 22u}) {
        log.Append(id);
        // A name of 6 bytes has a one-byte length, while 200 exceeds the 127 that seven bits can
        // hold and takes two, 0xC8 0x01. The pair covers both forms.
        VarintString::Write(log, id == 11 ? "eleven" : std::string(200, 'x'));
        log.Append<std::uint8_t>(id == 11 ? 1 : 2);
        log.Append<std::int32_t>(600 + static_cast<int>(id));
        log.Append<std::int32_t>(1);
        log.Append<std::int32_t>(0);
        log.Append<std::int32_t>(0);
        log.Append<std::int32_t>(4);
    }
    log.Append<std::uint16_t>(static_cast<std::uint16_t>(OneFrame.size()));
    log.AppendBytes(OneFrame.data(), OneFrame.size());
    return std::move(log.Bytes());
}

TEST(ReplayFileTest, BattleLogIsReadAsTheGivenTeam)
{
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::ReadBattleLog(BattleLog(true), 2, file, error)) << error;
    EXPECT_EQ(file.Setup.StageID, 101);
    EXPECT_EQ(file.Setup.RandSeed, 12345);
    ASSERT_EQ(file.Setup.PlayerList.size(), 2u);
    EXPECT_EQ(file.Setup.PlayerList[0].PlayerName, "eleven");
    EXPECT_EQ(file.Setup.PlayerList[1].PlayerName, std::string(200, 'x')) << "a two-byte length";
    EXPECT_EQ(file.Setup.PlayerList[1].HeroID[0], 622);
    EXPECT_EQ(file.Setup.PlayerList[1].Rank, 4);
    // Watching as team 2 picks the second player, who is on that team; with the computer flag set,
    // the computer gets team 1.
    EXPECT_EQ(file.Setup.SelfIndex, 1);
    EXPECT_EQ(file.Setup.AITeam, 1) << "the computer plays the other team";
    EXPECT_EQ(file.Frames, std::vector<std::vector<std::uint8_t>>{OneFrame});

    // Reads into the same file object, so the computer team of the first log must not linger when
    // the flag is clear.
    ASSERT_TRUE(ReplayFile::ReadBattleLog(BattleLog(false), 1, file, error));
    EXPECT_EQ(file.Setup.AITeam, 0);
    EXPECT_EQ(file.Setup.SelfIndex, 0);
}

TEST(ReplayFileTest, DamagedBattleLogsAreRejectedWithTheReason)
{
    const std::vector<std::uint8_t> good = BattleLog(true);
    const std::size_t nameCount = 4 + 4 + 4 + 2 + 1 + 4; // where the first name's length sits
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> overlong = good;
    // 0x86 carries the value 6 and a continuation bit, and four empty continuation bytes follow.
    // The original length byte 6 then becomes the sixth, one more than a 32-bit value can need.
    overlong.insert(overlong.begin() + nameCount, {0x86, 0x80, 0x80, 0x80, 0x80});
    std::vector<std::uint8_t> pastEnd(good.begin(), good.begin() + nameCount);
    pastEnd.push_back(100);
    pastEnd.insert(pastEnd.end(), 20, 'a');
    std::vector<std::uint8_t> hugeLength(good.begin(), good.begin() + nameCount);
    // Five bytes that encode 2^32 - 1. Adding such a length to a 32-bit position would wrap round,
    // so the bounds check has to hold without that sum.
    hugeLength.insert(hugeLength.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    // The cut at 13 leaves one of the player count's two bytes. The cut at 30 falls in the first
    // hero id, which starts at 27: 19 bytes before the name, 1 of length, 6 of name, 1 of team.
    const std::vector<Case> cases = {
        {"a count of six bytes", overlong, "an overlong length of a player name"},
        {"a name past the end", pastEnd, "a length past the end in a player name"},
        {"a length near 2^32", hugeLength, "a length past the end in a player name"},
        {"a head cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 13), "truncated in the player count"},
        {"a player cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30), "truncated in a hero id"},
    };
    for (const Case& c : cases) {
        ReplayFile file;
        std::string error;
        EXPECT_FALSE(ReplayFile::ReadBattleLog(c.bytes, 1, file, error)) << c.what;
        // The reason is compared as well, so a case cannot pass by failing at some other field.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace game
