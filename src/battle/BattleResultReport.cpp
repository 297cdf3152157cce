#include "battle/BattleResultReport.h"

#include "battle/BattleReportFacts.h"
#include "battle/BattleResultServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "core/Log.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr int Win = 2;
// The new rank and the new score of a settled match result.
constexpr int MatchStandingBytes = 8;

void WriteCounters(FlashAsyncRequest& request, const BattleReportFacts& facts)
{
    for (int counter : facts.counters) {
        request.WriteInt32(counter);
    }
}

} // namespace

std::shared_ptr<FlashAsyncRequest> BattleResultReport::SingleBattleEndRequest(const BattleReportFacts& facts,
                                                                              int towerNum)
{
    auto request = std::make_shared<FlashAsyncRequest>(CMD_SINGLE_BATTLE_END);
    request->WriteInt32(facts.stageID);
    request->WriteUInt8(towerNum);
    request->WriteUInt8(facts.myWinType);
    // A one-byte count that wrapped would shift every later field.
    const std::size_t heroCount = std::min<std::size_t>(facts.heroes.size(), std::numeric_limits<std::uint8_t>::max());
    request->WriteUInt8(static_cast<int>(heroCount));
    for (std::size_t i = 0; i < heroCount; ++i) {
        request->WriteInt32(facts.heroes[i]->dataID());
    }
    request->WriteUInt8(facts.subTurn);
    request->WriteInt32(facts.ownTeam.GetRecordData(RecordType::LoseTower));
    request->WriteInt32(facts.enemyTeam.GetRecordData(RecordType::LoseTower));
    WriteCounters(*request, facts);
    return request;
}

std::shared_ptr<FlashAsyncRequest> BattleResultReport::PVPBattleEndRequest(const BattleReportFacts& facts)
{
    auto request = std::make_shared<FlashAsyncRequest>(CMD_PVP_BATTLE_END);
    request->WriteInt32(facts.stageID);
    request->WriteInt32(facts.myWinType);
    request->WriteInt32(facts.player.GetRecordData(RecordType::KillHero));
    request->WriteInt32(facts.player.GetRecordData(RecordType::KillMinion));
    WriteCounters(*request, facts);
    return request;
}

BattleSubPram BattleResultReport::ReadSingleBattleEnd(FlashAsyncResponse* answer, const BattleReportFacts& facts)
{
    BattleSubPram param;
    param.nBattleStageID = facts.stageID;
    if (!answer) {
        // A test battle has no server to settle it: no answer is expected there.
        const MatchServices* match = MatchServices::Instance();
        if (match && match->TestMode())
            Log::Info("a test battle is settled by no server: its result stays local");
        else
            Log::Error("response NULL!!!");
        // Without the server's word the screen shows the local result, marked
        // as unconfirmed, rather than a draw with no stars the battle never had.
        param.winType = facts.myWinType;
        param.isUnconfirmed = true;
        return param;
    }
    const int code = answer->ReadAnswerCode();
    param.winType = answer->ReadUInt8();
    param.bIsFirstFinish = answer->ReadUInt8() != 0;
    param.nResultStar = answer->ReadUInt8();
    if (code != 0) {
        Log::Warn("結算失敗 {0}", code);
        param.isUnconfirmed = true;
    }
    return param;
}

BattleSubPram BattleResultReport::ReadPVPBattleEnd(FlashAsyncResponse* answer, const BattleReportFacts& facts,
                                                   MatchStanding old, bool isRankMode, BattleResultServices& services)
{
    BattleSubPram param;
    param.nBattleStageID = facts.stageID;
    param.winType = facts.myWinType;
    param.oldrank = old.rank;
    param.oldScore = old.score;
    // Unless the server settles the match the standing is unchanged: a
    // missing answer must not show the whole score as lost.
    param.newrank = old.rank;
    int newScore = old.score;
    if (!answer) {
        Log::Error("response NULL!!!");
        param.isUnconfirmed = true;
    } else if (const int code = answer->ReadAnswerCode(); code != 0) {
        Log::Warn("結算失敗 {0}", code);
        param.isUnconfirmed = true;
    } else if (answer->BytesLeft() < MatchStandingBytes) {
        // Read as zeros, a cut answer would show the whole score as lost.
        Log::Warn("the match result came cut short ({0} of {1} bytes after its code); the standing is kept, "
                  "not settled",
                  answer->BytesLeft(), MatchStandingBytes);
        param.isUnconfirmed = true;
    } else {
        param.newrank = answer->ReadInt32();
        newScore = answer->ReadInt32();
        if (facts.myWinType == Win && isRankMode) {
            services.OnPlayerWinRankMode();
        }
    }
    param.addScore = newScore - old.score;
    return param;
}

void BattleResultReport::ShowBattleResult(const BattleSubPram& param, ScreenMode mode, BattleResultServices& services)
{
    services.SetLastCompleteStage(param.nBattleStageID);
    if (mode.isFriendWeaponMode) {
        services.ReturnToGuildLegend();
    }
    services.ShowResultPanel(param);
    if (mode.isPVPMode || mode.isReplayMode) {
        services.RestoreSleepTimeout();
    }
}

} // namespace game
