/*
 * Exercises the development server's logic by direct calls: a test opens sessions, hands in framed
 * request bytes and compares the messages each client decoded from the frames it was sent. Frames
 * and log lines come back through two callbacks into the fixture's maps and vectors, and time is a
 * variable the tests move by hand, so nothing here waits. Sessions share one logic object, which
 * lets a test check who hears a relay as well as who does not. Settings such as the sample player
 * or the pushed messages are made before the connection they concern is opened. Numbers on the
 * wire are little-endian, and 0x8000 added to a command marks a request that awaits an answer.
 */
#include "devserver/DevServerLogic.h"
#include "devserver/DevStageRewards.h"
#include "DevTestClient.h"

#include "core/Base64Kid.h"
#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

using game::FlashCryptStream;
using game::FlashFrame;
// The name the tests of this file use for the wire client.
using Client = WireClient;

// The fixture the server tests share. Each test gets a fresh logic object, so session numbers
// start at 1, player ids at FirstPlayerId, and battles or scores from one test never reach
// another.
class DevServerLogicTest : public ::testing::Test {
protected:
    // The send callback indexes the map with [], because the first frame of a session arrives
    // while logic.Open() is still running. That access creates the client which Open() then
    // completes.
    DevServerLogicTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); },
                [this](const std::string& line) { notes.push_back(line); })
    {
        // The logic reads the fixture's clock, so a test advances time by adding to now. Without
        // this the thirty second limits could only be tested by waiting for them.
        logic.SetClock([this] { return now; });
    }

    // Returns a reference that stays valid while further sessions open, since a std::map does not
    // move its elements. Tests rely on this when they hold several clients at once.
    WireClient& Open()
    {
        const int session = logic.Open();
        // The number has to be stored before the first Send, which passes it to Receive. The key
        // frame needs no number and has already been taken by now.
        clients[session].session = session;
        return clients[session];
    }

    // The payload starts with the command; the client wraps it into a frame. The result is that of
    // Receive: true also for a request that is dropped or refused, false once the session has
    // ended.
    bool Send(WireClient& client, const Bytes& payload) { return logic.Receive(client.session, client.Request(payload)); }

    // Both enter stage 10000 with fight type 1: one battle of two players.
    void JoinOneBattle(WireClient& a, WireClient& b)
    {
        // Little-endian fields: 0x8155 is 341 | 0x8000, then request id 0x8002, stage 0x2710 =
        // 10000 and fight type 1. The same id serves both players, as request ids belong to a
        // session.
        const Bytes entry{0x55, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0};
        ASSERT_TRUE(Send(a, entry));
        ASSERT_TRUE(Send(b, entry));
    }

    std::chrono::milliseconds now{1'000'000};
    std::map<int, WireClient> clients;
    std::vector<std::string> notes;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the
    // clients, notes and clock that the callbacks use exist for the whole life of the logic.
    DevServerLogic logic;
};

// The two keys must differ although both sessions come from one logic object. Player ids are
// handed out in the order of opening when no sample player is loaded.
TEST_F(DevServerLogicTest, EveryConnectionGetsItsOwnSixteenByteKeyInAPlainFirstFrame)
{
    WireClient& a = Open();
    WireClient& b = Open();
    EXPECT_EQ(a.receiveKey.size(), 16u);
    EXPECT_EQ(b.receiveKey.size(), 16u);
    EXPECT_NE(a.receiveKey, b.receiveKey);
    EXPECT_EQ(logic.PlayerId(a.session), DevServerLogic::FirstPlayerId);
    EXPECT_EQ(logic.PlayerId(b.session), DevServerLogic::FirstPlayerId + 1);
}

TEST_F(DevServerLogicTest, APingIsEchoedAsMessageNineWithItsStampAcrossKeyAdvances)
{
    WireClient& client = Open();
    // Three pings in a row, because the stream key moves on with the traffic. If the two sides
    // fell out of step, the second or third echo would no longer decode. The stamps are 0x1201 to
    // 0x1203.
    for (std::uint8_t stamp : {0x01, 0x02, 0x03}) {
        ASSERT_TRUE(Send(client, {0x06, 0x00, stamp, 0x12}));
        ASSERT_EQ(client.messages.back(), (Bytes{0x09, 0x00, stamp, 0x12}));
    }
    EXPECT_EQ(client.messages.size(), 3u);
}

TEST_F(DevServerLogicTest, AStageEntryIsAnsweredWithStageSeedAndBattleName)
{
    WireClient& client = Open();
    // 341 | 0x8000, request id 0x8001, stage 4001, fight type 8.
    ASSERT_TRUE(Send(client, {0x55, 0x81, 0x01, 0x80, 0xA1, 0x0F, 0, 0, 0x08, 0, 0, 0}));
    ASSERT_EQ(client.messages.size(), 1u);
    const Bytes& reply = client.messages[0];
    // Everything below reads fixed offsets, so the length is asserted first. The reply holds the
    // request id (2 bytes), a code (1), the stage (4), the seed (4), the name's length (2) and
    // then the name from byte 13.
    ASSERT_GE(reply.size(), 13u);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 7), (Bytes{0x01, 0x80, 0x00, 0xA1, 0x0F, 0x00, 0x00}));
    const std::string name(reply.begin() + 13, reply.end());
    // The length field must cover exactly the rest of the message. For "dev-4001-1" it is 10,
    // which makes the whole reply 23 bytes.
    EXPECT_EQ(reply[11] | reply[12] << 8, int(name.size()));
    EXPECT_EQ(name, "dev-4001-1");
}

TEST_F(DevServerLogicTest, FightPassesGoToEveryPlayerOfTheBattleTheSenderIncluded)
{
    WireClient& a = Open();
    WireClient& b = Open();
    // The outsider enters the same stage with another fight type. That it hears nothing shows that
    // sharing a stage is not enough to share a battle.
    WireClient& outsider = Open();
    const Bytes entry{0x55, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0}; // stage 10000, fight type 1
    ASSERT_TRUE(Send(a, entry));
    ASSERT_TRUE(Send(b, entry));
    ASSERT_TRUE(Send(outsider, {0x55, 0x81, 0x03, 0x80, 0x10, 0x27, 0, 0, 0x02, 0, 0, 0})); // fight type 2: solo
    // Both players of the battle share seed and name.
    EXPECT_EQ(a.messages[0], (Bytes(b.messages[0].begin(), b.messages[0].end())));
    a.messages.clear();
    b.messages.clear();
    outsider.messages.clear();

    // Serial 1, turn 9, type 4 (move), payload AA BB.
    ASSERT_TRUE(Send(a, {0x0D, 0x00, 0x01, 0x00, 0x09, 0x00, 0x04, 0x00, 0xAA, 0xBB}));
    ASSERT_TRUE(Send(a, {0x0D, 0x00, 0x02, 0x00, 0x09, 0x00, 0x02, 0x00}));
    // The relay swaps request id 13 for message id 7 and inserts the sender's player id, 0x2711 =
    // 10001. Serial, turn, type and payload follow unchanged, so the message is 4 bytes longer
    // than the request.
    const Bytes first{0x07, 0x00, 0x11, 0x27, 0x00, 0x00, 0x01, 0x00, 0x09, 0x00, 0x04, 0x00, 0xAA, 0xBB};
    const Bytes second{0x07, 0x00, 0x11, 0x27, 0x00, 0x00, 0x02, 0x00, 0x09, 0x00, 0x02, 0x00};
    // Both lists are compared whole, which fixes the order of the two passes as well as their
    // content, and proves that neither player gets one twice.
    EXPECT_EQ(a.messages, (std::vector<Bytes>{first, second}));
    EXPECT_EQ(b.messages, (std::vector<Bytes>{first, second}));
    EXPECT_TRUE(outsider.messages.empty());
}

TEST_F(DevServerLogicTest, MapPassesGoToTheSendersBattleAsMessageSixWithTheSender)
{
    WireClient& a = Open();
    WireClient& b = Open();
    WireClient& outsider = Open();
    const Bytes entry{0x55, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0}; // stage 10000, fight type 1
    ASSERT_TRUE(Send(a, entry));
    ASSERT_TRUE(Send(b, entry));
    ASSERT_TRUE(Send(outsider, {0x55, 0x81, 0x03, 0x80, 0x10, 0x27, 0, 0, 0x02, 0, 0, 0}));
    a.messages.clear();
    b.messages.clear();
    outsider.messages.clear();

    // Chat line 2 of unit 7 (sub-type 1).
    ASSERT_TRUE(Send(b, {0x0E, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}));
    // The sender is b, the second session, hence player id 0x2712 = 10002. Sub-type 1 also returns
    // to its sender; sub-type 4, tested further down, goes to the others only.
    const Bytes relayed{0x06, 0x00, 0x12, 0x27, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
    EXPECT_EQ(a.messages, std::vector<Bytes>{relayed});
    EXPECT_EQ(b.messages, std::vector<Bytes>{relayed}) << "the sender sees its own line through the relay";
    EXPECT_TRUE(outsider.messages.empty());
    ASSERT_TRUE(Send(a, {0x0E, 0x00}));
    EXPECT_EQ(b.messages.size(), 1u) << "a map pass without its sub-type is dropped";
}

TEST_F(DevServerLogicTest, TheServersOwnPassesCarryPlayerZeroAndCountFromOne)
{
    // Only a game master's console may send them.
    std::string error;
    // 2147483648 is 0x80000000, the top bit of the flag, and it is what makes this player a game
    // master. It must be loaded before Open(), since the next connection takes over the sample's
    // player.
    ASSERT_TRUE(logic.LoadSamplePlayer(R"({"profile": {"playerID": 10001, "flag": 2147483648}})", error)) << error;
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, {0x55, 0x81, 0x01, 0x80, 0x01, 0, 0, 0, 0x03, 0, 0, 0}));
    // Clears what the sample player's login and the stage entry brought, so that the comparison at
    // the end sees the passes alone.
    client.messages.clear();
    // Request 2: count byte 0, then the command line inline.
    const std::string line = "pass 17 0102";
    // The text follows its u16 length, here 12. One byte is enough for a line under 256
    // characters, so the high byte is a plain 0.
    Bytes command{0x02, 0x00, 0x00, static_cast<std::uint8_t>(line.size()), 0x00};
    command.insert(command.end(), line.begin(), line.end());
    ASSERT_TRUE(Send(client, command));
    ASSERT_TRUE(Send(client, command));
    // The words of the line become type 17 = 0x11 and payload 01 02. The player id and the turn
    // are 0, and only the serial differs, 1 and then 2, although the same command was sent twice.
    EXPECT_EQ(client.messages, (std::vector<Bytes>{{0x07, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x11, 0, 0x01, 0x02},
                                                   {0x07, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0x11, 0, 0x01, 0x02}}));
}

// The counterpart of the test above: the same line without the game master flag. The refusal shows
// in the log alone; the session stays open and the player is told nothing.
TEST_F(DevServerLogicTest, APassFromAPlayerWhoIsNoGameMasterIsRefused)
{
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, {0x55, 0x81, 0x01, 0x80, 0x01, 0, 0, 0, 0x03, 0, 0, 0}));
    client.messages.clear();
    const std::string line = "pass 17 0102";
    Bytes command{0x02, 0x00, 0x00, static_cast<std::uint8_t>(line.size()), 0x00};
    command.insert(command.end(), line.begin(), line.end());
    ASSERT_TRUE(Send(client, command));
    EXPECT_TRUE(client.messages.empty());
    EXPECT_NE(std::find(notes.begin(), notes.end(), "session 1 sent a pass without being a game master; refused"),
              notes.end());
}

// None of these ends the session. Even the awaitable request 99 (0x8063) gets no answer, so a
// client that sends an unknown command waits in vain.
TEST_F(DevServerLogicTest, AFightPassOutsideABattleAndUnknownRequestsAreDropped)
{
    WireClient& client = Open();
    EXPECT_TRUE(Send(client, {0x0D, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00}));
    EXPECT_TRUE(Send(client, {0x63, 0x80, 0x04, 0x80}));
    EXPECT_TRUE(Send(client, {0x00})); // too short for its own head
    EXPECT_TRUE(client.messages.empty());
}

TEST_F(DevServerLogicTest, ItsLogNamesCommandsAndSizesButNeverBodies)
{
    WireClient& client = Open();
    const std::string secret = "hunter2-secret";
    Bytes login{0x01, 0x00, static_cast<std::uint8_t>(secret.size()), 0x00};
    login.insert(login.end(), secret.begin(), secret.end());
    ASSERT_TRUE(Send(client, login));
    Bytes command{0x02, 0x00, 0x00, static_cast<std::uint8_t>(secret.size()), 0x00};
    command.insert(command.end(), secret.begin(), secret.end());
    ASSERT_TRUE(Send(client, command));
    ASSERT_FALSE(notes.empty());
    // The size in the log counts the body without the command: 2 bytes of length and 14 of text
    // give 16. The search that follows looks for a part of the text, so a shortened copy in the
    // log would be found too.
    EXPECT_NE(std::find(notes.begin(), notes.end(), "session 1 request 1 (16 bytes)"), notes.end());
    for (const std::string& line : notes)
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(DevServerLogicTest, AwaitableSimpleCommandsAreAcknowledged)
{
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, {0x49, 0x81, 0x05, 0x80, 6, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x05, 0x80, 0x00}));
}

TEST_F(DevServerLogicTest, AMailTakeAllIsAcknowledgedOnlyWhenItsCountMatchesItsNumbers)
{
    WireClient& client = Open();
    // A count byte of 2 and then the two u32 numbers 1 and 2. The count has to agree with the
    // bytes behind it.
    ASSERT_TRUE(Send(client, {0x58, 0x81, 0x07, 0x80, 2, 1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x07, 0x80, 0x00}));
    // In turn: a count of 0, a count of 2 with a single number, and a count of 201 with no number
    // at all. The refusal carries the request id 0x8008, which tells it from the earlier success.
    const std::vector<Bytes> faulty{
        {0x58, 0x81, 0x08, 0x80, 0},
        {0x58, 0x81, 0x08, 0x80, 2, 1, 0, 0, 0},
        {0x58, 0x81, 0x08, 0x80, 201},
    };
    for (const Bytes& request : faulty) {
        ASSERT_TRUE(Send(client, request));
        EXPECT_EQ(client.messages.back(), (Bytes{0x08, 0x80, DevBattleResults::Malformed})) << request.size();
    }
}

TEST_F(DevServerLogicTest, AnInvalidFrameEndsTheSession)
{
    WireClient& client = Open();
    const std::uint16_t magic = FlashFrame::PACKET_SIZE_MAGIC;
    // These bytes go to Receive directly, since client.Request would build a valid frame. The
    // second call then sends a proper ping and still gets false: the end of a session is final.
    EXPECT_FALSE(logic.Receive(client.session, Bytes{std::uint8_t(magic & 0xFF), std::uint8_t(magic >> 8), 0, 0, 0}));
    EXPECT_FALSE(logic.Receive(client.session, client.Request({0x06, 0x00, 0x01, 0x00})));
}

TEST_F(DevServerLogicTest, AClosedPlayerLeavesItsBattle)
{
    WireClient& a = Open();
    WireClient& b = Open();
    JoinOneBattle(a, b);
    // Closing must remove b from the session list and from the battle. The pass that follows still
    // reaches a, so the battle goes on for whoever is left, while b's number is no longer
    // accepted.
    logic.Close(b.session);
    EXPECT_EQ(logic.SessionCount(), 1u);
    a.messages.clear();
    ASSERT_TRUE(Send(a, {0x0D, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00}));
    EXPECT_EQ(a.messages.size(), 1u);
    EXPECT_FALSE(logic.Receive(b.session, Bytes{1, 2, 3}));
}

// Request 350 (| 0x8000) with request id 0x8001: stage 4001, 2 towers, the
// win type, one hero 602, sub-turn 9, own towers lost, none of the enemy's,
// 20 counters.
Bytes StageResult(std::uint8_t winType, std::uint8_t ownTowersLost)
{
    Bytes request{0x5E, 0x81, 0x01, 0x80, 0xA1, 0x0F, 0, 0, 0x02, winType, 0x01, 0x5A, 0x02, 0, 0, 0x09,
                  ownTowersLost, 0, 0, 0, 0, 0, 0, 0};
    // 20 counters of 4 bytes each make 80, for a request of 104 bytes. The body is thus 100 bytes
    // with one hero and 96 with none.
    request.resize(request.size() + 80, 0);
    return request;
}

// Request 351 (| 0x8000) with request id 0x8002: stage 10000, the win type,
// 3 heroes and 5 units killed, 20 counters.
Bytes MatchResult(std::uint8_t winType)
{
    // Here the win type is a u32, unlike the single byte in a stage result. With the 80 bytes of
    // counters the body is 96 bytes.
    Bytes request{0x5F, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, winType, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0};
    request.resize(request.size() + 80, 0);
    return request;
}

TEST_F(DevServerLogicTest, TheBattleRecordIsAnsweredWithoutBeingRead)
{
    WireClient& client = Open();
    // The body is one arbitrary byte, so a success shows that the content is not checked.
    ASSERT_TRUE(Send(client, {0x4C, 0x80, 0x07, 0x80, 0xFF}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x07, 0x80, 0x00}));
}

TEST_F(DevServerLogicTest, AStageResultIsSettledFromWhatTheRequestSays)
{
    WireClient& client = Open();
    struct Case {
        std::uint8_t winType;
        std::uint8_t ownTowersLost;
        Bytes answer; // after the request id: code, win result, first clear, stars
    };
    // The order matters, as all four go through one session. The loss must not use up the first
    // clear, and the win after it must. A win earns 3 stars less one for each own tower lost, but
    // at least 1: five lost would give -2 and yields 1. Win type 1 is a loss and 2 a win.
    const std::vector<Case> cases{
        {1, 0, {0, 1, 0, 0}}, // a loss: no stars, nothing cleared
        {2, 1, {0, 2, 1, 2}}, // the first win, one own tower lost
        {2, 0, {0, 2, 0, 3}}, // won again: no longer the first clear
        {2, 5, {0, 2, 0, 1}}, // every tower lost: still one star
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Send(client, StageResult(c.winType, c.ownTowersLost)));
        Bytes expected{0x01, 0x80};
        expected.insert(expected.end(), c.answer.begin(), c.answer.end());
        EXPECT_EQ(client.messages.back(), expected) << "win type " << int(c.winType);
    }
}

TEST_F(DevServerLogicTest, AWonStageGetsItsRewardsAsMessage372BeforeItsResult)
{
    DevStageRewards rewards;
    std::string error;
    // The quoted name contains a comma, so a reader that splits at every comma would shift the
    // columns behind it. Empty cells count as no reward, and so does the experience of 0.
    ASSERT_TRUE(rewards.Parse("id,name,r_exp,r_money,r_type_1,r_type_2,r_type_3,r_id_1,r_id_2,r_id_3,r_num_1,r_num_2,"
                              "r_num_3\n4001,\"Ford, the\",0,300,10,,,2,,,1,,\n",
                              error))
        << error;
    logic.SetStageRewards(std::move(rewards));
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, StageResult(1, 0)));
    ASSERT_EQ(client.messages.size(), 1u) << "a loss grants nothing";
    ASSERT_TRUE(Send(client, StageResult(2, 0)));
    // Three in all: the answer to the loss, then the rewards and the result of the win. The
    // rewards come first, so a client knows them by the time its request is answered.
    ASSERT_EQ(client.messages.size(), 3u);
    // 372: log type 3, info, experience, level, warning 0, not opened at once,
    // two rewards: money 300 and drop 2 x1, nothing replaced.
    const Bytes granted{0x74, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0x2C, 1, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0x0A, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0};
    // The two entries show in the bytes as type 7 with 0x012C = 300 for the money, and as type
    // 0x0A with id 2 and number 1 for the drop.
    EXPECT_EQ(client.messages[1], granted);
    EXPECT_EQ(client.messages[2], (Bytes{0x01, 0x80, 0, 2, 1, 3}));
}

// Parse reports the first fault in words and returns false. The row number counts the header as
// row 1, so the first line of data is row 2.
TEST(DevStageRewardsTest, AFaultyTableIsRefusedWithItsReason)
{
    DevStageRewards rewards;
    std::string error;
    EXPECT_FALSE(rewards.Parse("id,r_money\n1,2\n", error));
    EXPECT_EQ(error, "the stage table has no column r_exp");
    const std::string header = "id,r_exp,r_money,r_type_1,r_type_2,r_type_3,r_id_1,r_id_2,r_id_3,r_num_1,r_num_2,r_num_3\n";
    EXPECT_FALSE(rewards.Parse(header + "1,x,0,0,0,0,0,0,0,0,0,0\n", error));
    EXPECT_EQ(error, "stage table row 2: r_exp is not a number");
    EXPECT_FALSE(rewards.Load("/nonexistent/stage.csv", error));
    ASSERT_TRUE(rewards.Parse(header + "5,60,0,0,0,0,0,0,0,0,0,0\n", error)) << error;
    // The row grants 60 experience and has zeros elsewhere, so one reward remains: zero amounts
    // make no entries. A stage the table does not know gives an empty list rather than an error.
    ASSERT_EQ(rewards.Of(5).size(), 1u);
    EXPECT_EQ(rewards.Of(5)[0].type, DevStageRewards::ExpReward);
    EXPECT_TRUE(rewards.Of(6).empty());
}

// Scores are kept per player. One win (type 2) leads to 1010 = 0x03F2, one loss (type 1) to 990 =
// 0x03DE, and a draw (type 0) answers with the unchanged values.
TEST_F(DevServerLogicTest, AMatchResultMovesThePlayersRankScore)
{
    WireClient& winner = Open();
    WireClient& loser = Open();
    ASSERT_TRUE(Send(winner, MatchResult(2)));
    ASSERT_TRUE(Send(loser, MatchResult(1)));
    // Code 0, rank 10, score 1010 / rank 9, score 990.
    EXPECT_EQ(winner.messages.back(), (Bytes{0x02, 0x80, 0x00, 10, 0, 0, 0, 0xF2, 0x03, 0, 0}));
    EXPECT_EQ(loser.messages.back(), (Bytes{0x02, 0x80, 0x00, 9, 0, 0, 0, 0xDE, 0x03, 0, 0}));
    ASSERT_TRUE(Send(winner, MatchResult(0)));
    EXPECT_EQ(winner.messages.back(), (Bytes{0x02, 0x80, 0x00, 10, 0, 0, 0, 0xF2, 0x03, 0, 0})) << "a draw keeps it";
    EXPECT_EQ(logic.Results().ScoreOf(logic.PlayerId(loser.session)), 990);
}

TEST_F(DevServerLogicTest, AResultShorterThanItsFieldsIsRefusedWithItsOwnCode)
{
    WireClient& client = Open();
    Bytes stage = StageResult(2, 0);
    // One byte less than the 104 needed is already refused. The error answer ends after its code,
    // with no result fields, so a client must read the code first.
    stage.pop_back();
    ASSERT_TRUE(Send(client, stage));
    EXPECT_EQ(client.messages.back(), (Bytes{0x01, 0x80, DevBattleResults::Malformed}));
    ASSERT_TRUE(Send(client, {0x5F, 0x81, 0x02, 0x80, 0x10}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x02, 0x80, DevBattleResults::Malformed}));
}

TEST_F(DevServerLogicTest, HeldAnswersNeverComeButTheRequestIsStillSeen)
{
    WireClient& client = Open();
    std::vector<std::uint16_t> seen;
    logic.SetRequestObserver([&](int, const DevRequest& request) { seen.push_back(request.command); });
    // The command is given without its 0x8000 bit, and the observer sees it without that bit as
    // well. Holding applies to the answer only: the observer is still called for 350, and other
    // commands are answered as usual.
    logic.HoldAnswers(350);
    ASSERT_TRUE(Send(client, StageResult(2, 0)));
    ASSERT_TRUE(Send(client, {0x4C, 0x80, 0x07, 0x80}));
    EXPECT_EQ(client.messages, (std::vector<Bytes>{{0x07, 0x80, 0x00}})) << "only the record is answered";
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{350, 76}));
}

using namespace std::chrono_literals;

// Timeline from opening: silent sends nothing, stalled begins a frame at 10 s, idle sends one
// ping. The limit is inclusive, so silent is listed at exactly 30 s and stalled at exactly 40 s,
// each one millisecond after a check that still leaves it out.
TEST_F(DevServerLogicTest, AConnectionThatSendsNoWholeFrameForThirtySecondsIsOverdue)
{
    WireClient& silent = Open();
    WireClient& stalled = Open();
    WireClient& idle = Open();
    ASSERT_TRUE(Send(stalled, {0x06, 0x00, 0x01, 0x00}));
    ASSERT_TRUE(Send(idle, {0x06, 0x00, 0x01, 0x00}));
    now += 10s;
    // Half a frame: its 30 s run from its first byte, whatever follows.
    const Bytes ping = stalled.Request({0x06, 0x00, 0x02, 0x00});
    ASSERT_TRUE(logic.Receive(stalled.session, std::span(ping).first(3)));
    now += 20s - 1ms;
    // Two more bytes that still do not complete the frame. If they restarted the time, stalled
    // would not appear until 59.999 s.
    ASSERT_TRUE(logic.Receive(stalled.session, std::span(ping).subspan(3, 2)));
    EXPECT_TRUE(logic.Overdue().empty());
    now += 1ms;
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{silent.session})) << "no whole frame since it opened 30 s ago";
    now += 10s - 1ms;
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{silent.session}));
    now += 1ms;
    // Overdue() reports and does not close: silent stays in the list on every later call until
    // someone closes it.
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{silent.session, stalled.session}));

    // The frame completes: it is no longer overdue. An idle session that
    // holds the key stays however long it is idle.
    ASSERT_TRUE(logic.Receive(stalled.session, std::span(ping).subspan(5)));
    EXPECT_EQ(stalled.messages.back(), (Bytes{0x09, 0x00, 0x02, 0x00}));
    now += 10min;
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{silent.session}));
    EXPECT_EQ(idle.messages.size(), 1u);

    // A frame whose end comes with the start of the next: the new one's time runs from now.
    const Bytes first = idle.Request({0x06, 0x00, 0x03, 0x00});
    Bytes both = first;
    const Bytes second = idle.Request({0x06, 0x00, 0x04, 0x00});
    // The buffer holds one whole frame and 2 bytes of the next. Completing the first must not hide
    // that another has begun, so idle becomes overdue 30 s later although it had been quiet for
    // ten minutes without penalty.
    both.insert(both.end(), second.begin(), second.begin() + 2);
    ASSERT_TRUE(logic.Receive(idle.session, both));
    now += 30s;
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{silent.session, idle.session}));
}

TEST_F(DevServerLogicTest, ARelayThatWouldPassTheLargestFrameIsRefusedAndOnlyItsSenderIsWarned)
{
    WireClient& a = Open();
    WireClient& b = Open();
    JoinOneBattle(a, b);
    a.messages.clear();
    b.messages.clear();
    // The relay adds 4 bytes to the request (the sender's id after the id).
    const std::size_t largest = FlashFrame::MaxPayload - 4;
    Bytes pass{0x0D, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00};
    pass.resize(largest, 0xAB);
    // Exactly at the limit: the relayed message is MaxPayload bytes long and still goes out.
    ASSERT_TRUE(Send(a, pass));
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_EQ(b.messages[0].size(), std::size_t(FlashFrame::MaxPayload));

    pass[2] = 0x02;
    // One byte more would make the relay MaxPayload + 1. The sender's list then holds two
    // messages, its own copy of the first pass and the warning, and the partner's stays at one.
    pass.push_back(0xAB);
    ASSERT_TRUE(Send(a, pass));
    EXPECT_EQ(b.messages.size(), 1u) << "nobody else is disturbed";
    ASSERT_EQ(a.messages.size(), 2u);
    // Message 421, warning 901, i32 0, no arguments.
    EXPECT_EQ(a.messages.back(), (Bytes{0xA5, 0x01, 0x85, 0x03, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(DevServerLogic::Frame(Bytes(FlashFrame::MaxPayload + 1), nullptr).empty());
    EXPECT_EQ(DevServerLogic::Frame(Bytes(FlashFrame::MaxPayload), nullptr).size(), std::size_t(FlashFrame::BufferSize));
}

TEST_F(DevServerLogicTest, EveryAnsweredRequestShorterThanItsFieldsGetsTheErrorAnswerOrNone)
{
    struct Case {
        const char* name;
        Bytes head;  // command (| 0x8000 when awaitable) and request id
        Bytes body;  // a whole body; every shorter cut of it is tried
        bool awaitable;
    };
    // All zeros means a hero count of 0, which makes 96 bytes a complete stage result. A match
    // result always has that length.
    const Bytes zeros96(96, 0);
    const std::vector<Case> cases{
        {"stage entry", {0x55, 0x81, 0x09, 0x80}, Bytes(8, 0), true},
        {"simple command 329", {0x49, 0x81, 0x09, 0x80}, Bytes(8, 0), true},
        {"simple command 330", {0x4A, 0x81, 0x09, 0x80}, Bytes(12, 0), true},
        {"simple command 331", {0x4B, 0x81, 0x09, 0x80}, Bytes(16, 0), true},
        {"stage result", {0x5E, 0x81, 0x09, 0x80}, zeros96, true},
        {"match result", {0x5F, 0x81, 0x09, 0x80}, zeros96, true},
        {"ping", {0x06, 0x00}, Bytes(2, 0), false},
        {"fight pass", {0x0D, 0x00}, Bytes(6, 0), false},
        // The string table count, sub-type 35 (a bind token), the player id, a parameter.
        {"simple command 2", {0x47, 0x01}, {0, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"voice packet", {0x42, 0x00}, {3, 0, 'a', 'b', 'c'}, false},
    };
    for (const Case& c : cases) {
        WireClient& client = Open();
        // Relays need a battle, and another player in it to be seen.
        WireClient& other = Open();
        // A pair of its own for each case. Without the battle a fight pass or voice packet would
        // be dropped anyway, and the silence of the others would prove nothing.
        JoinOneBattle(client, other);
        client.messages.clear();
        other.messages.clear();
        // Runs from no body at all to one byte short; the whole body is left out, since it would
        // be accepted. For the 8 bytes of a stage entry that is 0 to 7.
        for (std::size_t length = 0; length < c.body.size(); ++length) {
            Bytes request = c.head;
            request.insert(request.end(), c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_TRUE(Send(client, request)) << c.name << " with " << length << " bytes";
            if (c.awaitable) {
                ASSERT_EQ(client.messages.size(), 1u) << c.name << " with " << length << " bytes";
                EXPECT_EQ(client.messages[0], (Bytes{0x09, 0x80, DevBattleResults::Malformed}))
                    << c.name << " with " << length << " bytes";
            } else {
                EXPECT_TRUE(client.messages.empty()) << c.name << " with " << length << " bytes";
            }
            EXPECT_TRUE(other.messages.empty()) << c.name << " with " << length << " bytes: relayed";
            client.messages.clear();
        }
        // Both leave, so that no player of this case remains in a battle on the stage the next
        // pair enters.
        logic.Close(client.session);
        logic.Close(other.session);
    }
}

// The other side of the test above: with no byte missing, the same commands must succeed. The last
// pass also shows that a player alone in a battle hears its own relay.
TEST_F(DevServerLogicTest, RequestsWithTheirWholeBodyAreAnsweredAsBefore)
{
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, {0x4B, 0x81, 0x05, 0x80, 6, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x05, 0x80, 0x00}));
    ASSERT_TRUE(Send(client, {0x55, 0x81, 0x06, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0}));
    EXPECT_EQ(client.messages.back()[2], 0x00);
    ASSERT_TRUE(Send(client, {0x0D, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x07, 0x00, 0x11, 0x27, 0, 0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00}));
}

} // namespace
} // namespace devserver

namespace devserver {
namespace {

// Adds the token request to the shared fixture. The player id is a parameter, so a test can ask
// for its own player or for another one.
class DevServerBindTokenTest : public DevServerLogicTest {
protected:
    // Simple command 327 (no strings) with sub-type 35: the player id, then 1.
    static Bytes AskToken(std::uint32_t playerID)
    {
        // The shifts bind tighter than &, so each term takes one byte of the id, lowest first:
        // 10001 = 0x2711 is sent as 11 27 00 00.
        return {0x47, 0x01, 0x00, 0x23, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(playerID & 0xFF),
                static_cast<std::uint8_t>(playerID >> 8 & 0xFF), static_cast<std::uint8_t>(playerID >> 16 & 0xFF),
                static_cast<std::uint8_t>(playerID >> 24), 0x01, 0x00, 0x00, 0x00};
    }
};

TEST_F(DevServerBindTokenTest, TheOwnPlayerGetsATokenAsMessage92)
{
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, AskToken(DevServerLogic::FirstPlayerId)));
    ASSERT_EQ(client.messages.size(), 1u);
    // A copy and not a reference, because the next Send appends to the vector and may move its
    // elements.
    const Bytes message = client.messages[0];
    ASSERT_EQ(message.size(), 11u) << "u16 92, u8 ack, u64 token";
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 3), (Bytes{0x5C, 0x00, 0x00}));
    EXPECT_NE(Bytes(message.begin() + 3, message.end()), Bytes(8, 0x00)) << "a token is never 0";

    ASSERT_TRUE(Send(client, AskToken(DevServerLogic::FirstPlayerId)));
    EXPECT_NE(client.messages[1], message) << "every ask a new token";
    // Puts the number together from its low byte upwards, starting behind the message id and the
    // code, to search the log for its decimal form.
    std::uint64_t token = 0;
    for (std::size_t i = 0; i < 8; ++i)
        token |= static_cast<std::uint64_t>(message[3 + i]) << (8 * i);
    for (const std::string& note : notes)
        EXPECT_EQ(note.find(std::to_string(token)), std::string::npos) << "the token is never logged: " << note;
}

TEST_F(DevServerBindTokenTest, AnotherPlayersTokenIsRefused)
{
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, AskToken(DevServerLogic::FirstPlayerId + 5)));
    ASSERT_EQ(client.messages.size(), 1u);
    // The refusal keeps the full 11 bytes with a token of 0. As a granted token is never 0, the
    // two cannot be confused.
    EXPECT_EQ(client.messages[0], (Bytes{0x5C, 0x00, DevServerLogic::BindTokenRefused, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Other simple commands get no answer.
    ASSERT_TRUE(Send(client, {0x47, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x02, 0, 0, 0, 0x1D, 0, 0, 0}));
    EXPECT_EQ(client.messages.size(), 1u);
}

// Three faulty samples come first: no player id, no JSON, a negative id. None may leave anything
// behind, which the null sample player confirms, before a good one is loaded.
TEST_F(DevServerBindTokenTest, TheSamplePlayersIdGoesToTheNextConnection)
{
    std::string error;
    EXPECT_FALSE(logic.LoadSamplePlayer("{\"profile\": {}}", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(logic.LoadSamplePlayer("not json", error));
    EXPECT_FALSE(logic.LoadSamplePlayer("{\"profile\": {\"playerID\": -4}}", error));
    EXPECT_TRUE(logic.SamplePlayer().is_null());
    std::string sample = SampleText();
    const std::string id = "\"playerID\": 10001";
    // Relies on the sample containing exactly this text. If it were missing, find would give npos
    // and replace would throw, so the test fails loudly instead of running with the old id.
    sample.replace(sample.find(id), id.size(), "\"playerID\": 20005");
    ASSERT_TRUE(logic.LoadSamplePlayer(sample, error)) << error;
    EXPECT_EQ(logic.SamplePlayer()["profile"]["playerID"], 20005);
    WireClient& client = Open();
    EXPECT_EQ(logic.PlayerId(client.session), 20005u);
    // Without an account fixture its login burst follows the key frame; the
    // next connection gets none.
    EXPECT_EQ(client.messages.size(), 13u);
    ASSERT_TRUE(Send(client, AskToken(20005)));
    // Code 0: the token is granted for 20005, so ownership is judged by the id the session really
    // has and not by the usual numbering.
    EXPECT_EQ(client.messages.back()[2], 0x00);
    EXPECT_TRUE(Open().messages.empty());
}

} // namespace
} // namespace devserver

namespace devserver {
namespace {

// Request 66 with the Base64 text of a packet from `networkId`.
Bytes VoiceRequest(std::uint32_t networkId, std::uint64_t packetId)
{
    // The packet is a u32 network id, a u64 packet id, 6 bytes of format and length, and 2 bytes
    // of sound: 20 bytes in all, both ids little-endian.
    Bytes body = {std::uint8_t(networkId), std::uint8_t(networkId >> 8), std::uint8_t(networkId >> 16),
                  std::uint8_t(networkId >> 24)};
    for (int i = 0; i < 8; ++i)
        body.push_back(std::uint8_t(packetId >> (8 * i)));
    body.insert(body.end(), {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xD5, 0xD5});  // A-law, Length 2
    const std::string text = game::Base64Kid::encode(body);
    // The length field counts the Base64 text, not the packet inside it.
    Bytes request = {0x42, 0x00, std::uint8_t(text.size()), std::uint8_t(text.size() >> 8)};
    request.insert(request.end(), text.begin(), text.end());
    return request;
}

// The packet of a message 513.
Bytes VoicePacketOf(const Bytes& message)
{
    // EXPECT and not ASSERT, since the fatal checks of GoogleTest return without a value and do
    // not compile in a function that returns one.
    EXPECT_GE(message.size(), 4u);
    EXPECT_EQ(message[0] | message[1] << 8, 513);
    const std::string text(message.begin() + 4, message.end());
    EXPECT_EQ(message[2] | message[3] << 8, int(text.size()));
    return game::Base64Kid::decode(text).bytes;
}

// Unlike a fight pass, a voice packet does not come back to its sender. The outsider has entered
// no battle at all.
TEST_F(DevServerLogicTest, VoicePacketsGoToTheOthersOfTheBattle)
{
    Client& a = Open();
    Client& b = Open();
    Client& outsider = Open();
    const Bytes entry{0x55, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0};
    ASSERT_TRUE(Send(a, entry));
    ASSERT_TRUE(Send(b, entry));
    a.messages.clear();
    b.messages.clear();

    ASSERT_TRUE(Send(a, VoiceRequest(10001, 3)));
    EXPECT_TRUE(a.messages.empty());
    EXPECT_TRUE(outsider.messages.empty());
    ASSERT_EQ(b.messages.size(), 1u);
    const Bytes packet = VoicePacketOf(b.messages[0]);
    ASSERT_EQ(packet.size(), 20u);
    // Two bytes are enough to compare, as 10001 fits into 16 bits. The packet id starts at byte 4,
    // so its low byte is the 3 that was sent.
    EXPECT_EQ(packet[0] | packet[1] << 8, 10001);
    EXPECT_EQ(packet[4], 3);
}

// No battle is entered here: the echo works for a player alone. Only the network id is replaced,
// while the packet id and everything from byte 12 on return as sent.
TEST_F(DevServerLogicTest, WithEchoVoiceTheSenderHearsItselfAsThePartner)
{
    logic.SetEchoVoice(true);
    Client& a = Open();
    ASSERT_TRUE(Send(a, VoiceRequest(10001, 7)));
    ASSERT_EQ(a.messages.size(), 1u);
    const Bytes packet = VoicePacketOf(a.messages[0]);
    ASSERT_EQ(packet.size(), 20u);
    EXPECT_EQ(packet[0] | packet[1] << 8 | packet[2] << 16 | packet[3] << 24, int(DevServerLogic::EchoVoicePartnerId));
    EXPECT_EQ(packet[4], 7);
    EXPECT_EQ(Bytes(packet.begin() + 12, packet.end()), (Bytes{0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xD5, 0xD5}));
    // Text that is no packet is not echoed.
    ASSERT_TRUE(Send(a, {0x42, 0x00, 0x03, 0x00, '*', '*', '*'}));
    EXPECT_EQ(a.messages.size(), 1u);
}

TEST_F(DevServerLogicTest, TheListenSwitchIsAnswered)
{
    Client& client = Open();
    // 67 | 0x8000, request id 0x8009, u8 1.
    ASSERT_TRUE(Send(client, {0x43, 0x80, 0x09, 0x80, 0x01}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x09, 0x80, 0x00}));
}

} // namespace
} // namespace devserver

namespace devserver {
namespace {

TEST_F(DevServerLogicTest, PushedMessagesFollowTheKeyFrameOfEveryConnection)
{
    // Whole payloads with their ids in front, 70 and 421. They arrive in the given order, and the
    // key frame is not among them because the client does not keep it as a message.
    logic.SetPushMessages({{0x46, 0x00}, {0xa5, 0x01, 0x07, 0x00}});
    WireClient& client = Open();
    EXPECT_EQ(client.messages, (std::vector<Bytes>{{0x46, 0x00}, {0xa5, 0x01, 0x07, 0x00}}));
}

TEST_F(DevServerLogicTest, AMapPassGoesToTheOtherPlayersOfTheBattleAsMessageSix)
{
    WireClient& a = Open();
    WireClient& b = Open();
    JoinOneBattle(a, b);
    a.messages.clear();
    b.messages.clear();
    // 14: sub-type 4, progress 60.
    ASSERT_TRUE(Send(a, {0x0e, 0x00, 0x04, 0x00, 0x3c}));
    // Sub-type 4 is not returned to its sender, in contrast to the chat line of sub-type 1. A new
    // sub-type therefore needs a decision on who hears it.
    EXPECT_TRUE(a.messages.empty());
    const std::uint32_t sender = logic.PlayerId(a.session);
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_EQ(b.messages[0], (Bytes{0x06, 0x00, std::uint8_t(sender), std::uint8_t(sender >> 8), 0, 0, 0x04, 0x00, 0x3c}));
}

TEST_F(DevServerLogicTest, ACrossPassGoesToTheNamedPlayersAsMessageEight)
{
    WireClient& a = Open();
    WireClient& b = Open();
    WireClient& c = Open();
    // The receiver is named by player id, not by session number, and neither of them is in a
    // battle.
    const std::uint32_t to = logic.PlayerId(b.session);
    // 12: one player, sub-type 6, string id 2, item id 9.
    ASSERT_TRUE(Send(a, {0x0c, 0x00, 0x01, std::uint8_t(to), std::uint8_t(to >> 8), 0, 0, 0x06, 0x00, 0x02, 0x09, 0, 0,
                         0}));
    const std::uint32_t sender = logic.PlayerId(a.session);
    ASSERT_EQ(b.messages.size(), 1u);
    // The count and the list of receivers are cut out and the sender's id takes their place; the
    // rest, from the sub-type on, is passed on unchanged.
    EXPECT_EQ(b.messages[0], (Bytes{0x08, 0x00, std::uint8_t(sender), std::uint8_t(sender >> 8), 0, 0, 0x06, 0x00, 0x02,
                                    0x09, 0, 0, 0}));
    EXPECT_TRUE(c.messages.empty());
    // A list longer than the request is dropped.
    ASSERT_TRUE(Send(a, {0x0c, 0x00, 0x05, 0x01}));
    EXPECT_EQ(b.messages.size(), 1u);
}

} // namespace
} // namespace devserver
