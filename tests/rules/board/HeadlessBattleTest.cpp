/*
 * Plays whole battles without a display and reduces the end state of each to one 32-bit number, so
 * that runs can be compared. Design rows for the monsters and the stage script are installed
 * first; a battle is then built from a seed, Play drives the set-up turn and the team turns, and
 * CheckValue folds the board. Within a team turn, damage actions are queued on the units and
 * RunFrames steps the clock until the processor is idle. Battles share the BattleGlobal instance
 * and two static clocks, so they have to run one after another.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "BoardFixture.h"
#include "rules/board/Map.h"
#include "DesignRows.h"
#include "rules/board/BattleTime.h"
#include "rules/board/DamageAction.h"
#include "design/MapEventDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"
#include "support/DesignValues.h"

namespace game {
namespace {

enum { Soldier = 1, Tower = 2 };
constexpr int Group = 9;

// The tower starts as a copy of the soldier, so attack 25, resistance 10 and death money 5 hold
// for both. A later change to the soldier therefore changes the tower too, unless the field is set
// again below.
std::vector<MonsterGameData> Monsters()
{
    MonsterGameData soldier;
    soldier.id = Soldier;
    soldier.chartype = TARGET_TYPE::MINION;
    soldier.Hp = 90;
    soldier.VAttackDamage = 25;
    soldier.VAttackResistance = 10;
    soldier.Speed = 2;
    soldier.deathmoney = 5;
    MonsterGameData tower = soldier;
    tower.id = Tower;
    tower.chartype = TARGET_TYPE::TOWER;
    tower.Hp = 200;
    tower.Speed = 0;
    return {soldier, tower};
}

MapEventGameData Row(int eventType, std::vector<int> eventArg, int actionType, std::vector<int> actionArg,
                     int posType, std::vector<int> posArg)
{
    MapEventGameData row;
    // The same group id goes into the stage's event_group, which ties these rows to the battle's
    // stage.
    row.group_id = Group;
    row.event_type = eventType;
    row.event_arg = testing_support::Held(eventArg);
    row.action_type = actionType;
    row.action_arg = testing_support::Held(actionArg);
    row.pos_type = posType;
    row.pos_arg = testing_support::Held(posArg);
    return row;
}

// The stage: tagged towers for both sides, three soldiers each on drawn
// cells, reinforcements in turn 3, and the towers decide after turn 4.
std::vector<MapEventGameData> Script()
{
    // The two rows with 1001 and 2001 as action arguments come before the tower rows, which name
    // the same tags as their position.
    std::vector<MapEventGameData> rows{
        Row(1, {0, 0, 0}, 4, {1001, 1, 0}, 1, {0, 0, 0, 0}),
        Row(1, {0, 0, 0}, 4, {2001, 2, 0}, 1, {5, 7, 5, 7}),
        Row(1, {0, 0, 0}, 1, {Tower, 1, 1}, 3, {1001, 0, 0, 0}),
        Row(1, {0, 0, 0}, 1, {Tower, 2, 1}, 3, {2001, 0, 0, 0}),
        Row(1, {0, 0, 0}, 1, {Soldier, 1, 3}, 1, {0, 1, 5, 2}),
        Row(1, {0, 0, 0}, 1, {Soldier, 2, 3}, 1, {0, 5, 5, 6}),
        Row(1, {3, 0, 0}, 1, {Soldier, 0, 1}, 1, {2, 3, 3, 4}),
        Row(2, {4, 2, 0}, 7, {0, 0, 0}, 0, {0, 0, 0, 0}),
    };
    // Ids count from 1 in script order, so the first tag row is 1 and the deciding row is 8.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].id = static_cast<int>(i) + 1;
    }
    return rows;
}

// A battle run headless: the stage script places the units, each team turn
// every unit of the team hits the nearest living enemy through the board's
// processor, stepped by the battle clock frame by frame.
class HeadlessBattle : public testing::BoardFixture {
public:
    // The stage gets its event group and turn count before EnterBattle receives its address. The
    // two clocks are static, so both are reset here to keep a second battle from starting at the
    // times the first one left behind.
    explicit HeadlessBattle(int seed) : BoardFixture(seed)
    {
        stage.event_group = Group;
        stage.turn = 20;
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
        engine::Time::Reset();
        BattleTime::Reset();
    }

    // Frames of 1/30 s until the board's actions are done.
    void RunFrames(int limit)
    {
        // The idle check comes after the step, so at least one frame passes even if nothing is
        // queued, given a positive limit. The limit ends the loop even while actions remain: 200
        // frames are about 6.7 s of battle time.
        for (int frame = 0; frame < limit; ++frame) {
            testing_support::stepFrames(1, 1.0 / 30.0);
            factory.Update();
            // The factory is updated in every frame, the processor only in frames for which the
            // battle clock returns true.
            if (BattleTime::Update()) {
                factory.processor().Update();
            }
            if (factory.processor().isIdle()) {
                return;
            }
        }
    }

    void TeamTurn()
    {
        BattleGlobal& global = BattleGlobal::Instance();
        // The team is read once at the start, so the start hooks, the choice of attackers and the
        // end hooks all work with the same team until SwitchToNextTeam at the very end.
        const int team = global.CurTeamID();
        global.OnEventStartTurn();
        // The loop walks a copy of the list, because a hook may add or remove objects and so
        // disturb an iteration over the live one. An object removed meanwhile is still in the
        // copy, hence the IsRemoved check before each call.
        for (BaseObject* object : std::vector<BaseObject*>(factory.ObjList())) {
            if (!object->IsRemoved()) {
                object->OnTeamStartTurn(team);
            }
        }
        RunFrames(10);
        // No frame passes between the choices of two units, so several attackers can pick the same
        // target in one turn.
        for (CharObject* unit : std::vector<CharObject*>(factory.CharList())) {
            if (unit->isDead() || unit->ownTeamID() != team) {
                continue;
            }
            CharObject* target = NearestEnemy(*unit);
            if (!target) {
                continue;
            }
            DamageGroup hit(unit->Penetrations());
            hit.AddInfo(unit->Stats().physicalDamage, DamageType::Physical);
            hit.attackType = AttackType::Attack;
            auto action = std::make_shared<DamageAction>(unit);
            action->SetDamage(hit);
            action->SetTarget(target);
            // Attacker and target share one action: the attacker takes it as exclusive, the target
            // as a reference.
            unit->AddExclusiveAction(action);
            target->AddReferenceAction(action);
        }
        RunFrames(200);
        for (BaseObject* object : std::vector<BaseObject*>(factory.ObjList())) {
            if (!object->IsRemoved()) {
                object->OnTeamEndTurn(team);
            }
        }
        global.OnEventEndTurn();
        RunFrames(200);
        global.SwitchToNextTeam();
    }

    // Turns the living enemies into nodes with their distances, sorts the nodes and takes the
    // front one. Sorting with true may draw from the battle's generator when distances tie: with
    // 2, 2 and 5 a draw settles which of the first two leads. The order of these calls is
    // therefore part of what makes a run repeatable.
    CharObject* NearestEnemy(const CharObject& unit) const
    {
        std::vector<MapNode> nodes;
        std::vector<CharObject*> enemies;
        for (CharObject* other : factory.CharList()) {
            if (!other->isDead() && other->ownTeamID() != unit.ownTeamID()) {
                nodes.emplace_back(other->chessPosition, unit.GetFinalDistance(*other));
                enemies.push_back(other);
            }
        }
        if (nodes.empty()) {
            return nullptr;
        }
        Map::Sort(nodes, true);
        // A sorted node tells a cell and not a unit, so the unit is looked up by its position; of
        // two enemies on one cell the first in board order would be returned.
        for (CharObject* enemy : enemies) {
            if (enemy->chessPosition == nodes.front().position) {
                return enemy;
            }
        }
        return nullptr;
    }

    // Play from the set-up turn through the battle's decision.
    void Play(int subTurns)
    {
        BattleGlobal& global = BattleGlobal::Instance();
        // The set-up turn runs the script's events but no attacks; TeamTurn takes over after the
        // second OnEventNextTurn.
        global.OnEventNextTurn();
        global.OnEventStartTurn();
        global.OnEventEndTurn();
        factory.Update();
        global.OnEventNextTurn();
        // subTurns is an upper bound counted in single team turns, so 12 means six for each of two
        // alternating teams. The loop ends earlier once the events have a result.
        for (int i = 0; i < subTurns && !global.IsEventResulted(); ++i) {
            TeamTurn();
        }
    }

    // The check value of the board: every unit's id, cell, hit points and
    // money, folded in board order, and the battle generator's state.
    std::uint32_t CheckValue() const
    {
        // Each number is xored in and the value then multiplied with unsigned wrap-around, so the
        // result depends on the order of the numbers as well as on the numbers. The low 32 bits of
        // n are what counts.
        std::uint32_t value = 2166136261u;
        auto fold = [&value](std::int64_t n) {
            value = (value ^ static_cast<std::uint32_t>(n)) * 16777619u;
        };
        for (const CharObject* unit : factory.CharList()) {
            fold(unit->objID);
            fold(unit->chessPosition.GetHashCode());
            fold(unit->hpBase());
            fold(unit->Money());
            fold(unit->isDead() ? 1 : 0);
        }
        // The multiplier is odd, so for equal boards any difference in the low 32 bits of the
        // state gives a different value, even if the extra draws left no trace on the board.
        fold(scene.random.State());
        return value;
    }
};

TEST(HeadlessBattleRun, AStageScriptedBattleEndsAlikeOnEveryRun)
{
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
    testing::DesignRows<MapEventDataPacket> events{Script()};
    std::uint32_t first = 0;
    int result = -2;
    for (int run = 0; run < 2; ++run) {
        HeadlessBattle battle(20261226);
        battle.Play(12);
        EXPECT_TRUE(BattleGlobal::Instance().IsEventResulted());
        if (run == 0) {
            first = battle.CheckValue();
            result = battle.scene.result;
            // Two soldiers fell and left the board; both towers stand whole,
            // so the towers' decision after turn 4 names no side.
            EXPECT_EQ(battle.factory.CharList().size(), 8u);
            EXPECT_EQ(result, 0);
        } else {
            EXPECT_EQ(battle.CheckValue(), first) << "the same seed and commands give the same battle";
            EXPECT_EQ(battle.scene.result, result);
        }
    }
    // Comparing the two runs can't notice a change that alters both alike, but the recorded number
    // does. A deliberate change to the rules, the script or the fold order needs a new recorded
    // value.
    EXPECT_EQ(first, 3029308856u) << "recorded check value";
}

TEST(HeadlessBattleRun, AnotherSeedIsAnotherBattle)
{
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
    testing::DesignRows<MapEventDataPacket> events{Script()};
    std::uint32_t a = 0;
    {
        // The inner block ends the first battle before the second one is built, since both enter
        // the single BattleGlobal instance.
        HeadlessBattle battle(1);
        battle.Play(12);
        a = battle.CheckValue();
    }
    HeadlessBattle battle(2);
    battle.Play(12);
    EXPECT_NE(battle.CheckValue(), a);
}

} // namespace
} // namespace game
