// The development server keeps the battles of its players' replays: a solo
// battle's upload (request 61) joins the header that follows it (request 77),
// the row's Play (simple string command 335 of sub-type 3) downloads it as
// message 68, the list comes again at the next login, and a bad upload is
// refused with a clear note and takes nothing away.

#include "devserver/DevMessageFile.h"
#include "devserver/DevReplays.h"
#include "DevSignedInTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": "dev2", "playerID": 10021, "name": "Brin", "playerGID": "2", "flag": 0, "createTime": 1}]})";
constexpr const char* Sample = R"({"profile": {"playerID": 10001}})";
// The battle the fixtures recorded: the first this server opens.
constexpr const char* BattleName = "dev-17001-1";

// A message file of tests/data/messages, its first message.
Bytes Fixture(const std::string& name)
{
    const DevMessageFile file = DevMessageFile::Load(std::string(TACTICS_SOURCE_DIR) + "/tests/data/messages/" + name);
    EXPECT_TRUE(file.error.empty()) << name << ": " << file.error;
    return file.messages.empty() ? Bytes{} : file.messages.front();
}

// The request's body: what follows its u16 command.
Bytes BodyOf(const Bytes& request) { return Bytes(request.begin() + 2, request.end()); }

Bytes Put32(Bytes out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return out;
}

// 335 (one-way): string-table count 0, sub-type 3, the master index, the id.
Bytes AskForLog(std::int32_t masterIndex, const std::string& id)
{
    Bytes ask = Put32(Put32({0x4F, 0x01, 0x00}, 3), static_cast<std::uint32_t>(masterIndex));
    ask.push_back(static_cast<std::uint8_t>(id.size()));
    ask.push_back(0);
    ask.insert(ask.end(), id.begin(), id.end());
    return ask;
}

std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

class DevReplaysTest : public DevSignedInTest {
protected:
    DevReplaysTest() : DevSignedInTest([this](const std::string& line) { notes += line + "\n"; })
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
        EXPECT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
    }
    // The Versus AI stage 17001 (341, awaitable, fight type 16).
    void EnterStage(WireClient& client)
    {
        ASSERT_TRUE(Send(client, Put32(Put32({0x55, 0x81, 0x01, 0x80}, 17001), 16)));
        Heard(client);
    }
    // Message 77 listing these slots of the fixture's header.
    Bytes Listed(std::int32_t slot) const
    {
        const Bytes body = BodyOf(header);
        Bytes listed = Put32(Put32(Put32({77, 0}, 0), 1), static_cast<std::uint32_t>(slot));
        listed.push_back(0);
        listed.insert(listed.end(), body.begin(), body.end());
        return listed;
    }
    Bytes Download() const
    {
        Bytes download{68, 0};
        download.insert(download.end(), upload.begin() + 2, upload.end());
        return download;
    }

    const Bytes upload = Fixture("061_battle_upload.hex");
    const Bytes header = Fixture("077_replay_header.hex");
    std::string notes;
};

TEST_F(DevReplaysTest, ASoloBattlesUploadJoinsItsHeaderAndTheRowsPlayDownloadsItForAnyoneAndAgainAfterALogin)
{
    WireClient& dev1 = LogIn("dev1");
    EnterStage(dev1);
    ASSERT_TRUE(Send(dev1, upload));
    EXPECT_TRUE(Heard(dev1).empty()) << "an upload is one-way";
    EXPECT_NE(notes.find("uploaded the replay of dev-17001-1 (stage 17001, fight type 16, 5 passes, 3 rounds)"),
              std::string::npos)
        << notes;
    ASSERT_TRUE(Send(dev1, header));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{Listed(0)});
    EXPECT_NE(notes.find("replay kept for player 10001, with its battle"), std::string::npos) << notes;

    // The profile's own row asks with master index 99.
    ASSERT_TRUE(Send(dev1, AskForLog(99, BattleName)));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{Download()});
    // A guild member shown the shared line plays it too.
    WireClient& dev2 = LogIn("dev2");
    Heard(dev2);
    ASSERT_TRUE(Send(dev2, AskForLog(99, BattleName)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{Download()});
    ASSERT_TRUE(Send(dev2, AskForLog(99, "dev-17001-9")));
    EXPECT_TRUE(Heard(dev2).empty()) << "no battle of that id";
    EXPECT_NE(notes.find("asks for the battle log dev-17001-9: none here"), std::string::npos) << notes;

    // Signed in again, the player hears its list among the login messages.
    WireClient& again = LogIn("dev1");
    const std::vector<Bytes> login = Heard(again);
    std::vector<Bytes> lists;
    for (const Bytes& message : login)
        if (IdOf(message) == 77)
            lists.push_back(message);
    EXPECT_EQ(lists, std::vector<Bytes>{Listed(0)});
    WireClient& other = LogIn("dev2");
    for (const Bytes& message : Heard(other))
        EXPECT_NE(IdOf(message), 77) << "another player's list";
}

TEST_F(DevReplaysTest, AHeaderWithoutItsBattleIsListedAndItsPlayAnswersNothing)
{
    // A battle relayed between players uploads nothing; its header still
    // lists, and another battle's upload does not join it.
    WireClient& dev1 = LogIn("dev1");
    Heard(dev1);
    ASSERT_TRUE(Send(dev1, header));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{Listed(0)});
    EXPECT_NE(notes.find("replay kept for player 10001, without its battle"), std::string::npos) << notes;
    ASSERT_TRUE(Send(dev1, AskForLog(99, BattleName)));
    EXPECT_TRUE(Heard(dev1).empty());

    ASSERT_TRUE(Send(dev1, upload));
    EXPECT_NE(notes.find("uploaded a replay outside a battle of a fixture player; not kept"), std::string::npos)
        << notes;
}

// A PvP search's battle uploads nothing: the server records the passes it
// relays and writes the file its players would, which joins each player's
// header (the battle's name is its replay id) and downloads.
TEST_F(DevReplaysTest, APvpSearchsRelayedBattleIsRecordedAndJoinsItsPlayersHeaders)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    // 57 (awaitable): a free 1v1 (3), hero 2 skin 0 and hero 1 skin 1.
    ASSERT_TRUE(Send(dev1, {0x39, 0x80, 0x01, 0x80, 3, 2, 0, 0}));
    ASSERT_TRUE(Send(dev2, {0x39, 0x80, 0x01, 0x80, 3, 1, 0, 1}));
    // 13: serial, turn, type, payload; the first a hero set-up, the second a
    // sync of sub-turn 1.
    ASSERT_TRUE(Send(dev1, {13, 0, 1, 0, 0, 0, 1, 0, 2, 0}));
    ASSERT_TRUE(Send(dev2, {13, 0, 1, 0, 9, 0, 2, 0, 9, 0}));
    std::vector<Bytes> relayed;
    for (const Bytes& message : Heard(dev1))
        if (IdOf(message) == 7)
            relayed.push_back(message);
    ASSERT_EQ(relayed.size(), 2u);
    Heard(dev2);

    // dev2's header: version 1, "dev-pvp-1", round 1, a time, stage 12001, no players.
    const std::string id = "dev-pvp-1";
    Bytes pvpHeader{77, 0, 26, 0, 1, 0, static_cast<std::uint8_t>(id.size())};
    pvpHeader.insert(pvpHeader.end(), id.begin(), id.end());
    pvpHeader.push_back(1);
    pvpHeader.insert(pvpHeader.end(), 8, 0);
    pvpHeader = Put32(pvpHeader, 12001);
    pvpHeader.push_back(0);
    ASSERT_TRUE(Send(dev2, pvpHeader));
    EXPECT_NE(notes.find("takes the relayed battle: the replay of dev-pvp-1 (stage 12001, fight type 3, 2 passes, 1 "
                         "rounds)"),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("replay kept for player 10021, with its battle"), std::string::npos) << notes;
    Heard(dev2);
    ASSERT_TRUE(Send(dev2, AskForLog(99, id)));
    const std::vector<Bytes> heard = Heard(dev2);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(IdOf(heard[0]), 68);
    const Bytes file(heard[0].begin() + 2, heard[0].end());
    // Fight type 3, stage 12001, the battle's seed, no computer team, two players.
    ASSERT_GT(file.size(), 9u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 3), (Bytes{3, 0xE1, 0x2E}));
    EXPECT_EQ(Bytes(file.begin() + 7, file.begin() + 9), (Bytes{0, 2}));
    // Each player in the match's order (by id): id, name, team, rank 0, its
    // one hero with its skin and no revives, no tower revives; then the two
    // passes as they were relayed.
    Bytes rest = Put32({}, 10001);
    for (const Bytes& part : {Bytes{4, 0, 'A', 'y', 'l', 'a', 1, 0, 1}, Put32({}, 2), Bytes{0, 0, 0}})
        rest.insert(rest.end(), part.begin(), part.end());
    rest = Put32(rest, 10021);
    for (const Bytes& part : {Bytes{4, 0, 'B', 'r', 'i', 'n', 2, 0, 1}, Put32({}, 1), Bytes{1, 0, 0}})
        rest.insert(rest.end(), part.begin(), part.end());
    for (const Bytes& pass : relayed) {
        rest.push_back(static_cast<std::uint8_t>(pass.size()));
        rest.push_back(0);
        rest.insert(rest.end(), pass.begin(), pass.end());
    }
    EXPECT_EQ(Bytes(file.begin() + 9, file.end()), rest);
    std::string error;
    EXPECT_TRUE(DevReplays::ReadFile(file, error)) << error;
}

// Each bad upload is refused with its reason; the battle uploaded before it
// still joins its header and downloads whole.
TEST_F(DevReplaysTest, ABadUploadIsRefusedWithItsReasonAndLosesNothing)
{
    const Bytes file(upload.begin() + 2, upload.end());
    auto changed = [&file](std::size_t at, std::uint8_t value) {
        Bytes bad = file;
        bad[at] = value;
        return bad;
    };
    // A head of 9 bytes, then the player: id, name, team, rank, the hero
    // count, one hero, the tower revives; then the frames.
    constexpr std::size_t HeroCount = 9 + 4 + 2 + 4 + 2;
    constexpr std::size_t FirstFrame = HeroCount + 1 + 6 + 1;
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "its head is cut short"},
        {"a head cut short", Bytes(file.begin(), file.begin() + 8), "its head is cut short"},
        {"a player cut short", Bytes(file.begin(), file.begin() + 20), "player 1 of 1 is cut short"},
        {"three heroes", changed(HeroCount, 3), "player 1 of 1 has 3 heroes"},
        {"a last frame past the end", Bytes(file.begin(), file.end() - 1), "frame 5 runs past the end of the file"},
        {"a frame that is no fight pass", changed(FirstFrame + 2, 8), "frame 1 is no fight pass"},
        {"a frame too short for a pass", changed(FirstFrame, 4), "frame 1 is no fight pass"},
    };
    WireClient& dev1 = LogIn("dev1");
    EnterStage(dev1);
    ASSERT_TRUE(Send(dev1, upload));
    for (const auto& bad : cases) {
        notes.clear();
        Bytes request{61, 0};
        request.insert(request.end(), bad.bytes.begin(), bad.bytes.end());
        ASSERT_TRUE(Send(dev1, request)) << bad.what;
        EXPECT_NE(notes.find(std::string("uploaded a replay that is not a whole replay file (") + bad.reason +
                             "); not kept"),
                  std::string::npos)
            << bad.what << "\n"
            << notes;
    }
    // Larger than one download can carry (only an in-process caller can
    // hand it over: a request frame holds less).
    DevReplays replays;
    const Bytes huge(DevReplays::MostFileBytes + 1, 0);
    const DevReplays::Upload refused = replays.KeepBattle(10001, BattleName, huge);
    EXPECT_FALSE(refused.kept);
    EXPECT_NE(refused.note.find("over the"), std::string::npos) << refused.note;

    ASSERT_TRUE(Send(dev1, header));
    Heard(dev1);
    ASSERT_TRUE(Send(dev1, AskForLog(99, BattleName)));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{Download()}) << "the good upload before the bad ones";
}

TEST(DevReplayFile, ItsRoundsAreTheHighestSubTurnAPassWasSentInBeforeTheBattleWasDecided)
{
    const Bytes upload = Fixture("061_battle_upload.hex");
    std::string error;
    const auto facts = DevReplays::ReadFile(std::span<const std::uint8_t>(upload).subspan(2), error);
    ASSERT_TRUE(facts) << error;
    EXPECT_EQ(facts->fightType, 16);
    EXPECT_EQ(facts->stageId, 17001);
    EXPECT_EQ(facts->players, 1u);
    EXPECT_EQ(facts->frames, 5u);
    EXPECT_EQ(facts->rounds, 3) << "turn 25 is sub-turn 3; the decided turn 0xFFFF counts for none";

    const Bytes header = Fixture("077_replay_header.hex");
    EXPECT_EQ(DevReplays::ReplayIdOf(std::span<const std::uint8_t>(header).subspan(4)), BattleName);
    Bytes otherVersion(header.begin() + 4, header.end());
    otherVersion[0] = 2;
    EXPECT_FALSE(DevReplays::ReplayIdOf(otherVersion));
    EXPECT_FALSE(DevReplays::ReplayIdOf(Bytes(header.begin() + 4, header.begin() + 10))) << "an id cut short";
}

} // namespace
} // namespace devserver
