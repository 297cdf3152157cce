// The phase machine of the battle scene: one team turn after another, the
// computer steps, the hero phase and the turn syncs between the clients.

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTeam.h"
#include "rules/board/CharObject.h"
#include "battle/SceneBattle.h"
#include "battle/TutorialState.h"
#include "core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {

constexpr float HeroBeforeTurnPause = 1.5f;
constexpr float ComStepPause = 0.1f;
constexpr float ComSeriesPause = 0.2f;

// The program-wide generator paces the computer's think passes; they are
// recorded like every pass, so the battle never depends on it.
double CooldownSeconds(int minMs, int maxMs) { return QxRandom::Random::Randrange(minMs, maxMs) / 1000.0; }

} // namespace

// Runs at most one step of the machine per call. A phase that is done raises _nextStateDirty; the
// change itself waits for the next call that gets past the readiness tests and the pause, which
// then also runs the new phase's logic.
void SceneBattle::StepBattleControl()
{
    // A lesson's own loop takes the phase machine's steps.
    if (!loopRunning_ || IsTutorialMatch())
        return;
    if (_curState <= PhaseState::SetCamera) {
        EndLoop();
        return;
    }
    if (!isReadyForTurn())
        return;
    recordManager_.ArrangeRecord();
    if (!isReadyForControl())
        return;
    // A negative delayEnd_ means the pause has not begun. The first step to get here sets the end,
    // later ones wait for it: a delay of 1.5 met at 10.0 holds until 11.5. _curLogicDelay itself
    // stays set, so the pause comes again before each step until a phase changes it. Replays skip
    // it.
    if (_curLogicDelay > 0 && !IsReplayMode()) {
        const double now = engine::Time::GameTime();
        if (delayEnd_ < 0)
            delayEnd_ = now + _curLogicDelay;
        if (now < delayEnd_)
            return;
    }
    delayEnd_ = -1;
    // Cleared for each step; a phase that still has to wait sets it again.
    awaitsPass_ = false;
    if (_nextStateDirty) {
        NextState();
        // Must be cleared before BattleStateLogic, which may raise it again for the new phase.
        _nextStateDirty = false;
    }
    BattleStateLogic();
    if (_curState <= PhaseState::SetCamera)
        EndLoop();
}

void SceneBattle::EndLoop()
{
    // Both flags are set before the calls below, so code reached from them already finds the loop
    // ended.
    loopRunning_ = false;
    loopEnded_ = true;
    TutorialState::Instance().OnBattleEnd();
    OnLoopEnded();
}

void SceneBattle::NextState()
{
    BattleGlobal& global = BattleGlobal::Instance();
    // A result goes before the normal order and is looked at on each change of phase made here, so
    // a phase already begun finishes its step first.
    if (global.IsEventResulted()) {
        _curState = PhaseState::GameResult;
        return;
    }
    // The turn wraps round here, and the next team takes over before the logic of Start runs.
    if (_curState == PhaseState::End) {
        _curState = PhaseState::Start;
        global.SwitchToNextTeam();
        return;
    }
    if (_curState >= PhaseState::Start && _curState <= PhaseState::BeforeEnd)
        _curState = static_cast<PhaseState>(static_cast<int>(_curState) + 1);
}

bool SceneBattle::CurTeamHasPlayer() const
{
    const BattleTeam* team = BattleGlobal::Instance().CurTeam();
    return team && team->HavePlayer();
}

// True means a sync went out just now; callers then leave their step and test again on a later
// one. False means nothing was sent: this client is a watcher, its player's sync is not awaited,
// or it is already there.
bool SceneBattle::SendOwnSyncIfMissing(bool syncAll)
{
    const BattleGlobal& global = BattleGlobal::Instance();
    const BattlePlayer* me = global.MyPlayer();
    if (isNotMainPlayer() || (me && !BattleGlobal::IsSyncAwaited(*me, me)) || global.IsMyPlayerSync())
        return false;
    SendPlayerSyncTurn(syncAll);
    return true;
}

void SceneBattle::BattleStateLogic()
{
    BattleGlobal& global = BattleGlobal::Instance();
    switch (_curState) {
    case PhaseState::Start:
        global.OnEventStartTurn();
        _nextStateDirty = true;
        break;
    case PhaseState::Reset:
        OnTeamStartTurn(global.CurTeamID());
        _nextStateDirty = true;
        break;
    case PhaseState::Minion:
        // True from LocalComAction means units still have something to do, so the phase is kept
        // and asked again on the next step.
        if (!LocalComAction(NormalUnitMask))
            _nextStateDirty = true;
        break;
    case PhaseState::TowerBefore:
        if (!LocalComAction(TowerMask))
            _nextStateDirty = true;
        break;
    case PhaseState::HeroBeforeSync:
        StepHeroBeforeSync();
        break;
    case PhaseState::HeroBeforeTurn:
        // Gives the computer 1.5 to 2.5 seconds of real time before its first think pass, which
        // StepHero tests. The pause on the next line is separate and runs on game time.
        aiCooldownEnd_ = engine::Time::RealtimeSinceStartup() + CooldownSeconds(1500, 2500);
        _curLogicDelay = HeroBeforeTurnPause;
        _nextStateDirty = true;
        break;
    case PhaseState::HeroReborn:
        // Takes away the pause set by HeroBeforeTurn, which has been waited out by now and would
        // otherwise hold up each step of the hero phase.
        _curLogicDelay = -1;
        if (!isNotMainPlayer())
            SetHeroTimer();
        OnRebornTurn(global.CurTeamID());
        if (BattleTeam* team = global.CurTeam())
            team->ResetActionState();
        _nextStateDirty = true;
        break;
    case PhaseState::Hero:
        StepHero();
        break;
    case PhaseState::HeroAfterTurn:
        StepHeroAfterTurn();
        break;
    case PhaseState::HeroAfterSync:
        StepHeroAfterSync();
        break;
    case PhaseState::TowerAfter:
        if (!LocalComAction(TowerMask))
            _nextStateDirty = true;
        break;
    case PhaseState::BeforeEnd:
        OnTeamEndTurn(global.CurTeamID());
        _nextStateDirty = true;
        break;
    case PhaseState::End:
        global.OnEventEndTurn();
        for (const auto& player : global.PlayerList())
            player->OnTurnEnd();
        _nextStateDirty = true;
        break;
    // GameResult has no case, so nothing runs for it and no further change of phase is asked for.
    default:
        break;
    }
}

void SceneBattle::StepHeroBeforeSync()
{
    BattleGlobal& global = BattleGlobal::Instance();
    if (!isNotMainPlayer()) {
        if (SendOwnSyncIfMissing(true))
            return;
        // The screen shows whom the battle waits for.
        WaitPlayerSync(!global.IsAllPlayerSync());
        if (!global.IsAllPlayerSync())
            return;
    } else {
        if (!CheckRecordedSyncKinds(true))
            return;
        // Seen from the side it follows, a replay waits for that side's
        // own sync as its client did, lost or switched.
        if (!global.IsAllPlayerSync()) {
            // This return comes before the draw below, so waiting over many steps takes nothing
            // from the generator.
            awaitsPass_ = true;
            return;
        }
        // A watcher draws the value the players reported, keeping its
        // generator in step with theirs.
        const std::int32_t value = RandNum_.Next();
        const BattlePlayer* side = global.MyPlayer();
        const int turn = global.CurSyncTurnNumber();
        if (side && side->syncTurn() < turn) {
            // A side that sends no syncs: its value, should one come after
            // all, is checked when it comes (OnSwitch).
            checkRecords_.push_back({turn, value, 0, true});
        } else {
            // With no side to follow, the drawn value is recorded as its own counterpart and the
            // test below has nothing to compare.
            checkRecords_.push_back({turn, value, side ? side->syncSeed() : value});
            if (side && value != side->syncSeed())
                Log::Error("sync fail.");
        }
    }
    if (battleNGSent_)
        return;
    // The phase is set directly and its logic run in the same step. This does not pass through
    // NextState, so a battle result is picked up at the next normal change.
    _curState = PhaseState::HeroBeforeTurn;
    BattleStateLogic();
}

// A team with a player waits for syncs or the clock; a team of computer heroes goes on by think
// passes until AIThinkCount falls below zero.
void SceneBattle::StepHero()
{
    BattleGlobal& global = BattleGlobal::Instance();
    if (CurTeamHasPlayer()) {
        if (LocalPlayerAction(HeroMask))
            _nextStateDirty = true;
        // Once the current team has turned and no timer runs here, a timer for the partner takes
        // over; a running one is left alone.
        if (!timer_.IsRunning() && global.IsCurTeamTurned() && !isNotMainPlayer())
            timer_.StartPartnerTimer(engine::Time::TickCount(), global.IsCurTeamRopeBurn(false));
        return;
    }
    if (AIThinkCount < 0) {
        _nextStateDirty = true;
        return;
    }
    if (IsSinglePlayer() && AIThinkCount == 0 && engine::Time::RealtimeSinceStartup() >= aiCooldownEnd_) {
        // The next time is set before the pass is sent, so passes are at least about a second
        // apart.
        aiCooldownEnd_ = engine::Time::RealtimeSinceStartup() + CooldownSeconds(1000, 2000);
        SendAiThink();
    }
    // Each computer hero's step comes with a think pass.
    awaitsPass_ = isNotMainPlayer();
}

void SceneBattle::StepHeroAfterTurn()
{
    BattleGlobal& global = BattleGlobal::Instance();
    if (isNotMainPlayer() && !CheckRecordedSyncKinds(false))
        return;
    if (global.IsCurTeamShouldTurned()) {
        // On a turn that ends by sync, a client whose turn it is sends its own first. The phase
        // then waits for the current team's awaited syncs, not for those of all players.
        if (global.IsMyTurn() && SendOwnSyncIfMissing(false))
            return;
        if (!global.IsCurTeamAwaitedSync()) {
            awaitsPass_ = isNotMainPlayer();
            return;
        }
        _curState = PhaseState::HeroAfterSync;
        StepHeroAfterSync();
        return;
    }
    if (SendOwnSyncIfMissing(false))
        return;
    if (!global.IsAllPlayerSync()) {
        awaitsPass_ = isNotMainPlayer();
        return;
    }
    // Still in HeroAfterTurn: the sync turn is that of this phase, so the
    // sync test of the next step passes at once.
    StepHeroAfterSync();
}

// Reached as a phase of its own and also called from HeroAfterTurn. In both cases it ends by
// setting TowerAfter, so the second way leaves HeroAfterSync out.
void SceneBattle::StepHeroAfterSync()
{
    BattleGlobal& global = BattleGlobal::Instance();
    if (isNotMainPlayer() && !CheckRecordedSyncKinds(false))
        return;
    if (SendOwnSyncIfMissing(false))
        return;
    if (!isNotMainPlayer())
        WaitPlayerSync(!global.IsAllPlayerSync());
    if (!global.IsAllPlayerSync()) {
        awaitsPass_ = isNotMainPlayer();
        return;
    }
    // Towers may have attacked in TowerBefore; the mark is cleared for all teams' towers before
    // TowerAfter asks them again.
    for (CharObject* unit : chessFactory_.CharList()) {
        if (unit->isTower())
            unit->SetIsActionAttacked(false);
    }
    _curState = PhaseState::TowerAfter;
    BattleStateLogic();
}

// Works through the computer units of one kind, one at a time over many calls. One call picks a
// unit, the following ones let it think until it has nothing left. A unit with two actions takes
// four calls: picked, acts, acts, then declines, and that last call picks the next unit at once.
bool SceneBattle::LocalComAction(std::uint32_t curType)
{
    BattleGlobal& global = BattleGlobal::Instance();
    const int turn = global.CurSyncTurnNumber();
    const int team = global.CurTeamID();
    if (_curActiveAI) {
        CharObject* unit = _curActiveAI;
        if (unit->Think()) {
            ++_curAiActionCount;
            _curLogicDelay = -1;
            return true;
        }
        // Marks the unit as finished for this sync turn; pick passes over it while the number
        // stays the same.
        aiThinkTurn_[unit->objID] = turn;
        _curActiveAI = nullptr;
        const bool actedNothing = _curAiActionCount == 0;
        _curAiActionCount = 0;
        // A unit that did nothing ends the call here with a 0.2 second pause, and the next one is
        // picked on the following call. Watchers go straight on to the pick.
        if (actedNothing && _curState != PhaseState::Hero && !isNotMainPlayer()) {
            _curLogicDelay = ComSeriesPause;
            return true;
        }
    }
    auto pick = [&](bool ownTeam) -> CharObject* {
        for (CharObject* unit : chessFactory_.CharList()) {
            if (!unit->isCharType(curType) || !unit->isAIControl || unit->isDead())
                continue;
            if ((unit->ownTeamID() == team) != ownTeam)
                continue;
            if (AiThinkTurn(*unit) != turn)
                return unit;
        }
        return nullptr;
    };
    CharObject* next = pick(true);
    // Towers of the other teams get their turn after those of the current team are through. Other
    // kinds act for the current team alone.
    if (!next && curType == TowerMask)
        next = pick(false);
    if (!next) {
        _curLogicDelay = -1;
        return false;
    }
    _curActiveAI = next;
    if (_curState != PhaseState::Minion && curType != TowerMask) {
        _curLogicDelay = -1;
        return true;
    }
    _curLogicDelay = ComStepPause;
    return true;
}

// True means the hero phase may end. Watchers get true at once and do their waiting for syncs in
// the phases that follow.
bool SceneBattle::LocalPlayerAction(std::uint32_t curType)
{
    if (isNotMainPlayer())
        return true;
    BattleGlobal& global = BattleGlobal::Instance();
    // The turn counts as over just before the clock runs out: exactly 1 second left is still in
    // time, anything less is not.
    const bool timeUp = GetTurnRemainSeconds() < 1;
    BattlePlayer* me = global.MyPlayer();
    if (!global.IsMyTurn() || !me || me->isLose()) {
        const BattleTeam* team = global.CurTeam();
        // A team marked isServerSyncTurn is held until the time is up, even if its sync is already
        // there.
        if (team && team->isServerSyncTurn())
            return timeUp;
        return global.IsCurTeamSync() || timeUp;
    }
    // A hero that died during the turn is replaced by the player's next one, so the phase does not
    // go on with a dead unit selected.
    if (!currentPlayer_ || currentPlayer_->isDead())
        UpdateCurrentPlayer(chessFactory_.FindNextPlayer(global.MyPlayerID(), curType));
    return global.IsMyPlayerSync() || me->isServerSyncTurn() || timeUp;
}

// One think pass: puts the living computer heroes of all teams in a random order and lets them try
// until one acts. False means there were none or none acted.
bool SceneBattle::LocalHeroAction()
{
    std::vector<CharObject*> heroes;
    for (CharObject* unit : chessFactory_.CharList()) {
        if (unit->isAIControl && unit->isCharType(HeroMask) && !unit->isDead())
            heroes.push_back(unit);
    }
    if (heroes.empty())
        return false;
    std::vector<CharObject*> order;
    // Drawn from the shared generator, so every client and every replay
    // that applies this think pass asks the heroes in one order.
    while (heroes.size() > 1) {
        // The whole order is drawn before any hero thinks, so the number of draws depends on the
        // number of heroes and not on who acts. Three heroes take two draws, from 3 and then from
        // 2; a single hero takes none. Erasing keeps the others in list order, which the next
        // index relies on.
        const auto index = static_cast<std::size_t>(RandNum_.Next(static_cast<std::int32_t>(heroes.size())));
        order.push_back(heroes[index]);
        heroes.erase(heroes.begin() + static_cast<std::ptrdiff_t>(index));
    }
    order.push_back(heroes.front());
    for (CharObject* hero : order) {
        // The first hero to act ends the pass; those after it are not asked.
        if (hero->Think())
            return true;
    }
    return false;
}

} // namespace game
