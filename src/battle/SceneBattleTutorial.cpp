// The tutorial battles: the lesson's loop and phase logic in place of the
// normal ones, the step protocol with the battle screens' overlay, the check
// of the player's board input against the open step, the lesson's set-up and
// the scripted turns of the computer's side.

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/SceneBattle.h"
#include "battle/TutorialOverlay.h"
#include "battle/TutorialPanelOverlay.h"
#include "battle/TutorialScript.h"
#include "battle/TutorialState.h"
#include "battle/TutorialTurnScript.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {

// The shortest wait of the loop: a delay of zero or below still gives one
// frame.
constexpr double ShortestWait = 0.01;

// The hero set-up every lesson gives the player's hero.
const std::vector<int> TutorialHeroSkills{9, 15};
const std::vector<int> TutorialHeroStore{7002, 7014};

constexpr int SecondLesson = 62;

int TutorialStageID()
{
    const MatchServices* match = MatchServices::Instance();
    return match ? match->StageID() : 0;
}

// A headless scene without an overlay: the steps are still posted and the
// phase machine waits on them, but nothing shows or clears them.
class DetachedOverlay : public TutorialOverlay {
public:
    void MarkDirty() override {}
    void Show() override {}
    void stepClear() override {}
};

CharObject* RoleUnit(const TutorialUnits& units, TutorialRole role)
{
    switch (role) {
    case TutorialRole::EnemyHero: return units.tutEnemyHero;
    case TutorialRole::EnemyTowerR: return units.tutEnemyTowerR;
    case TutorialRole::EnemyA: return units.enemyA;
    case TutorialRole::EnemyB: return units.enemyB;
    case TutorialRole::MinionA: return units.MinionA;
    case TutorialRole::MinionB: return units.MinionB;
    case TutorialRole::None: return nullptr;
    }
    return nullptr;
}

} // namespace

TutorialOverlay& SceneBattle::Overlay()
{
    static DetachedOverlay detached;
    if (tutorial_.overlay)
        return *tutorial_.overlay;
    if (!scene_)
        return detached;
    if (!tutorial_.screenOverlay)
        tutorial_.screenOverlay = std::make_unique<TutorialPanelOverlay>(TutorialStageID());
    return *tutorial_.screenOverlay;
}

// ---- set-up

void SceneBattle::loadTutorialHero()
{
    const int stageID = TutorialStageID();
    if (TutorialSetup::HasLessonBoard(stageID))
        ClientPrefs::SetTestHeroID(TutorialSetup::TutorialHeroID);
    HeroSetting().clear();
    tutorial_.units = TutorialSetup::loadTutorialHero(stageID, chessFactory_);
    if (CharObject* hero = tutorial_.units.tutPlayerHero)
        HeroSetting().insert(hero->objID);
    UpdateCurrentPlayer(tutorial_.units.tutPlayerHero);
    UpdateCurrentEnemy(tutorial_.units.tutEnemyHero);
    if (CurrentEnemy)
        CurrentEnemy->ShowAttackRange(true);
    BattleGlobal& global = BattleGlobal::Instance();
    global.OnEventNextTurn();
    global.OnEventStartTurn();
    global.OnEventEndTurn();
}

void SceneBattle::SetTutorialHero()
{
    constexpr int TutorialHeroUnit = 1;
    HeroSetting().erase(TutorialHeroUnit);
    SendHeroInfo(TutorialHeroUnit, TutorialHeroSkills, TutorialHeroStore, {});
}

void SceneBattle::StartTutorialBattle()
{
    BattleTime::Reset();
    _curState = PhaseState::SetCamera;
    loadTutorialHero();
    // The towers show at once, as after the intro.
    chessFactory_.Update();
    SetTutorialHero();
    _curState = PhaseState::Start;
    BattleTime::Reset();
    BattleGlobal::Instance().OnEventNextTurn();
    loopEnded_ = false;
    TutorialControl();
}

// ---- the loop and the phase logic

void SceneBattle::TutorialControl()
{
    // The lesson's loop replaces the normal one; both stepping one phase
    // machine would run every phase twice.
    loopRunning_ = false;
    tutorial_.loopRunning = true;
    tutorial_.checkEnd = true;
    tutorial_.waitEnd = -1.0;
}

void SceneBattle::StepTutorialControl()
{
    if (!tutorial_.loopRunning)
        return;
    const double now = engine::Time::GameTime();
    if (tutorial_.waitEnd >= 0.0) {
        if (now < tutorial_.waitEnd)
            return;
        tutorial_.waitEnd = -1.0;
        tutorial_.checkEnd = true;
    }
    if (tutorial_.checkEnd) {
        // A decided lesson ends here and nowhere else: no battle report, no
        // replay, no result screen; the overlay shows the lesson's last step.
        if (_curState <= PhaseState::SetCamera) {
            tutorial_.loopRunning = false;
            loopEnded_ = true;
            TutorialState::Instance().OnBattleEnd();
            return;
        }
        tutorial_.checkEnd = false;
    }
    if (!isReadyForTurn())
        return;
    if (_nextStateDirty) {
        NextState();
        _nextStateDirty = false;
    }
    TutorialStateLogic();
    tutorial_.waitEnd = now + std::max<double>(_curLogicDelay, ShortestWait);
}

void SceneBattle::TutorialStateLogic()
{
    const TutorialState& state = TutorialState::Instance();
    // An open step holds the whole phase: no computer unit acts and no
    // scripted turn counts until the overlay clears it.
    if (state.tutorialMessageOn)
        return;
    BattleGlobal& global = BattleGlobal::Instance();
    const int team = global.CurTeamID();
    switch (_curState) {
    case PhaseState::Start:
        global.OnEventStartTurn();
        _nextStateDirty = true;
        TutorialMessageLogic();
        break;
    case PhaseState::Reset:
        OnTeamStartTurn(team);
        _nextStateDirty = true;
        TutorialResetLogic();
        TutorialMessageLogic();
        break;
    case PhaseState::Minion: {
        TutorialMessageLogic();
        const int subTurn = global.CurSubTurnNumber();
        if (TutorialStageID() == SecondLesson && (subTurn == 1 || subTurn == 2)) {
            // The minions walk by script once the minion step was read; their
            // scripts move the phase on.
            if (_curState == PhaseState::Minion && state.eClearStep == TutorialStep::T2Minion)
                RunTutorialTurn(subTurn == 1 ? TutorialTurn::T2EnemyMinion : TutorialTurn::T2Minion);
            break;
        }
        if (!LocalComAction(NormalUnitMask))
            _nextStateDirty = true;
        break;
    }
    case PhaseState::TowerBefore:
        if (!LocalComAction(TowerMask))
            _nextStateDirty = true;
        break;
    case PhaseState::HeroBeforeSync:
        // No pause before the hero phase: straight on to the revivals.
        if (global.IsAllPlayerSync()) {
            _curState = PhaseState::HeroReborn;
            OnRebornTurn(team);
            _nextStateDirty = true;
        } else if (!global.IsMyPlayerSync()) {
            SendPlayerSyncTurn(true);
        }
        break;
    case PhaseState::HeroReborn:
        OnRebornTurn(team);
        _nextStateDirty = true;
        break;
    case PhaseState::Hero:
        TutorialMessageLogic();
        if (global.MyPlayer() && global.IsMyTurn() && LocalPlayerAction(HeroMask))
            _nextStateDirty = true;
        break;
    case PhaseState::HeroAfterTurn:
    case PhaseState::HeroAfterSync:
    case PhaseState::TowerAfter:
        _curState = PhaseState::TowerAfter;
        TutorialMessageLogic();
        if (!LocalComAction(TowerMask))
            _nextStateDirty = true;
        break;
    case PhaseState::BeforeEnd:
        OnTeamEndTurn(team);
        _nextStateDirty = true;
        break;
    case PhaseState::End:
        global.OnEventEndTurn();
        _nextStateDirty = true;
        break;
    default:
        break;
    }
}

// ---- the step protocol

void SceneBattle::TutorialMessageLogic()
{
    TutorialScriptHooks hooks;
    hooks.enemyTurn = [this](TutorialTurn turn) { RunTutorialTurn(turn); };
    hooks.enemyTick = [this] { return tutorial_.enemyHeroActionCount; };
    hooks.towerStrike = [this] {
        CharObject* hero = tutorial_.units.tutPlayerHero;
        if (tutorial_.units.tutEnemyTowerR && hero)
            ApplyAttack(tutorial_.units.tutEnemyTowerR->objID, hero->chessPosition);
    };
    TutorialScript::MessageLogic(TutorialStageID(), BattleGlobal::Instance().CurSubTurnNumber(), _curState,
                                 TutorialState::Instance(), Overlay(), hooks);
}

void SceneBattle::TutorialResetLogic()
{
    if (TutorialStageID() == SecondLesson)
        TutorialSetup::TutorialResetLogic_2(BattleGlobal::Instance().CurSubTurnNumber(), chessFactory_,
                                            tutorial_.units);
}

void SceneBattle::MessageOn() { TutorialState::Instance().tutorialMessageOn = true; }

bool SceneBattle::TutorialBattleInput(MapVector pos)
{
    return TutorialScript::TutorialBattleInput(TutorialStageID(), BattleGlobal::Instance().CurSubTurnNumber(), pos,
                                               TutorialState::Instance(), Overlay());
}

void SceneBattle::TutorialWalkConfirmed()
{
    TutorialState& state = TutorialState::Instance();
    // The walking step of the first lesson waits for the move itself, not
    // for the tap on its cell.
    if (state.eMessageStep != TutorialStep::T1WalkArea)
        return;
    state.eClearStep = TutorialStep::T1WalkArea;
    Overlay().stepClear();
}

void SceneBattle::TutorialStepClear() { Overlay().stepClear(); }

bool SceneBattle::isTutorialTowerControl() const { return TutorialState::Instance().isTutorialTowerControl; }

// ---- scripted turns

void SceneBattle::RunTutorialTurn(TutorialTurn turn)
{
    int& count = tutorial_.enemyHeroActionCount;
    const TutorialState& state = TutorialState::Instance();
    for (const TutorialTurnAction& action : TutorialTurnScript::Actions(turn)) {
        if (action.tick != count)
            continue;
        CharObject* unit = RoleUnit(tutorial_.units, action.who);
        using Op = TutorialTurnAction::Op;
        switch (action.op) {
        case Op::ShowAttackRange:
        case Op::HideAttackRange:
            if (unit)
                unit->ShowAttackRange(action.op == Op::ShowAttackRange);
            break;
        case Op::ShowMoveRange:
        case Op::HideMoveRange:
            if (unit)
                unit->ShowMoveRange(action.op == Op::ShowMoveRange);
            break;
        case Op::AimSkill:
            if (unit)
                unit->ShowSkillRange(true, action.value);
            break;
        case Op::CancelAim:
            if (unit)
                unit->ShowSkillRange(false, -1);
            break;
        case Op::ShowOtherAttackRange:
            if (unit)
                unit->ShowOtherAttackRange(true);
            break;
        case Op::Equip:
            if (unit) {
                unit->SetEquipWeapon(action.value, -1);
                unit->MarkUpdateCharAbility();
            }
            break;
        case Op::Move:
            // A unit moved off its expected cell (or fallen) keeps it; the
            // turn counts on.
            if (unit && !unit->isDead() && unit->chessPosition == action.from)
                ApplyMove(action.unitID, action.cells);
            break;
        case Op::Attack:
            if (const CharObject* target = BattleUnit(action.value))
                ApplyAttack(action.unitID, target->chessPosition);
            else
                Log::Warn("scripted attack of unit {0}: no unit {1} to strike", action.unitID, action.value);
            break;
        case Op::Skill: {
            SkillPosList positions;
            for (MapVector cell : action.cells)
                positions.push_back({cell});
            if (!ApplySkill(action.unitID, action.value, positions))
                Log::Warn("scripted skill {0} of unit {1} was not cast", action.value, action.unitID);
            break;
        }
        case Op::CountKillMinion:
            if (CurrentEnemy)
                CurrentEnemy->Record.AddRecordData(RecordType::KillMinion, 1);
            break;
        case Op::HoldTowers:
            TutorialState::Instance().isTutorialTowerControl = true;
            break;
        case Op::WaitStep:
            if (state.eMessageStep == action.step && state.eClearStep != action.step)
                return;
            break;
        case Op::End:
            if (action.value != 0)
                SendPlayerSyncTurn(false);
            _nextStateDirty = true;
            count = 0;
            return;
        }
    }
    ++count;
}

} // namespace game
