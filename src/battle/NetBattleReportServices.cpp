/*
 * Supplies the end-of-battle report with what it needs from the connection, the match, the player,
 * the stage rows and the device clock, and carries its output to the server, the analytics and the
 * result panel. A request goes out through SendAsync, which hands back an AnswerWait to be stepped
 * until the answer arrives or the deadline passes. FillReportInput gathers the report's input and
 * needs the stage id set in its facts beforehand. The match is held by address and can be
 * exchanged between battles, so it must stay alive while these methods read it.
 */
#include "battle/NetBattleReportServices.h"

#include "rules/board/BattleGlobal.h"
#include "battle/BattleAnalytics.h"
#include "battle/BattleReport.h"
#include "battle/BattleResultPanel.h"
#include "battle/ManagerReplay.h"
#include "battle/ReportPlayerServices.h"
#include "battle/ServerMatch.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MapEventDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/system/ScreenSleep.h"
#include "engine/system/SystemClock.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashBaseRequest.h"
#include "net/NetManager.h"
#include "panels/PanelManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace game {

namespace {

constexpr int TagCellsAction = 4;
constexpr int FirstTowerTag = 1001;
constexpr int SecondTowerTag = 1002;
// 100-nanosecond intervals from the start of year 1 to 1970-01-01 (UTC).
constexpr std::int64_t EpochTicks = 621355968000000000;

// Waits for the answer of a request the connection carries, and gives it up
// once it is overdue: a server that never answers must not keep the player
// under a finished battle for ever.
class AnswerWait final : public Routine {
public:
    // The deadline is fixed when the wait is built: one built at second 100 runs out at second
    // 130.
    AnswerWait(NetManager& manager, std::shared_ptr<FlashAsyncRequest> request)
        : manager_(manager), request_(std::move(request)),
          deadline_(engine::Time::RealtimeSinceStartup() + NetBattleReportServices::AnswerTimeout)
    {
    }

    // True keeps the wait going and false ends it. Past the deadline the result is false in either
    // case, so the report moves on whether the request is cancelled or left for the reconnect.
    bool Step() override
    {
        // Checked before the clock, so an answer found in the same step in which the deadline
        // passes still counts and is not cancelled.
        if (request_->isDone())
            return false;
        if (engine::Time::RealtimeSinceStartup() < deadline_)
            return true;
        // A request marked to go again waits on while the connection is
        // down: the reconnect sends it again, and the report is not lost.
        const bool resent = request_->autoResend && !manager_.IsConnected();
        Log::Warn("request {0} got no answer within {1} s; the report goes on without it{2}",
                  request_->Command() & 0x7FFF, NetBattleReportServices::AnswerTimeout,
                  resent ? " (it goes again once the connection is back)" : "");
        // Only autoResend together with a lost connection spares the request; with the connection
        // up, an overdue one is cancelled even if autoResend is set.
        if (!resent) manager_.CancelAsync(request_);
        return false;
    }

private:
    NetManager& manager_;
    std::shared_ptr<FlashAsyncRequest> request_;
    double deadline_;
};

// Local time now, "yyyyMMdd HHmmss".
std::string LocalDateTime()
{
    const std::time_t now = static_cast<std::time_t>(engine::SystemClock::EpochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d %H%M%S", &local);
    return text;
}

} // namespace

NetBattleReportServices::NetBattleReportServices(NetManager& manager, const ServerMatch& match,
                                                 ReportPlayerServices& player, BattleAnalytics& analytics)
    : manager_(manager), match_(&match), player_(player), analytics_(analytics)
{
}

RoutinePtr NetBattleReportServices::SendAsync(std::shared_ptr<FlashAsyncRequest> request)
{
    // The manager is given the request before the wait takes over this pointer; in the reverse
    // order the move would leave nothing to send.
    manager_.SendAsync(request);
    return std::make_shared<AnswerWait>(manager_, std::move(request));
}

void NetBattleReportServices::TrackCustomizedEvent(const std::string& name, const std::string& text)
{
    analytics_.TrackCustomizedEvent(name, text);
}

void NetBattleReportServices::SendReplayData()
{
    const BattleGlobal& battle = BattleGlobal::Instance();
    // The sub-turn number becomes the header's round, and the time is that of this call, not of
    // the battle's start.
    const SingleReplay header = ReplayHeaderOf(*match_, battle.CurStageID(), battle.CurSubTurnNumber(), UtcTicksNow());
    manager_.Send(ManagerReplay::MakeReplayDataRequest(header));
}

// Leaves playEnd.battleTime as it finds it, and playEnd.stage too when the stage id has no row.
void NetBattleReportServices::FillReportInput(BattleReportInput& input)
{
    const int stageID = input.facts.stageID;
    PlayEndContext& playEnd = input.playEnd;
    playEnd.serverId = player_.ServerId();
    playEnd.playerGID = ClientPrefs::PlayerGID();
    playEnd.level = player_.Level();
    playEnd.exp = static_cast<int>(player_.Exp());
    playEnd.expTop = static_cast<int>(player_.ExpTop());
    playEnd.fightType = match_->FightType();
    playEnd.isPVPMode = match_->isPVPMode();
    playEnd.rankScore = player_.RankScore();
    playEnd.enterScore = player_.EnterScore();
    playEnd.towerNum = GetStageTowerNum(stageID);
    // Asked before the result is sent: the answer may clear the stage.
    playEnd.stageFinished = player_.IsStageFinish(stageID);
    playEnd.guildName = player_.GuildName();
    playEnd.dateTime = LocalDateTime();
    if (const StageGameData* stage = GameData::Instance().GetStageData(stageID)) {
        // Filled by position: money for a win, then for a loss, experience likewise, then
        // difficulty. StageRecord's fields are all ints, so reordering them would mix up the
        // values without a compile error.
        playEnd.stage = PlayEndContext::StageRecord{stage->r_money, stage->r_lose_money, stage->r_exp,
                                                    stage->r_lose_exp, stage->event_difficulty};
    }

    input.isRankMode = match_->isRankMode();
    input.isViewable = FightTypes::CheckViewMode(match_->FightType());
    // Without a view of the own player the standing keeps the value it came with.
    if (const std::optional<MatchPlayerView> self = match_->SelfView())
        input.standing = {self->Rank, self->Score};
    input.screen.isFriendWeaponMode = match_->isFriendWeaponMode();
    input.screen.isPVPMode = match_->isPVPMode();
}

void NetBattleReportServices::SetLastCompleteStage(int stageID) { player_.SetLastCompleteStage(stageID); }

void NetBattleReportServices::ReturnToGuildLegend() { player_.ReturnToGuildLegend(); }

void NetBattleReportServices::ShowResultPanel(const BattleSubPram& param)
{
    // Stored before the panel opens, so Shown() already returns this result while Open runs.
    shown_ = param;
    BattleResultPanel::Open(param);
}

void NetBattleReportServices::RestoreSleepTimeout()
{
    engine::ScreenSleep::Set(engine::ScreenSleep::Timeout::SystemSetting);
}

void NetBattleReportServices::OnPlayerWinRankMode() { analytics_.OnPlayerWinRankMode(); }

SingleReplay NetBattleReportServices::ReplayHeaderOf(const ServerMatch& match, int stageID, int round,
                                                     std::int64_t utcTicks)
{
    SingleReplay header;
    header.ReplayID = match.BattleName();
    header.Round = round;
    header.Time = utcTicks;
    header.StageID = stageID;
    for (const MatchPlayerView& player : match.PlayerList())
        header.PlayerList.push_back(ServerMatch::ReplayPlayerOf(player));
    return header;
}

std::int64_t NetBattleReportServices::UtcTicksNow()
{
    // One and a half seconds after the start of 1970 gives EpochTicks + 15000000.
    return EpochTicks + static_cast<std::int64_t>(std::floor(engine::SystemClock::EpochSeconds() * 1e7));
}

int NetBattleReportServices::GetStageTowerNum(int stageID)
{
    const StageGameData* stage = GameData::Instance().GetStageData(stageID);
    const MapEventDataPacket* events = MapEventDataPacket::Instance();
    if (!stage || !events || stage->event_group < 1)
        return 0;
    int towers = 0;
    // Counts rows, not distinct tags: action 4 with tags 1001, 1001 and 1003 gives 2, and a row
    // with tag 1001 but another action adds nothing.
    for (const MapEventGameData* row : events->GetMapEvent(stage->event_group, stage->event_difficulty)) {
        const int tag = row->action_arg[0];
        if (row->action_type == TagCellsAction && (tag == FirstTowerTag || tag == SecondTowerTag))
            ++towers;
    }
    return towers;
}

} // namespace game
