// The development server's match searches: searches of one fight type are
// answered with the PvP stage and, once enough wait, put in one battle
// whose start every player hears and whose passes reach them all.
#include "devserver/DevMatch.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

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
    static std::uint16_t IdOf(const Bytes& message) { return message.size() < 2 ? 0 : message[0] | message[1] << 8; }

    std::map<int, WireClient> clients;
    DevServerLogic logic;
};

TEST_F(DevMatchTest, TwoFreeDuelSearchesMakeOneBattleThatBothHearAndRelay)
{
    WireClient& a = Open();
    WireClient& b = Open();
    WireClient& other = Open();
    ASSERT_TRUE(Send(a, Search(3, 1)));
    // Answered at once with code 0 and the stage: the search waits.
    ASSERT_EQ(a.messages, (std::vector<Bytes>{{0x01, 0x80, 0, 105, 0, 0, 0}}));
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
        // Key 2, map state 5, no computer team, stage 105.
        EXPECT_EQ(Bytes(got[3].begin() + 10, got[3].begin() + 19), (Bytes{2, 0, 0, 0, 0, 5, 0, 105, 0}));
    }
    EXPECT_EQ(a.messages[1], b.messages[1]) << "one room, the same players";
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

} // namespace
} // namespace devserver
