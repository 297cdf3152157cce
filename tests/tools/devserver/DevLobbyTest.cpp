// The development server's lobby answers: a new player's name (request 342)
// and the log lines of the simple commands.
#include "devserver/DevLobby.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

TEST(DevLobbyEquipment, TheSamplesHeroesRunesWeaponsAndSkillsBecomeKeyedRecordLists) {
    const auto sample = nlohmann::json::parse(R"({"heroes": {"skins": [1, 33], "runeSlotMask": 5,
        "owned": [{"id": 2, "wins": 11, "weaponPages": 2, "runePages": 1}, {"id": "bad"}]},
        "weapons": [{"id": 5001, "count": 2}], "runes": [], "skills": [9, -1]})");
    const auto messages = DevLobby::EquipmentOf(sample, 10001);
    ASSERT_EQ(messages.size(), 4u);
    // 506: id, the player, one record: weapon 5001, kept, count 2, unlocked.
    EXPECT_EQ(messages[2], (Bytes{0xFA, 0x01, 0x11, 0x27, 0, 0, 1, 0, 0, 0, 0x89, 0x13, 0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(messages[1], (Bytes{0xF9, 0x01, 0x11, 0x27, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(messages[3], (Bytes{0xFB, 0x01, 0x11, 0x27, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 1}));
    // 118: the skins record (two words: bits 1 and 33) and hero 2 with two pages.
    const Bytes& heroes = messages[0];
    EXPECT_EQ(Bytes(heroes.begin(), heroes.begin() + 10), (Bytes{0x76, 0x00, 0x11, 0x27, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Bytes(heroes.begin() + 10, heroes.begin() + 27),
              (Bytes{0x10, 0x27, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Bytes(heroes.begin() + 27, heroes.end()),
              (Bytes{2, 0, 0, 0, 0, 1, 0, 2, 1, 12, 12, 5, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A sample without these parts sends them empty.
    for (const auto& message : DevLobby::EquipmentOf(nlohmann::json::object(), 1)) EXPECT_EQ(message.size(), 10u);
}

} // namespace
} // namespace devserver
