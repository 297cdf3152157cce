/*
 * Sends hits, heals and changes of money and mana through CharObject and checks the hit points,
 * the floating texts, the records and the events that follow. Hurt is called on the target and
 * takes the damage, while DealDamage starts at the attacker and also raises the attacker's events.
 * The fakes collect what would be seen: screens the texts, scene the kills and shakes. Further
 * tests cover towers dying in place of a hero and how a skill row is turned into a DamageGroup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

using Texts = std::vector<std::pair<std::string, glm::vec4>>;

class Hits : public ::testing::Test, protected testing::BoardFixture {
protected:
    // Keeps only text and colour, in the order shown, so that a comparison also checks that order.
    Texts Shown() const
    {
        Texts shown;
        for (const auto& text : screens.texts) {
            shown.emplace_back(text.text, text.colour);
        }
        return shown;
    }

    testing::FakeBattleScreens screens;
};

TEST_F(Hits, ThePassiveShieldTakesItsPartFirstAndBothPartsAreShown)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    CharObject& target = Fighter({2, 3}, 1, 100);
    target.Stats().remainPShield = 30;
    // Hurt returns the size of the whole hit, 50, not the 20 hit points lost: the shield takes 30
    // and the rest brings 100 down to 80.
    EXPECT_EQ(target.Hurt(&attacker, Hit(50, AttackType::Skill)), 50);
    EXPECT_EQ(Shown(), (Texts{{"-30", BattleScreenServices::Blue}, {"-20", BattleScreenServices::Red}}));
    EXPECT_EQ(target.hpBase(), 80);
    EXPECT_EQ(target.Stats().remainPShield, 0);
}

TEST_F(Hits, AWhollyAbsorbedNormalAttackStillStealsLifeAndReflects)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    attacker.Stats().hp = 50;
    attacker.Stats().lifeSteal = 5;
    CharObject& target = Fighter({2, 3}, 1, 100);
    target.Stats().remainPShield = 60;
    target.Stats().attackReflect = 20;
    // The shield keeps 60 - 50 = 10 and no hit point is lost, yet the hit counts in full for what
    // follows it. lifeSteal is a flat amount, attackReflect a percentage of the hit.
    EXPECT_EQ(target.Hurt(&attacker, Hit(50, AttackType::Attack)), 50);
    EXPECT_EQ(target.hpBase(), 100);
    EXPECT_EQ(target.Stats().remainPShield, 10);
    // Healed by 5, then hit back by 20 % of 50.
    EXPECT_EQ(attacker.hpBase(), 45);
    EXPECT_EQ(Shown()[0], (std::pair<std::string, glm::vec4>{"-50", BattleScreenServices::Blue}));
    // The red part is shown even when nothing is left for the hit points.
    EXPECT_EQ(Shown()[1], (std::pair<std::string, glm::vec4>{"-0", BattleScreenServices::Red}));
}

TEST_F(Hits, ALethalHitShowsItsWholeSizeButRecordsTheHitPointsTaken)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    CharObject& target = Fighter({2, 3}, 1, 10);
    int afterDamage = 0;
    target.onAfterDamage.Subscribe(
        CharObject::CharDmgDelegate::Handler::Of(&afterDamage, 0, [&](CharObject*, Damage&) { ++afterDamage; }));
    // The text and the return value give the 25 of the hit, both records only the 10 hit points
    // there were to take. A hit that kills does not raise onAfterDamage; it reports the kill to
    // the scene instead.
    EXPECT_EQ(target.Hurt(&attacker, Hit(25, AttackType::Skill)), 25);
    EXPECT_EQ(Shown(), (Texts{{"-25", BattleScreenServices::Red}}));
    EXPECT_EQ(target.Record.GetRecordData(RecordType::HurtPoint), 10);
    EXPECT_EQ(attacker.Record.GetRecordData(RecordType::AttackPoint), 10);
    EXPECT_EQ(afterDamage, 0);
    EXPECT_TRUE(target.isDead());
    ASSERT_EQ(scene.kills.size(), 1u);
    EXPECT_EQ(scene.kills[0].dead, &target);
}

TEST_F(Hits, ResistedHitsDealNothingButTheAttackerStillRaisesItsEvents)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    CharObject& target = Fighter({2, 3}, 1, 100);
    target.Stats().magicStates = BuffGameData::FLAG_RESIST_ATTACK_DAMAGE;
    int attacks = 0;
    // Starts at -1, so that a 0 afterwards proves the event was raised with a damage of 0 and not
    // left out.
    int after = -1;
    attacker.onAttack.Subscribe(CharObject::CharDelegata::Handler::Of(&attacks, 0, [&](CharObject*) { ++attacks; }));
    attacker.onAttackAfter.Subscribe(
        CharObject::DamageDelegate::Handler::Of(&after, 0, [&](Damage& d) { after = d.damageVal(); }));
    EXPECT_EQ(attacker.DealDamage(&target, Hit(40, AttackType::Attack)), 0);
    EXPECT_EQ(Shown(), (Texts{{"resist", BattleScreenServices::Yellow}}));
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(target.hpBase(), 100);

    // The resistance goes by attack type: the same 40 points pass in full as a skill hit.
    EXPECT_EQ(attacker.DealDamage(&target, Hit(40, AttackType::Skill)), 40) << "skills are not resisted by it";
}

TEST_F(Hits, ReflectedDamageIsASkillHitThatTheSkillResistanceStops)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    attacker.Stats().magicStates = BuffGameData::FLAG_RESIST_SKILL_DAMAGE;
    CharObject& target = Fighter({2, 3}, 1, 100);
    target.Stats().attackReflect = 50;
    // Half of 40 would come back as 20. It comes as a skill hit, so the attacker's own resistance
    // stops it and it stays at 100 instead of 80.
    target.Hurt(&attacker, Hit(40, AttackType::Attack));
    EXPECT_EQ(attacker.hpBase(), 100);
}

TEST_F(Hits, ATowerNeitherReflectsNorFeedsLifeSteal)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    attacker.Stats().hp = 50;
    attacker.Stats().lifeSteal = 5;
    CharObject& tower = Fighter({2, 3}, 1, 100);
    tower.SetCharType(TARGET_TYPE::TOWER);
    tower.Stats().attackReflect = 50;
    // Against another unit the attacker would end at 50 + 5 - 20 = 35; against a tower neither
    // part applies.
    tower.Hurt(&attacker, Hit(40, AttackType::Attack));
    EXPECT_EQ(attacker.hpBase(), 50);
}

TEST_F(Hits, ANegativeTotalShakesWithoutASquareRootOfANegative)
{
    CharObject& hero = Fighter({2, 2}, 2, 100);
    hero.SetCharType(TARGET_TYPE::HERO);
    CharObject& target = Fighter({2, 3}, 1, 100);
    DamageGroup g = Hit(10, AttackType::Skill);
    // trueDamage is added on top of the typed damage: 10 - 30 = -20. The hero's hit still shakes
    // the scene, so the strength has to be a number for a negative total too. The target is not
    // healed by it either and stays at 100.
    g.trueDamage = -30;
    EXPECT_EQ(target.Hurt(&hero, g), -20);
    ASSERT_EQ(scene.shakes.size(), 1u);
    EXPECT_FALSE(std::isnan(scene.shakes[0].strength));
    EXPECT_EQ(target.hpBase(), 100) << "a negative value takes nothing off";
}

TEST_F(Hits, HealsFillOnlyTheMissingHitPoints)
{
    CharObject& unit = Fighter({2, 2}, 1, 100);
    unit.Stats().hp = 70;
    // Healing by nothing ends early, without a text.
    EXPECT_EQ(unit.Heal(0), 0);
    EXPECT_TRUE(screens.texts.empty());
    // Only 30 hit points are missing, so the return value, the text and the record all say 30, not
    // 50.
    EXPECT_EQ(unit.Heal(50), 30);
    EXPECT_EQ(unit.hpBase(), 100);
    EXPECT_EQ(Shown(), (Texts{{"+30", BattleScreenServices::Green}}));
    EXPECT_EQ(unit.Record.GetRecordData(RecordType::HealPoint), 30);
}

TEST_F(Hits, MoneyAndManaChanges)
{
    CharObject& unit = Fighter({2, 2}, 1, 100);
    unit.AddMoney(0, true);
    EXPECT_TRUE(screens.texts.empty());
    // Money may go below zero, and a loss leaves the TotalMoney record at 0.
    unit.AddMoney(-20, true);
    EXPECT_EQ(unit.Money(), -20);
    EXPECT_EQ(unit.Record.GetRecordData(RecordType::TotalMoney), 0);
    unit.Stats().mana = 2;
    // The mana stops at 0, but the record takes the 3 asked for, not the 2 there were.
    unit.AddMana(-3);
    EXPECT_EQ(unit.Mana(), 0) << "mana never goes below 0";
    EXPECT_EQ(unit.Record.GetRecordData(RecordType::TotalUseMana), 3);
}

// The side's towers stand in for a hero's lives.
class TowerLives : public ::testing::Test, protected testing::BoardFixture {
protected:
    // Ids of the two monster rows; units are created with them as their dataID to take their hit
    // points from the row.
    enum { HeroRow = 10, TowerRow = 20 };

    static std::vector<MonsterGameData> Rows()
    {
        MonsterGameData hero;
        hero.id = HeroRow;
        hero.chartype = TARGET_TYPE::HERO;
        hero.Hp = 100;
        MonsterGameData tower;
        tower.id = TowerRow;
        tower.chartype = TARGET_TYPE::TOWER;
        tower.Hp = 300;
        return {hero, tower};
    }

    // The order at the end matters: the rebuild brings the row's hit points into the maximum, and
    // DoFullHP then fills up to it.
    CharObject& Tower(MapVector pos, int team, int tag)
    {
        CharObject& tower = Unit(pos, team, 1, TowerRow);
        tower.SetCharType(TARGET_TYPE::TOWER);
        tower.chessTag = tag;
        tower.ForceUpdateCharAbility();
        tower.DoFullHP();
        return tower;
    }

    // Advances the factory's processor by hand, as no engine runs here to play what a death has
    // queued.
    void Tick(int times)
    {
        for (int i = 0; i < times; ++i) {
            factory.processor().Update();
        }
    }

    testing::DesignRows<MonsterDataPacket> monsters{Rows()};
};

TEST_F(TowerLives, AHeroDiesInsteadOfItsFirstTowerAndIsRebornOnItsTagCell)
{
    ASSERT_TRUE(monsters.Loaded());
    CharObject& first = Tower({0, 0}, 1, 1001);
    CharObject& second = Tower({5, 0}, 1, 1002);
    CharObject& hero = Unit({2, 2}, 1, 1, HeroRow);
    hero.SetCharType(TARGET_TYPE::HERO);
    hero.SetBattlePlayer(BattleGlobal::Instance().PlayerList()[0].get());
    hero.chessTag = 7;
    // Links the hero's tag to cell (1, 1). Reborn looks up the place by the tag, so this has to be
    // set before it.
    BattleGlobal::Instance().EventManager()->AddTag(7, {1, 1, 0});
    hero.ForceUpdateCharAbility();
    hero.DoFullHP();
    CharObject& killer = Unit({2, 3}, 2);

    DamageGroup lethal;
    // 500 points are far more than the hero's 100, so the hit is sure to kill.
    lethal.AddInfo(500, DamageType::Real);
    hero.Hurt(&killer, lethal);

    // One death uses up one tower. The hero is dead as well and waits at (-5, -5), off the board,
    // so its old cell is free; the team records the tower as lost, but the player is still in the
    // battle.
    EXPECT_TRUE(hero.isDead());
    EXPECT_TRUE(first.isDead());
    EXPECT_FALSE(second.isDead());
    EXPECT_EQ(hero.chessPosition, MapVector(-5, -5));
    EXPECT_EQ(BattleGlobal::Instance().TeamList()[0]->Record.GetRecordData(RecordType::LoseTower), 1);
    EXPECT_FALSE(BattleGlobal::Instance().PlayerList()[0]->isLose());

    Tick(6);
    EXPECT_TRUE(first.IsRemoved()) << "the tower leaves the board after its death presentation";
    EXPECT_FALSE(hero.IsRemoved()) << "a hero stays, waiting for its rebirth";

    std::vector<std::string> order;
    // Subscribed only now, so the list holds what the rebirth raises: exactly one entry.
    hero.onCharReborn.Subscribe(BaseObject::VoidDelegate::Handler::Of(&order, 0, [&] { order.push_back("reborn"); }));
    // After Reborn and ApplyMarks the hero stands on its tag cell with the full 100 hit points of
    // its row.
    hero.Reborn();
    hero.ApplyMarks();
    EXPECT_FALSE(hero.isDead());
    EXPECT_EQ(hero.chessPosition, MapVector(1, 1));
    EXPECT_EQ(hero.hpBase(), 100);
    EXPECT_EQ(order, std::vector<std::string>{"reborn"});
}

// With no tower to die for it, a dead hero costs the player the battle only when none of the
// player's heroes is left alive. The spare holds off the loss at the first death and brings it at
// the second.
TEST_F(TowerLives, WithoutTowersThePlayerLosesUnlessItHasAnotherHero)
{
    CharObject& hero = Unit({2, 2}, 1, 1, HeroRow);
    hero.SetCharType(TARGET_TYPE::HERO);
    BattlePlayer* owner = BattleGlobal::Instance().PlayerList()[0].get();
    hero.SetBattlePlayer(owner);
    CharObject& spare = Unit({4, 4}, 1, 1, HeroRow);
    spare.SetCharType(TARGET_TYPE::HERO);
    spare.SetBattlePlayer(owner);

    hero.Dead(nullptr, 0);
    EXPECT_FALSE(owner->isLose());
    spare.Dead(nullptr, 0);
    EXPECT_TRUE(owner->isLose());
}

} // namespace
} // namespace game

#include "design/SkillDataPacket.h"

namespace game {
namespace {

// With DamageLogic 1 the percentages are taken from the attacker, or from the target once
// SkillParam1 is 1. The penetration is the attacker's in both cases.
TEST_F(Hits, ASkillsHitTakesItsPercentPartsFromTheUnitItsLogicNames)
{
    CharObject& attacker = Fighter({2, 2}, 2, 100);
    attacker.Stats().physicalDamage = 200;
    attacker.Stats().physicalPenetration = 7;
    CharObject& target = Fighter({2, 3}, 1, 300);
    target.Stats().physicalDamage = 50;

    SkillGameData row;
    row.id = 42;
    row.DamageLogic = 1;
    row.VAttackDamage = 10;
    row.PAttackDamage = 50;
    row.PMaxHp = 10;
    row.MaxDamage = 500;
    row.RealHurt = 3;

    // Physical: 10 + 50 % of 200 = 110. Real: 10 % of the attacker's 100 maximum hit points = 10.
    // RealHurt goes to trueDamage and is not part of that total.
    const DamageGroup fromAttacker = CharObject::CreateSkillDamageGroup(row, attacker, &target);
    EXPECT_EQ(fromAttacker.skillID, 42);
    EXPECT_EQ(fromAttacker.damageLimit, 500);
    EXPECT_EQ(fromAttacker.trueDamage, 3);
    EXPECT_EQ(fromAttacker.physicPen, 7);
    EXPECT_EQ(fromAttacker.GetTotalTypeDamage(DamageType::Physical), 110);
    EXPECT_EQ(fromAttacker.GetTotalTypeDamage(DamageType::Real), 10);

    row.SkillParam1 = 1;
    // The same row read from the target: 10 + 50 % of 50 = 35, and 10 % of 300 = 30.
    const DamageGroup fromTarget = CharObject::CreateSkillDamageGroup(row, attacker, &target);
    EXPECT_EQ(fromTarget.GetTotalTypeDamage(DamageType::Physical), 35);
    EXPECT_EQ(fromTarget.GetTotalTypeDamage(DamageType::Real), 30);
    EXPECT_EQ(fromTarget.physicPen, 7) << "the penetrations are always the attacker's";

    row.SkillParam1 = 0;
    // DamageLogic 3 takes the target without needing SkillParam1. With no target it falls back to
    // the attacker, which gives 110 again instead of reading through null.
    row.DamageLogic = 3;
    EXPECT_EQ(CharObject::CreateSkillDamageGroup(row, attacker, &target).GetTotalTypeDamage(DamageType::Physical), 35);
    EXPECT_EQ(CharObject::CreateSkillDamageGroup(row, attacker, nullptr).GetTotalTypeDamage(DamageType::Physical), 110);
}

} // namespace
} // namespace game
