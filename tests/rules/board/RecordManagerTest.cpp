/*
 * Follows battle records from the moment a unit acts until they are lines of the history list. A
 * test opens a record for the acting unit with GetNewRecord, adds effects to it, closes it with
 * ArrangeRecord and then reads the merged lines with GetRecordList. The rule tests fill the
 * fixture's own manager by hand. The last two let real damage run on the board and read
 * scene.records instead, because that is where the rules code writes.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "rules/board/RecordManager.h"

namespace game {
namespace {

class History : public ::testing::Test, protected testing::BoardFixture {
protected:
    CharObject& Hero(MapVector pos, int team)
    {
        CharObject& hero = Unit(pos, team);
        hero.SetCharType(TARGET_TYPE::HERO);
        return hero;
    }
    CharObject& Minion(MapVector pos, int team, int dataID = 7)
    {
        CharObject& minion = Unit(pos, team);
        minion.SetDataID(dataID);
        return minion;
    }

    // Filled by hand in the tests. Damage dealt on the board goes to scene.records and does not
    // show up here.
    RecordManager records;
};

TEST_F(History, EqualEffectsOnEqualUnitsBecomeOneLine)
{
    CharObject& hero = Hero({0, 0}, 1);
    CharObject& a = Minion({1, 1}, 2);
    CharObject& b = Minion({2, 1}, 2);
    CharObject& c = Minion({3, 1}, 2);
    BattleRecord* record = records.GetNewRecord(hero);
    record->hType = HistoryHType::Skill;
    record->param = 500;
    // Six effects go in and one line comes out. The Nothing effects leave no line, and the three
    // equal hits are counted in num while val stays the value of a single hit, 120 and not 360.
    for (CharObject* target : {&a, &b, &c}) {
        record->AddEvent(*target, HistoryCType::Nothing, 0);
        record->AddEvent(*target, HistoryCType::Damage, 120);
    }
    records.ArrangeRecord();
    const auto lines = records.GetRecordList();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].num, 3);
    EXPECT_EQ(lines[0].val, 120);
    EXPECT_EQ(lines[0].param, 500);
    EXPECT_FALSE(lines[0].team);
}

TEST_F(History, DifferentValuesSelfHitsAndHealsAfterDamageAreLinesOfTheirOwn)
{
    CharObject& hero = Hero({0, 0}, 1);
    CharObject& a = Minion({1, 1}, 2);
    CharObject& b = Minion({2, 1}, 2);
    BattleRecord* record = records.GetNewRecord(hero);
    record->AddEvent(a, HistoryCType::Damage, 120);
    record->AddEvent(b, HistoryCType::Damage, 90);
    record->AddEvent(hero, HistoryCType::Damage, 30);
    record->AddEvent(a, HistoryCType::Heal, 10);
    // Joins the first hit on the same unit although other effects lie between them: 120 + 5 = 125.
    // Five effects therefore give four lines.
    record->AddEvent(a, HistoryCType::Damage, 5);
    records.ArrangeRecord();
    const auto lines = records.GetRecordList();
    ASSERT_EQ(lines.size(), 4u);
    // Walked from the last effect to the first.
    EXPECT_EQ(lines[0].type, HistoryCType::Heal);
    EXPECT_TRUE(lines[1].isSelf);
    EXPECT_EQ(lines[2].val, 90);
    EXPECT_EQ(lines[3].val, 125) << "damage adds up with damage";
}

TEST_F(History, APurchaseOfAHeroIsALineOfItsOwnAndEffectsBetweenNonHeroesAreNotKept)
{
    CharObject& hero = Hero({0, 0}, 1);
    BattleRecord* purchase = records.GetNewRecord(hero);
    purchase->hType = HistoryHType::BuyWeapon;
    purchase->param = 3001;
    CharObject& a = Minion({1, 1}, 1);
    CharObject& b = Minion({2, 1}, 2);
    // The acting unit and its target are both non-heroes, so the effect added next is not kept.
    // That leaves the record empty, and arranging drops it. The purchase has no effects either but
    // survives because a hero made it.
    BattleRecord* minionHit = records.GetNewRecord(a);
    minionHit->AddEvent(b, HistoryCType::Damage, 10);
    records.ArrangeRecord();
    EXPECT_EQ(records.RecordCount(), 1u) << "a non-hero's record without effects is dropped";
    const auto lines = records.GetRecordList();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].hType, HistoryHType::BuyWeapon);
    EXPECT_EQ(lines[0].num, 0);
    // The pointer still leads to the kept record after arranging, but the record is closed, so the
    // late hit changes nothing in the list.
    purchase->AddEvent(b, HistoryCType::Damage, 10);
    EXPECT_EQ(records.GetRecordList().size(), 1u) << "an arranged record takes no more effects";
}

TEST_F(History, OnlyTheNewestNineRecordsAreKept)
{
    CharObject& hero = Hero({0, 0}, 1);
    CharObject& target = Minion({1, 1}, 2);
    // Record IDs start at 1, so twelve rounds use 1 to 12. With nine kept, 4 to 12 remain:
    // GetRecord(3) is null and GetRecord(4) is the oldest left. The newest comes first in the
    // list, with the value 11 of the last round.
    for (int i = 0; i < 12; ++i) {
        BattleRecord* record = records.GetNewRecord(hero);
        record->AddEvent(target, HistoryCType::Damage, i);
        records.ArrangeRecord();
    }
    EXPECT_EQ(records.RecordCount(), 9u);
    EXPECT_EQ(records.arrangedID(), 12);
    EXPECT_EQ(records.GetRecordList().size(), 9u);
    EXPECT_EQ(records.GetRecordList().front().val, 11);
    EXPECT_EQ(records.GetRecord(3), nullptr);
    EXPECT_NE(records.GetRecord(4), nullptr);
}

TEST_F(History, UnitsThatHideTheirInformationNeverAppear)
{
    CharObject& hidden = Hero({0, 0}, 1);
    hidden.Stats().charFlag = MonsterGameData::FLAG_HIDE_INFO;
    // A null record is a regular answer here, so callers have to check it before adding effects.
    EXPECT_EQ(records.GetNewRecord(hidden), nullptr);
    records.ClearRecord();
    EXPECT_EQ(records.arrangedID(), 0);
}

TEST_F(History, AReflectedHitIsRecordedForTheReflectingUnit)
{
    CharObject& attacker = Hero({0, 0}, 2);
    attacker.Stats().maxHp = 100;
    attacker.Stats().hp = 100;
    CharObject& target = Hero({0, 1}, 1);
    target.Stats().maxHp = 100;
    target.Stats().hp = 100;
    // Half of the 40 damage goes back to the attacker: 40 * 50 / 100 = 20. Both param and val of
    // the line carry that 20, and the unit that was hit is its actor.
    target.Stats().attackReflect = 50;
    DamageGroup hit;
    hit.AddInfo(40, DamageType::Real);
    hit.attackType = AttackType::Attack;
    target.Hurt(&attacker, hit);
    scene.records.ArrangeRecord();
    const auto lines = scene.records.GetRecordList();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].hType, HistoryHType::Counter);
    EXPECT_EQ(lines[0].param, 20);
    EXPECT_EQ(lines[0].val, 20);
    EXPECT_EQ(lines[0].actor.objID, target.objID);
}

} // namespace
} // namespace game

#include "rules/board/DamageAction.h"

namespace game {
namespace {

TEST_F(History, AHitActionDealsItsDamageOnTheProcessorAndNotesItInItsRecord)
{
    CharObject& attacker = Hero({0, 0}, 2);
    CharObject& target = Hero({0, 1}, 1);
    target.Stats().maxHp = 100;
    target.Stats().hp = 100;
    BattleRecord* record = scene.records.GetNewRecord(attacker);
    auto hit = std::make_shared<DamageAction>(&attacker);
    DamageGroup damage;
    damage.AddInfo(30, DamageType::Real);
    hit->SetDamage(damage);
    hit->SetTarget(&target);
    // Ties the action to the record opened above. The damage is noted under this ID when the
    // action runs, not when it is queued.
    hit->recordID = record->id;
    attacker.AddChainAction({}, hit);
    EXPECT_EQ(target.hpBase(), 100) << "nothing before the processor steps";
    // One step of the processor is enough to run the queued action: 100 - 30 = 70.
    factory.processor().Update();
    EXPECT_EQ(target.hpBase(), 70);
    scene.records.ArrangeRecord();
    ASSERT_EQ(scene.records.GetRecordList().size(), 1u);
    EXPECT_EQ(scene.records.GetRecordList()[0].val, 30);
}

} // namespace
} // namespace game
