// The development server's guild chat as signed-in players meet it: a line
// is answered before it reaches every member online, a legend invitation is
// answered with its stage and can be joined by another member, a guildless
// player is refused, and a member who comes back hears the lines again.

#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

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

std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

class DevServerGuildChatTest : public ::testing::Test {
protected:
    DevServerGuildChatTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); }, [](const std::string&) {})
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
        EXPECT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
    }
    WireClient& LogIn(const std::string& account)
    {
        const int session = logic.Open();
        WireClient& client = clients[session];
        client.session = session;
        EXPECT_TRUE(Send(client, LoginOf(account)));
        client.messages.clear();
        return client;
    }
    bool Send(WireClient& client, const Bytes& payload) { return logic.Receive(client.session, client.Request(payload)); }
    static std::vector<Bytes> Heard(WireClient& client)
    {
        std::vector<Bytes> heard = std::move(client.messages);
        client.messages.clear();
        return heard;
    }

    std::map<int, WireClient> clients;
    DevServerLogic logic;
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

TEST_F(DevServerGuildChatTest, ALegendInvitationIsJoinedByAnotherMemberAndTheLinesComeAgainAtLogin)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    // "C9EHAAA=" is fight type 11 and stage 2001.
    Bytes legend{11};
    Put32(legend, 2001);
    const Bytes text = Text("C9EHAAA=");
    legend.insert(legend.end(), text.begin(), text.end());
    ASSERT_TRUE(Send(dev1, Request(71, 7, legend)));
    const std::vector<Bytes> posted = Heard(dev1);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0], (Bytes{0x07, 0x80, 0x00, 0xD1, 0x07, 0x00, 0x00}));
    const Bytes line = posted[1];
    ASSERT_EQ(Heard(dev2), std::vector<Bytes>{line});
    const std::uint32_t chat = line[3];

    Bytes reply{11};
    Put32(reply, 2001);
    Put32(reply, chat);
    Put32(reply, 10001);
    ASSERT_TRUE(Send(dev2, Request(75, 8, reply)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x08, 0x80, 0x00})});
    ASSERT_TRUE(Send(dev1, Request(75, 9, reply)));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{(Bytes{0x09, 0x80, 0x01})}) << "not one's own";

    const int session = logic.Open();
    WireClient& again = clients[session];
    again.session = session;
    ASSERT_TRUE(Send(again, LoginOf("dev2")));
    bool history = false;
    for (const Bytes& message : Heard(again))
        history = history || (IdOf(message) == 121 && message[2] == 1 && message.size() == line.size());
    EXPECT_TRUE(history) << "the invitation line comes again at login";
}

} // namespace
} // namespace devserver
