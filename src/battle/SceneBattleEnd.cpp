// The end of a battle on this client: announcing the decided end, the
// report a player sends once the phase loop has run out, the failed-battle
// report of clients that fell out of step, and the clean-up when the game
// leaves the battle.

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/Map.h"
#include "battle/BattleExitServices.h"
#include "battle/BattleReport.h"
#include "battle/BattleReportServices.h"
#include "battle/SceneBattle.h"
#include "net/CallBackSimpleCommand1.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneSwitchHooks.h"

namespace game {

void SceneBattle::stopBattle()
{
    // The script decides once, but a hero challenge's surrender may stop a
    // battle that the script has just decided: a second end pass would
    // write the replay again from nothing but itself.
    // A lesson ends on its loop alone: it reports no battle end.
    if (battleEndSent_ || _curState == PhaseState::GameResult || isNotMainPlayer() || IsTutorialMatch())
        return;
    battleEndSent_ = true;
    SendBattleEnd(_resultWinTeam);
}

void SceneBattle::OnLoopEnded()
{
    // A tutorial battle reports nothing; a failed battle leaves through its
    // own report; watchers end through their replay or view.
    if (IsTutorialMatch() || battleNGSent_)
        return;
    if (IsReplayMode()) {
        coroutineWorker_ + RoutinePtr(stopReplay());
        return;
    }
    if (options_.viewMode) {
        coroutineWorker_ + RoutinePtr(stopView());
        return;
    }
    if (_curState != PhaseState::GameResult)
        return;
    if (!reportServices_)
        return;
    coroutineWorker_ + RoutinePtr(reportBattle());
}

Task SceneBattle::reportBattle()
{
    BattleReportServices& services = *reportServices_;
    BattleReportInput input;
    input.facts = BattleReportFacts::FromBattle(chessFactory_, MyWinType());
    input.isSinglePlayer = IsSinglePlayer();
    input.playEnd.battleTime = BattleTime::Duration().count();
    services.FillReportInput(input);
    // A player's own report: the scene is no replay, whatever was filled in.
    input.screen.isReplayMode = false;
    co_yield BattleReport::reportBattle(std::move(input), services);
}

void SceneBattle::SendBattleNG()
{
    // The check runs at every step of HeroBeforeSync until it passes: one
    // report is enough.
    if (battleNGSent_)
        return;
    battleNGSent_ = true;
    loopRunning_ = false;
    loopEnded_ = true;
    if (!exits_)
        return;
    // Beside the phase loop, which has stopped waiting for the sync.
    coroutineWorker_ + RoutinePtr(RecordNG());
}

Task SceneBattle::RecordNG()
{
    if (!isNotMainPlayer()) {
        RoutinePtr answer = exits_->ReportBattleNG();
        if (answer)
            co_yield answer;
    }
    exits_->SwitchLobby();
}

Task SceneBattle::coRecommendWeapon()
{
    constexpr std::uint32_t CSIMP_CMD_FRIEND_RECOMMEND = 82;
    if (!reportServices_)
        co_return;
    RoutinePtr answer = reportServices_->SendAsync(std::make_shared<CallBackSimpleCommand1>(CSIMP_CMD_FRIEND_RECOMMEND, 0));
    if (answer)
        co_yield answer;
}

void SceneBattle::clearBattle()
{
    _curState = PhaseState::Gameover;
    loopRunning_ = false;
    // Tasks first: nothing of them may touch the units removed below. On an
    // engine scene the loading chain and the hero set-up run on its executor.
    coroutineWorker_.Clear();
    if (scene_)
        scene_->CoroutineWorker().Clear();
    chessFactory_.processor().Clear();
    queue_.ResetQueue();
    Map::Destory();
    BattleTime::Stop();
    chessFactory_.RemoveAll();
    HeroSetting().clear();
    showAttackRange.clear();
    _showRangeTime = 0;
    currentPlayer_ = nullptr;
    CurrentEnemy = nullptr;
    _curActiveAI = nullptr;
}

void SceneBattle::InstallSwitchHook()
{
    switchHook_ = SceneSwitchHooks::Add([this](const std::string&) { clearBattle(); });
}

void SceneBattle::RemoveSwitchHook()
{
    SceneSwitchHooks::Remove(switchHook_);
    switchHook_ = 0;
}

} // namespace game
