#pragma once

#include <cstdint>

namespace game {

class CharObject;
class ChessFactory;

namespace QxRandom {
class Random;
}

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
    // The battle's shared seeded generator: every draw that may change the
    // battle comes from it, at the points the rules name.
    virtual QxRandom::Random& RandNum() = 0;
    // The phase of the phase machine (PhaseState as a number).
    virtual int CurBattleState() const = 0;
    // Only the Hero phase accepts player input.
    virtual bool isPlayerControl() const { return CurBattleState() == static_cast<int>(PhaseState::Hero); }
    // Gives the battle up after a desynchronisation and returns to the lobby.
    virtual void SendBattleNG() = 0;
    // Shakes the battle cameras.
    virtual void Shake(float time, float strength) = 0;
    // A replay is being watched: its viewer sees every unit.
    virtual bool IsReplayMode() const = 0;
    // A unit killed another: the kill events of the other units.
    virtual void OnCharKilled(CharObject* killer, CharObject* dead) = 0;

    // Whether a replay is watched; false outside a battle.
    static bool ReplayMode();

private:
    static BattleSceneServices* instance_;
};

} // namespace game
