#pragma once

#include <cstdint>
#include <vector>

#include "rules/board/MapVector.h"

namespace game {

class CharObject;
class ChessFactory;
class RecordManager;

namespace QxRandom {
class Random;
}

// The target cells of one skill use: one array per step of a chained skill.
using SkillPosList = std::vector<std::vector<MapVector>>;

// The phases of the battle scene's phase machine.
enum class PhaseState {
    Gameover = 0,
    GameResult = 1,
    SetHero = 2,
    SetCamera = 3,
    Start = 4,
    Reset = 5,
    Minion = 6,
    TowerBefore = 7,
    HeroBeforeSync = 8,
    HeroBeforeTurn = 9,
    HeroReborn = 10,
    Hero = 11,
    HeroAfterTurn = 12,
    HeroAfterSync = 13,
    TowerAfter = 14,
    BeforeEnd = 15,
    End = 16,
};

// What the board needs of the battle scene, which drives the board turn by
// turn. The battle flow implements it and registers its scene while a battle
// runs; outside a battle none is registered.
class BattleSceneServices {
public:
    virtual ~BattleSceneServices() = default;

    // The scene of the running battle, or null outside a battle.
    static BattleSceneServices* Instance();
    static void SetInstance(BattleSceneServices* scene);
    // The battle's seeded generator, or null outside a battle.
    static QxRandom::Random* BattleRandom();

    // The board of the battle.
    virtual ChessFactory& chessFactory() = 0;
    // The battle's history of actions.
    virtual RecordManager& recordManager() = 0;
    // The battle's shared seeded generator: every draw that may change the
    // battle comes from it, at the points the rules name.
    virtual QxRandom::Random& RandNum() = 0;
    // The phase of the phase machine (PhaseState as a number).
    virtual int CurBattleState() const = 0;
    // Past the set-up phases: the battle is being played.
    virtual bool isGamePlaying() const { return CurBattleState() > static_cast<int>(PhaseState::SetCamera); }
    // Only the Hero phase accepts player input.
    virtual bool isPlayerControl() const { return CurBattleState() == static_cast<int>(PhaseState::Hero); }
    // Gives the battle up after a desynchronisation and returns to the lobby.
    virtual void SendBattleNG() = 0;
    // Shakes the battle cameras.
    virtual void Shake(float time, float strength) = 0;
    // A replay is being watched: its viewer sees every unit.
    virtual bool IsReplayMode() const = 0;
    // The client only looks on: it replays or watches another's battle.
    virtual bool isNotMainPlayer() const { return IsReplayMode(); }
    // A unit changed cell: every living unit reacts, then the collisions.
    virtual void OnCharMove(CharObject* obj, MapVector from, bool finalStep) = 0;
    // A unit killed another: the kill events of the other units.
    virtual void OnCharKilled(CharObject* killer, CharObject* dead) = 0;

    // Moves and normal attacks of units. A player's becomes a battle command
    // that acts only when it comes back; a computer-controlled unit's is
    // applied at once, on every client. Steps omit the unit's own cell.
    virtual void SendMoveRequest(int objID, const std::vector<MapVector>& steps) = 0;
    virtual void ReceiveMoveResponse(int objID, const std::vector<MapVector>& steps) = 0;
    virtual void SendAttackRequest(int objID, MapVector target) = 0;
    virtual void ReceiveAttackResponse(int objID, MapVector target) = 0;
    // The player's setting: releasing a drag sends the move at once instead
    // of waiting for a tap on the path's end.
    virtual bool UseFastMove() const = 0;
    // The player's setting: a tap on a skill's target sends the skill at once
    // instead of marking the cell for a second tap.
    virtual bool UseFastSkill() const = 0;
    // In a tutorial match input counts only where the tutorial accepts it.
    virtual bool IsTutorialMatch() const = 0;
    virtual bool TutorialBattleInput(MapVector pos) = 0;
    // A move confirmed by a tap on the path's end: the tutorial's walking
    // step is cleared when it is the one shown.
    virtual void TutorialWalkConfirmed() = 0;
    // A move confirmed by releasing the drag: the tutorial's step is cleared.
    virtual void TutorialStepClear() = 0;
    // The tap effect where the touch meets the board.
    virtual void PlayTapEffect() = 0;

    // The winning team once decided (0: neither side), -1 while undecided.
    virtual int CurBattleResult() const = 0;
    // Decides the battle for a team (0: neither side wins).
    virtual void SetBattleResult(int winteam) = 0;
    // Sends the battle-end command with the stored result.
    virtual void stopBattle() = 0;
    // Resets the battle queue's serial counters and drops its tasks (a stage reset).
    virtual void ResetBattleQueue() = 0;

    // A player's skill use becomes a battle command, sent unless an own
    // command still awaits its echo; it acts when the command comes back.
    virtual void SendSkillRequest(int senderID, int skillID, const SkillPosList& posList) = 0;
    // Applies a skill use at once: a computer-controlled unit's, on every client.
    virtual void ReceiveSkillResponse(int senderID, int skillID, const SkillPosList& posList) = 0;
    // A player's purchase and throw-away in the battle store become battle
    // commands, sent unless an own command still awaits its echo or the
    // client only watches; true when sent.
    virtual bool SendBuyWeapon(int senderID, int weaponID, int buyIndex, int equipIndex) = 0;
    virtual bool SendThrowWeapon(int senderID, int equipIndex) = 0;
    // A tutorial holds the towers that strike passing units.
    virtual bool isTutorialTowerControl() const = 0;
    // Adds a unit to the units whose attack range the scene shows.
    virtual void ShowAttackRangeOf(CharObject* unit) = 0;
    // The unit the local player controls or is shown, or null.
    virtual CharObject* CurrentPlayer() const = 0;
    // Makes a unit the shown one and refreshes the battle panels.
    virtual void UpdateCurrentPlayer(CharObject* player) = 0;
    // The enemy unit the battle screens show, or null; showing one shows its
    // attack range too.
    virtual CharObject* CurrentEnemyUnit() const = 0;
    virtual void UpdateCurrentEnemy(CharObject* enemy) = 0;

    // Whether a replay is watched; false outside a battle.
    static bool ReplayMode();
    // Whether a battle is being played.
    static bool GamePlaying();

private:
    static BattleSceneServices* instance_;
};

} // namespace game
