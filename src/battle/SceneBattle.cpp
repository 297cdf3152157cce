#include "battle/SceneBattle.h"

#include "rules/ai/ComAIFactory.h"
#include "rules/ai/TutorialAction.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/MatchServices.h"
#include "battle/ManagerReplay.h"
#include "battle/TutorialState.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/Time.h"

namespace game {

SceneBattle* SceneBattle::instance_ = nullptr;

SceneBattle::SceneBattle(FightPassSender& sender, BattleExitServices* exits, Options options)
    : BattleGlobalQueueHost(BattleGlobal::Instance()),
      queue_(*this, sender, BattleFightPasses(*this)),
      exits_(exits),
      options_(options),
      RandNum_(options.randSeed),
      uploadSender_(&sender)
{
    // The layers below are filled here, explicitly: units get their skill
    // slots, computer players and move actions from the installed makers.
    UnitSkills::Install();
    ComAIFactory::Install();
    MoveAction::Install();
    // The stage script's tutorials are played by the computer-player layer's
    // tutorial action.
    ChessFactory::SetTutorialCreator(
        [](int tutorialID) -> WyObjectActionPtr { return std::make_shared<TutorialAction>(tutorialID); });
    instance_ = this;
    BattleSceneServices::SetInstance(this);
    AIRequestServices::SetInstance(this);
    TutorialState::Instance().OnBattleStart();
    InstallSwitchHook();
}

SceneBattle::~SceneBattle()
{
    RemoveSwitchHook();
    coroutineWorker_.Clear();
    _curState = PhaseState::Gameover;
    TutorialState::Instance().OnBattleEnd();
    if (instance_ == this)
        instance_ = nullptr;
    if (BattleSceneServices::Instance() == this)
        BattleSceneServices::SetInstance(nullptr);
    if (AIRequestServices::Instance() == this)
        AIRequestServices::SetInstance(nullptr);
    chessFactory_.RemoveAll();
}

SceneBattle* SceneBattle::Instance() { return instance_; }

void SceneBattle::StartBattle()
{
    // The stage's opening events place the units; the towers show at once.
    // Every human player's hero waits for its set-up pass, on watchers too:
    // a replay applies the recorded set-up before the first turn, as the
    // battle did.
    RunOpeningEvents();
    _curState = PhaseState::SetHero;
    loopEnded_ = false;
}

std::set<int>& SceneBattle::HeroSetting()
{
    MatchServices* match = MatchServices::Instance();
    return match ? match->PlayerHeroSetting() : ownHeroSetting_;
}

const std::set<int>& SceneBattle::HeroSetting() const
{
    const MatchServices* match = MatchServices::Instance();
    return match ? match->PlayerHeroSetting() : ownHeroSetting_;
}

std::vector<int> SceneBattle::HeroesToSet() const
{
    const std::set<int>& heroes = HeroSetting();
    return std::vector<int>(heroes.begin(), heroes.end());
}

bool SceneBattle::IsHeroSettingDone() const
{
    // The headless start and the window's loading chain both wait on this,
    // so the first turn begins at the same point of the battle on every
    // client, whatever drives it.
    return HeroSetting().empty() && isReadyForTurn();
}

void SceneBattle::StepHeroSetting()
{
    // On an engine scene the loading chain starts the battle.
    if (scene_ || _curState != PhaseState::SetHero || !IsHeroSettingDone())
        return;
    _curState = PhaseState::Start;
    BattleTime::Reset();
    BattleGlobal::Instance().OnEventNextTurn();
    loopRunning_ = true;
}

void SceneBattle::Frame()
{
    if (!isGameReady() || !replayFault_.empty())
        return;
    queue_.Update();
    StepHeroSetting();
    StepBattleControl();
    StepTutorialControl();
    coroutineWorker_.Update();
    OnSceneUpdate();
    if (IsReplayMode())
        CheckReplayStall();
}

void SceneBattle::OnSceneUpdate()
{
    if (_curState <= PhaseState::SetCamera) {
        AdvanceSetUpActions();
    } else {
        chessFactory_.Update();
        if (BattleTime::Update())
            chessFactory_.processor().Update();
    }
    FlashAttackRanges();
}

void SceneBattle::FlashAttackRanges()
{
    // Towers that struck show their reach for half a second of battle time.
    // Only highlights change: the ranges are read, nothing draws from the
    // battle's generator.
    if (!showAttackRange.empty()) {
        std::vector<MapVector> cells;
        for (const CharObject* unit : showAttackRange) {
            const UnitSkills* skills = unit ? SkillsOf(*unit) : nullptr;
            const SkillSlot* attack = skills ? skills->GetAttackSkill() : nullptr;
            if (!attack || !attack->actionData())
                continue;
            for (const MapNode& node : attack->actionData()->GetAttackRange(unit->chessPosition))
                cells.push_back(node.position);
        }
        showAttackRange.clear();
        Map::Instance().SetGridAdvanced(cells, GridType::EnemyAttack);
        _showRangeTime = BattleTime::time() + 0.5f;
    }
    if (_showRangeTime > 0 && _showRangeTime < BattleTime::time()) {
        Map::Instance().CleanGridAdvanced(GridType::EnemyAttack);
        _showRangeTime = 0;
    }
}

void SceneBattle::AdvanceSetUpActions()
{
    // Units the opening places onto one another (two spawns drawn to one
    // cell, a unit under a tower) are pushed apart by board actions, and the
    // set-up waits for an idle board before it applies the set-up passes and
    // starts the first turn: those actions must run while the set-up waits.
    // The clock only steps while work is queued, and the first turn resets it.
    if (_curState != PhaseState::SetHero && _curState != PhaseState::SetCamera)
        return;
    if (chessFactory_.processor().isIdle())
        return;
    if (BattleTime::Update())
        chessFactory_.processor().Update();
}

int SceneBattle::MyWinType() const
{
    if (_resultWinTeam == BattleGlobal::Instance().MyPlayerTeamID())
        return WIN_TYPE_WIN;
    return _resultWinTeam != 0 ? WIN_TYPE_LOSE : WIN_TYPE_DRAW;
}

bool SceneBattle::isReadyForTurn() const
{
    return const_cast<ChessFactory&>(chessFactory_).processor().isIdle();
}

bool SceneBattle::isReadyForSend() const { return isReadyForTurn() && !queue_.isRunning(); }

bool SceneBattle::isReadyForControl() const { return !queue_.isSending(); }

bool SceneBattle::IsReplayMode() const { return ManagerReplay::Instance().ReplayMode; }

bool SceneBattle::isNotMainPlayer() const { return IsReplayMode() || options_.viewMode; }

bool SceneBattle::IsSinglePlayer() const
{
    const MatchServices* match = MatchServices::Instance();
    return !match || !match->isMultiPlayer();
}

bool SceneBattle::IsTutorialMatch() const
{
    const MatchServices* match = MatchServices::Instance();
    return match && match->isTutorial();
}

bool SceneBattle::CanUseBattleStore() const
{
    return _curState == PhaseState::Hero ||
           (_curState == PhaseState::HeroAfterTurn && BattleGlobal::Instance().IsCurTeamShouldTurned());
}

bool SceneBattle::IsInputOpen() const
{
    return !isNotMainPlayer() && _curState == PhaseState::Hero && !_nextStateDirty && isReadyForControl() &&
           isReadyForTurn();
}

void SceneBattle::OnBoardTouched()
{
    if (BattlePlayer* me = BattleGlobal::Instance().MyPlayer())
        me->UpdateActionState();
}

void SceneBattle::OnCharMove(CharObject* obj, MapVector from, bool finalStep)
{
    chessFactory_.ReportCharMove(obj, from, finalStep);
}

void SceneBattle::OnCharKilled(CharObject* killer, CharObject* dead) { chessFactory_.ReportCharKilled(killer, dead); }

void SceneBattle::SetBattleResult(int winteam)
{
    _resultWinTeam = winteam;
    _nextStateDirty = true;
}

int SceneBattle::GetTurnRemainSeconds() const
{
    const MatchServices* match = MatchServices::Instance();
    const bool watcherOrTutorial = isNotMainPlayer() || (match && match->isTutorial());
    return timer_.GetTurnRemainSeconds(engine::Time::TickCount(), watcherOrTutorial, isPlayerAction());
}

float SceneBattle::GetTurnRemainSecondsF() const
{
    const MatchServices* match = MatchServices::Instance();
    const bool watcherOrTutorial = isNotMainPlayer() || (match && match->isTutorial());
    return timer_.GetTurnRemainSecondsF(engine::Time::TickCount(), watcherOrTutorial, _curState == PhaseState::Hero);
}

void SceneBattle::SetTurnRemainSeconds(int seconds) { timer_.SetTurnRemainSeconds(engine::Time::TickCount(), seconds); }

void SceneBattle::SetHeroTimer()
{
    BattleGlobal& global = BattleGlobal::Instance();
    const StageGameData* stage = global.CurStageData();
    timer_.StartHeroTimer(engine::Time::TickCount(), stage ? stage->time : 0, global.IsCurTeamRopeBurn(true));
}

void SceneBattle::OnTeamStartTurn(int teamID)
{
    for (BaseObject* object : std::vector<BaseObject*>(chessFactory_.ObjList())) {
        if (!object->IsRemoved())
            object->OnTeamStartTurn(teamID);
    }
}

void SceneBattle::OnTeamEndTurn(int teamID)
{
    for (BaseObject* object : std::vector<BaseObject*>(chessFactory_.ObjList())) {
        if (!object->IsRemoved())
            object->OnTeamEndTurn(teamID);
    }
}

void SceneBattle::OnRebornTurn(int teamID)
{
    for (CharObject* unit : std::vector<CharObject*>(chessFactory_.CharList())) {
        if (!unit->IsRemoved())
            unit->OnRebornTurn(teamID);
    }
}

UnitSkills* SceneBattle::SkillsOf(const CharObject& unit) { return UnitSkills::Of(unit); }

int SceneBattle::AiThinkTurn(const CharObject& unit) const
{
    const auto found = aiThinkTurn_.find(unit.objID);
    return found == aiThinkTurn_.end() ? -1 : found->second;
}

CharObject* SceneBattle::BattleUnit(int unitID) const
{
    return dynamic_cast<CharObject*>(chessFactory_.GetObjectByID(unitID));
}

} // namespace game
