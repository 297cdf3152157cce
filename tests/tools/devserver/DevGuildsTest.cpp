// The development server's guild fixture: what a member hears at login, and
// the guild list, join, search and member requests it answers by its rules.

#include "devserver/DevGuilds.h"
#include "devserver/DevLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Owls (dev1 chief of dev2, Edda applying; asks rank grade 0), Wolves (29,
// asks grade 3), Bears (30, closed), Hollow (no members); guest2 cools down.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "1", "flag": 0, "createTime": 1},
    {"account": "dev2", "playerID": 10021, "name": "Brin", "playerGID": "2", "flag": 0, "createTime": 1},
    {"account": "dev3", "playerID": 10022, "name": "Cora", "playerGID": "3", "flag": 0, "createTime": 1},
    {"account": "guest2", "playerID": 10004, "name": "Guest", "playerGID": "4", "flag": 0, "createTime": 1}],
  "guilds": {"legendSeconds": 40, "createPrice": {"money": 50000, "gold": 500}, "list": [
    {"id": 501, "name": "Owls", "message": "Hi", "rank": 0, "lastRank": 2, "power": 5400, "config": 10, "picture": 20,
     "members": [{"account": "dev1", "grade": 0, "power": 47, "hero": 20, "devotion": 320},
                 {"account": "dev2", "grade": 3, "power": 61, "hero": 10},
                 {"playerID": 10031, "name": "Edda", "grade": 4}]},
    {"id": 503, "name": "Wolves", "rank": 2, "lastRank": 0, "config": 66, "unnamedMembers": 29},
    {"id": 504, "name": "Bears", "rank": 3, "config": 4, "unnamedMembers": 30},
    {"id": 505, "name": "Hollow", "rank": 4, "config": 2}],
   "cooldowns": [{"account": "guest2", "seconds": 3600}]}})";

// Dev1 is chief of the Owls, Dev3 belongs to no guild and has no cooldown, and Guest2 is guildless
// with 3600 seconds to wait.
constexpr std::uint32_t Dev1 = 10001, Dev3 = 10022, Guest2 = 10004;
// Rank scores of grades 1 and 3.
constexpr std::int32_t GradeOne = 25, GradeThree = 65;

void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

// The top byte is cast before the shift because a byte is promoted to int, where 128 or more
// shifted by 24 would not fit. The index is not checked, so four bytes must remain from it on.
std::uint32_t U32At(const Bytes& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

class DevGuildsTest : public ::testing::Test {
protected:
    // Accounts are loaded first: the guild fixture names its members by account, and Load looks
    // these up in the login. Both read the same JSON text.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(login.LoadAccounts(Accounts, error)) << error;
        ASSERT_TRUE(guilds.Load(nlohmann::json::parse(Accounts), login, error)) << error;
    }
    // Sends one request as the given player. The default rank score meets the fixture's strictest
    // demand, so a test about another rule is not refused for rank.
    DevGuilds::Outcome Ask(std::uint32_t player, Bytes body, std::int32_t rankScore = GradeThree)
    {
        DevGuilds::Asker asker;
        asker.id = player;
        asker.name = "player" + std::to_string(player);
        asker.rankScore = rankScore;
        // Notes the charge before judging it, so a charge that fails is in the list as well. Type
        // 7 is checked against the money and fails with code 3; other types succeed.
        const DevGuilds::Pay pay = [this](std::uint8_t type, std::int32_t price) {
            paid.push_back({type, price});
            return type == 7 && price > money ? std::uint8_t{3} : std::uint8_t{0};
        };
        return guilds.Request(asker, body, [](std::uint32_t id) { return id == Dev1; }, pay);
    }
    // Request 1's body: name, the message "Hi", then three 32-bit numbers, of which the cost type
    // is the last. The name's length has one byte set, so names must stay under 256 letters.
    static Bytes Create(const std::string& name, std::uint8_t cost)
    {
        Bytes body{1, static_cast<std::uint8_t>(name.size()), 0};
        body.insert(body.end(), name.begin(), name.end());
        body.insert(body.end(), {2, 0, 'H', 'i'});
        Put32(body, 10);
        Put32(body, 20);
        Put32(body, cost);
        return body;
    }
    // Charges in the order they were asked for. An empty list shows that a request was refused
    // before any payment was tried.
    std::vector<std::pair<std::uint8_t, std::int32_t>> paid;
    // The limit for charges of type 7. A successful charge does not lower it, so tests set it by
    // hand to create a shortage.
    std::int32_t money = 100000;
    // A request byte and one 32-bit id, the shape shared by the list (3), join (4), leave or
    // remove (5) and member list (9) requests.
    static Bytes Sub(std::uint8_t sub, std::uint32_t id)
    {
        Bytes body{sub};
        Put32(body, id);
        return body;
    }

    DevLogin login;
    DevGuilds guilds;
};

TEST_F(DevGuildsTest, AMemberHearsItsGuildAndItsMembersAtLoginAndAGuildlessPlayerOnlyItsCooldown)
{
    // The order matters to the checks below: the guild state comes first and the data with the
    // members second.
    const auto messages = guilds.AtLogin(Dev1, [](std::uint32_t id) { return id == Dev1; });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(IdOf(messages[0]), DevGuilds::StateMessage);
    // i32 0, i32 1 record, i32 key 1, u8 flag, u32 guild id, u64 legend seconds.
    EXPECT_EQ(U32At(messages[0], 2 + 4 + 4 + 4 + 1), 501u);
    EXPECT_EQ(IdOf(messages[1]), DevGuilds::DataMessage);
    EXPECT_EQ(U32At(messages[1], 2), 3u) << "data and members";

    // Each member record ends with the member's invitation switches, which
    // the legend screen's invite list reads: Edda's, the last, are 8.
    EXPECT_EQ(U32At(messages[1], messages[1].size() - 4), 0u) << "none given";
    // The other ids get 63, so an 8 at the end proves that the lookup was made with Edda's own id.
    // The message keeps its size because the field was there before, holding 0.
    guilds.SetConfigOf([](std::uint32_t id) { return id == 10031 ? 8u : 63u; });
    const auto told = guilds.AtLogin(Dev1, [](std::uint32_t id) { return id == Dev1; });
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].size(), messages[1].size());
    EXPECT_EQ(U32At(told[1], told[1].size() - 4), 8u);

    // Neither in a guild nor cooling down, Dev3 gets no message at all, not an empty state.
    EXPECT_TRUE(guilds.AtLogin(Dev3, {}).empty());
    const auto cooling = guilds.AtLogin(Guest2, {});
    ASSERT_EQ(cooling.size(), 1u);
    // Same offset as the 501 above: a guildless player's state record carries guild id 0.
    EXPECT_EQ(U32At(cooling[0], 2 + 4 + 4 + 4 + 1), 0u);
    EXPECT_EQ(U32At(cooling[0], 2 + 4), 2u) << "the cooldown record follows";
}

TEST_F(DevGuildsTest, TheListGoesAsMessage119WithEveryGuildAndItsMemberCount)
{
    const auto outcome = Ask(Dev3, Sub(3, 0));
    EXPECT_EQ(outcome.fields, Bytes{0});
    ASSERT_EQ(outcome.pushes.size(), 1u);
    const Bytes& list = outcome.pushes[0].message;
    EXPECT_EQ(IdOf(list), DevGuilds::ListMessage);
    // The count is a single byte right after the two-byte message id, unlike the 32-bit counts in
    // the login messages.
    EXPECT_EQ(list[2], 4) << "four guilds";
    // First guild: rank, id, "Owls", "Hi", last rank, power, config, members.
    EXPECT_EQ(U32At(list, 3 + 4), 501u);
    // 3 bytes of header, 4 of rank, 4 of id, 2 + 4 for "Owls" and 2 + 2 for "Hi" give 21. Last
    // rank, power and config take 12 more, which puts the member count at 33.
    const std::size_t afterTexts = 3 + 4 + 4 + 2 + 4 + 2 + 2;
    EXPECT_EQ(U32At(list, afterTexts), 2u) << "last rank";
    // The fixture lists three people in the Owls, but Edda has grade 4, an applicant's, and is
    // left out of the count.
    EXPECT_EQ(U32At(list, afterTexts + 12), 2u) << "the applicant is no member";
}

TEST_F(DevGuildsTest, JoiningFollowsTheCooldownSizeClosedAndRankRules)
{
    struct Case {
        const char* what;
        std::uint32_t player, guild;
        std::int32_t rankScore;
        std::uint8_t code;
    };
    // The cases share one fixture and their order counts: the accepted application to the Wolves
    // is what makes Dev3 "already applying" in the last one. The Wolves' 29 members leave room for
    // one more, while the Bears with 30 are full.
    for (const Case& c : {Case{"unknown guild", Dev3, 999, GradeThree, DevGuilds::NotExist},
                          Case{"cooldown", Guest2, 503, GradeThree, DevGuilds::Cooldown},
                          Case{"full", Dev3, 504, GradeThree, DevGuilds::MemberFull},
                          Case{"rank too low", Dev3, 503, GradeOne, DevGuilds::JoinError},
                          Case{"already a member", Dev1, 503, GradeThree, DevGuilds::JoinError},
                          Case{"accepted", Dev3, 503, GradeThree, 0},
                          Case{"already applying", Dev3, 501, GradeThree, DevGuilds::JoinError}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ask(c.player, Sub(4, c.guild), c.rankScore).fields, Bytes{c.code});
    }
    EXPECT_EQ(guilds.GuildOf(Dev3), 0u) << "an applicant is no member yet";
    // Dev3 is applying by now, yet the answer is Malformed and not JoinError, so the body's length
    // is judged before the join rules.
    EXPECT_EQ(Ask(Dev3, Bytes{4, 1}).fields, Bytes{DevGuilds::Malformed});
}

TEST_F(DevGuildsTest, TheSearchFiltersByNameMembersPowerAndBitsAndTheMemberListNamesEveryone)
{
    // Returns the number of guilds in the list message, or -1 when nothing was pushed, so that a
    // missing message fails the comparison and is not read out of bounds.
    auto search = [&](const std::string& name, std::uint32_t fewest, std::uint32_t most, std::uint32_t power,
                      std::uint32_t bits) {
        Bytes body{8, static_cast<std::uint8_t>(name.size()), 0};
        body.insert(body.end(), name.begin(), name.end());
        Put32(body, fewest);
        Put32(body, most);
        Put32(body, power);
        Put32(body, bits);
        const auto outcome = Ask(Dev3, body);
        EXPECT_EQ(outcome.fields, Bytes{0});
        return outcome.pushes.empty() ? -1 : outcome.pushes[0].message[2];
    };
    // An empty name, the range 0 to 999 and zeros for power and bits filter nothing out.
    EXPECT_EQ(search("", 0, 999, 0, 0), 4);
    // The name is matched anywhere inside, not just at its start: "ol" sits in the middle of both.
    EXPECT_EQ(search("ol", 0, 999, 0, 0), 2) << "Wolves and Hollow";
    // Both limits are inclusive: the Wolves' 29 members still pass, while Hollow with 0 and the
    // Bears with 30 drop out.
    EXPECT_EQ(search("", 1, 29, 0, 0), 2) << "Owls and Wolves";
    // Power is a lower limit: the Owls have 5400, and the other three guilds give none in the
    // fixture.
    EXPECT_EQ(search("", 0, 999, 1000, 0), 1) << "Owls";
    // The bits are tested against config: the Wolves' 66 is 64 + 2, while 10, 4 and 2 do not
    // contain 64.
    EXPECT_EQ(search("", 0, 999, 0, 64), 1) << "Wolves";

    const auto members = Ask(Dev3, Sub(9, 501));
    EXPECT_EQ(members.fields, Bytes{0});
    ASSERT_EQ(members.pushes.size(), 1u);
    EXPECT_EQ(IdOf(members.pushes[0].message), DevGuilds::MemberListMessage);
    // The member list includes the applicant, so it has 3 entries where the guild list counts 2
    // members.
    EXPECT_EQ(U32At(members.pushes[0].message, 2), 3u);
    EXPECT_EQ(Ask(Dev3, Sub(9, 999)).fields, Bytes{DevGuilds::NotExist});
}

TEST_F(DevGuildsTest, AFixtureWithAPlayerInTwoGuildsOrAnUnknownAccountIsRefused)
{
    std::string error;
    // A separate object takes the broken fixtures, while the accounts still come from the login
    // loaded in SetUp.
    DevGuilds other;
    EXPECT_FALSE(other.Load(nlohmann::json::parse(R"({"guilds": {"list": [
        {"id": 1, "name": "A", "members": [{"account": "dev1"}]},
        {"id": 2, "name": "B", "members": [{"account": "dev1"}]}]}})"), login, error));
    EXPECT_NE(error.find("two guilds"), std::string::npos) << error;
    // One guild and one member, so the unknown account is the only thing left to refuse.
    EXPECT_FALSE(other.Load(nlohmann::json::parse(R"({"guilds": {"list": [
        {"id": 1, "name": "A", "members": [{"account": "nobody"}]}]}})"), login, error));
}

TEST_F(DevGuildsTest, FoundingChecksTheNameTheGuildAndThePriceAndMakesTheFounderItsChief)
{
    struct Case {
        const char* what;
        std::uint32_t player;
        Bytes body;
        std::uint8_t code;
    };
    const Bytes overlong = Create(std::string(22, 'x'), 7);
    // Each case breaks one rule and is otherwise in order, so its code points to that rule. None
    // of them may found a guild, since Dev3 has to be free to do so below.
    for (const Case& c : {Case{"in a guild", Dev1, Create("Ravens", 7), DevGuilds::JoinError},
                          Case{"cooldown", Guest2, Create("Ravens", 7), DevGuilds::Cooldown},
                          Case{"taken", Dev3, Create("Owls", 7), DevGuilds::NameTaken},
                          Case{"overlong", Dev3, overlong, DevGuilds::Malformed},
                          Case{"cost type", Dev3, Create("Ravens", 9), DevGuilds::Malformed}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ask(c.player, c.body).fields, Bytes{c.code});
    }
    EXPECT_TRUE(paid.empty()) << "nothing charged for a refusal";
    money = 10;
    // The price of 50000 is above the 10 at hand, so the payment returns 3 and the request passes
    // that code on. No guild may be left behind, or the same name and player could not succeed
    // next.
    EXPECT_EQ(Ask(Dev3, Create("Ravens", 7)).fields, Bytes{3}) << "short of money";
    money = 100000;
    const auto founded = Ask(Dev3, Create("Ravens", 7));
    EXPECT_EQ(founded.fields, Bytes{0});
    // Only the last entry is compared because the failed attempt was recorded too. The price is
    // the fixture's createPrice in money.
    ASSERT_EQ(paid.back(), (std::pair<std::uint8_t, std::int32_t>{7, 50000}));
    // The founder gets the same pair as a member at login, state first and then data.
    ASSERT_EQ(founded.pushes.size(), 2u);
    EXPECT_EQ(IdOf(founded.pushes[0].message), DevGuilds::StateMessage);
    EXPECT_EQ(IdOf(founded.pushes[1].message), DevGuilds::DataMessage);
    EXPECT_NE(guilds.GuildOf(Dev3), 0u);
    // A new name and the other cost type do not help: the founder is in a guild now.
    EXPECT_EQ(Ask(Dev3, Create("Ravens2", 8)).fields, Bytes{DevGuilds::JoinError});
}

TEST_F(DevGuildsTest, OnlyAChiefOrViceChiefChangesSettingsAndGradesAndAChiefWithMembersCannotLeave)
{
    constexpr std::uint32_t Dev2 = 10021, Edda = 10031;
    // Request 2's body: the text "Ok" with its length, then two numbers. The same bytes are sent
    // by a member and by the chief, so only the sender's grade differs.
    Bytes settings{2, 2, 0, 'O', 'k'};
    Put32(settings, 34);
    Put32(settings, 10);
    EXPECT_EQ(Ask(Dev2, settings).fields, Bytes{DevGuilds::PermError}) << "a member";
    const auto changed = Ask(Dev1, settings);
    EXPECT_EQ(changed.fields, Bytes{0});
    EXPECT_EQ(changed.pushes.size(), 2u) << "both members hear 122";
    // The notice each change leaves for the chat: kind, member, grade, by whom.
    auto notice = [](const DevGuilds::Outcome& outcome) {
        EXPECT_EQ(outcome.notices.size(), 1u);
        if (outcome.notices.empty())
            return std::string();
        const DevGuilds::Notice& told = outcome.notices[0];
        EXPECT_EQ(told.guild, 501u);
        return std::to_string(told.kind) + " " + told.name + " " + std::to_string(told.grade) + " " + told.by;
    };
    // The trailing space is part of the expected text: nobody is named as the doer, so the last
    // part is empty.
    EXPECT_EQ(notice(changed), "6 Ayla 0 ");

    // Request 6 states the grade the member has now as well as the new one; a request whose first
    // grade no longer holds is refused.
    auto grade = [](std::uint32_t who, std::uint8_t from, std::uint8_t to) {
        Bytes body{6};
        Put32(body, who);
        body.push_back(from);
        body.push_back(to);
        return body;
    };
    EXPECT_EQ(Ask(Dev2, grade(Edda, 4, 3)).fields, Bytes{DevGuilds::PermError});
    EXPECT_EQ(Ask(Dev1, grade(Dev2, 2, 1)).fields, Bytes{DevGuilds::PermError}) << "not the member's grade";
    // Moving from grade 4 to 3 takes an applicant in and gives kind 7, whereas the promotion
    // below, from 3 to 1, gives kind 1.
    const auto accepted = Ask(Dev1, grade(Edda, 4, 3));
    EXPECT_EQ(accepted.fields, Bytes{0}) << "the applicant is accepted";
    EXPECT_EQ(notice(accepted), "7 Edda 3 Ayla");
    const auto promoted = Ask(Dev1, grade(Dev2, 3, 1));
    EXPECT_EQ(promoted.fields, Bytes{0});
    EXPECT_EQ(notice(promoted), "1 Brin 1 Ayla");

    // At this point Brin and Edda are still members; the same request succeeds at the end, once
    // both are gone.
    EXPECT_EQ(Ask(Dev1, Sub(5, Dev1)).fields, Bytes{DevGuilds::ChiefLeave});
    // Depends on the promotion above, which gave Brin grade 1. As a plain member Brin was refused
    // both the settings and the grade change.
    const auto removed = Ask(Dev2, Sub(5, Edda));
    EXPECT_EQ(removed.fields, Bytes{0}) << "the vice chief removes a member";
    EXPECT_EQ(notice(removed), "5 Edda 3 Brin");
    const auto left = Ask(Dev2, Sub(5, Dev2));
    EXPECT_EQ(left.fields, Bytes{0});
    // Leaving by oneself is kind 4 with no doer, while a removal is kind 5 and names who did it.
    // The grade is the one held until then.
    EXPECT_EQ(notice(left), "4 Brin 1 ");
    EXPECT_EQ(guilds.GuildOf(Dev2), 0u);
    // Ending the guild removes it altogether, so asking for its members afterwards gives NotExist.
    EXPECT_EQ(Ask(Dev1, Sub(5, Dev1)).fields, Bytes{0}) << "alone, the chief ends the guild";
    EXPECT_EQ(Ask(Dev3, Sub(9, 501)).fields, Bytes{DevGuilds::NotExist});
}

} // namespace
} // namespace devserver
