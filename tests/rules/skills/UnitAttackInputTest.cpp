/*
 * Drives a hero's click, drag and request handlers directly and checks what they leave in the
 * scene and on the unit: sent or applied attacks, sent moves, tap effects, tips, the drawn path
 * and the aimed skill. The fixture loads one unit row with a normal attack and a dash, so every
 * test starts from a hero that can still act this turn. A player-controlled hero's attack goes out
 * as a request, while a computer-controlled one's is applied at once, so the two are looked for in
 * different scene lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SkillFixture.h"
#include "rules/board/BattleGlobal.h"
#include "design/MonsterDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

enum { HeroRow = 600, Attack = 61, Dash = 62 };

// The local player's hero at (2, 2) with a normal attack on its four
// neighbours, in the hero phase; an enemy stands at (2, 3).
class UnitAttackInput : public ::testing::Test, protected testing::SkillFixture {
protected:
    UnitAttackInput()
    {
        UnitSkills::Install();
        SkillGameData attack = Row(Attack);
        attack.Type = SkillGameData::FLAG_NORMALATTACK;
        attack.FireRange = GRID_TYPE::SINGLE;
        SkillGameData dash = Row(Dash);
        dash.Type = SkillGameData::FLAG_DISPLACE;
        LoadRows({attack, dash});
        MonsterGameData row;
        row.id = HeroRow;
        row.chartype = TARGET_TYPE::HERO;
        row.volume = 1;
        row.Hp = 100;
        row.Speed = 2;
        row.AttackSkill = Attack;
        // Index 0 is the normal attack, so Dash, first of these nine entries, is the skill that
        // the tests aim as index 1.
        row.Skill = testing_support::Held({Dash, 0, 0, 0, 0, 0, 0, 0, 0});
        row.PSkill = testing_support::Held({0, 0, 0});
        monsters.emplace(std::vector<MonsterGameData>{row});

        scene.phase = PhaseState::Hero;
        Skills(hero);
        // The hero was made by its member initialiser, before this body loaded any rows, so its
        // type and owner are set and its abilities rebuilt only now.
        hero.SetCharType(TARGET_TYPE::HERO);
        hero.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
        hero.ForceUpdateCharAbility();
        hero.Stats().remainAttackTime = 1;
        hero.Stats().remainMoveSpeed = 2;
        hero.ShowMoveRange(true);
    }
    // The slot maker is static and would outlive the fixture, so it is cleared for whatever test
    // runs next.
    ~UnitAttackInput() override { CharSkillSlots::SetMaker(nullptr); }

    testing::FakeBattleScreens screens;
    std::optional<testing::DesignRows<MonsterDataPacket>> monsters;
    CharObject& hero = Unit({2, 2}, 1, 1, HeroRow);
    CharObject& enemy = Unit({2, 3}, 2);
};

TEST_F(UnitAttackInput, ATapOnAnEnemyInRangeSendsANormalAttack)
{
    ASSERT_TRUE(hero.CanActionAttack(false));
    hero.OnClick({2, 3});
    ASSERT_EQ(scene.sentAttacks.size(), 1u);
    EXPECT_EQ(scene.sentAttacks[0].objID, hero.objID);
    EXPECT_EQ(scene.sentAttacks[0].target, MapVector(2, 3));
    EXPECT_TRUE(hero.pathRecord.empty());
    EXPECT_EQ(scene.tapEffects, 0);
}

TEST_F(UnitAttackInput, WithAPathDrawnTheSameTapRedrawsThePathInstead)
{
    // (3, 2) is a free neighbour, so this tap draws a path. A non-empty path then changes what a
    // tap on the enemy means: the route is redrawn locally and nothing is sent.
    hero.OnClick({3, 2});
    ASSERT_FALSE(hero.pathRecord.empty());
    hero.OnClick({2, 3});
    EXPECT_TRUE(scene.sentAttacks.empty());
    EXPECT_TRUE(scene.sentMoves.empty());
}

TEST_F(UnitAttackInput, ATapOnAnotherOwnPlayerControlledHeroDoesNothing)
{
    CharObject& friendHero = Unit({1, 2}, 1, 1, HeroRow);
    Skills(friendHero);
    friendHero.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
    hero.OnClick({1, 2});
    EXPECT_TRUE(hero.pathRecord.empty());
    EXPECT_TRUE(scene.sentAttacks.empty());
    EXPECT_EQ(scene.tapEffects, 0);
}

TEST_F(UnitAttackInput, AComputerUnitsAttackAppliesAtOnceAndOnlyInsideItsRange)
{
    hero.isAIControl = true;
    // (4, 4) is four steps from the hero at (2, 2), while the SINGLE range covers only the direct
    // neighbours.
    hero.RequestAttack({4, 4});
    EXPECT_TRUE(scene.appliedAttacks.empty()) << "out of the cast range";
    hero.RequestAttack({2, 3});
    ASSERT_EQ(scene.appliedAttacks.size(), 1u);
    EXPECT_TRUE(scene.sentAttacks.empty());
}

TEST_F(UnitAttackInput, AUnitThatHasAttackedThisTurnCannotAttackAgain)
{
    hero.Stats().remainAttackTime = 0;
    EXPECT_FALSE(hero.CanActionAttack(false));
    hero.RequestAttack({2, 3});
    hero.OnClick({2, 3});
    EXPECT_TRUE(scene.sentAttacks.empty());
}

TEST_F(UnitAttackInput, WhileASkillIsAimedATapOutsideItsRangesLeavesAiming)
{
    hero.PreUseSkillByIndex(1);
    ASSERT_TRUE(hero.IsSkillActived());
    hero.OnClick({5, 7});
    EXPECT_FALSE(hero.IsSkillActived());
    EXPECT_EQ(scene.tapEffects, 1) << "the tap effect follows";
    EXPECT_TRUE(scene.sentAttacks.empty());
}

TEST_F(UnitAttackInput, ADisplacingSkillsPathIsDrawnFromItsStartCellAndCutBackToAStop)
{
    hero.PreUseSkillByIndex(1);
    ASSERT_TRUE(hero.IsSkillActived());
    hero.UpdateSkillRange(true);
    // The dash's range display fills the cells its path may take.
    hero.ShowMoveRange(true);
    hero.mapSkillRange = hero.mapMoveRange;
    // Starting the drag puts the unit's own cell in the path, so two further cells make three
    // entries. Dragging from (4, 2) back to (3, 2) drops the last entry instead of adding a
    // fourth.
    hero.OnDragStart({2, 2});
    EXPECT_EQ(hero.checkSkill, std::vector<MapVector>{MapVector(2, 2)});
    hero.OnDrag({3, 2});
    hero.OnDrag({4, 2});
    EXPECT_EQ(hero.checkSkill, (std::vector<MapVector>{{2, 2}, {3, 2}, {4, 2}}));
    hero.OnDrag({3, 2});
    EXPECT_EQ(hero.checkSkill, (std::vector<MapVector>{{2, 2}, {3, 2}})) << "back onto the second-to-last cell";
    hero.OnDragEnd({3, 2});
    EXPECT_EQ(hero.checkSkill, (std::vector<MapVector>{{2, 2}, {3, 2}}));
    EXPECT_TRUE(hero.skillFireRangeDirty);
}

TEST_F(UnitAttackInput, ATapWhereTheAimedSkillCanBeUsedFromButNotAimedAtShowsTheTips)
{
    hero.PreUseSkillByIndex(1);
    ASSERT_TRUE(hero.IsSkillActived());
    // The ranges are set by hand so that (0, 5) is in the use range but not in the aim range.
    hero.mapSkillRange.clear();
    hero.mapSkillUseRange = {MapNode({0, 5}, 3)};
    hero.OnClick({0, 5});
    EXPECT_TRUE(hero.IsSkillActived()) << "aiming goes on";
    EXPECT_EQ(screens.bigTips.size(), 1u);
    EXPECT_EQ(scene.tapEffects, 1);
}

} // namespace
} // namespace game
