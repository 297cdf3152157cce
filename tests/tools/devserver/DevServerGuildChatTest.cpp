// The development server's guild chat as signed-in players meet it: a line
// is answered before it reaches every member online, a legend invitation is
// answered with its stage and can be joined by another member into its
// co-op match, a guildless player is refused, and a member who comes back
// hears the lines again.

#include "DevSignedInTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// dev1 is the chief of Owls with dev2; dev3 has no guild.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": "dev2", "playerID": 10021, "name": "Brin", "playerGID": "2", "flag": 0, "createTime": 1},
    {"account": "dev3", "playerID": 10022, "name": "Cora", "playerGID": "3", "flag": 0, "createTime": 1}],
  "guilds": {"legendStages": [{"id": 2001, "energy": 6}], "list": [
    {"id": 501, "name": "Owls", "members": [{"account": "dev1", "grade": 0}, {"account": "dev2", "grade": 3}]}]}})";

// Every player has the sample's 10 energy.
constexpr const char* Sample = R"({"profile": {"playerID": 10001, "energy": {"value": 10, "max": 60}}})";

void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An awaitable request: the command and the request id with their high bits.
Bytes Request(std::uint16_t command, std::uint8_t id, const Bytes& body)
{
    Bytes out{static_cast<std::uint8_t>(command & 0xFF), static_cast<std::uint8_t>(0x80 | command >> 8), id, 0x80};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Text(const std::string& text)
{
    Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    for (const char c : text)
        out.push_back(static_cast<std::uint8_t>(c));
    return out;
}

// Request 71's body: fight type 11, stage 2001 and their text, "C9EHAAA=".
Bytes LegendInvitation()
{
    Bytes legend{11};
    Put32(legend, 2001);
    const Bytes text = Text("C9EHAAA=");
    legend.insert(legend.end(), text.begin(), text.end());
    return legend;
}

// Request 75's body: fight type 11, stage 2001, the line and its inviter.
Bytes Answer(std::uint32_t chat, std::uint32_t inviter)
{
    Bytes reply{11};
    Put32(reply, 2001);
    Put32(reply, chat);
    Put32(reply, inviter);
    return reply;
}

std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

class DevServerGuildChatTest : public DevSignedInTest {
protected:
    DevServerGuildChatTest()
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
        EXPECT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
    }
    // Signed in, its login messages heard.
    WireClient& LogIn(const std::string& account)
    {
        WireClient& client = DevSignedInTest::LogIn(account);
        client.messages.clear();
        return client;
    }
};

TEST_F(DevServerGuildChatTest, ALineIsAnsweredThenReachesEveryMemberAndAGuildlessPlayerIsRefused)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    WireClient& dev3 = LogIn("dev3");
    ASSERT_TRUE(Send(dev1, Request(70, 5, Text("hi"))));
    const std::vector<Bytes> own = Heard(dev1);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], (Bytes{0x05, 0x80, 0x00})) << "the answer first";
    EXPECT_EQ(IdOf(own[1]), 121);
    const std::vector<Bytes> theirs = Heard(dev2);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0], own[1]);
    EXPECT_TRUE(Heard(dev3).empty());

    ASSERT_TRUE(Send(dev3, Request(70, 6, Text("hello"))));
    EXPECT_EQ(Heard(dev3), std::vector<Bytes>{(Bytes{0x06, 0x80, 62})});
    EXPECT_TRUE(Heard(dev1).empty());
}

TEST_F(DevServerGuildChatTest, ALegendInvitationIsJoinedByAnotherMemberIntoItsMatchAndTheLinesComeAgainAtLogin)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    ASSERT_TRUE(Send(dev1, Request(71, 7, LegendInvitation())));
    const std::vector<Bytes> posted = Heard(dev1);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0], (Bytes{0x07, 0x80, 0x00, 0xD1, 0x07, 0x00, 0x00}));
    const Bytes line = posted[1];
    ASSERT_EQ(Heard(dev2), std::vector<Bytes>{line});
    const std::uint32_t chat = line[3];

    const Bytes reply = Answer(chat, 10001);
    ASSERT_TRUE(Send(dev1, Request(75, 9, reply)));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{(Bytes{0x09, 0x80, 0x01})}) << "not one's own";
    ASSERT_TRUE(Send(dev2, Request(75, 8, reply)));
    // Answered, then both seated in the inviter's room choose their heroes.
    const std::vector<Bytes> joined = Heard(dev2);
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[0], (Bytes{0x08, 0x80, 0x00}));
    EXPECT_EQ(IdOf(joined[1]), 73);
    EXPECT_EQ(joined[2], (Bytes{74, 0, 4})) << "map state 4";
    EXPECT_EQ(Heard(dev1), (std::vector<Bytes>{joined[1], joined[2]}));
    ASSERT_TRUE(Send(dev2, Request(75, 10, reply)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x0A, 0x80, 0x01})}) << "the room is full";
    // Both locked: one battle of fight type 11 on the stage for both.
    ASSERT_TRUE(Send(dev1, Request(59, 11, {3, 0, 1})));
    ASSERT_TRUE(Send(dev2, Request(59, 12, {5, 0, 1})));
    const std::vector<Bytes> inviterHeard = Heard(dev1);
    const std::vector<Bytes> partnerHeard = Heard(dev2);
    ASSERT_FALSE(inviterHeard.empty());
    ASSERT_FALSE(partnerHeard.empty());
    EXPECT_EQ(inviterHeard.back(), partnerHeard.back());
    EXPECT_EQ(IdOf(partnerHeard.back()), 73);
    // The ready record (key 2): map state 5 on stage 2001.
    ASSERT_GE(partnerHeard.back().size(), 19u);
    EXPECT_EQ(Bytes(partnerHeard.back().begin() + 10, partnerHeard.back().begin() + 19),
              (Bytes{2, 0, 0, 0, 0, 5, 0, 0xD1, 0x07}));

    const int session = logic.Open();
    WireClient& again = clients[session];
    again.session = session;
    ASSERT_TRUE(Send(again, LoginOf("dev2")));
    bool history = false;
    for (const Bytes& message : Heard(again))
        history = history || (IdOf(message) == 121 && message[2] == 1 && message.size() == line.size());
    EXPECT_TRUE(history) << "the invitation line comes again at login";
}

TEST_F(DevServerGuildChatTest, AKeptReplayIsSharedWithTheGuildAsAReplayLine)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    WireClient& dev3 = LogIn("dev3");
    Bytes header(40);
    for (std::size_t i = 0; i < header.size(); ++i)
        header[i] = static_cast<std::uint8_t>(i + 1);
    // 77 (one-way): u16 byte count, the header; kept in slot 0 and listed back.
    Bytes upload{77, 0x00, 40, 0};
    upload.insert(upload.end(), header.begin(), header.end());
    ASSERT_TRUE(Send(dev1, upload));
    Bytes listed{77, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0};
    listed.insert(listed.end(), header.begin(), header.end());
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{listed});

    const Bytes share{44, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(Send(dev1, Request(329, 5, share)));
    const std::vector<Bytes> own = Heard(dev1);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], (Bytes{0x05, 0x80, 0x00}));
    const Bytes& line = own[1];
    ASSERT_EQ(IdOf(line), 121);
    // id, count, chat id, operation, speaker, "Ayla", rank score, skin, time.
    constexpr std::size_t type = 2 + 1 + 4 + 1 + 4 + 2 + 4 + 4 + 4 + 4;
    ASSERT_EQ(line.size(), type + 1 + 256) << "a replay line carries 256 bytes";
    EXPECT_EQ(line[type], 1) << "a replay line";
    EXPECT_EQ(Bytes(line.begin() + type + 1, line.begin() + type + 41), header);
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{line});
    EXPECT_TRUE(Heard(dev3).empty());

    ASSERT_TRUE(Send(dev1, Request(329, 6, {44, 0, 0, 0, 3, 0, 0, 0})));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{(Bytes{0x06, 0x80, 0x01})}) << "slot 3 holds nothing";
    ASSERT_TRUE(Send(dev3, upload));
    Heard(dev3);
    ASSERT_TRUE(Send(dev3, Request(329, 7, share)));
    EXPECT_EQ(Heard(dev3), std::vector<Bytes>{(Bytes{0x07, 0x80, 62})}) << "no guild to share with";
}

TEST_F(DevServerGuildChatTest, AnAnswerToAnInviterWhoNoLongerWaitsIsRefused)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    ASSERT_TRUE(Send(dev1, Request(71, 7, LegendInvitation())));
    const std::uint32_t chat = Heard(dev1).at(1)[3];
    Heard(dev2);
    // The inviter leaves the room the invitation opened.
    ASSERT_TRUE(Send(dev1, Request(56, 8, {})));
    const Bytes reply = Answer(chat, 10001);
    ASSERT_TRUE(Send(dev2, Request(75, 9, reply)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x09, 0x80, 0x01})});
    Heard(dev1);
    ASSERT_TRUE(Send(dev1, Request(59, 10, {3, 0, 1})));
    EXPECT_EQ(Heard(dev1).back(), (Bytes{0x0A, 0x80, 0x01})) << "no room to lock a hero in";
}

} // namespace
} // namespace devserver
