// The development server's login answers and its test controls.

#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Each row is one login outcome: dev1 has a name and gets in, newbie has an empty name and only
// bit 28 set in its flag (268435456 is 0x10000000), banned is refused with code 16. The tests
// spell these values out as bytes, so 258, which is 0x0102, is expected as 02 01.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 258},
    {"account": "newbie", "playerID": 10002, "name": "", "playerGID": "78", "flag": 268435456, "createTime": 1},
    {"account": "banned", "refuse": 16}]})";

constexpr const char* Sample = R"({"profile": {"playerID": 10001, "money": 7, "energy": {"value": 1, "max": 2, "secondsPerPoint": 3,
    "secondsUntilFull": 4}, "crafting": 5, "upgradeStone": 6, "level": {"level": 2, "exp": 3, "expBottom": 1,
    "expTop": 9}, "renameCount": 0, "buyEnergyCount": 1}, "unlocks": {"functions": [1, 33], "functionTutorials": [],
    "screenTutorials": [2], "vip": 3}})";

std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

class DevLoginTest : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is only recorded and the test body still runs.
    DevLoginTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); },
                [this](const std::string& line) { notes.push_back(line); }) {
        std::string error;
        EXPECT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
        // The clock is fixed at eight different bytes, so the expected 08 07 down to 01 also shows
        // that the low byte is sent first.
        logic.SetServerClock([] { return std::uint64_t{0x0102030405060708}; });
    }
    WireClient& Open() {
        const int session = logic.Open();
        // A frame sent during logic.Open() has already made this entry through the sink's
        // clients[session]. std::map keeps its elements in place, so the reference returned here
        // stays valid when a test opens more clients.
        clients[session].session = session;
        return clients[session];
    }
    // Answers pass through the sink into client.messages before Receive returns, so the tests can
    // check them at once without waiting.
    bool Send(WireClient& client, const Bytes& payload) { return logic.Receive(client.session, client.Request(payload)); }
    std::vector<std::uint16_t> Ids(const WireClient& client) const {
        std::vector<std::uint16_t> ids;
        for (const Bytes& message : client.messages) ids.push_back(IdOf(message));
        return ids;
    }

    // clients and notes must stand before logic, whose callbacks write to them: members are
    // destroyed in reverse order, so logic goes while both still exist.
    std::map<int, WireClient> clients;
    std::vector<std::string> notes;
    DevServerLogic logic;
};

TEST_F(DevLoginTest, AReturningPlayerGetsItsRecordAndTheLoginBurst) {
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, LoginOf("dev1")));
    ASSERT_GE(client.messages.size(), 1u);
    // After the id 33 come the flag in bytes 6 to 9, the player id from byte 10 (10001 is 0x2711,
    // so 11 27) and the creation time from byte 14. Both string lengths, 4 and 2, stand before
    // both strings, which puts the GID at the very end.
    EXPECT_EQ(client.messages[0], (Bytes{0x21, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x27, 0, 0, 0x02, 0x01, 0, 0, 0, 0, 0, 0,
                                         0x04, 0x00, 0x02, 0x00, 'A', 'y', 'l', 'a', '7', '7'}));
    EXPECT_EQ(logic.AccountOf(client.session), "dev1");
    EXPECT_EQ(logic.PlayerId(client.session), 10001u);
    ASSERT_TRUE(Send(client, {0x49, 0x00, 0x01}));
    ASSERT_TRUE(Send(client, {0x04, 0x00, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x88, 0x01, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(client.messages[client.messages.size() - 2], (Bytes{0x26, 0x00, 0x00}));
    // Nothing of the bodies is logged: neither the account nor the password field.
    for (const std::string& line : notes) EXPECT_EQ(line.find("dev1"), std::string::npos) << line;
}

TEST_F(DevLoginTest, TheLoginAnswerAloneCarriesTheSamplesMessagesAfterTheAccountsRecord) {
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    WireClient& client = Open();
    EXPECT_TRUE(client.messages.empty()) << "with accounts to log in with, the key frame brings no burst";
    ASSERT_TRUE(Send(client, LoginOf("dev1")));
    // The login-bonus and lottery boards and the mails follow the burst.
    EXPECT_EQ(Ids(client), (std::vector<std::uint16_t>{33, 371, 76, 489, 111, 505, 506, 507, 132, 407, 118, 483, 366, 89, 90, 97}));
    // The record is the account's (player 10001, GID "77"), not the sample's.
    EXPECT_EQ(client.messages[0][10], 0x11);
    // The GID is the record's last string, so the final two bytes are enough to tell whose record
    // this is.
    const Bytes& self = client.messages[0];
    EXPECT_EQ(std::string(self.end() - 2, self.end()), "77");
}

TEST_F(DevLoginTest, ANewPlayerGetsNoBurstUntilItsNameIsTaken) {
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, LoginOf("newbie")));
    ASSERT_EQ(Ids(client), (std::vector<std::uint16_t>{33}));
    EXPECT_EQ(client.messages[0][9], 0x10); // bit 28 of the flag
    // Exactly one message follows the accepted name, and its byte 9, the flag's top byte, has gone
    // from 0x10 to 0.
    logic.AcceptName(client.session, "Nova");
    ASSERT_EQ(client.messages.size(), 2u);
    EXPECT_EQ(client.messages[1][9], 0x00);
}

TEST_F(DevLoginTest, AnAcceptedRenameIsFollowedByTheOwnRecordWithTheNewName) {
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
    WireClient& client = Open();
    ASSERT_TRUE(Send(client, LoginOf("dev1")));
    // 335: string-table count 0, sub-type 2, i32 0, the name.
    const auto rename = [](const std::string& name) {
        // The sub-type and the zero after it take four bytes each, then comes a two-byte length.
        // Only its low byte is filled, so the helper works for names shorter than 256 bytes.
        Bytes body{0x4F, 0x01, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(name.size()), 0};
        body.insert(body.end(), name.begin(), name.end());
        return body;
    };
    // Without this the login's messages would still be in the list that Ids compares whole.
    client.messages.clear();
    ASSERT_TRUE(Send(client, rename("Ayla")));
    EXPECT_EQ(Ids(client), (std::vector<std::uint16_t>{1})) << "the same name: refused, no record";
    client.messages.clear();
    ASSERT_TRUE(Send(client, rename("Brisa")));
    ASSERT_EQ(Ids(client), (std::vector<std::uint16_t>{366, 1, 33})) << "the rename count, the answer, then the record";
    // The record is searched as one string, so the check does not depend on the name's offset;
    // zero bytes do not end a std::string built from iterators.
    const std::string shown(client.messages[2].begin(), client.messages[2].end());
    EXPECT_NE(shown.find("Brisa"), std::string::npos);
}

TEST_F(DevLoginTest, RefusedAndUnknownAccountsGetMessageFive) {
    WireClient& banned = Open();
    ASSERT_TRUE(Send(banned, LoginOf("banned")));
    // Byte 4 carries the code: 16 from the account's "refuse", and 1 below for an account that is
    // not listed. Comparing the whole list also shows that nothing follows the refusal.
    EXPECT_EQ(banned.messages, (std::vector<Bytes>{{0x05, 0x00, 0x01, 0x00, 16, 0, 0, 0, 0, 0, 0, 0}}));
    WireClient& stranger = Open();
    ASSERT_TRUE(Send(stranger, LoginOf("nobody")));
    EXPECT_EQ(stranger.messages, (std::vector<Bytes>{{0x05, 0x00, 0x01, 0x00, 1, 0, 0, 0, 0, 0, 0, 0}}));
    WireClient& cut = Open();
    // The body ends after two bytes. Receive still returns true and the client gets message 5, so
    // a cut login is answered, not treated as a broken connection.
    ASSERT_TRUE(Send(cut, {0x03, 0x00, 0x01, 0x09}));
    EXPECT_EQ(IdOf(cut.messages.at(0)), 5);
}

TEST_F(DevLoginTest, TheTestControlsHoldDropAndMoveTheClient) {
    logic.HoldAnswers(3);
    WireClient& held = Open();
    ASSERT_TRUE(Send(held, LoginOf("dev1")));
    EXPECT_TRUE(held.messages.empty());
    // Releasing does not deliver the login answer that was held: the list is still expected to be
    // empty after the ping below.
    logic.ReleaseAnswers(3);

    logic.SetPingEcho(false);
    ASSERT_TRUE(Send(held, {0x06, 0x00, 0x01, 0x00}));
    EXPECT_TRUE(held.messages.empty());

    // The port 7001 is 0x1B59, sent as 59 1B, and the address text follows its two-byte length 9.
    logic.SendChangeMap(held.session, 3, 7001, "127.0.0.1");
    EXPECT_EQ(held.messages.back(), (Bytes{0x2E, 0x00, 0x03, 0x00, 0x59, 0x1B, 0x09, 0x00, '1', '2', '7', '.', '0', '.',
                                           '0', '.', '1'}));
    logic.SendServerRequire(held.session, 1, 3);
    EXPECT_EQ(IdOf(held.messages.back()), 5);

    // Dropping only lists the session in Overdue(); the caller closes it. It is closed here before
    // the next client opens, so that the last check finds the new session alone.
    logic.DropSession(held.session);
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{held.session}));
    logic.Close(held.session);
    logic.SetDropNewSessions(true);
    const WireClient& dropped = Open();
    EXPECT_EQ(logic.Overdue(), (std::vector<int>{dropped.session}));
}

TEST_F(DevLoginTest, TheSynchronisedValuesComeBackAsTheClientSentThem) {
    WireClient& client = Open();
    // The command is 0x5B with the top bit set and the request id is 0x8001. The answer is that id
    // followed by the nine body bytes unchanged.
    ASSERT_TRUE(Send(client, {0x5B, 0x80, 0x01, 0x80, 0x01, 0x00, 0x05, 0x01, 0, 0, 0x01, 0x00, 'x'}));
    EXPECT_EQ(client.messages.back(), (Bytes{0x01, 0x80, 0x01, 0x00, 0x05, 0x01, 0, 0, 0x01, 0x00, 'x'}));
    // The simple commands' sub-types are named in the log, never their bodies.
    ASSERT_TRUE(Send(client, {0x46, 0x01, 0x00, 0x03, 0, 0, 0, 0x00, 0, 0, 0}));
    bool named = false;
    for (const std::string& line : notes) named = named || line.find("request 326 sub-type 3") != std::string::npos;
    EXPECT_TRUE(named);
}

} // namespace
} // namespace devserver
