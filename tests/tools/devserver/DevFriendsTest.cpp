// The development server's friend fixture: what players hear of each other
// at login and on every change, the friend requests it answers by its own
// rules, and the chat lines it relays only between friends.

#include "DevSignedInTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace devserver {
namespace {

// dev1 and dev2 are friends, dev3 asked dev1; Edda never logs in; dev1 has
// room for two friends.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": "dev2", "playerID": 10021, "name": "Brin", "playerGID": "2", "flag": 0, "createTime": 1},
    {"account": "dev3", "playerID": 10022, "name": "Cora", "playerGID": "3", "flag": 0, "createTime": 1},
    {"account": "loner", "playerID": 10040, "name": "Lone", "playerGID": "4", "flag": 0, "createTime": 1}],
  "friends": {"places": 2, "placePrice": 100, "placesBought": 5,
    "players": [
      {"account": "dev1", "skin": 20, "weapon": 5013, "rankScore": 47, "config": 63, "guild": "Owls", "freeWins": 14},
      {"account": "dev2", "skin": 10, "weapon": 5021, "rankScore": 61, "config": 63, "weaponLendable": true},
      {"account": "dev3", "skin": 20, "rankScore": 12},
      {"playerID": 10031, "name": "Edda", "skin": 10, "rankScore": 33}],
    "friends": [["dev1", "dev2"]],
    "asks": [["dev3", "dev1"]]}})";

// Every player starts with the sample's gold: 30 bought, 80 free.
constexpr const char* Sample = R"({"profile": {"playerID": 10001}, "payStore": {"storePoints": 30, "freePoints": 80,
    "firstPay": true}})";

// Prints a request in failure texts, two digits and a space for each byte.
std::string Hex(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += ' ';
    }
    return text;
}

// Needs a message of at least two bytes; the low byte of the id comes first.
std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

// Appends the value low byte first, so 10001 (0x2711) becomes 11 27 00 00.
void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes a 16-bit length and then the bytes without a terminator. The high length byte is fixed at
// 0, so the text may have at most 255 bytes.
void PutText(Bytes& out, const std::string& text)
{
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.push_back(0);
    out.insert(out.end(), text.begin(), text.end());
}

// Request 51 with request id 7: the sub-command and, for 1 and 2, the id.
Bytes FriendRequest(std::uint8_t sub, std::optional<std::uint32_t> id = std::nullopt)
{
    // 0x8033 is 51 with the high bit that marks an awaitable request. Leaving out the id also
    // serves to build a request that is too short.
    Bytes body{0x33, 0x80, 0x07, 0x00, sub};
    if (id)
        Put32(body, *id);
    return body;
}

// Awaitable simple command 329 with request id 9.
Bytes SimpleCommand(std::uint32_t subType, std::uint32_t parameter)
{
    // 0x8149 is 329 with the awaitable bit.
    Bytes body{0x49, 0x81, 0x09, 0x00};
    Put32(body, subType);
    Put32(body, parameter);
    return body;
}

// 357: empty string table, chat command 2, the friend, the text.
Bytes ChatLine(std::uint32_t to, const std::string& text)
{
    Bytes body{0x65, 0x01, 0x00, 0x02, 0x00};
    Put32(body, to);
    PutText(body, text);
    return body;
}

// One entry of message 83 as the fixture above sends it for an idle player.
Bytes Entry(std::uint32_t id, std::int32_t relation, std::uint32_t skin, std::uint32_t weapon, bool online,
            const std::string& name, const std::string& guild, std::uint32_t rankScore, bool lendable,
            std::uint32_t config, std::uint32_t state = 0, std::uint32_t map = 0)
{
    // Relations as the tests use them: 1 means that the listed player asked the receiver, 2 that
    // they are friends, 3 that the receiver asked. The wire order differs from that of the
    // parameters: map goes out before the names and state near the end.
    Bytes out;
    Put32(out, id);
    out.push_back(0);
    Put32(out, static_cast<std::uint32_t>(relation));
    Put32(out, skin);
    Put32(out, weapon);
    out.push_back(online ? 1 : 0);
    Put32(out, map);
    PutText(out, name);
    PutText(out, guild);
    Put32(out, rankScore);
    Put32(out, 0);
    out.push_back(lendable ? 1 : 0);
    Put32(out, config);
    Put32(out, state);
    Put32(out, 0);
    PutText(out, "");
    return out;
}

// 0x53 is 83. Four zero bytes and the entry count come before the entries.
Bytes FriendMessage(const std::vector<Bytes>& entries)
{
    Bytes out{0x53, 0x00, 0, 0, 0, 0};
    Put32(out, static_cast<std::uint32_t>(entries.size()));
    for (const Bytes& entry : entries)
        out.insert(out.end(), entry.begin(), entry.end());
    return out;
}

// Message 83 with a single entry that stops after its second field. That byte is 1 here, where a
// full entry has 0, and it tells the client to drop the player.
Bytes Removed(std::uint32_t id)
{
    Bytes out{0x53, 0x00, 0, 0, 0, 0, 1, 0, 0, 0};
    Put32(out, id);
    out.push_back(1);
    return out;
}

// How a friend sees dev1 when she is online, idle and has the fixture's settings unchanged.
const Bytes Ayla = Entry(10001, 2, 20, 5013, true, "Ayla", "Owls", 47, false, 63);

// Runs the server logic with several signed-in clients and compares the exact bytes each one
// hears. Tests call Heard once after login to take the login messages, so that later comparisons
// show just what the tested step caused.
class DevFriendsTest : public DevSignedInTest {
protected:
    // notes is built after the base class, so the base may store this callback but must not log
    // through it while it is being constructed.
    DevFriendsTest() : DevSignedInTest([this](const std::string& line) { notes.push_back(line); })
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
        EXPECT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
        // A fixed clock makes the time bytes of chat lines predictable: 0x0102 goes out as 02 01
        // and six zeros.
        logic.SetWallClock([] { return std::int64_t{0x0102}; });
    }

    // True if one of the noted log lines contains the given part.
    bool Logged(const std::string& part) const
    {
        for (const std::string& line : notes)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Log lines since the start of the test, or since the test last cleared them.
    std::vector<std::string> notes;
};

TEST_F(DevFriendsTest, AtLoginAPlayerHearsItsPlacesAndRelationsAndItsOnlineFriendsHearItCome)
{
    // dev2 comes first, so its list shows dev1 offline and the later login of dev1 can be seen as
    // a change.
    WireClient& dev2 = LogIn("dev2");
    std::vector<Bytes> heard = Heard(dev2);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(IdOf(heard[0]), 33);
    // 0x016E is 366. Its one entry has key 9 and value 2, the number of friend places from the
    // fixture.
    EXPECT_EQ(heard[1], (Bytes{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 2, 0, 0, 0}));
    // dev1 is not on yet: a friend, offline.
    EXPECT_EQ(heard[2], FriendMessage({Entry(10001, 2, 20, 5013, false, "Ayla", "Owls", 47, false, 63)}));

    WireClient& dev1 = LogIn("dev1");
    heard = Heard(dev1);
    ASSERT_EQ(heard.size(), 3u);
    // dev2, online, and the request of dev3, in player-id order.
    EXPECT_EQ(heard[2], FriendMessage({Entry(10021, 2, 10, 5021, true, "Brin", "", 61, true, 63),
                                       Entry(10022, 1, 20, 0, false, "Cora", "", 12, false, 0)}));
    // A change sends the one entry that changed, not the whole list again.
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{FriendMessage({Ayla})});

    // dev3 sees that it asked dev1, who is on; dev1 sees dev3 come.
    WireClient& dev3 = LogIn("dev3");
    // The same request from both ends: dev3, who asked, sees relation 3, and dev1 sees relation 1
    // in the next check.
    EXPECT_EQ(Heard(dev3).back(), FriendMessage({Entry(10001, 3, 20, 5013, true, "Ayla", "Owls", 47, false, 63)}));
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{FriendMessage({Entry(10022, 1, 20, 0, true, "Cora", "", 12, false, 0)})});
    EXPECT_TRUE(Heard(dev2).empty()) << "dev3 is nothing to dev2";

    // Going, and entering a battle, are told too.
    ASSERT_TRUE(Send(dev1, {0x55, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0}));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{FriendMessage(
                               {Entry(10001, 2, 20, 5013, true, "Ayla", "Owls", 47, false, 63, 1, 10000)})});
    logic.Close(dev1.session);
    // Leaving sets the entry to offline and also puts state and map back to 0, although dev1 was
    // in a battle.
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{FriendMessage({Entry(10001, 2, 20, 5013, false, "Ayla", "Owls", 47,
                                                                   false, 63)})});
}

// Request 327 sub-type 7: count byte 0, u32 7, i32 the field, i32 the value.
Bytes PlayerSetting(std::int32_t field, std::uint32_t value)
{
    // 0x0147 is 327 without the awaitable bit, so the sender gets no answer.
    Bytes out{0x47, 0x01, 0x00, 0x07, 0, 0, 0};
    Put32(out, static_cast<std::uint32_t>(field));
    Put32(out, value);
    return out;
}

TEST_F(DevFriendsTest, TheShownSkinAndTheInvitationBitsAreKeptAndReachTheFriendsRecords)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    Heard(dev1);
    Heard(dev2);
    // Field 4 replaces the invitation bits as a whole: the fixture's 63 becomes 16 and is not
    // merged with it.
    ASSERT_TRUE(Send(dev1, PlayerSetting(4, 16)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{FriendMessage({Entry(10001, 2, 20, 5013, true, "Ayla", "Owls", 47, false, 16)})});
    EXPECT_EQ(logic.Friends().InviteConfigOf(10001), 16u);
    // Field 1 is the shown skin, which goes from 20 to 21. The entry still has 16, so the two
    // settings do not disturb each other.
    ASSERT_TRUE(Send(dev1, PlayerSetting(1, 21)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{FriendMessage({Entry(10001, 2, 21, 5013, true, "Ayla", "Owls", 47, false, 16)})});
    EXPECT_TRUE(Heard(dev1).empty()) << "one-way: no answer";
    // A later login of the friend lists the kept bits.
    logic.Close(dev2.session);
    // A new session must read the kept values, not those of the fixture, which were 20 and 63.
    WireClient& again = LogIn("dev2");
    EXPECT_EQ(Heard(again).back(), FriendMessage({Entry(10001, 2, 21, 5013, true, "Ayla", "Owls", 47, false, 16)}));
}

TEST_F(DevFriendsTest, ARefusedBattleInvitationIsAnsweredAndTheInviterHearsSeventy)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    Heard(dev1);
    Heard(dev2);
    // Request 58 (awaitable, id 5): u8 type 6, i32 stage 2, u32 inviter 10001.
    Bytes refuse{0x3A, 0x80, 0x05, 0x80, 0x06, 0x02, 0, 0, 0};
    // Completes the body with the inviter's id, by which the server finds whom to tell.
    Put32(refuse, 10001);
    ASSERT_TRUE(Send(dev2, refuse));
    // The answer repeats the request id bytes 05 80 and adds code 0. The inviter's message 70
    // (0x46) has no body.
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x05, 0x80, 0x00})});
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{(Bytes{0x46, 0x00})});
    // Too short for its fields: refused, nobody told.
    ASSERT_TRUE(Send(dev2, {0x3A, 0x80, 0x06, 0x80, 0x06}));
    // An answer still comes, since the client waits for one.
    EXPECT_EQ(Heard(dev2).size(), 1u);
    EXPECT_TRUE(Heard(dev1).empty());
}

TEST_F(DevFriendsTest, AnsweringARequestMakesFriendsAndBothSidesHearItBeforeTheAnswer)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev3 = LogIn("dev3");
    Heard(dev1);
    Heard(dev3);
    // dev1 has room for two: first the places are bought (100 of 110 gold, free first).
    ASSERT_TRUE(Send(dev1, FriendRequest(4)));
    std::vector<Bytes> heard = Heard(dev1);
    ASSERT_EQ(heard.size(), 3u);
    // Message 111 with the gold left. The price of 100 takes all 80 free gold and 20 of the 30
    // bought, which leaves 10 bought and 0 free.
    EXPECT_EQ(heard[0], (Bytes{0x6F, 0x00, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 1}));
    // The places go from 2 to 7, as placesBought is 5. Both messages about the new state come
    // before the answer.
    EXPECT_EQ(heard[1], (Bytes{0x6E, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(heard[2], (Bytes{0x07, 0x00, 0x00}));
    // Short of gold now: 35, nothing else.
    ASSERT_TRUE(Send(dev1, FriendRequest(4)));
    // 10 gold is left against a price of 100. Neither gold nor places are sent again, as nothing
    // changed.
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{(Bytes{0x07, 0x00, 35})});

    // Sub-command 1 towards a player who has already asked accepts that request, so the relation
    // becomes 2 at once.
    ASSERT_TRUE(Send(dev1, FriendRequest(1, 10022)));
    heard = Heard(dev1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], FriendMessage({Entry(10022, 2, 20, 0, true, "Cora", "", 12, false, 0)}));
    EXPECT_EQ(heard[1], (Bytes{0x07, 0x00, 0x00}));
    // dev3's entry for dev1 turns from 3 into 2, without dev3 having done anything.
    EXPECT_EQ(Heard(dev3), std::vector<Bytes>{FriendMessage({Ayla})});
    EXPECT_TRUE(logic.Friends().AreFriends(10001, 10022));
}

TEST_F(DevFriendsTest, ARequestToAPlayerWithoutOneIsSentAndARemovalEndsItOnBothSides)
{
    // These two have no relation in the fixture, so sub-command 1 has to create a request here and
    // not a friendship.
    WireClient& dev2 = LogIn("dev2");
    WireClient& dev3 = LogIn("dev3");
    Heard(dev2);
    Heard(dev3);
    ASSERT_TRUE(Send(dev2, FriendRequest(1, 10022)));
    std::vector<Bytes> heard = Heard(dev2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], FriendMessage({Entry(10022, 3, 20, 0, true, "Cora", "", 12, false, 0)}));
    EXPECT_EQ(Heard(dev3), std::vector<Bytes>{FriendMessage({Entry(10021, 1, 10, 5021, true, "Brin", "", 61, true, 63)})});
    // Asking again changes nothing.
    ASSERT_TRUE(Send(dev2, FriendRequest(1, 10022)));
    // A repeated request is answered with success but sends no message 83 to either side.
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x07, 0x00, 0x00})});
    EXPECT_TRUE(Heard(dev3).empty());

    // The asked one refuses: the request is gone for both.
    ASSERT_TRUE(Send(dev3, FriendRequest(2, 10021)));
    // Sub-command 2 also turns down a waiting request. Each side is told to drop the other, and
    // the one who acts hears that before its answer.
    EXPECT_EQ(Heard(dev3), (std::vector<Bytes>{Removed(10021), Bytes{0x07, 0x00, 0x00}}));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{Removed(10022)});
    // Nothing left to remove.
    ASSERT_TRUE(Send(dev3, FriendRequest(2, 10021)));
    // Code 12 and no removal message, since the first refusal has already ended the relation on
    // both sides.
    EXPECT_EQ(Heard(dev3), std::vector<Bytes>{(Bytes{0x07, 0x00, 12})});
}

TEST_F(DevFriendsTest, TheFixtureRefusesWhatItsRulesForbidWithTheClientsCodes)
{
    // One place each: dev1 and dev2 are full.
    std::string accounts = Accounts;
    // This text must match the one in Accounts exactly. If it were not found, replace would be
    // given npos and throw.
    const std::string places = "\"places\": 2";
    accounts.replace(accounts.find(places), places.size(), "\"places\": 1");
    std::string error;
    // A second load takes the place of the fixture loaded by the constructor, so it must come
    // before the logins.
    ASSERT_TRUE(logic.LoadAccounts(accounts, error)) << error;
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev3 = LogIn("dev3");
    WireClient& loner = LogIn("loner");
    struct Case {
        WireClient* from;
        Bytes request;
        std::uint8_t code;
    };
    // The order of the checks shows here. dev1 has no place left, yet asking dev2 gives
    // AlreadyFriends, so that is tested before the full list. Accepting dev3's waiting request
    // needs a place too. Sub-command 2 is refused for Edda, who is known but unrelated.
    const std::vector<Case> cases{
        {&dev1, FriendRequest(1, 10001), DevFriends::AddSelf},
        {&dev1, FriendRequest(1, 99999), DevFriends::NoSuchPlayer},
        {&dev1, FriendRequest(1, 10021), DevFriends::AlreadyFriends},
        {&dev1, FriendRequest(1, 10031), DevFriends::OwnListFull},
        {&dev1, FriendRequest(1, 10022), DevFriends::OwnListFull},
        {&dev3, FriendRequest(1, 10021), DevFriends::TheirListFull},
        {&dev1, FriendRequest(2, 10031), DevFriends::NotAFriend},
        {&dev1, FriendRequest(1), DevBattleResults::Malformed},
        // No player of the fixture: the answers without it.
        {&loner, FriendRequest(1, 10021), 0},
    };
    for (const Case& c : cases) {
        // Empties all three clients first, so that leftovers of logins or of the previous case do
        // not count.
        Heard(dev1);
        Heard(dev3);
        Heard(loner);
        ASSERT_TRUE(Send(*c.from, c.request));
        EXPECT_EQ(Heard(*c.from), std::vector<Bytes>{(Bytes{0x07, 0x00, c.code})}) << Hex(c.request);
        // The sender's answer was already taken by the check before, so this holds for the sender
        // as well.
        EXPECT_TRUE(Heard(dev1).empty() && Heard(dev3).empty()) << "nothing changed: " << Hex(c.request);
    }
    // After all refusals dev1 still has its friend dev2 and the waiting request of dev3.
    EXPECT_EQ(logic.Friends().Related(10001), (std::vector<std::uint32_t>{10021, 10022}));
}

TEST_F(DevFriendsTest, TheRecommendationsAreThePlayersWithoutARelationAsMessages84)
{
    WireClient& dev2 = LogIn("dev2");
    Heard(dev2);
    // The lobby's one-way refresh: 84s only.
    ASSERT_TRUE(Send(dev2, {0x46, 0x01, 0x00, 82, 0, 0, 0, 0, 0, 0, 0}));
    // Message 84: id, skin, weapon, name and rank score, then five zero bytes. Cora has no weapon
    // in the fixture, which is sent as 0.
    Bytes cora{0x54, 0x00};
    Put32(cora, 10022);
    Put32(cora, 20);
    Put32(cora, 0);
    PutText(cora, "Cora");
    Put32(cora, 12);
    cora.insert(cora.end(), {0, 0, 0, 0, 0});
    std::vector<Bytes> heard = Heard(dev2);
    ASSERT_EQ(heard.size(), 2u) << "Cora and Edda; Ayla is a friend";
    EXPECT_EQ(heard[0], cora);
    // Edda is recommended although she has no account and can never be online. The order is by
    // player id, 10022 before 10031.
    EXPECT_EQ(IdOf(heard[1]), 84);
    // The add screen's awaitable refresh: the same, then the answer.
    ASSERT_TRUE(Send(dev2, SimpleCommand(82, 0)));
    heard = Heard(dev2);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], cora);
    // Request id 9 with code 0, after the same two recommendations.
    EXPECT_EQ(heard[2], (Bytes{0x09, 0x00, 0x00}));
}

TEST_F(DevFriendsTest, AProfileComesAs384BeforeTheAnswerAndSpectatingNeedsAFriendInABattle)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    Heard(dev1);
    ASSERT_TRUE(Send(dev2, SimpleCommand(6, 10001)));
    // 0x0180 is 384: the player's id, then 14 from freeWins in the fixture, then eleven values the
    // fixture leaves at 0.
    Bytes profile{0x80, 0x01};
    Put32(profile, 10001);
    Put32(profile, 14);
    for (int i = 0; i < 11; ++i)
        Put32(profile, 0);
    std::vector<Bytes> heard = Heard(dev2);
    // dev2's login messages were not taken beforehand, so the profile is looked for as the last
    // message but one.
    EXPECT_EQ(heard.end()[-2], profile);
    EXPECT_EQ(heard.back(), (Bytes{0x09, 0x00, 0x00}));
    ASSERT_TRUE(Send(dev2, SimpleCommand(6, 424242)));
    // An unknown player gives the code alone, without a 384 before it.
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x09, 0x00, DevFriends::NoSuchPlayer})});

    struct Case {
        std::uint32_t watched;
        bool battle;
        std::uint8_t code;
    };
    // The cases build on each other: dev1 is refused while idle and accepted in the last case,
    // once its battle has begun. Being no friend is enough for a refusal in the second.
    for (const Case& c : {Case{10001, false, DevFriends::NotInBattle}, Case{10022, false, DevFriends::NotAFriend},
                          Case{10001, true, 0}}) {
        if (c.battle) {
            ASSERT_TRUE(Send(dev1, {0x55, 0x81, 0x02, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0}));
        }
        // Comes after the battle request, because dev2 is told that its friend entered a battle
        // and that message must not be taken for the answer.
        Heard(dev2);
        ASSERT_TRUE(Send(dev2, SimpleCommand(16, c.watched)));
        EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x09, 0x00, c.code})}) << c.watched;
    }
    // A replay share names a replay the server keeps for the player
    // (DevServerGuildChatTest): none is kept here.
    ASSERT_TRUE(Send(dev2, SimpleCommand(44, 3)));
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{(Bytes{0x09, 0x00, 0x01})});
}

TEST_F(DevFriendsTest, AChatLineGoesToTheFriendAndBackWithTheFriendsIdFirst)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev2 = LogIn("dev2");
    Heard(dev1);
    Heard(dev2);
    ASSERT_TRUE(Send(dev1, ChatLine(10021, "hi")));
    // The fixed clock's 0x0102 as a 64-bit value, low byte first.
    const Bytes time{0x02, 0x01, 0, 0, 0, 0, 0, 0};
    // Message 8 to the friend: the sender 10001 (0x2711), chat command 2, the time and the text
    // with its length.
    Bytes toFriend{0x08, 0x00, 0x11, 0x27, 0, 0, 0x02, 0x00};
    toFriend.insert(toFriend.end(), time.begin(), time.end());
    toFriend.insert(toFriend.end(), {0x02, 0x00, 'h', 'i'});
    EXPECT_EQ(Heard(dev2), std::vector<Bytes>{toFriend});
    // The sender's own copy also has 10021 (0x2725) in front of the time, so the client knows
    // which conversation the line belongs to.
    Bytes back{0x08, 0x00, 0x11, 0x27, 0, 0, 0x02, 0x00, 0x25, 0x27, 0, 0};
    back.insert(back.end(), time.begin(), time.end());
    back.insert(back.end(), {0x02, 0x00, 'h', 'i'});
    EXPECT_EQ(Heard(dev1), std::vector<Bytes>{back});
}

TEST_F(DevFriendsTest, AChatLineToSomeoneWhoIsNotAFriendIsLoggedAndGoesNowhere)
{
    WireClient& dev1 = LogIn("dev1");
    WireClient& dev3 = LogIn("dev3");
    WireClient& loner = LogIn("loner");
    Heard(dev1);
    Heard(dev3);
    Heard(loner);
    // dev3 only asked dev1; loner is no fixture player; nobody is 10099.
    for (auto [from, to] : {std::pair{&dev3, 10001u}, std::pair{&dev1, 10022u}, std::pair{&loner, 10001u},
                            std::pair{&dev1, 10099u}}) {
        // Cleared for each pair, so that the log line found below comes from this chat line and
        // not from an earlier one.
        notes.clear();
        ASSERT_TRUE(Send(*from, ChatLine(to, "hi")));
        EXPECT_TRUE(Logged("not its friend; dropped")) << to;
        // Chat lines are one-way, so not even the sender learns of the drop.
        EXPECT_TRUE(Heard(*from).empty());
        EXPECT_TRUE(Heard(dev1).empty());
        EXPECT_TRUE(Heard(dev3).empty());
    }
}

TEST(DevFriendsFixtureTest, AFaultyFriendSectionIsRefusedWithItsReasonAndTheEarlierFixtureStays)
{
    // The send callback does nothing, because these tests look at the loaded fixture and not at
    // messages.
    DevServerLogic logic(1, [](int, Bytes) {});
    std::string error;
    ASSERT_TRUE(logic.LoadAccounts(Accounts, error)) << error;
    // Left open after the friends key; the loop adds a section and the closing brace. The account
    // part is valid, so a refusal must come from the section.
    const std::string head =
        R"({"accounts": [{"account": "dev1", "playerID": 10001, "name": "A", "playerGID": "1", "flag": 0, "createTime": 1}],
            "friends": )";
    // In turn: not an object, an unknown account, an id without a name, a player listed twice, a
    // skin that is no number, a friend of oneself, a friend who is not listed, a request between
    // friends, a pair with one member, and a negative number of places.
    for (const std::string section : {
             R"([])",
             R"({"players": [{"account": "nobody"}]})",
             R"({"players": [{"playerID": 5}]})",
             R"({"players": [{"account": "dev1"}, {"account": "dev1"}]})",
             R"({"players": [{"account": "dev1", "skin": "ten"}]})",
             R"({"players": [{"account": "dev1"}], "friends": [["dev1", "dev1"]]})",
             R"({"players": [{"account": "dev1"}], "friends": [["dev1", 77]]})",
             R"({"players": [{"account": "dev1"}, {"playerID": 5, "name": "E"}], "friends": [["dev1", 5]], "asks": [[5, "dev1"]]})",
             R"({"players": [{"account": "dev1"}], "friends": [["dev1"]]})",
             R"({"places": -1})",
         }) {
        // Emptied each time, so that the check for a reason cannot pass on the text of an earlier
        // section.
        error.clear();
        EXPECT_FALSE(logic.LoadAccounts(head + section + "}", error)) << section;
        EXPECT_FALSE(error.empty()) << section;
        // The first fixture must survive a refused load. dev2 is not in the accounts of the faulty
        // text, so this friendship can only come from the earlier one.
        EXPECT_TRUE(logic.Friends().AreFriends(10001, 10021)) << section;
    }
}

TEST(DevFriendsFixtureTest, TheShippedFixtureMakesDev1AndDev2FriendsAndDev3AsksDev1)
{
    // Reads the real file from the source tree, so a change to the shipped accounts can break this
    // test without any change in code.
    std::ifstream in(std::string(TACTICS_SOURCE_DIR) + "/content/devserver/accounts.json");
    std::stringstream text;
    text << in.rdbuf();
    DevServerLogic logic(1, [](int, Bytes) {});
    std::string error;
    ASSERT_TRUE(logic.LoadAccounts(text.str(), error)) << error;
    const DevFriends& friends = logic.Friends();
    EXPECT_TRUE(friends.AreFriends(10001, 10021));
    // dev3's single relation is its request to dev1; Related lists requests as well as friends.
    EXPECT_EQ(friends.Related(10022), std::vector<std::uint32_t>{10001});
    // Someone to recommend to each of them.
    for (std::uint32_t player : {10001u, 10021u, 10022u}) {
        // A player related to everyone in the fixture would get an empty list, so the shipped data
        // must keep an unrelated player for each of the three.
        EXPECT_FALSE(friends.Recommend(player).empty()) << player;
    }
}

} // namespace
} // namespace devserver
