// The development server's lobby answers: a new player's name (request 342),
// the log lines of the simple commands and the lobby fixtures of accounts.
#include "devserver/DevLobby.h"
#include "devserver/DevLoginBurst.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
    {"account": "newbie", "playerID": 10002, "name": "", "playerGID": "78", "flag": 268435456, "createTime": 1}]})";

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
    // A new session of the account, and the player states (366) of its login.
    std::pair<int, std::vector<Bytes>> LoginStates(const std::string& account) {
        const int session = logic.Open();
        WireClient& client = clients[session];
        client.session = session;
        EXPECT_TRUE(Send(client, LoginOf(account)));
        std::vector<Bytes> states;
        for (const Bytes& message : client.messages)
            if (message.size() >= 2 && (message[0] | message[1] << 8) == 366) states.push_back(message);
        return {session, states};
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : notes)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::map<int, WireClient> clients;
    std::vector<std::string> notes;
    DevServerLogic logic;
};

// Update 80 (message 1, key 80) with an answer code.
Bytes NameAnswer(std::uint8_t code) { return {0x01, 0x00, 0, 0, 0, 0, 0x01, 80, code, 0, 0, 0}; }

TEST_F(DevLobbyTest, ANewPlayersNameIsAnsweredThenComesBackInItsRecordWithTheNewPlayerFlagCleared) {
    WireClient& client = SignedIn("newbie");
    ASSERT_TRUE(Send(client, {0x56, 0x01, 0x04, 0x00, 'N', 'o', 'v', 'a'}));
    ASSERT_EQ(client.messages.size(), 2u);
    EXPECT_EQ(client.messages[0], NameAnswer(0)) << "the answer before the record";
    const Bytes& self = client.messages[1];
    EXPECT_EQ(self[0] | self[1] << 8, 33);
    const std::string text(self.begin(), self.end());
    EXPECT_NE(text.find("Nova"), std::string::npos);
    // A second name is not taken: the flag is clear, the player no longer new.
    ASSERT_TRUE(Send(client, {0x56, 0x01, 0x03, 0x00, 'R', 'e', 'x'}));
    EXPECT_EQ(client.messages.size(), 2u);
    EXPECT_TRUE(Logged("sent a name that is not taken"));
}

TEST_F(DevLobbyTest, ANewPlayersNameThatBreaksARuleIsAnsweredWithItsCodeAndNotTaken) {
    WireClient& returning = SignedIn("dev1");
    ASSERT_TRUE(Send(returning, {0x56, 0x01, 0x04, 0x00, 'N', 'o', 'v', 'a'}));
    EXPECT_TRUE(returning.messages.empty());
    WireClient& client = SignedIn("newbie");
    const std::vector<std::pair<Bytes, std::uint8_t>> cases{
        {Bytes{0x56, 0x01}, 1},
        {Bytes{0x56, 0x01, 0x00, 0x00}, 1},
        {Bytes{0x56, 0x01, 0x05, 0x00, 'N', 'o'}, 1},
        {Bytes{0x56, 0x01, 0x02, 0x00, 'N', 0x07}, 1},
        {Bytes{0x56, 0x01, 0x03, 0x00, 'N', ' ', 'o'}, 20},
    };
    for (const auto& [bad, code] : cases) {
        client.messages.clear();
        ASSERT_TRUE(Send(client, bad));
        ASSERT_EQ(client.messages.size(), 1u);
        EXPECT_EQ(client.messages[0], NameAnswer(code));
    }
    EXPECT_EQ(DevLobby::ParseCreateChar(Bytes{0x03, 0x00, 'A', 'b', 'c'}), std::string("Abc"));
    EXPECT_EQ(DevLobby::ParseCreateChar(Bytes(2 + 37, 'a')), std::nullopt);
}

// Command 335 of sub-type 2 with the name.
Bytes RenameOf(const std::string& name) {
    Bytes request{0x4F, 0x01, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(name.size()), 0x00};
    for (const char c : name)
        request.push_back(static_cast<std::uint8_t>(c));
    return request;
}

TEST_F(DevLobbyTest, ARenameChecksEveryRuleAndChargesTheUseNumberPriceOfTheRenameCount) {
    std::string error;
    ASSERT_TRUE(logic.Renames().LoadPrices("id,num,v31,v32\n0,0,9,0\n1,1,9,100\n2,2,9,100000\n", error)) << error;
    EXPECT_EQ(logic.Renames().PriceOf(0), 0);
    EXPECT_EQ(logic.Renames().PriceOf(1), 100);
    EXPECT_EQ(logic.Renames().PriceOf(70), 100000) << "past the table, its last row";
    WireClient& client = SignedIn("dev1");
    logic.Wallet().Of(10001, nlohmann::json()).freePoints = 150;
    const std::vector<std::pair<std::string, std::uint8_t>> refused{
        {"", 1}, {"Ayla", 21}, {"A yla", 20}, {"A\xE3\x80\x80yla", 20}, {std::string(17, 'a'), 1}, {"A\x01", 1}};
    for (const auto& [name, code] : refused) {
        client.messages.clear();
        ASSERT_TRUE(Send(client, RenameOf(name)));
        ASSERT_EQ(client.messages.size(), 1u) << name;
        EXPECT_EQ(client.messages[0], NameAnswer(code)) << name;
    }
    // The first rename is free; the second costs 100 gold; the third more than the purse holds.
    client.messages.clear();
    ASSERT_TRUE(Send(client, RenameOf("Nova")));
    ASSERT_EQ(client.messages.size(), 3u) << "the new rename count, the answer, then the own record with the new name";
    // Player state 366: one record, key 7, the count 1 (the next rename's price is read from it).
    EXPECT_EQ(client.messages[0], (Bytes{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(client.messages[1], NameAnswer(0));
    EXPECT_EQ(client.messages[2][0] | client.messages[2][1] << 8, 33);
    client.messages.clear();
    ASSERT_TRUE(Send(client, RenameOf("Nova")));
    EXPECT_EQ(client.messages.back(), NameAnswer(21)) << "the name held is the new one";
    client.messages.clear();
    ASSERT_TRUE(Send(client, RenameOf("Rex")));
    ASSERT_EQ(client.messages.size(), 4u) << "the gold balance, the rename count, the answer, the own record";
    EXPECT_EQ(client.messages[0][0] | client.messages[0][1] << 8, 111);
    EXPECT_EQ(client.messages[1], (Bytes{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(client.messages[2], NameAnswer(0));
    EXPECT_EQ(client.messages[3][0] | client.messages[3][1] << 8, 33);
    client.messages.clear();
    ASSERT_TRUE(Send(client, RenameOf("Zed")));
    ASSERT_EQ(client.messages.size(), 1u);
    EXPECT_EQ(client.messages[0], NameAnswer(35));
    // Another sub-type is not answered.
    client.messages.clear();
    Bytes other = RenameOf("Zed");
    other[3] = 0x05;
    ASSERT_TRUE(Send(client, other));
    EXPECT_TRUE(client.messages.empty());
}

// Awaitable 329 (request id 9) of sub-type 11 with the client's maximum energy.
Bytes EnergyRefillOf(std::uint8_t maxEnergy) { return {0x49, 0x81, 0x09, 0x00, 11, 0, 0, 0, maxEnergy, 0, 0, 0}; }

TEST_F(DevLobbyTest, AnEnergyRefillFillsTheEnergyForTheUseNumberPriceOfTheRefillCount) {
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    ASSERT_TRUE(logic.Energy().LoadPrices("id,num,v1,v2\n0,0,1,5\n1,1,1,10\n2,2,1,20\n", error)) << error;
    EXPECT_EQ(logic.Energy().PriceOf(1), 10);
    EXPECT_EQ(logic.Energy().PriceOf(99), 20) << "past the table, its last row";
    WireClient& client = SignedIn("dev1");
    DevWallet::Purse& purse = logic.Wallet().Of(10001, nlohmann::json());
    purse.freePoints = 5;
    // The sample's 24 of 30 energy after one refill: the second costs 10 gold.
    ASSERT_TRUE(Send(client, EnergyRefillOf(30)));
    EXPECT_EQ(client.messages, std::vector<Bytes>{(Bytes{0x09, 0x00, 35})}) << "too little gold: nothing taken";
    EXPECT_EQ(purse.freePoints, 5);
    purse.freePoints = 15;
    client.messages.clear();
    ASSERT_TRUE(Send(client, EnergyRefillOf(30)));
    ASSERT_EQ(client.messages.size(), 3u) << "gold, energy, then the answer";
    EXPECT_EQ(client.messages[0][0] | client.messages[0][1] << 8, 111);
    EXPECT_EQ(purse.freePoints, 5);
    const Bytes energy{0x6E, 0x01, 0, 0, 0, 0, 2, 0, 0, 0,
                       2, 0, 0, 0, 0, 30, 0, 30, 0, 0x68, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                       8, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(client.messages[1], energy) << "full at 30, 360 s a point, none until full; two refills";
    EXPECT_EQ(client.messages[2], (Bytes{0x09, 0x00, 0}));
    // Full now, and a maximum the server does not hold: refused, nothing taken.
    for (std::uint8_t max : {30, 29}) {
        client.messages.clear();
        ASSERT_TRUE(Send(client, EnergyRefillOf(max)));
        EXPECT_EQ(client.messages, std::vector<Bytes>{(Bytes{0x09, 0x00, DevEnergy::NotNeeded})});
    }
    EXPECT_EQ(purse.freePoints, 5);
    EXPECT_TRUE(Logged("energy refill for 20 gold: answer 34"));
}

TEST_F(DevLobbyTest, RequestThreeTwentySixIsLoggedWithItsSubTypeAndValue) {
    WireClient& client = SignedIn("dev1");
    ASSERT_TRUE(Send(client, {0x46, 0x01, 0x00, 0x52, 0, 0, 0, 0x00, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 326 sub-type 82 value 0 (9 bytes)"));
    // The lobby's refresh of recommended players gets no answer here, and the
    // log says why.
    EXPECT_TRUE(client.messages.empty());
    EXPECT_TRUE(Logged("simple command 82 (refresh the recommended players) has no answer here"));
    ASSERT_TRUE(Send(client, {0x46, 0x01, 0x00, 0x03, 0, 0, 0, 0x02, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 326 sub-type 3 value 2"));
    // The other simple commands name their sub-type alone.
    ASSERT_TRUE(Send(client, {0x47, 0x01, 0x00, 0x13, 0, 0, 0, 0x02, 0, 0, 0, 0xAC, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 327 sub-type 19 (13 bytes)"));
    // A screen tutorial marked done (a lesson won) says which.
    ASSERT_TRUE(Send(client, {0x47, 0x01, 0x00, 0x13, 0, 0, 0, 0x03, 0, 0, 0, 0x05, 0, 0, 0}));
    EXPECT_TRUE(Logged("request 327 sub-type 19 screen tutorial 5 (13 bytes)"));
}

TEST(DevLobbyFixture, TheDailyBonusTheSeasonResultAndTheChoiceBecomeTheirMessages) {
    std::string error;
    const auto messages = DevLobby::FixtureMessages(
        nlohmann::json::parse(R"({"dailyBonus": [{"group": 1, "lastDay": 4, "nextIndex": 3},
                                                  {"group": 2, "lastDay": 0, "nextIndex": 0}],
                                   "rankResult": 3, "choice": 1001})"),
        error);
    ASSERT_TRUE(messages) << error;
    ASSERT_EQ(messages->size(), 3u);
    // Message 91: the object word, two groups, each key, flag, last day, next index.
    EXPECT_EQ((*messages)[0], (Bytes{0x5B, 0x00, 0, 0, 0, 0, 0x02, 0, 0, 0,
                                     0x01, 0, 0, 0, 0x00, 0x04, 0, 0, 0, 0x03, 0, 0, 0,
                                     0x02, 0, 0, 0, 0x00, 0x00, 0, 0, 0, 0x00, 0, 0, 0}));
    // Message 1: the player's object, one pair, key 110 with the result.
    EXPECT_EQ((*messages)[1], (Bytes{0x01, 0x00, 0, 0, 0, 0, 0x01, 0x6E, 0x03, 0, 0, 0}));
    // Message 488: the object word, one record, key 1 with its flag and the bundle.
    EXPECT_EQ((*messages)[2], (Bytes{0xE8, 0x01, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0xE9, 0x03, 0, 0}));
    const auto none = DevLobby::FixtureMessages(nlohmann::json::parse(R"({"player": {}})"), error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(DevLobbyFixture, AFixtureOfTheWrongShapeIsRefusedWithItsReason) {
    const struct {
        const char* fixture;
        const char* why;
    } cases[] = {
        {R"([1])", "not an object"},
        {R"({"player": 3})", "\"player\" is not an object"},
        {R"({"dailyBonus": {}})", "\"dailyBonus\" is not a list"},
        {R"({"dailyBonus": [1]})", "something other than an object"},
        {R"({"dailyBonus": [{"group": 1, "lastDay": 2}]})", "\"nextIndex\" is not a whole number"},
        {R"({"rankResult": "gold"})", "\"rankResult\" is not a whole number"},
        {R"({"rankResult": 4294967296})", "\"rankResult\" is out of range"},
        {R"({"rankResult": 18446744073709551615})", "\"rankResult\" is out of range"},
        {R"({"choice": 1.5})", "\"choice\" is not a whole number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DevLobby::FixtureMessages(nlohmann::json::parse(c.fixture), error)) << c.fixture;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.fixture << ": " << error;
    }
    // An account that carries one is refused with the accounts file, which
    // keeps the fixture loaded before.
    DevLogin login;
    std::string error;
    EXPECT_FALSE(login.LoadAccounts(R"({"accounts": [{"account": "x", "playerID": 1, "name": "", "playerGID": "",
        "flag": 0, "createTime": 0, "lobby": {"rankResult": "gold"}}]})", error));
    EXPECT_NE(error.find("account x"), std::string::npos) << error;
}

TEST_F(DevLobbyTest, AnAccountsLobbyFixturePatchesItsBurstAndFollowsItWithItsMessages) {
    std::string error;
    ASSERT_TRUE(logic.LoadAccounts(R"({"accounts": [
        {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
        {"account": "season", "playerID": 10013, "name": "Dag", "playerGID": "79", "flag": 0, "createTime": 1,
         "lobby": {"player": {"unlocks": {"functions": [38, 40]}}, "rankResult": 2}}]})",
                                   error))
        << error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    // Message 371 opens with record 1, the unlocked functions: the object
    // word, the count, the key and flag, the number of bit words, the words.
    const auto word = [](const Bytes& message, std::size_t at) {
        return std::uint32_t(message[at] | message[at + 1] << 8 | message[at + 2] << 16 | std::uint32_t(message[at + 3]) << 24);
    };
    const int first = logic.Open();
    clients[first].session = first;
    ASSERT_TRUE(Send(clients[first], LoginOf("season")));
    const WireClient& season = clients[first];
    std::vector<std::uint16_t> ids;
    for (const Bytes& message : season.messages) ids.push_back(std::uint16_t(message[0] | message[1] << 8));
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{33, 371, 76, 489, 111, 505, 506, 507, 132, 407, 118, 483, 366, 89, 90, 97, 1}));
    const Bytes& unlocks = season.messages[1];
    ASSERT_GE(unlocks.size(), 27u);
    EXPECT_EQ(word(unlocks, 15), 2u);
    EXPECT_EQ(word(unlocks, 19), 0u);
    EXPECT_EQ(word(unlocks, 23), (1u << 6) | (1u << 8)) << "functions 38 and 40 only";
    EXPECT_EQ(season.messages.back(), (Bytes{0x01, 0x00, 0, 0, 0, 0, 0x01, 0x6E, 0x02, 0, 0, 0}));

    // The sample itself is left as it was for every other account.
    const int second = logic.Open();
    clients[second].session = second;
    ASSERT_TRUE(Send(clients[second], LoginOf("dev1")));
    EXPECT_EQ(clients[second].messages.size(), 16u);
    EXPECT_NE(clients[second].messages[1], season.messages[1]) << "dev1's unlocks are the sample's";
}

// A stage entry (341) is checked against the player's own sample: an
// account's lobby fixture that opens a stage may enter it; another account
// of the plain sample is refused it (code 14).
TEST_F(DevLobbyTest, AStageThatAnAccountsFixtureOpensIsEnteredByThatAccountAlone) {
    std::string error;
    ASSERT_TRUE(logic.LoadAccounts(R"({"accounts": [
        {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
        {"account": "hunter", "playerID": 10065, "name": "Mira", "playerGID": "80", "flag": 0, "createTime": 1,
         "lobby": {"player": {"stages": {"open": [2, 2001]}}}}]})",
                                   error))
        << error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    // 341 | 0x8000, request id 0x8001, stage 2001 (0x07D1), fight type 10.
    const Bytes entry{0x55, 0x81, 0x01, 0x80, 0xD1, 0x07, 0, 0, 0x0A, 0, 0, 0};
    WireClient& hunter = SignedIn("hunter");
    ASSERT_TRUE(Send(hunter, entry));
    ASSERT_FALSE(hunter.messages.empty());
    EXPECT_EQ(Bytes(hunter.messages.back().begin(), hunter.messages.back().begin() + 7),
              (Bytes{0x01, 0x80, 0x00, 0xD1, 0x07, 0x00, 0x00}));
    WireClient& other = SignedIn("dev1");
    ASSERT_TRUE(Send(other, entry));
    EXPECT_EQ(other.messages.back(), (Bytes{0x01, 0x80, DevServerLogic::StageNotOpen}));
}

} // namespace
} // namespace devserver

namespace devserver {
namespace {

// A hero's record in message 118: after the object word and the count, the
// i32 key, a flag byte, then bought and free-use.
struct HeroState {
    std::int32_t id = 0;
    int bought = -1;
    int freeUse = -1;
};

// The record of `hero` in a message 118 whose records are heroes; none when
// the message holds no record of it before an unknown one.
std::optional<HeroState> HeroIn(const Bytes& message, std::int32_t hero) {
    if (message.size() < 10 || (message[0] | message[1] << 8) != 118) return std::nullopt;
    const auto i32 = [&message](std::size_t at) {
        return std::int32_t(message[at] | message[at + 1] << 8 | message[at + 2] << 16 | std::uint32_t(message[at + 3]) << 24);
    };
    const std::int32_t count = i32(6);
    std::size_t at = 10;
    for (std::int32_t record = 0; record < count && at + 9 <= message.size(); ++record) {
        const std::int32_t key = i32(at);
        if (key == 10000) {
            // The skin bits: a word count and the words.
            at += 5;
            at += 4 + 4 * std::size_t(i32(at));
            continue;
        }
        const int weaponPages = message[at + 7];
        if (key == hero) return HeroState{key, message[at + 5], message[at + 6]};
        at += 9 + std::size_t(weaponPages) + 16;
    }
    return std::nullopt;
}

TEST_F(DevLobbyTest, AHeroBoughtFromTheShopArrivesBoughtAndNoLongerFreeAfterTheAnswer) {
    std::string error;
    ASSERT_TRUE(logic.LoadAccounts(R"({"accounts": [
        {"account": "buyer", "playerID": 10014, "name": "Eno", "playerGID": "80", "flag": 0, "createTime": 1,
         "lobby": {"player": {"heroes": {"owned": [
            {"id": 1, "wins": 6, "weaponPages": 1, "runePages": 1},
            {"id": 3, "wins": 0, "weaponPages": 1, "runePages": 1, "bought": false, "freeUse": 2}]}}}}]})",
                                   error))
        << error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    const int session = logic.Open();
    WireClient& client = clients[session];
    client.session = session;
    ASSERT_TRUE(Send(client, LoginOf("buyer")));
    std::optional<HeroState> atLogin;
    for (const Bytes& message : client.messages)
        if (auto found = HeroIn(message, 3)) atLogin = found;
    ASSERT_TRUE(atLogin.has_value()) << "hero 3 is in the login burst";
    EXPECT_EQ(atLogin->bought, 0);
    EXPECT_EQ(atLogin->freeUse, 2) << "free for PvE";

    // Item 11 of the sample sells hero 3: u16 item, u16 1, u8 price type 7.
    client.messages.clear();
    ASSERT_TRUE(Send(client, {0x2B, 0x81, 0x05, 0x80, 11, 0, 1, 0, 7}));
    ASSERT_EQ(client.messages.size(), 3u) << "the answer, the money left, then the hero";
    const Bytes& answer = client.messages[0];
    ASSERT_GE(answer.size(), 6u);
    EXPECT_EQ(answer[0] | answer[1] << 8, 0x8005) << "the request's answer";
    EXPECT_EQ(answer[2], 0) << "bought";
    EXPECT_EQ(answer[5], 2) << "a hero pack";
    EXPECT_EQ(client.messages[1][0] | client.messages[1][1] << 8, 366);
    const std::optional<HeroState> after = HeroIn(client.messages[2], 3);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->bought, 1);
    EXPECT_EQ(after->freeUse, 0);
    EXPECT_TRUE(Logged("hero 3 is bought"));

    // A skin is followed by the gold left and the skins; a refusal is only answered.
    client.messages.clear();
    ASSERT_TRUE(Send(client, {0x2B, 0x81, 0x06, 0x80, 13, 0, 1, 0, 8}));
    ASSERT_EQ(client.messages.size(), 3u);
    EXPECT_EQ(client.messages[1][0] | client.messages[1][1] << 8, 111);
    EXPECT_FALSE(HeroIn(client.messages[2], 3).has_value()) << "the skins alone";
    client.messages.clear();
    ASSERT_TRUE(Send(client, {0x2B, 0x81, 0x07, 0x80, 99, 0, 1, 0, 7}));
    ASSERT_EQ(client.messages.size(), 1u) << "item 99 is not on offer";
    EXPECT_NE(client.messages[0][2], 0);
}

TEST_F(DevLobbyTest, AFreeUseStateOutsideItsFourValuesRefusesTheFixturesBurst) {
    nlohmann::json sample = nlohmann::json::parse(SampleText());
    sample["heroes"]["owned"][0]["freeUse"] = 4;
    std::string error;
    EXPECT_FALSE(DevLoginBurst::FromSample(sample, error).has_value());
    EXPECT_NE(error.find("freeUse"), std::string::npos) << error;
    EXPECT_FALSE(DevLoginBurst::HeroBought(sample, 3, error).has_value());
}

} // namespace
} // namespace devserver

namespace devserver {
namespace {

// Simple command 327 (no strings): the player information's support weapon.
Bytes SupportWeaponOf(std::uint32_t weapon)
{
    return {0x47, 0x01, 0x00, 0x07, 0, 0, 0, 0x03, 0, 0, 0, static_cast<std::uint8_t>(weapon & 0xFF),
            static_cast<std::uint8_t>(weapon >> 8 & 0xFF), static_cast<std::uint8_t>(weapon >> 16 & 0xFF),
            static_cast<std::uint8_t>(weapon >> 24)};
}

TEST_F(DevLobbyTest, TheSupportWeaponChosenComesBackInTheNextLoginsState)
{
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    const auto loginStates = [this] { return LoginStates("dev1"); };
    auto [session, states] = loginStates();
    ASSERT_EQ(states.size(), 1u) << "the sample's state alone";
    WireClient& client = clients[session];
    client.messages.clear();
    ASSERT_TRUE(Send(client, SupportWeaponOf(9999)));
    EXPECT_TRUE(Logged("support weapon 9999 refused"));
    ASSERT_TRUE(Send(client, SupportWeaponOf(5013)));
    EXPECT_TRUE(client.messages.empty()) << "no answer to a one-way request";

    std::tie(session, states) = loginStates();
    ASSERT_EQ(states.size(), 2u);
    // u16 366, i32 0, i32 count 1, i32 key 5, u8 0, u32 skin 20, u32 weapon, u32 invite bits 63.
    const Bytes expected{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 20, 0, 0, 0, 0x95, 0x13, 0, 0, 63, 0, 0, 0};
    EXPECT_EQ(states[1], expected);
}

// The settings' invitation switches come back in the next login's state,
// with no support weapon chosen; a later choice of the weapon keeps them.
TEST_F(DevLobbyTest, TheInvitationBitsSentComeBackInTheNextLoginsState)
{
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
    const auto loginStates = [this] { return LoginStates("dev1"); };
    auto [session, states] = loginStates();
    ASSERT_EQ(states.size(), 1u) << "the sample's state alone";
    // Simple command 327 (no strings): the player information's invitation bits, 47.
    ASSERT_TRUE(Send(clients[session], {0x47, 0x01, 0x00, 0x07, 0, 0, 0, 0x04, 0, 0, 0, 47, 0, 0, 0}));
    EXPECT_TRUE(Logged("invitation bits 47"));

    std::tie(session, states) = loginStates();
    ASSERT_EQ(states.size(), 2u);
    // u16 366, i32 0, i32 count 1, i32 key 5, u8 0, u32 skin 20, u32 weapon 0, u32 invite bits 47.
    EXPECT_EQ(states[1], (Bytes{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 47, 0, 0, 0}));

    ASSERT_TRUE(Send(clients[session], SupportWeaponOf(5013)));
    std::tie(session, states) = loginStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], (Bytes{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 20, 0, 0, 0, 0x95, 0x13, 0, 0, 47, 0, 0, 0}));
}

} // namespace
} // namespace devserver
