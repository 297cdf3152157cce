/*
 * Covers the last stage of the battle report: writing the solo and PvP result requests, reading
 * their answers and opening the result screen. The requests are compared byte for byte, so order
 * and width of each field are fixed here. Reading turns an answer plus the local facts into the
 * screen's parameters, and a refused or missing answer marks them unconfirmed. The recording
 * services join their calls into one string, which lets a test check order as well as presence.
 */
#include "battle/BattleResultReport.h"

#include "BattleReportFixture.h"
#include "battle/BattleResultServices.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

using testing::Bytes;
using testing::Le;

// Records what the result screen and the platform were asked to do.
class RecordingResultServices : public BattleResultServices {
public:
    void SetLastCompleteStage(int stageID) override { calls += "last " + std::to_string(stageID) + ";"; }
    void ReturnToGuildLegend() override { calls += "guild;"; }
    void ShowResultPanel(const BattleSubPram& param) override
    {
        // Keeps a copy, so the parameters can be checked after the call has returned.
        shown = param;
        calls += "show;";
    }
    void RestoreSleepTimeout() override { calls += "sleep;"; }
    void OnPlayerWinRankMode() override { calls += "ranked win;"; }

    std::string calls;
    BattleSubPram shown;
};

// Puts a two-byte head before the fields, so the first field byte, the result code, is what the
// readers meet first.
std::unique_ptr<FlashAsyncResponse> Answer(Bytes fields)
{
    Bytes bytes{0x01, 0x80};
    bytes.insert(bytes.end(), fields.begin(), fields.end());
    return std::make_unique<FlashAsyncResponse>(std::move(bytes));
}

class BattleResult : public ::testing::Test, protected testing::BattleReportFixture {
protected:
    RecordingResultServices services;
};

TEST_F(BattleResult, ASoloWinSendsTowersHeroesSubTurnTowerLossesAndCounters)
{
    Hero(1001, {3, 0});
    Hero(1002, {2, 4});
    // The same hero appears twice on purpose: the request must count three and list both, in the
    // order they were added.
    Hero(1001, {1, 1});
    BattleReportFacts facts = Facts(2);
    facts.stageID = 2001;
    facts.subTurn = 9;
    // The two teams get different losses, so swapping own and enemy would show in the bytes.
    facts.ownTeam.SetRecordData(RecordType::LoseTower, 1);
    facts.enemyTeam.SetRecordData(RecordType::LoseTower, 2);
    facts.counters[0] = 5;
    // A negative value in the last of the 20 counters checks the sign and the end of the list at
    // once.
    facts.counters[19] = -1;

    const auto request = BattleResultReport::SingleBattleEndRequest(facts, 2);

    Bytes expected;
    Le(expected, 350 | 0x8000, 2);
    Le(expected, 0, 2);
    Le(expected, 2001, 4);
    Le(expected, 2, 1);
    Le(expected, 2, 1);
    Le(expected, 3, 1);
    for (int id : {1001, 1002, 1001}) {
        Le(expected, id, 4);
    }
    Le(expected, 9, 1);
    Le(expected, 1, 4);
    Le(expected, 2, 4);
    Le(expected, 5, 4);
    for (int i = 1; i < 19; ++i) {
        Le(expected, 0, 4);
    }
    Le(expected, -1, 4);
    const auto bytes = request->GetBuffer();
    // Without the 4-byte head: 4 for the stage, 3 single bytes, 12 for the heroes, 1 for the
    // sub-turn, 8 for tower losses and 80 for counters make 108.
    EXPECT_EQ(bytes.size() - 4, 108u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
}

TEST_F(BattleResult, APvPResultSendsWinTypeKillsAndCounters)
{
    // Set before Facts is called, since the request is built from the facts and not from the live
    // player.
    BattleGlobal::Instance().MyPlayer()->Record.SetRecordData(RecordType::KillHero, 3);
    BattleGlobal::Instance().MyPlayer()->Record.SetRecordData(RecordType::KillMinion, 11);
    BattleReportFacts facts = Facts(1);
    facts.stageID = 9001;
    facts.counters[2] = 4;

    const auto request = BattleResultReport::PVPBattleEndRequest(facts);

    Bytes expected;
    Le(expected, 351 | 0x8000, 2);
    Le(expected, 0, 2);
    // Here the win type takes four bytes, unlike the single byte of the solo request. The last
    // three values are counters 0 to 2; the loop below adds the other 17.
    for (int value : {9001, 1, 3, 11, 0, 0, 4}) {
        Le(expected, value, 4);
    }
    for (int i = 3; i < 20; ++i) {
        Le(expected, 0, 4);
    }
    const auto bytes = request->GetBuffer();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
}

TEST_F(BattleResult, TheSoloScreenShowsTheServersResultNotTheLocalOne)
{
    BattleReportFacts facts = Facts(2);
    facts.stageID = 2001;
    // The server says 1 where the local facts say 2, so the test can tell which of them was used.
    const BattleSubPram param = BattleResultReport::ReadSingleBattleEnd(Answer({0, 1, 1, 3}).get(), facts);
    EXPECT_EQ(param.nBattleStageID, 2001);
    EXPECT_EQ(param.winType, 1);
    EXPECT_TRUE(param.bIsFirstFinish);
    EXPECT_EQ(param.nResultStar, 3);
    EXPECT_FALSE(param.isUnconfirmed);
    EXPECT_EQ(param.addScore, 0);
}

TEST_F(BattleResult, ARefusedSoloResultShowsTheValuesReadMarkedUnconfirmed)
{
    // Code 4 is a refusal, yet the fields after it are still read and shown.
    const BattleSubPram param = BattleResultReport::ReadSingleBattleEnd(Answer({4, 2, 0, 2}).get(), Facts(2));
    EXPECT_EQ(param.winType, 2);
    EXPECT_EQ(param.nResultStar, 2);
    EXPECT_TRUE(param.isUnconfirmed);
}

TEST_F(BattleResult, AShortSoloAnswerReadsItsMissingFieldsAsZero)
{
    // The answer ends after the win type; the first-finish flag and the stars fall back to zero
    // without marking an error.
    const BattleSubPram param = BattleResultReport::ReadSingleBattleEnd(Answer({0, 2}).get(), Facts(2));
    EXPECT_EQ(param.winType, 2);
    EXPECT_EQ(param.nResultStar, 0);
    EXPECT_FALSE(param.bIsFirstFinish);
}

TEST_F(BattleResult, AMissingSoloAnswerShowsTheLocalResultMarkedUnconfirmed)
{
    testing::LogCapture log;
    const BattleSubPram param = BattleResultReport::ReadSingleBattleEnd(nullptr, Facts(2));
    EXPECT_TRUE(log.HasErrorEndingWith("response NULL!!!"));
    EXPECT_EQ(param.winType, 2) << "the local win, not a made-up draw";
    EXPECT_EQ(param.nResultStar, 0);
    EXPECT_FALSE(param.bIsFirstFinish);
    EXPECT_TRUE(param.isUnconfirmed);
}

TEST_F(BattleResult, ASettledPvPWinShowsTheNewRankAndTheScoreGained)
{
    auto answer = Answer({});
    Bytes fields{0};
    Le(fields, 5, 4);
    Le(fields, 1210, 4);
    answer = Answer(fields);
    const BattleSubPram param =
        BattleResultReport::ReadPVPBattleEnd(answer.get(), Facts(2), {7, 1200}, true, services);
    EXPECT_EQ(param.oldrank, 7);
    EXPECT_EQ(param.newrank, 5);
    EXPECT_EQ(param.oldScore, 1200);
    // The server sends the new total score, and the gain is the difference from the old standing:
    // 1210 - 1200 = 10.
    EXPECT_EQ(param.addScore, 10);
    EXPECT_EQ(param.winType, 2);
    EXPECT_FALSE(param.isUnconfirmed);
    EXPECT_EQ(services.calls, "ranked win;");
}

TEST_F(BattleResult, TheRankedWinEventNeedsBothAWinAndARankedMatch)
{
    Bytes fields{0};
    Le(fields, 5, 4);
    Le(fields, 1190, 4);
    (void)BattleResultReport::ReadPVPBattleEnd(Answer(fields).get(), Facts(1), {7, 1200}, true, services);
    (void)BattleResultReport::ReadPVPBattleEnd(Answer(fields).get(), Facts(2), {7, 1200}, false, services);
    // The first call is a ranked loss and the second an unranked win, so neither meets both
    // conditions.
    EXPECT_EQ(services.calls, "");
}

TEST_F(BattleResult, AnUnsettledPvPResultKeepsTheOldStandingMarkedUnconfirmed)
{
    testing::LogCapture log;
    struct Case {
        const char* what;
        std::unique_ptr<FlashAsyncResponse> answer;
    };
    // Code 3 refuses the result even though a rank of 5 follows it.
    Case cases[] = {{"refused", Answer({3, 5, 0, 0, 0})},
                    {"no answer", nullptr},
                    {"cut short after its code", Answer({0, 5, 0, 0, 0, 0xBA, 0x04})}};
    for (Case& c : cases) {
        const BattleSubPram param =
            BattleResultReport::ReadPVPBattleEnd(c.answer.get(), Facts(2), {7, 1200}, true, services);
        EXPECT_EQ(param.newrank, 7) << c.what;
        // A missing score taken as zero would give 0 - 1200 = -1200, so rank and score are
        // accepted only together. The cut answer has a whole rank but just two of the score's four
        // bytes.
        EXPECT_EQ(param.addScore, 0) << c.what << ": the whole score is not shown as lost";
        EXPECT_TRUE(param.isUnconfirmed) << c.what;
    }
    EXPECT_TRUE(log.HasErrorEndingWith("response NULL!!!"));
    // The local facts say win and the match is ranked, but an unsettled result must not raise the
    // event.
    EXPECT_EQ(services.calls, "");
}

TEST_F(BattleResult, TheResultScreenRemembersTheStageAndFollowsTheMode)
{
    BattleSubPram param;
    param.nBattleStageID = 2001;
    BattleResultReport::ShowBattleResult(param, {}, services);
    // With no mode set, the sleep timeout is left alone; the calls below restore it after the
    // screen is shown.
    EXPECT_EQ(services.calls, "last 2001;show;");
    services.calls.clear();
    BattleResultReport::ShowBattleResult(param, {.isFriendWeaponMode = true, .isPVPMode = true}, services);
    // The guild call has to come before the panel is shown, and the stage is remembered before
    // either.
    EXPECT_EQ(services.calls, "last 2001;guild;show;sleep;");
    services.calls.clear();
    BattleResultReport::ShowBattleResult(param, {.isReplayMode = true}, services);
    EXPECT_EQ(services.calls, "last 2001;show;sleep;");
    EXPECT_EQ(services.shown.nBattleStageID, 2001);
}

} // namespace
} // namespace game
