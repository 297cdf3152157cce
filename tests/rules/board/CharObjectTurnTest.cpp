/*
 * Drives units on a small test board through turn starts, turn ends, rebirth, placement and
 * pushes, then reads back their stats and the events they raised. Design rows supply the stats,
 * and the fixture replaces the maker of move actions, so a push is recorded instead of played.
 * Each test calls the turn methods itself, in the order a battle would need: the global turn
 * advances first, then the unit hears of its team's turn. Event order is checked by letting
 * several handlers write into one shared list.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "rules/board/MoveActionBase.h"
#include "design/BuffDataPacket.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

// ShortBuff may share the number 1 with HeroRow because monster and buff rows are loaded into
// separate tables.
enum { HeroRow = 1, MinionRow = 2, ShortBuff = 1 };

std::vector<MonsterGameData> Monsters()
{
    MonsterGameData hero;
    hero.id = HeroRow;
    hero.chartype = TARGET_TYPE::HERO;
    hero.Hp = 100;
    hero.Speed = 3;
    hero.income = 5;
    // Copied from the hero, so the minion also has 100 hp, speed 3 and income 5; only its id, type
    // and recovery differ.
    MonsterGameData minion = hero;
    minion.id = MinionRow;
    minion.chartype = TARGET_TYPE::MINION;
    minion.LifeRecover = 10;
    return {hero, minion};
}

std::vector<BuffGameData> Buffs()
{
    BuffGameData buff;
    buff.id = ShortBuff;
    buff.Duration = 1;
    return {buff};
}

// Stands in for the skills subsystem's bounce: records where it was sent.
class RecordedMove : public MoveActionBase {
public:
    // Only the last cell counts as the destination, so the path must not be empty.
    void SetPath(const std::vector<MapVector>& path) override { target = path.back(); }
    void SetPath(MapVector cell) override { target = cell; }
    void SetAnimType(int) override {}
    void SetMovedByOther(bool moved) override { byOther = moved; }
    void SetForceMove(bool force) override { forced = force; }
    void OnMoveEnd() override {}

    // Starts as the error cell, which keeps a move that never got a path apart from one sent to a
    // real cell.
    MapVector target = MapVector::error;
    bool byOther = false;
    bool forced = false;

protected:
    Task Action() override { co_return; }
};

class Turns : public ::testing::Test, protected testing::BoardFixture {
protected:
    void SetUp() override
    {
        // The maker is static and captures this fixture, so it has to be cleared in TearDown;
        // otherwise a later push would call into a destroyed test. The list shares ownership of
        // each move, which lets a test read it whatever the unit does with its own pointer.
        MoveActionBase::SetMaker([this](MoveType type, CharObject* obj) {
            auto move = std::make_shared<RecordedMove>();
            move->SetActor(obj);
            moves.push_back({type, obj, move});
            return move;
        });
    }
    void TearDown() override { MoveActionBase::SetMaker({}); }

    CharObject& Hero(MapVector pos, int team = 1)
    {
        CharObject& hero = Unit(pos, team, 1, HeroRow);
        hero.SetCharType(TARGET_TYPE::HERO);
        hero.ForceUpdateCharAbility();
        return hero;
    }

    struct Made {
        MoveType type;
        CharObject* obj;
        std::shared_ptr<RecordedMove> move;
    };
    std::vector<Made> moves;
    testing::FakeBattleScreens screens;
    // The rows are members, so they are in place before SetUp and the test body create any unit,
    // and they last until the test is over.
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
    testing::DesignRows<BuffDataPacket> buffs{Buffs()};
};

// Growth would give 9 + 2 = 11, and the stage maximum cuts it to 10. Income waits one sub-turn
// longer than mana: the set-up turn pays 0, the next one pays the row's 5 and shows it as a text.
TEST_F(Turns, AHerosTurnManaGrowsToTheStageCapAndItsIncomeIsPaidFromSubTurnOne)
{
    stage.inc_mana = 2;
    stage.max_mana = 10;
    CharObject& hero = Hero({2, 2});
    hero.Stats().turnMana = 9;
    BattleGlobal::Instance().OnEventNextTurn(); // the set-up turn: sub-turn 0
    hero.OnTeamStartTurn(1);
    EXPECT_EQ(hero.Stats().turnMana, 10);
    EXPECT_EQ(hero.Money(), 0) << "no money in the set-up turn";
    EXPECT_EQ(hero.moveSpeed(), 3);

    BattleGlobal::Instance().OnEventNextTurn(); // sub-turn 1
    hero.OnTeamStartTurn(1);
    EXPECT_EQ(hero.Money(), 5);
    // Has to be an ASSERT, since calling back() on an empty list is undefined.
    ASSERT_FALSE(screens.texts.empty());
    EXPECT_EQ(screens.texts.back().text, "+5");
    EXPECT_EQ(hero.Mana(), 10);
}

TEST_F(Turns, TheOwnTurnEndZeroesWhatIsLeftAndHealsTheLiving)
{
    CharObject& minion = Unit({2, 2}, 1, 1, MinionRow);
    minion.ForceUpdateCharAbility();
    // The turn-start reset runs first, so the zeros below are read from a unit whose turn has
    // begun. Recovery then adds the row's 10 to 50 hp, giving 60.
    minion.DoResetCharAbilityOnTurnStart();
    minion.Stats().hp = 50;
    minion.OnTeamEndTurn(1);
    EXPECT_EQ(minion.moveSpeed(), 0);
    EXPECT_EQ(minion.GetAttackTime(), 0);
    EXPECT_EQ(minion.hpBase(), 60);

    // Hp stands at 60, well below 100, so an unchanged value here comes from the soul state and
    // not from a full bar.
    minion.SetIsSoul(true);
    minion.OnTeamEndTurn(1);
    EXPECT_EQ(minion.hpBase(), 60) << "a soul is not healed";
}

TEST_F(Turns, BuffsAgeAtEveryTeamsTurnEnd)
{
    CharObject& unit = Unit({2, 2});
    BuffPtr buff = unit.AddBuff(ShortBuff, nullptr);
    unit.OnTeamEndTurn(1);
    EXPECT_TRUE(buff->isBuffDie()) << "a buff of duration 1 ends with the turn it was added in";
}

// The remainders never go below zero and a surplus loss is not remembered: 3 - 5 stops at 0, and
// the following gain of 2 gives 2, not 0.
TEST_F(Turns, StepsAndAttacksLeft)
{
    CharObject& enemy = Unit({2, 2}, 2);
    enemy.AddMoveSpeed(2);
    EXPECT_EQ(enemy.moveSpeed(), 0) << "a gain in the other team's turn is ignored";
    CharObject& own = Unit({3, 3}, 1);
    own.Stats().remainMoveSpeed = 3;
    own.AddMoveSpeed(-5);
    EXPECT_EQ(own.moveSpeed(), 0);
    own.AddMoveSpeed(2);
    EXPECT_EQ(own.moveSpeed(), 2);
    own.AddAttackTime(-1);
    EXPECT_EQ(own.GetAttackTime(), 0);
}

TEST_F(Turns, ARebornHeroHearsOfItsRebirthBeforeItsRebornTurn)
{
    CharObject& hero = Hero({2, 2});
    std::vector<std::string> order;
    hero.onCharReborn.Subscribe(BaseObject::VoidDelegate::Handler::Of(&order, 1, [&] { order.push_back("reborn"); }));
    hero.onMyRebornTurn.Subscribe(BaseObject::VoidDelegate::Handler::Of(&order, 2, [&] { order.push_back("turn"); }));
    // The hero must be both dead and marked for rebirth before the turn call. Team 2's call leaves
    // it untouched; team 1's call raises both events and clears the dead state.
    hero.SetIsDead(true);
    hero.Stats().isMarkReborn = true;
    hero.OnRebornTurn(2);
    EXPECT_TRUE(order.empty()) << "only its own team's reborn turn";
    hero.OnRebornTurn(1);
    EXPECT_EQ(order, (std::vector<std::string>{"reborn", "turn"}));
    EXPECT_FALSE(hero.isDead());
}

TEST_F(Turns, PlacingAUnitReportsTheMoveToEveryUnitAndItsCollisions)
{
    CharObject& mover = Unit({0, 0});
    CharObject& watcher = Unit({4, 4});
    CharObject& ghost = Unit({2, 2});
    // The missing collider only prevents the push. Both units still hear of the collision, the
    // mover first.
    ghost.Stats().charFlag = MonsterGameData::FLAG_NO_COLLIDER;
    std::vector<std::string> log;
    // The handler receives the cell the unit came from, hence [0, 0] in the log although the unit
    // already goes to (2, 2).
    mover.onSelfMove.Subscribe(CharObject::PosDelegate::Handler::Of(&log, 1, [&](MapVector from) {
        log.push_back("self " + from.ToString());
    }));
    mover.onSelfMoveEnd.Subscribe(CharObject::PosDelegate::Handler::Of(&log, 2, [&](MapVector) { log.push_back("end"); }));
    watcher.onOtherMove.Subscribe(
        CharObject::CharPosDelegate::Handler::Of(&log, 3, [&](CharObject*, MapVector) { log.push_back("other"); }));
    mover.onCollideChar.Subscribe(
        CharObject::CharDelegata::Handler::Of(&log, 4, [&](CharObject*) { log.push_back("mover collides"); }));
    ghost.onCollideChar.Subscribe(
        CharObject::CharDelegata::Handler::Of(&log, 5, [&](CharObject*) { log.push_back("ghost collides"); }));

    mover.SetPos({2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"self [0, 0]", "end", "other", "mover collides", "ghost collides"}));
    EXPECT_TRUE(moves.empty()) << "a unit without collision is not pushed";
}

TEST_F(Turns, OfTwoEqualUnitsTheOneAlreadyStandingIsPushed)
{
    CharObject& standing = Unit({2, 2});
    CharObject& mover = Unit({2, 1});
    // Direction and power are set by hand because the mover is placed directly. With power 1 on
    // both sides the strengths tie, and the tie goes against the unit that was there first.
    mover.kineticDir = MapVector::up;
    mover.kineticPower = 1;
    standing.kineticPower = 1;
    mover.SetPos({2, 2});
    // Stops the test here if no bounce was made, because the lines below index the first entry.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].obj, &standing);
    EXPECT_EQ(moves[0].type, MoveType::Bounce);
    EXPECT_TRUE(moves[0].move->byOther);
    EXPECT_TRUE(moves[0].move->forced);
    EXPECT_NE(moves[0].move->target, MapVector(2, 2));
    EXPECT_FALSE(standing.IsActionDone()) << "the bounce is its exclusive action";
    EXPECT_EQ(mover.kineticPower, 0) << "the mover's push data is used up";
}

TEST_F(Turns, APushWithNowhereToGoStartsNoAction)
{
    CharObject& pushed = Unit({0, 0});
    // An 8-cell footprint at the corner leaves no free landing cell. The push must then be dropped
    // entirely, so the unit does not stay busy with an action that leads nowhere.
    Unit({0, 0}, 2, 8); // covers the whole board
    pushed.GetBounced(MapVector::up);
    EXPECT_TRUE(moves.empty());
    EXPECT_TRUE(pushed.IsActionDone());
}

} // namespace
} // namespace game
