/*
 * Checks the end-of-battle analytics line: its exact text, its score, its mode name, and how
 * missing or malformed data comes out. A fixture holds one filled-in context, and a test alters
 * that context or the battle's global team records before building facts and passing both to
 * PlayEndEvent. Changes must come first, because the text reflects what the context and facts hold
 * at the call. One test compares raw text, while others parse it and look at single keys.
 */
#include "battle/PlayEndEvent.h"

#include "BattleReportFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// Inside namespace game, plain "testing" finds game::testing, so the gtest base needs its leading
// "::". gtest builds a new fixture object for each test, so edits to the context don't carry over.
class PlayEnd : public ::testing::Test, protected testing::BattleReportFixture {
protected:
    PlayEnd()
    {
        context.serverId = 7;
        context.playerGID = "G-42";
        context.level = 10;
        context.exp = 900;
        context.expTop = 1000;
        context.fightType = 8;
        context.towerNum = 2;
        context.battleTime = 125.9;
        context.dateTime = "20261226 082800";
        context.stage = PlayEndContext::StageRecord{300, 50, 120, 20, 4};
    }

    // Parsing throws on malformed JSON, so a test that reads one key also checks that the whole
    // text is valid.
    nlohmann::json Parsed(int winType) { return nlohmann::json::parse(PlayEndEvent::Text(Facts(winType), context)); }

    PlayEndContext context;
};

TEST_F(PlayEnd, AWonAdventureStageReportsEveryKeyInOrderAsValidJson)
{
    CharObject& first = Hero(1001, {3, 0});
    // Zeros are empty slots and get no entry: the two heroes' twelve weapon slots yield just 9001,
    // 9002 and 9003, in hero order.
    first.equipWeapon = {9001, 0, 0, 0, 0, 9002};
    first.equipRune = {0, 3001, 0, 3002, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    first.equipSkill = {501, 0};
    CharObject& second = Hero(1002, {2, 4});
    second.equipWeapon = {9003, 0, 0, 0, 0, 0};
    BattleTeam& own = *BattleGlobal::Instance().GetBattleTeam(1);
    own.Record.SetRecordData(RecordType::KillHero, 1);
    own.Record.SetRecordData(RecordType::KillMinion, 4);
    own.Record.SetRecordData(RecordType::KillTower, 2);
    own.Record.SetRecordData(RecordType::PayReborn, 1);
    BattleGlobal::Instance().GetBattleTeam(2)->Record.SetRecordData(RecordType::LoseTower, 2);
    context.guildName = "The \"Quoted\" \\ Guild";

    const std::string text = PlayEndEvent::Text(Facts(2), context);

    const int stageID = BattleGlobal::Instance().CurStageID();
    // Compared as raw text because parsing would hide key order and spacing, such as the missing
    // space after "L_CNM":. Derived values: 900 + 120 experience passes the top of 1000, so level
    // 10 reports 11; kills are 1 + 4 + 2 = 7; 125.9 seconds is cut to 125, not rounded.
    const std::string expected =
        "{ \"L_TAG\": \"PLAYEND\", \"L_SVR\": \"ZEMA7\", \"L_PID\": \"G-42\", \"L_ULV\": \"11\", \"L_ULV_S\": \"10\", "
        "\"L_GMOD\": \"PVE_ADVENTURE\", \"L_STG\": \"" +
        std::to_string(stageID) +
        "\", \"L_PWIN\": \"WIN\", \"L_SCR\": \"3\", \"L_KMON\": \"7\", \"L_CASH_G\": \"0\", \"L_GOLD_G\": \"300\", "
        "\"L_EXPR_G\": \"120\", \"L_PTM\": \"125\", \"L_REP\": \"Y\", \"L_IREP\": \"Y\", \"L_STR1\": \"4\", "
        "\"L_CHAR\": [{\"L_CID\": \"1001\", \"L_CNM\":\"Ashe\"},{\"L_CID\": \"1002\", \"L_CNM\":\"Bo \\\"the\\\" Bold\"}], "
        "\"L_ITEM\": [{\"L_IID\": \"9001\"},{\"L_IID\": \"9002\"},{\"L_IID\": \"9003\"}], "
        "\"L_RUNE\": [{\"L_RID\": \"3001\"},{\"L_RID\": \"3002\"}], \"L_SKILL\": [{\"L_SID\": \"501\"}], "
        "\"L_PGID\": \"The \\\"Quoted\\\" \\\\ Guild\", \"L_CDT\": \"20261226 082800\"}";
    EXPECT_EQ(text, expected);
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["L_PGID"], "The \"Quoted\" \\ Guild");
    EXPECT_EQ(parsed["L_CHAR"][1]["L_CNM"], "Bo \"the\" Bold");
}

TEST_F(PlayEnd, TheAdventureScoreFollowsTowersAndTurns)
{
    struct Case {
        int winType;
        int ownLost;
        int enemyLost;
        int subTurn;
        int score;
    };
    // With two towers a side, a clean win at sub-turn 12 scores 3. Sub-turn 21 or one enemy tower
    // left standing costs one point, but one own tower lost costs two. A loss scores 0 even with
    // both enemy towers down.
    for (const Case& c : {Case{2, 0, 2, 12, 3}, Case{2, 0, 2, 21, 2}, Case{2, 1, 2, 12, 1}, Case{2, 0, 1, 12, 2},
                          Case{1, 0, 2, 12, 0}}) {
        BattleReportFacts facts = Facts(c.winType);
        facts.subTurn = c.subTurn;
        facts.ownTeam.SetRecordData(RecordType::LoseTower, c.ownLost);
        facts.enemyTeam.SetRecordData(RecordType::LoseTower, c.enemyLost);
        EXPECT_EQ(PlayEndEvent::Score(facts, context), c.score)
            << "win " << c.winType << " own lost " << c.ownLost << " enemy lost " << c.enemyLost << " sub-turn "
            << c.subTurn;
    }
    context.fightType = 3;
    EXPECT_EQ(PlayEndEvent::Score(Facts(2), context), 0) << "other modes score nothing";
    // The PvP flag, not fight type 3, switches the rule: 1210 - 1200 = 10, counted here even
    // though the battle was lost.
    context.isPVPMode = true;
    context.rankScore = 1210;
    context.enterScore = 1200;
    EXPECT_EQ(PlayEndEvent::Score(Facts(1), context), 10) << "PvP scores the rank score gained";
}

TEST_F(PlayEnd, AStageWithoutARowReportsNoModeNoDifficultyAndNoGoldOrExperience)
{
    // No row differs from a row of zeros: the mode is empty although fight type 8 has a name. With
    // no experience added, 900 stays below 1000 and the level remains 10.
    context.stage.reset();
    const auto parsed = Parsed(2);
    EXPECT_EQ(parsed["L_GMOD"], "");
    EXPECT_EQ(parsed["L_STR1"], "");
    EXPECT_EQ(parsed["L_GOLD_G"], "0");
    EXPECT_EQ(parsed["L_EXPR_G"], "0");
    EXPECT_EQ(parsed["L_ULV"], "10");
    EXPECT_EQ(parsed["L_PGID"], "") << "no guild";
}

TEST_F(PlayEnd, ALossReportsTheLossRewardsAndNoFirstClear)
{
    const auto parsed = Parsed(1);
    EXPECT_EQ(parsed["L_PWIN"], "LOSE");
    EXPECT_EQ(parsed["L_GOLD_G"], "50");
    EXPECT_EQ(parsed["L_EXPR_G"], "20");
    EXPECT_EQ(parsed["L_REP"], "N");
    EXPECT_EQ(parsed["L_IREP"], "N");
    EXPECT_EQ(Parsed(0)["L_PWIN"], "DRAW");
}

TEST_F(PlayEnd, ModeNamesFollowTheFightTypeUnlessTheStageIsPractice)
{
    const std::pair<int, const char*> cases[] = {{1, "PASSIVE_CHALLENGE"}, {2, "PVP_1v1_RANKED"}, {3, "PVP_1v1_CASUAL"},
                                                 {7, "TUTORIAL"},          {14, "TUTORIAL"},      {9, "DAILY_CHALLENGE"},
                                                 {10, "LEGENDS"},          {11, "LEGENDS"},       {12, "PVE_TRIALS"},
                                                 {13, "EVENT_CHALLENGE"},  {5, "5"}};
    for (const auto& [fightType, name] : cases) {
        context.fightType = fightType;
        EXPECT_EQ(PlayEndEvent::ModeName(2001, context), name) << fightType;
    }
    // The loop leaves fight type 5 in the context. Stages 15001 and 15999 override it, while 16000
    // is past the practice range and falls back to the type's bare number, "5".
    EXPECT_EQ(PlayEndEvent::ModeName(15001, context), "PVE_PRACTICE");
    EXPECT_EQ(PlayEndEvent::ModeName(15999, context), "PVE_PRACTICE");
    EXPECT_EQ(PlayEndEvent::ModeName(16000, context), "5");
}

TEST_F(PlayEnd, InvalidTextFromAPeerIsReplacedNotThrownOn)
{
    // A lone 0xFF byte is never valid UTF-8, and nlohmann's parser rejects it. It must become
    // U+FFFD, the bytes EF BF BD, before the text is parsed.
    context.guildName = std::string("bad\xff", 4);
    nlohmann::json parsed;
    EXPECT_NO_THROW(parsed = nlohmann::json::parse(PlayEndEvent::Text(Facts(2), context)));
    EXPECT_EQ(parsed["L_PGID"], "bad\xEF\xBF\xBD") << "the replacement character";
}

} // namespace
} // namespace game
