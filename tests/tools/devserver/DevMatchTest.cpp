// The development server's match searches: searches of one fight type are
// answered with the duel stage and, once enough wait, put in one battle of
// two sides whose start every player hears and whose passes reach them all.
// Its friend rooms: an invitation reaches the friend, the acceptance seats
// both, a member's choice shows to the other and two locks start the
// room's battle.
#include "devserver/DevMatch.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

class DevMatchTest : public ::testing::Test {
protected:
    DevMatchTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); }, [](const std::string&) {})
    {
    }
    WireClient& Open()
    {
        const int session = logic.Open();
        clients[session].session = session;
        return clients[session];
    }
    bool Send(WireClient& client, const Bytes& payload) { return logic.Receive(client.session, client.Request(payload)); }
    // Request 57 (id 0x8001): fight type, u16 hero, u8 skin.
    static Bytes Search(std::uint8_t fightType, std::uint8_t hero)
    {
        return {0x39, 0x80, 0x01, 0x80, fightType, hero, 0, 0};
    }
    // An awaitable request with id 0x80nn and its body.
    static Bytes Awaited(std::uint16_t command, std::uint8_t id, const Bytes& body)
    {
        Bytes payload{std::uint8_t(command), std::uint8_t(command >> 8 | 0x80), id, 0x80};
        payload.insert(payload.end(), body.begin(), body.end());
        return payload;
    }
    static Bytes Le32(std::uint32_t value)
    {
        return {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16), std::uint8_t(value >> 24)};
    }
    static Bytes Join(Bytes a, const Bytes& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static std::uint16_t IdOf(const Bytes& message) { return message.size() < 2 ? 0 : message[0] | message[1] << 8; }
    // The seats of a players message (73 key 1) as id, hero, lock and team.
    struct Seat {
        std::uint32_t id = 0;
        std::uint16_t hero = 0;
        bool locked = false;
        std::uint8_t team = 0;
        bool operator==(const Seat&) const = default;
    };
    static std::vector<Seat> Seats(const Bytes& message)
    {
        std::vector<Seat> seats;
        if (IdOf(message) != DevMatch::MatchActivityMessage || message.size() < 17 || message[10] != 1)
            return seats;
        std::size_t at = 17;
        auto u16 = [&] {
            const std::uint16_t value = message.at(at) | message.at(at + 1) << 8;
            at += 2;
            return value;
        };
        for (int i = 0; i < message[16]; ++i) {
            Seat seat;
            seat.id = message.at(at) | message.at(at + 1) << 8 | message.at(at + 2) << 16 | message.at(at + 3) << 24;
            at += 4;
            at += u16();  // the name
            at += u16();  // the guild
            seat.hero = u16();
            at += 1 + 2 + 1;  // skin, second hero and skin
            seat.locked = message.at(at++) != 0;
            seat.team = message.at(at++);
            at += 1 + 4 + 4 + 1 + 1 + 4;
            seats.push_back(seat);
        }
        return seats;
    }

    std::map<int, WireClient> clients;
    DevServerLogic logic;
};

TEST_F(DevMatchTest, TwoFreeDuelSearchesMakeOneBattleThatBothHearAndRelay)
{
    WireClient& a = Open();
    WireClient& b = Open();
    WireClient& other = Open();
    ASSERT_TRUE(Send(a, Search(3, 1)));
    // Answered at once with code 0 and the duel stage: the search waits.
    ASSERT_EQ(a.messages, (std::vector<Bytes>{{0x01, 0x80, 0, 0xE1, 0x2E, 0, 0}}));
    // A ladder search does not pair with a free one.
    ASSERT_TRUE(Send(other, Search(2, 4)));
    ASSERT_EQ(other.messages.size(), 1u);
    ASSERT_TRUE(Send(b, Search(3, 2)));
    for (WireClient* client : {&a, &b}) {
        const std::vector<Bytes>& got = client->messages;
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(IdOf(got[1]), DevMatch::MatchActivityMessage);
        EXPECT_EQ(got[2], (Bytes{0x4A, 0, DevMatch::MapStateMatch}));
        EXPECT_EQ(IdOf(got[3]), DevMatch::MatchActivityMessage);
        // Key 2, map state 5, no computer team, the duel stage 12001.
        EXPECT_EQ(Bytes(got[3].begin() + 10, got[3].begin() + 19), (Bytes{2, 0, 0, 0, 0, 5, 0, 0xE1, 0x2E}));
    }
    EXPECT_EQ(a.messages[1], b.messages[1]) << "one room, the same players";
    // The first searcher stands on team 1, the second on team 2, each locked with its hero.
    EXPECT_EQ(Seats(a.messages[1]), (std::vector<Seat>{{logic.PlayerId(a.session), 1, true, 1},
                                                       {logic.PlayerId(b.session), 2, true, 2}}));
    EXPECT_EQ(a.messages[3], b.messages[3]) << "one battle, the same seed and name";
    EXPECT_EQ(other.messages.size(), 1u);
    a.messages.clear();
    b.messages.clear();
    // Serial 1, turn 1, type 2 from the first player reaches both.
    ASSERT_TRUE(Send(a, {0x0D, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00}));
    EXPECT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(b.messages, a.messages);
    EXPECT_EQ(other.messages.size(), 1u);
}

// Four ranked 2v2 searches make one match of two sides, two players each,
// seated by player id whatever the order of the searches.
TEST_F(DevMatchTest, FourTeamSearchesMakeOneMatchOfTwoSidesSeatedByPlayerId)
{
    std::vector<WireClient*> four;
    for (int i = 0; i < 4; ++i)
        four.push_back(&Open());
    ASSERT_LT(logic.PlayerId(four[0]->session), logic.PlayerId(four[3]->session));
    for (int i = 3; i >= 0; --i)
        ASSERT_TRUE(Send(*four[i], Search(5, std::uint8_t(i + 1))));
    std::vector<Seat> expected;
    for (std::uint8_t i = 0; i < 4; ++i)
        expected.push_back({logic.PlayerId(four[i]->session), std::uint16_t(i + 1), true, std::uint8_t(i < 2 ? 1 : 2)});
    for (WireClient* client : four) {
        ASSERT_EQ(client->messages.size(), 4u);
        // Key 1, four seats, four players.
        EXPECT_EQ(Bytes(client->messages[1].begin() + 10, client->messages[1].begin() + 17),
                  (Bytes{1, 0, 0, 0, 0, 4, 4}));
        EXPECT_EQ(Seats(client->messages[1]), expected);
        EXPECT_EQ(client->messages[3], four[0]->messages[3]) << "one battle for all four";
    }
}

TEST_F(DevMatchTest, ASearchOfATypeWithoutPlayersIsRefusedAndALeaveEndsTheSearch)
{
    WireClient& a = Open();
    WireClient& b = Open();
    ASSERT_TRUE(Send(a, Search(8, 1)));
    EXPECT_EQ(a.messages.back(), (Bytes{0x01, 0x80, 1}));
    ASSERT_TRUE(Send(a, Search(3, 1)));
    // Request 56 (id 0x8002) leaves: answered, then message 75.
    ASSERT_TRUE(Send(a, {0x38, 0x80, 0x02, 0x80}));
    ASSERT_GE(a.messages.size(), 2u);
    EXPECT_EQ(a.messages[a.messages.size() - 2], (Bytes{0x02, 0x80, 0}));
    EXPECT_EQ(a.messages.back(), (Bytes{0x4B, 0, 0}));
    ASSERT_TRUE(Send(b, Search(3, 2)));
    EXPECT_EQ(b.messages.size(), 1u) << "the first search is gone: nobody to pair with";
}

TEST_F(DevMatchTest, AnInvitedFriendJoinsTheRoomAndTwoLocksStartItsBattle)
{
    WireClient& a = Open();
    WireClient& b = Open();
    const std::uint32_t aId = logic.PlayerId(a.session);
    const std::uint32_t bId = logic.PlayerId(b.session);
    // 55: u8 1, i32 friend; answered 0 and the duel stage.
    ASSERT_TRUE(Send(a, Awaited(55, 1, Join({1}, Le32(bId)))));
    ASSERT_EQ(a.messages, (std::vector<Bytes>{{0x01, 0x80, 0, 0xE1, 0x2E, 0, 0}}));
    // 72 to the friend: u8 fight type, i32 stage, u32 inviter, its name.
    const std::string name = "player " + std::to_string(aId);
    Bytes invite = Join(Join({72, 0, 1, 0xE1, 0x2E, 0, 0}, Le32(aId)), {std::uint8_t(name.size()), 0});
    invite.insert(invite.end(), name.begin(), name.end());
    ASSERT_EQ(b.messages, (std::vector<Bytes>{invite}));
    a.messages.clear();
    b.messages.clear();
    // 50: u8 1, i32 stage, u32 inviter.
    ASSERT_TRUE(Send(b, Awaited(50, 1, Join({1, 0xE1, 0x2E, 0, 0}, Le32(aId)))));
    ASSERT_EQ(b.messages.size(), 3u);
    EXPECT_EQ(b.messages[0], (Bytes{0x01, 0x80, 0}));
    ASSERT_EQ(a.messages.size(), 2u);
    for (const Bytes& players : {a.messages[0], b.messages[1]}) {
        EXPECT_EQ(IdOf(players), DevMatch::MatchActivityMessage);
        // Key 1, two seats, two players: the friends of a duel on opposite sides.
        EXPECT_EQ(Bytes(players.begin() + 10, players.begin() + 17), (Bytes{1, 0, 0, 0, 0, 2, 2}));
        EXPECT_EQ(Seats(players), (std::vector<Seat>{{aId, 0, false, 1}, {bId, 0, false, 2}}));
    }
    EXPECT_EQ(a.messages[1], (Bytes{0x4A, 0, DevMatch::MapStateChar}));
    EXPECT_EQ(b.messages[2], a.messages[1]);
    a.messages.clear();
    b.messages.clear();
    // 59 from the inviter: answered, both hear the room; no battle yet.
    ASSERT_TRUE(Send(a, Awaited(59, 2, {3, 0, 1})));
    ASSERT_EQ(a.messages.size(), 2u);
    EXPECT_EQ(a.messages[0], (Bytes{0x02, 0x80, 0}));
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_EQ(b.messages[0], a.messages[1]);
    a.messages.clear();
    b.messages.clear();
    ASSERT_TRUE(Send(b, Awaited(59, 2, {4, 0, 0})));
    ASSERT_EQ(a.messages.size(), 2u);
    ASSERT_EQ(b.messages.size(), 3u);
    // Key 2, map state 5, no computer team, the room's stage, the duel stage.
    EXPECT_EQ(Bytes(a.messages[1].begin() + 10, a.messages[1].begin() + 19), (Bytes{2, 0, 0, 0, 0, 5, 0, 0xE1, 0x2E}));
    EXPECT_EQ(b.messages[2], a.messages[1]) << "one battle for both";
    a.messages.clear();
    b.messages.clear();
    ASSERT_TRUE(Send(b, {0x0D, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00}));
    EXPECT_EQ(a.messages.size(), 1u) << "the room's battle relays its passes";
    EXPECT_EQ(b.messages, a.messages);
}

// Request 74 in a friend room shows the member's settled hero to both,
// unlocked; it starts nothing, and once locked the seat keeps its hero.
TEST_F(DevMatchTest, AMembersChoiceShowsInTheRoomUnlockedAndALockedSeatOrAPartnersHeroRefusesAnother)
{
    WireClient& a = Open();
    WireClient& b = Open();
    const std::uint32_t aId = logic.PlayerId(a.session);
    const std::uint32_t bId = logic.PlayerId(b.session);
    // Outside a room: refused.
    ASSERT_TRUE(Send(a, Awaited(74, 1, {6, 0, 0})));
    EXPECT_EQ(a.messages.back(), (Bytes{0x01, 0x80, 1}));
    ASSERT_TRUE(Send(a, Awaited(49, 2, Join(Join({11}, Le32(2001)), Le32(bId)))));
    ASSERT_TRUE(Send(b, Awaited(50, 1, Join({11, 0xD1, 0x07, 0, 0}, Le32(aId)))));
    a.messages.clear();
    b.messages.clear();
    ASSERT_TRUE(Send(b, Awaited(74, 2, {6, 0, 1})));
    ASSERT_EQ(b.messages.size(), 2u);
    EXPECT_EQ(b.messages[0], (Bytes{0x02, 0x80, 0}));
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0], b.messages[1]);
    EXPECT_EQ(Seats(a.messages[0]), (std::vector<Seat>{{aId, 0, false, 1}, {bId, 6, false, 1}}));
    // The choice is no lock: the inviter's lock starts nothing yet.
    a.messages.clear();
    b.messages.clear();
    ASSERT_TRUE(Send(a, Awaited(59, 3, {3, 0, 0})));
    ASSERT_EQ(a.messages.size(), 2u);
    EXPECT_EQ(Seats(a.messages[1]), (std::vector<Seat>{{aId, 3, true, 1}, {bId, 6, false, 1}}));
    ASSERT_TRUE(Send(a, Awaited(74, 4, {7, 0, 0})));
    EXPECT_EQ(a.messages.back(), (Bytes{0x04, 0x80, 1})) << "a locked seat keeps its hero";
    // The friend's lock of the inviter's hero is refused with 2: partners
    // take two heroes; its seat stays as it was.
    b.messages.clear();
    ASSERT_TRUE(Send(b, Awaited(59, 5, {3, 0, 0})));
    EXPECT_EQ(b.messages, (std::vector<Bytes>{{0x05, 0x80, 2}}));
    // The friend's lock of another hero starts the battle.
    ASSERT_TRUE(Send(b, Awaited(59, 3, {5, 0, 0})));
    ASSERT_GE(b.messages.size(), 2u);
    EXPECT_EQ(Seats(b.messages[b.messages.size() - 2]), (std::vector<Seat>{{aId, 3, true, 1}, {bId, 5, true, 1}}));
    EXPECT_EQ(Bytes(b.messages.back().begin() + 10, b.messages.back().begin() + 16), (Bytes{2, 0, 0, 0, 0, 5}));
}

// A friend weapon hunt's battle: once both players have synced the start of
// the computer team's turn (sub-turn 2, step 1: turn 17), both hear a think
// pass (player id 0, server serial, type 3) every second of the server's
// clock, until a player syncs the next team turn.
TEST_F(DevMatchTest, ACoopBattleHearsThinkPassesInTheComputersTeamTurnOnly)
{
    std::chrono::milliseconds now{0};
    logic.SetClock([&now] { return now; });
    WireClient& a = Open();
    WireClient& b = Open();
    const std::uint32_t aId = logic.PlayerId(a.session);
    const std::uint32_t bId = logic.PlayerId(b.session);
    ASSERT_TRUE(Send(a, Awaited(49, 1, Join(Join({11}, Le32(2001)), Le32(bId)))));
    ASSERT_TRUE(Send(b, Awaited(50, 1, Join({11, 0xD1, 0x07, 0, 0}, Le32(aId)))));
    ASSERT_TRUE(Send(a, Awaited(59, 2, {2, 0, 0})));
    ASSERT_TRUE(Send(b, Awaited(59, 2, {3, 0, 0})));
    // A sync: request 13, serial, turn, type 2, then the u16 turn and flags.
    auto sync = [](std::uint8_t serial, std::uint8_t turn) {
        return Bytes{0x0D, 0x00, serial, 0x00, turn, 0x00, 0x02, 0x00, turn, 0x00, 0x05, 0x00};
    };
    const Bytes think{0x07, 0x00, 0, 0, 0, 0, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00};
    auto thinks = [&](const WireClient& client) { return std::count(client.messages.begin(), client.messages.end(), think); };
    // Team 1's turn (sub-turn 1): no think pass.
    ASSERT_TRUE(Send(a, sync(1, 9)));
    ASSERT_TRUE(Send(b, sync(1, 9)));
    now += std::chrono::seconds(2);
    logic.Tick();
    EXPECT_EQ(thinks(a), 0);
    // The computer's turn, synced by one player only: none yet.
    ASSERT_TRUE(Send(a, sync(2, 17)));
    now += std::chrono::seconds(2);
    logic.Tick();
    EXPECT_EQ(thinks(a), 0);
    ASSERT_TRUE(Send(b, sync(2, 17)));
    logic.Tick();
    EXPECT_EQ(thinks(a), 1);
    EXPECT_EQ(thinks(b), 1);
    logic.Tick();
    EXPECT_EQ(thinks(a), 1) << "not before a second has passed";
    now += DevServerLogic::ThinkPeriod;
    logic.Tick();
    ASSERT_EQ(thinks(b), 1) << "the next is numbered 2";
    EXPECT_EQ(b.messages.back(), (Bytes{0x07, 0x00, 0, 0, 0, 0, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00}));
    // Team 1's next turn: the passes stop.
    ASSERT_TRUE(Send(a, sync(3, 25)));
    const std::size_t heard = b.messages.size();
    now += std::chrono::seconds(5);
    logic.Tick();
    EXPECT_EQ(b.messages.size(), heard + 0) << "team 1's turn again";
}

TEST_F(DevMatchTest, ALegendInvitationCarriesItsStageAndTheRoomClosesForBothOnALeave)
{
    WireClient& a = Open();
    WireClient& b = Open();
    const std::uint32_t aId = logic.PlayerId(a.session);
    const std::uint32_t bId = logic.PlayerId(b.session);
    // Nobody of that id is connected: refused, nothing sent.
    ASSERT_TRUE(Send(a, Awaited(49, 1, Join(Join({11}, Le32(2001)), Le32(bId + 100)))));
    EXPECT_EQ(a.messages.back(), (Bytes{0x01, 0x80, 1}));
    // 49: u8 11, i32 stage, i32 friend; answered with the code and the stage.
    ASSERT_TRUE(Send(a, Awaited(49, 2, Join(Join({11}, Le32(2001)), Le32(bId)))));
    EXPECT_EQ(a.messages.back(), (Bytes{0x02, 0x80, 0, 0xD1, 0x07, 0, 0}));
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_EQ(Bytes(b.messages[0].begin(), b.messages[0].begin() + 7), (Bytes{72, 0, 11, 0xD1, 0x07, 0, 0}));
    // Accepting an invitation nobody sent is refused.
    ASSERT_TRUE(Send(b, Awaited(50, 1, Join({11, 0xD1, 0x07, 0, 0}, Le32(bId)))));
    EXPECT_EQ(b.messages.back(), (Bytes{0x01, 0x80, 1}));
    ASSERT_TRUE(Send(b, Awaited(50, 2, Join({11, 0xD1, 0x07, 0, 0}, Le32(aId)))));
    a.messages.clear();
    b.messages.clear();
    // The friend leaves: the inviter hears 75 too, and its lock finds no room.
    ASSERT_TRUE(Send(b, Awaited(56, 3, {})));
    EXPECT_EQ(b.messages.back(), (Bytes{0x4B, 0, 0}));
    ASSERT_EQ(a.messages, (std::vector<Bytes>{{0x4B, 0, 0}}));
    ASSERT_TRUE(Send(a, Awaited(59, 3, {3, 0, 1})));
    EXPECT_EQ(a.messages.back(), (Bytes{0x03, 0x80, 1}));
    // A scripted code stands alone.
    logic.PlayerRequests().SetAck(49, 3);
    b.messages.clear();
    ASSERT_TRUE(Send(a, Awaited(49, 4, Join(Join({11}, Le32(2001)), Le32(bId)))));
    EXPECT_EQ(a.messages.back(), (Bytes{0x04, 0x80, 3}));
    EXPECT_TRUE(b.messages.empty());
}

} // namespace
} // namespace devserver
