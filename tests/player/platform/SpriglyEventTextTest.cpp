// The customised analytics events' texts and the tables behind them.
#include "player/platform/SpriglyEventText.h"

#include "design/GameData.h"
#include "player/equip/HeroFixture.h"
#include "player/platform/SpriglyText.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerGuild.h"
#include "scenes/QXOrvoGamePlugin.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace game::testing {
namespace {

// The parameter type decides the field's kind: N makes every literal a 64-bit number and T makes
// it text, so 7 and "" reach the event builder as different kinds of value.
AnalyticsField N(std::string name, std::int64_t value) { return {std::move(name), value}; }
AnalyticsField T(std::string name, std::string value) { return {std::move(name), std::move(value)}; }

// Each test feeds raw analytics fields to the builder and checks the text that comes out. The
// fixture pins the clock and empties the shared lists that the builder looks things up in.
class SpriglyEventTextTest : public HeroTest {
protected:
    SpriglyEventTextTest()
    {
        // The clock is fixed before now is read, so the timestamp in an event built later equals
        // the one in the expected text.
        SpriglyText::SetClock([] { return std::time_t{1'767'000'000}; });
        now = SpriglyText::Now();
    }
    ~SpriglyEventTextTest() override
    {
        // The clock, friend keys, chests and guilds are static or singleton state that outlives a
        // test. A friend key or guild left behind would change the answers in the next one.
        SpriglyText::SetClock(nullptr);
        QXOrvoGamePlugin::gameFriendsUserKeyList.clear();
        ManagerChest::Instance().Clear();
        ManagerGuild::Instance().GuildList.clear();
    }

    static nlohmann::json Parsed(const std::string& text)
    {
        // With exceptions switched off, malformed text gives a discarded value that a test can
        // check, instead of a throw.
        return nlohmann::json::parse(text, nullptr, false);
    }

    std::string now;
};

TEST_F(SpriglyEventTextTest, ReasonsFollowTheLogTypeTheDirectionAndTheParameters)
{
    // The inputs of one reason lookup and the two strings it must give: the code, then the detail.
    struct Case {
        int logType;
        bool isBuy;
        int p1, p2, p3;
        const char* szParam1;
        std::string code;
        std::string detail;
    };
    // Which parameter names the reward depends on the log type: 55 reads the type from p2, 70 from
    // p1, and 49 fixes it at 5. An amount of 5 or 7 is written as x-5 or x-7 when isBuy is false
    // for types 55 and 54, but type 70 keeps x100 positive. Type 70 fills its detail only when
    // szParam1 names a numeric log type, so "LogType=4x" leaves it empty. The U_ or G_ prefix does
    // not simply follow isBuy: 30 stays G_ both ways. Types without a code, such as 85 and 999,
    // return their own number.
    const Case cases[] = {
        {55, false, 0, 3, 5, "", "G_REFINING_RESULT", GameData::GetRewardName(3, 0) + "x-5"},
        {55, false, 0, 0, 5, "", "G_REFINING_RESULT", ""},
        {70, false, 6, 7, 100, "LogType=47", "G_RETURN_REWARD", "G_MAIL_REWARD" + GameData::GetRewardName(6, 7) + "x100"},
        {70, false, 6, 7, 100, "", "G_RETURN_REWARD", ""},
        {70, false, 6, 7, 100, "LogType=4x", "G_RETURN_REWARD", ""},
        {999, true, 1, 2, 3, "", "999", ""},
        {999, false, 1, 2, 3, "", "999", ""},
        {60, true, 0, 0, 0, "", "U_GAME_PLAY", "PVP"},
        {62, false, 0, 0, 0, "", "G_GAME_PLAY", "PVP"},
        {83, true, 0, 0, 0, "", "U_GAME_PLAY", ""},
        {86, true, 0, 0, 0, "", "U_GAME_PLAY", ""},
        {84, false, 0, 0, 0, "", "U_USE_REVIVE", ""},
        {85, true, 0, 0, 0, "", "85", ""},
        {30, false, 5, 0, 0, "", "G_LEVEL_UP_REWARD", "5"},
        {30, true, 0, 0, 0, "", "G_LEVEL_UP_REWARD", ""},
        {49, true, 1, 0, 4, "", "U_DISCRAFT_RESULT", GameData::GetRewardName(5, 0) + "x4"},
        {52, false, 9, 0, 0, "", "G_DISCRAFT_RESULT", GameData::GetRewardName(4, 9)},
        {54, false, 0, 0, 7, "", "G_CRAFT_RESULT", GameData::GetRewardName(5, 0) + "x-7"},
        {91, true, 2, 0, 0, "", "U_USE_CHEST", GameData::GetRewardName(24, 2)},
    };
    for (const Case& c : cases) {
        // The last text parameter stays empty for the whole table; the check after the loop covers
        // the type that uses it.
        const auto reason = SpriglyEventText::getRsn(c.logType, c.isBuy, c.p1, c.p2, c.p3, c.szParam1, "");
        EXPECT_EQ(reason[0], c.code) << c.logType << " " << c.szParam1;
        EXPECT_EQ(reason[1], c.detail) << c.logType << " " << c.szParam1;
    }
    EXPECT_EQ(SpriglyEventText::getRsn(87, true, 0, 0, 0, "", "Knights")[1], "Knights");
}

TEST_F(SpriglyEventTextTest, NumbersOutsideTheWordTablesStayNumbers)
{
    // The word table has a gap: 5 has no word although 14 has one, so a plain upper bound check
    // would not be enough.
    EXPECT_EQ(SpriglyEventText::getFightType(5), "5");
    EXPECT_EQ(SpriglyEventText::getFightType(14), "TUTORIAL");
    EXPECT_EQ(SpriglyEventText::getItemPrefix(0), "0");
    EXPECT_EQ(SpriglyEventText::getItemPrefix(9), "THIRST");
    // 9 has a word and 10 does not, which fixes the upper edge of this table.
    EXPECT_EQ(SpriglyEventText::getRewardName(9), "DIAMOND");
    EXPECT_EQ(SpriglyEventText::getRewardName(10), "10");
    EXPECT_EQ(SpriglyEventText::getItemRarity(4), "LEGENDARY");
}

TEST_F(SpriglyEventTextTest, AMoneyEventKeepsItsLayoutAndFieldOrder)
{
    // The timestamp's shape, eight digits, a space and six digits, is checked by itself because
    // the comparison below would accept whatever the clock text holds.
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{8} \d{6})"))) << now;
    const std::string text = SpriglyEventText::Money(
        {N("nRewardType", 7), N("nSvr", 3), N("nULv", 12), N("nMrsn", 45), N("nPMoney_c", 0), N("nFMoney_c", -50),
         N("nPMoney_a", 10), N("nFMoney_a", 950), N("nParam1", 0), N("nParam2", 0), N("nParam3", 0), T("szParam1", ""),
         T("szParam2", ""), T("szParam3", "")});
    // The raw text is compared because a parsed object would hide spacing and field order. Numbers
    // are sent as quoted strings, and the server number 3 becomes HERO3.
    EXPECT_EQ(text, R"({ "L_TAG": "GOLD", "L_SVR": "HERO3", "L_ULV": "12", "L_MRSN": "U_BUY_ENERGY", "L_MRSN_DTL": "", )"
                    R"("L_PMONEY_C": "0", "L_FMONEY_C": "-50", "L_PMONEY_A": "10", "L_FMONEY_A": "950", "L_CDT": ")" +
                        now + "\"}");
}

TEST_F(SpriglyEventTextTest, AnItemEventCountsWhatThePlayerHoldsAfterTheChange)
{
    LoadWeapons({Weapon(101, 3)});
    Own(101, 2);
    // Only reward type, id and change vary between calls; the remaining fields are held constant,
    // including reason 47.
    auto item = [](int rewardType, int id, int change) {
        return Parsed(SpriglyEventText::Item({T("szTag", "GET"), N("nSvr", 1), N("nULv", 5), N("nRewardType", rewardType),
                                              N("nItem", id), N("nILv", 0), N("nILv_s", 0), N("nItem_c", change),
                                              N("nRsn", 47), N("nStr2", 0)}));
    };
    // Two are owned and the change is -1, so the event reports 2 - 1 = 1.
    const nlohmann::json weapon = item(3, 101, -1);
    EXPECT_EQ(weapon["L_RSLT"], "1");
    EXPECT_EQ(weapon["L_STR1"], "EPIC");
    EXPECT_EQ(weapon["L_RSN"], "G_MAIL_REWARD") << "the count went down, but 47 has one code";
    // An id the player does not own gives 0, not the -1 that adding the change to nothing would
    // give.
    EXPECT_EQ(item(3, 555, -1)["L_RSLT"], "0") << "not held";
    EXPECT_EQ(item(2, 1, 1)["L_RSLT"], "1");

    SingleRune rune(301);
    rune.Count = 2;
    Install<RunesDataPacket>(std::vector<RunesGameData>{[] {
        RunesGameData row;
        row.id = 301;
        row.Rarity = 2;
        row.Name = testing_support::HeldText("Rune");
        return row;
    }()});
    // The reload comes after the table is installed, so row 301 is there to be read, and before
    // the owned count of 2 is stored.
    ManagerRune::Instance().Reload();
    ManagerRune::Instance().UpdateRuneItem(rune);
    // Unlike the weapon, the rune ignores the change: a count of 2 with a change of -1 is still
    // reported as 2.
    const nlohmann::json runeEvent = item(4, 301, -1);
    EXPECT_EQ(runeEvent["L_RSLT"], "2") << "a rune's count is its count";
    EXPECT_EQ(runeEvent["L_STR1"], "RARE");

    ManagerChest& chests = ManagerChest::Instance();
    // Even slots hold kind 3 and odd slots kind 5, so a total that ignored the kind would come out
    // too high.
    for (std::size_t slot = 0; slot < chests.ChestArray.size(); ++slot)
        chests.ChestArray[slot].ChestType = static_cast<std::uint8_t>(slot % 2 == 0 ? 3 : 5);
    chests.UnlockList.resize(1);
    chests.UnlockList[0].ChestType = 3;
    EXPECT_EQ(item(24, 3, 1)["L_RSLT"], "4") << "two slots, one unlocking, one more";
}

TEST_F(SpriglyEventTextTest, ASocialEventTellsWhetherTheFriendPlays)
{
    // The list holds the bare key, while the events send it with a suffix from the @ on, and here
    // with spaces around it. Both have to be removed before the lookup can match.
    QXOrvoGamePlugin::gameFriendsUserKeyList = {"k42"};
    auto social = [](const char* reason, const char* key) {
        return Parsed(SpriglyEventText::Social({T("szTag", "FRIEND"), N("nSvr", 1), N("nULv", 5), T("szRsn", reason),
                                                T("szFrn_Mid", "m"), T("szFrn_UserKey", key)}))["L_STR1"];
    };
    EXPECT_EQ(social("ADD", " k42@orvo "), "Y");
    EXPECT_EQ(social("ADD", "k43@orvo"), "N");
    // For an invitation the reason alone decides the answer; with ADD, the same empty key gives N.
    EXPECT_EQ(social("INVITE_FRIENDS", ""), "Y");
    EXPECT_EQ(social("ADD", ""), "N");
}

TEST_F(SpriglyEventTextTest, ASpecificEventTakesTheKnownGuildsNameAndRank)
{
    auto guild = std::make_shared<SingleGuildBase>();
    guild->GuildID = 8;
    guild->GuildName = "Known";
    guild->GuildRank = 4;
    // The list is replaced as a whole, so guild 8 is the only one an id can match.
    ManagerGuild::Instance().GuildList = {guild};
    auto specific = [](std::int64_t id) {
        return Parsed(SpriglyEventText::Specific({T("szTag", "GUILD"), N("nSvr", 1), N("nULv", 5), T("szStr1", "JOIN"),
                                                  N("nGuildID", id), T("szGuildName", "Sent"), N("nGuildRank", 2)}));
    };
    EXPECT_EQ(specific(8)["L_STR2"], "Known");
    // Ranks are stored from zero and sent from one: the known guild's 4 becomes 5, and below the
    // sent rank 2 becomes 3.
    EXPECT_EQ(specific(8)["L_NUM1"], "5");
    EXPECT_EQ(specific(-1)["L_STR2"], "Sent") << "a negative id matches no guild";
    EXPECT_EQ(specific(-1)["L_NUM1"], "3");
}

TEST_F(SpriglyEventTextTest, AQuoteInANameStaysValidJsonAndALineFeedIsDropped)
{
    const std::string text = SpriglyEventText::Achievement(
        {T("szTag", "EVENT"), N("nSvr", 1), N("nULv", 5), T("szCat", "say \"hi\"\\"), T("szAnm", "two\nlines"),
         T("szArlt", "SUCCESS")});
    const nlohmann::json json = Parsed(text);
    // The test has to stop here on bad text, because reading a key from a discarded value throws.
    ASSERT_FALSE(json.is_discarded()) << text;
    EXPECT_EQ(json["L_CAT"], "say \"hi\"\\");
    EXPECT_EQ(json["L_ANM"], "twolines");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // One field is enough to build an event: the missing ones do not stop it, and the kind comes
    // back in upper case as the name.
    EXPECT_EQ(SpriglyEventText::Build({"achievement", {T("szTag", "EVENT")}}).name, "ACHIEVEMENT");
    // A kind that the builder does not know is reported through an empty name, not an exception.
    EXPECT_TRUE(SpriglyEventText::Build({"sequential", {}}).name.empty());
}

} // namespace
} // namespace game::testing
