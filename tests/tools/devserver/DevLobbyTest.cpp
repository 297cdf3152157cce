// The development server's lobby answers: a new player's name (request 342)
// and the log lines of the simple commands.
#include "devserver/DevLobby.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
    {"account": "newbie", "playerID": 10002, "name": "", "playerGID": "78", "flag": 268435456, "createTime": 1}]})";

Bytes LoginOf(const std::string& account) {
    std::string text("\x03\x00\x01", 3);
    text += static_cast<char>(account.size());
    text += '\0';
    text += account;
    text += std::string("\x00\x00\x08\x00TryLogin\xD0\x07", 14);
    return Bytes(text.begin(), text.end());
}

class DevLobbyTest : public ::testing::Test {
protected:
    DevLobbyTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); },
                [this](const std::string& line) { notes.push_back(line); }) {
        std::string error;
        EXPECT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
    }
    WireClient& SignedIn(const std::string& account) {
        const int session = logic.Open();
        WireClient& client = clients[session];
        client.session = session;
        EXPECT_TRUE(Send(client, LoginOf(account)));
        client.messages.clear();
        return client;
    }
    bool Send(WireClient& client, const Bytes& payload) { return logic.Receive(client.session, client.Request(payload)); }
    bool Logged(const std::string& text) const {
        for (const std::string& line : notes)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::map<int, WireClient> clients;
    std::vector<std::string> notes;
    DevServerLogic logic;
};

TEST_F(DevLobbyTest, ANewPlayersNameComesBackInItsRecordWithTheNewPlayerFlagCleared) {
    WireClient& client = SignedIn("newbie");
    ASSERT_TRUE(Send(client, {0x56, 0x01, 0x04, 0x00, 'N', 'o', 'v', 'a'}));
    ASSERT_EQ(client.messages.size(), 1u);
    const Bytes& self = client.messages[0];
    EXPECT_EQ(self[0] | self[1] << 8, 33);
    const std::string text(self.begin(), self.end());
    EXPECT_NE(text.find("Nova"), std::string::npos);
    // A second name is not taken: the flag is clear, the player no longer new.
    ASSERT_TRUE(Send(client, {0x56, 0x01, 0x03, 0x00, 'R', 'e', 'x'}));
    EXPECT_EQ(client.messages.size(), 1u);
    EXPECT_TRUE(Logged("sent a name that is not taken"));
}

TEST_F(DevLobbyTest, OnlyANewPlayersWellFormedNameIsTaken) {
    WireClient& returning = SignedIn("dev1");
    ASSERT_TRUE(Send(returning, {0x56, 0x01, 0x04, 0x00, 'N', 'o', 'v', 'a'}));
    EXPECT_TRUE(returning.messages.empty());
    WireClient& client = SignedIn("newbie");
    for (const Bytes& bad : {Bytes{0x56, 0x01}, Bytes{0x56, 0x01, 0x00, 0x00}, Bytes{0x56, 0x01, 0x05, 0x00, 'N', 'o'},
                             Bytes{0x56, 0x01, 0x02, 0x00, 'N', 0x07}}) {
        ASSERT_TRUE(Send(client, bad));
        EXPECT_TRUE(client.messages.empty());
    }
    EXPECT_EQ(DevLobby::ParseCreateChar(Bytes{0x03, 0x00, 'A', 'b', 'c'}), std::string("Abc"));
    EXPECT_EQ(DevLobby::ParseCreateChar(Bytes(2 + 37, 'a')), std::nullopt);
}

TEST_F(DevLobbyTest, RequestThreeTwentySixIsLoggedWithItsSubTypeAndValue) {
    WireClient& client = SignedIn("dev1");
    ASSERT_TRUE(Send(client, {0x46, 0x01, 0x00, 0x52, 0, 0, 0, 0x00, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 326 sub-type 82 value 0 (9 bytes)"));
    ASSERT_TRUE(Send(client, {0x46, 0x01, 0x00, 0x03, 0, 0, 0, 0x02, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 326 sub-type 3 value 2"));
    // The other simple commands name their sub-type alone.
    ASSERT_TRUE(Send(client, {0x47, 0x01, 0x00, 0x13, 0, 0, 0, 0x02, 0, 0, 0, 0xAC, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 327 sub-type 19 (13 bytes)"));
}

} // namespace
} // namespace devserver
