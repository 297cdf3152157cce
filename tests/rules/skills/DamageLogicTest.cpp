// The numbered damage logics on the sample skill rows, each run as a whole
// skill use on the board.
#include <gtest/gtest.h>

#include <array>

#include "SampleWeapons.h"
#include "SkillFixture.h"
#include "rules/skills/DamageLogicRegistry.h"
#include "rules/skills/NormalAttack.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"

namespace game {
namespace {

class DamageLogics : public ::testing::Test, protected testing::SkillFixture {
protected:
    // The sample tables are loaded once for the whole suite. Tests therefore change their own copy
    // of a row and hand that copy to Cast.
    static void SetUpTestSuite() { LoadSampleData(); }
    static void TearDownTestSuite() { UnloadSampleData(); }

    // Queues a use of the row by the caster at the cell, outside any slot.
    std::shared_ptr<SkillAction> Cast(const SkillGameData& row, MapVector at,
                                      AttackType type = AttackType::Skill)
    {
        // The use keeps a plain pointer to its row, while callers pass locals or temporaries. Each
        // copy lives in its own allocation, so its address stays the same when the vector grows.
        rows_.push_back(std::make_unique<SkillGameData>(row));
        auto use = std::make_shared<SkillAction>(&caster);
        use->SetSkillData(rows_.back().get());
        use->SetHurtType(type);
        use->SetPos(at);
        caster.AddExclusiveAction(use);
        return use;
    }

    // Stops at 200 ticks, so a skill that never finishes shows up as a failed check and not as a
    // hang.
    int RunToIdle()
    {
        int steps = 0;
        while (!factory.processor().isIdle() && steps < 200) {
            Tick();
            ++steps;
        }
        return steps;
    }

    CharObject& caster = Unit({2, 2}, 1);

private:
    std::vector<std::unique_ptr<SkillGameData>> rows_;
};

TEST_F(DamageLogics, EveryNumberWithoutAClassOfItsOwnGetsTheBaseLogic)
{
    for (int id : {1, 2, 3, 6, 14, 15, 16, 18, 20, 21}) {
        EXPECT_TRUE(DamageLogicRegistry::IsRegistered(id)) << id;
    }
    // Numbers without a registration must still yield a logic object, because Create falls back to
    // the base one and does not return null.
    for (int id : {0, 4, 5, 19, 99}) {
        EXPECT_FALSE(DamageLogicRegistry::IsRegistered(id)) << id;
        EXPECT_NE(DamageLogicRegistry::Create(id, &caster), nullptr) << id;
    }
}

TEST_F(DamageLogics, OneHitsWithTheRowsDamageOnTheCastersStats)
{
    caster.Stats().physicalDamage = 50;
    struct Case {
        int skill;
        AttackType type;
        int resist;
        int hpLeft;
    };
    // Resistance is subtracted from the physical part only. For 2102 against 60, the physical 60
    // shrinks to 0 and the true 30 remains, so 100 drops to 70.
    const std::vector<Case> cases{
        {2101, AttackType::Attack, 0, 50},  // 100 % of 50 physical
        {2101, AttackType::Attack, 20, 70}, // 20 resisted
        {2101, AttackType::Attack, 60, 100}, // resisted below 1: nothing
        {2102, AttackType::Skill, 0, 10},   // 30 true damage and 120 % of 50 physical
        {2102, AttackType::Skill, 60, 70},  // only the true damage gets through
    };
    int x = 0;
    for (const Case& c : cases) {
        CharObject& enemy = Unit({x, 3}, 2);
        enemy.Stats().physicalResist = c.resist;
        // The caster moves along with the column, so each case meets a fresh unit with full hit
        // points straight ahead of it.
        caster.chessPosition = {x, 2};
        x += 1;
        Cast(SampleRow(c.skill), enemy.chessPosition, c.type);
        RunToIdle();
        EXPECT_EQ(enemy.hpBase(), c.hpLeft) << "skill " << c.skill << " against resistance " << c.resist;
    }
}

TEST_F(DamageLogics, OneReachesUnitsFartherFromTheTargetCellLaterByTheDistanceDelay)
{
    SkillGameData row = SampleRow(2407); // the bomb's blast: 80 true damage around it
    // Each cell between the target cell and a struck unit adds 0.1 s. The fire range of ALL below
    // lets one use reach both units, so their hits can be compared.
    row.DistanceDelay = 0.1f;
    row.UseRange = GRID_TYPE::NONE;
    row.FireRange = GRID_TYPE::ALL;
    row.AffectTeam = TEAM_TYPE::ENEMY;
    CharObject& onTarget = Unit({2, 4}, 2);
    // Lies 2 cells along x and 1 along y from the target cell, which makes the three cells of
    // delay.
    CharObject& farAway = Unit({4, 5}, 2);
    Cast(row, onTarget.chessPosition);

    int stepOnTarget = 0;
    int stepFar = 0;
    for (int step = 1; step <= 40 && stepFar == 0; ++step) {
        Tick();
        // Only the first drop is recorded, since the hit points stay below 100 on every later
        // step.
        if (stepOnTarget == 0 && onTarget.hpBase() < 100) {
            stepOnTarget = step;
        }
        if (farAway.hpBase() < 100) {
            stepFar = step;
        }
    }
    EXPECT_EQ(onTarget.hpBase(), 20);
    EXPECT_EQ(farAway.hpBase(), 20);
    // Comparing the two hits with each other cancels whatever time the use needs before its first
    // hit, so only the distance delay is measured.
    EXPECT_EQ(stepFar - stepOnTarget, 5) << "three cells at 0.1 s each: 0.3 s, five battle frames";
}

TEST_F(DamageLogics, TwoHealsByTheRowsDamageAndSkipsHealsBelowOnePoint)
{
    caster.Stats().magicDamage = 100;
    struct Case {
        int skill;
        int hpBefore;
        int hpAfter;
    };
    // The first heal is 60 points, 20 to 80. From 90 the same heal would reach 150 and is cut at
    // 100.
    const std::vector<Case> cases{
        {2502, 20, 80},   // 60 % of the caster's 100 magic damage
        {2502, 90, 100},  // never above the maximum
        {2502, 100, 100}, // at full health the heal still runs and restores nothing
        {9, 20, 20},      // a flat VHp is no damage entry: a heal of 0 is skipped
    };
    int x = 0;
    for (const Case& c : cases) {
        CharObject& ally = Unit({x, 3}, 1);
        ally.Stats().hp = c.hpBefore;
        SkillGameData row = SampleRow(c.skill);
        row.FireRange = GRID_TYPE::SINGLE;
        row.UseRange = GRID_TYPE::NONE;
        row.AffectTarget = TARGET_TYPE::MINION;
        // The cases weigh the percentage and a flat hit-point gift alone,
        // whatever flat heal the sample rows carry.
        row.RealHurt = 0;
        // The flat value is large enough to fill the unit up from 20, so unchanged hit points
        // prove that this logic does not read it.
        if (c.skill == 9)
            row.VHp = 150;
        Cast(row, ally.chessPosition);
        RunToIdle();
        EXPECT_EQ(ally.hpBase(), c.hpAfter) << "skill " << c.skill << " from " << c.hpBefore;
        x += 2;
    }
}

TEST_F(DamageLogics, ThreeEndsTheLifeOfUnitsOfTheNamedDataIdOnly)
{
    const SkillGameData row = SampleRow(2106); // shatters hideouts (unit 4001)
    struct Case {
        int dataID;
        bool ended;
    };
    int x = 0;
    // Both targets are traps on the same side, so the data id is the only thing that can decide
    // which of them dies.
    for (const Case& c : {Case{4001, true}, Case{0, false}}) {
        CharObject& target = Unit({x, 3}, 2, 1, c.dataID);
        target.SetCharType(TARGET_TYPE::TRAP);
        caster.chessPosition = {x, 2};
        Cast(row, target.chessPosition);
        RunToIdle();
        EXPECT_EQ(target.isDead(), c.ended) << "data id " << c.dataID;
        x += 2;
    }
}

TEST_F(DamageLogics, FourteenSummonsOnTheHitCellsForTheRowsTurns)
{
    struct Case {
        const char* what;
        int team;
        int lifeTurns;
        int mode;
        int summonTeam;
        bool tagged;
    };
    // Mode 2 puts the summon on the caster's team and hands over the tag, and mode 1 puts it on
    // the opposing team, 1 becoming 2. Team 99 has no opposing side and stays 99.
    const std::vector<Case> cases{
        {"the hideout joins the caster's side with its tag", 1, 6, 2, 1, true},
        {"the other side", 1, 6, 1, 2, false},
        {"a caster without owner keeps team 99", 99, -1, 1, 99, false},
    };
    int x = 0;
    for (const Case& c : cases) {
        SkillGameData row = SampleRow(2404);
        row.SkillParam2 = c.lifeTurns;
        row.SkillParam3 = c.mode;
        caster.SetOwnTeamID(c.team);
        caster.chessTag = 7;
        caster.chessPosition = {x, 2};
        // Taken before the cast, because the test finds the summon as the last entry of a list
        // that must have grown by exactly one.
        const std::size_t before = factory.CharList().size();
        Cast(row, {x, 3});
        RunToIdle();
        ASSERT_EQ(factory.CharList().size(), before + 1) << c.what;
        const CharObject& summon = *factory.CharList().back();
        EXPECT_EQ(summon.chessPosition, MapVector(x, 3)) << c.what;
        EXPECT_EQ(summon.dataID(), 4001) << c.what;
        EXPECT_EQ(summon.ownTeamID(), c.summonTeam) << c.what;
        EXPECT_EQ(summon.creater(), &caster) << c.what;
        EXPECT_EQ(summon.chessTag == 7, c.tagged) << c.what;
        EXPECT_FALSE(summon.IsRemoved()) << c.what;
        // A negative number of turns means no limit, which the unit reports as INT_MAX.
        EXPECT_EQ(summon.RemoveTurn(), c.lifeTurns < 0 ? INT_MAX : c.lifeTurns) << c.what;
        x += 2;
    }
}

TEST_F(DamageLogics, EighteenAddsAStackPerCountedStatUpToTheBuffsLimit)
{
    struct Case {
        int magicDamage;
        int stacks; // 0: no buff
    };
    int x = 0;
    // The division rounds down: 100 / 40 gives 2, 39 / 40 gives 0 and adds no buff. 400 / 40 would
    // give 10 but stops at the buff's limit of 5.
    for (const Case& c : {Case{100, 2}, Case{40, 1}, Case{39, 0}, Case{400, 5}}) {
        CharObject& target = Unit({x, 3}, 2);
        // The stat is set on the struck unit, not on the caster, because the logic counts the
        // target's own value.
        target.Stats().magicDamage = c.magicDamage;
        SkillGameData row = SampleRow(2305); // Kindling: one stack per 40 magic damage of the unit
        row.UseRange = GRID_TYPE::NONE;
        row.FireRange = GRID_TYPE::SINGLE;
        row.AffectTarget = TARGET_TYPE::MINION;
        Cast(row, target.chessPosition);
        RunToIdle();
        // Stays 0 when the unit does not hold buff 204 at all, which is what the 39 case expects.
        int stacks = 0;
        for (const BuffPtr& buff : target.GetAllBuff()) {
            if (buff->buffID() == 204) {
                stacks = buff->stack();
            }
        }
        EXPECT_EQ(stacks, c.stacks) << "magic damage " << c.magicDamage;
        x += 1;
    }
}

TEST_F(DamageLogics, TwentyCutsTheNamedSlotsCooldownAndClearsItsUses)
{
    struct Case {
        int cut;
        int cooldownLeft;
    };
    int x = 0;
    // A cut of 0 clears the whole cooldown. Other cuts are subtracted from 3, so 2 leaves 1, and 4
    // ends at 0 and not below it.
    for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{3, 0}, Case{4, 0}}) {
        CharObject& ally = Unit({x, 3}, 1);
        UnitSkills& skills = Skills(ally);
        SkillSlot& slot = *skills.SetOwnSkill(1, 2102); // cools down 3 turns
        // Pays the cost, lets one of the owner's turns end, and pays again, so the slot has seen
        // real use and is back at its full cooldown of 3.
        slot.DeductSkillCost();
        skills.OnTeamEndTurn(1);
        slot.DeductSkillCost();
        ASSERT_EQ(slot.cooldownTurns(), 3);
        SkillGameData row = SampleRow(16); // Rally: readies slot 1
        row.SkillParam2 = c.cut;
        row.UseRange = GRID_TYPE::NONE;
        row.Target = TARGET_TYPE::MINION;
        row.AffectTarget = TARGET_TYPE::MINION;
        caster.chessPosition = {x, 2};
        Cast(row, ally.chessPosition);
        RunToIdle();
        EXPECT_EQ(slot.cooldownTurns(), c.cooldownLeft) << "cut " << c.cut;
        // The uses are cleared even by a cut of 2, which leaves a turn of cooldown standing.
        EXPECT_EQ(slot.usedTimes(), 0) << "cut " << c.cut;
        x += 1;
    }
}

TEST_F(DamageLogics, SixMakesEveryTauntedUnitThatReachesTheCasterStrikeIt)
{
    caster.SetCharType(TARGET_TYPE::HERO);
    struct Case {
        const char* what;
        MapVector at;
        int attackSkill; // 0: no normal attack
        bool strikes;
    };
    // The sword strikes straight neighbours and the longbow diagonals, so (2, 3) and (3, 3) can
    // reach the caster at (2, 2) while the sword at (1, 1) cannot.
    const std::vector<Case> cases{
        {"a swordsman next to the caster", {2, 3}, 2101, true},
        {"an archer on a diagonal", {3, 3}, 2201, true},
        {"a swordsman on a diagonal cannot reach", {1, 1}, 2101, false},
        {"a unit without a normal attack", {1, 2}, 0, false},
    };
    std::vector<CharObject*> enemies;
    for (const Case& c : cases) {
        CharObject& enemy = Unit(c.at, 2);
        enemy.Stats().physicalDamage = 10;
        // Each unit starts with one attack, and a forced strike spends it. That makes the attack
        // count the sign of who struck.
        enemy.Stats().remainAttackTime = 1;
        if (c.attackSkill != 0) {
            ASSERT_NE(Skills(enemy).SetOwnSkill(0, c.attackSkill), nullptr) << c.what;
        }
        enemies.push_back(&enemy);
    }
    Cast(SampleRow(2604), caster.chessPosition); // Challenge: taunts every enemy within two cells
    RunToIdle();

    int strikes = 0;
    // Enemies were added in the order of the cases, so one index names both the unit and its
    // expectation.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const bool struck = enemies[i]->GetAttackTime() == 0;
        EXPECT_EQ(struck, cases[i].strikes) << cases[i].what;
        strikes += cases[i].strikes ? 1 : 0;
    }
    // Two of the four units strike for 10 each, which leaves the caster at 80.
    EXPECT_EQ(caster.hpBase(), 100 - 10 * strikes) << "each forced attack is a full normal attack on the caster";
}

TEST_F(DamageLogics, ATauntedUnitStrikesTheNearestReachableCellOfABigCasterDrawingForTies)
{
    // From the enemy at (1, 2) the nearest covered cell is (2, 2), but it lies straight ahead,
    // where the longbow cannot hit. The search therefore has to go on to the two cells at distance
    // 2.
    CharObject& big = Unit({2, 2}, 1, 2); // covers (2, 2) to (3, 3)
    CharObject& enemy = Unit({1, 2}, 2);
    SkillSlot& attack = *Skills(enemy).SetOwnSkill(0, 2201); // the longbow reaches diagonals only
    // Throws away the draws made while setting up, so the next count covers the AimCell call
    // alone.
    DrawsSinceLastLook();
    const std::optional<MapVector> cell = NormalAttack::AimCell(*attack.actionData(), enemy, big);
    EXPECT_EQ(DrawsSinceLastLook(), 1) << "(2, 3) and (3, 2) are equally near: one draw orders them";
    ASSERT_TRUE(cell.has_value());
    // The result does not depend on the draw: if (3, 2) comes first it is out of reach and the
    // search moves on to (2, 3).
    EXPECT_EQ(*cell, MapVector(2, 3)) << "of the two, only (2, 3) lies on a diagonal";

    CharObject& small = Unit({0, 3}, 1);
    EXPECT_EQ(NormalAttack::AimCell(*attack.actionData(), enemy, small), MapVector(0, 3));
    EXPECT_EQ(DrawsSinceLastLook(), 0) << "a one-cell target needs no draw";
    // No cell of this target can be reached from (1, 2), which gives an empty result and not the
    // nearest cell.
    CharObject& far = Unit({5, 7}, 1);
    EXPECT_FALSE(NormalAttack::AimCell(*attack.actionData(), enemy, far).has_value());
}

TEST_F(DamageLogics, SixLeavesAUnitAloneThatMayNotAimItsAttackAtTheCaster)
{
    caster.SetCharType(TARGET_TYPE::HERO);
    // The flag is the only obstacle: a swordsman on the same cell with the same skill does strike
    // in the test above.
    caster.Stats().charFlag = MonsterGameData::FLAG_CANT_BE_ATTACKED;
    CharObject& enemy = Unit({2, 3}, 2);
    enemy.Stats().physicalDamage = 10;
    enemy.Stats().remainAttackTime = 1;
    ASSERT_NE(Skills(enemy).SetOwnSkill(0, 2101), nullptr);
    Cast(SampleRow(2604), caster.chessPosition);
    RunToIdle();
    EXPECT_EQ(enemy.GetAttackTime(), 1) << "nothing was paid";
    EXPECT_EQ(caster.hpBase(), 100);
}

TEST_F(DamageLogics, TwentyOneChangesTheFirstEquippedWeaponWhenItIsTheNamedOne)
{
    testing::SampleWeapons weapons;
    // Prefixed ids are the base id plus the prefix, 105013 and 205013 for the blade. All catalogue
    // changes have to be in place before the first cast looks a weapon up.
    weapons.AddPrefixed(5013, 100000);
    weapons.AddPrefixed(5052, 100000);
    weapons.Remove(5052); // the warded cloak exists only with the prefix
    weapons.AddPrefixed(5013, 200000); // a prefix the new weapon has no variant of
    struct Case {
        const char* what;
        // Slots that a case does not name are 0, which counts as empty, so the comparison covers
        // all six slots.
        std::array<int, 6> equipped;
        int newWeapon; // the row's new weapon id
        std::array<int, 6> after;
    };
    // An existing new id is taken as it is and drops the old prefix, 105013 to 5055. Only a
    // missing one is tried with the prefix, 100000 + 5052 = 105052. For 205013 that try gives
    // 204999, which is missing as well, so the weapon stays.
    const std::vector<Case> cases{
        {"the knight's blade becomes the tower shield", {5013, 5001}, 5055, {5055, 5001}},
        {"an empty first slot is skipped", {0, 5013}, 5055, {0, 5055}},
        {"a later slot is never looked at", {5001, 5013}, 5055, {5001, 5013}},
        {"no weapon at all", {}, 5055, {}},
        {"a prefixed blade is the same base weapon", {105013}, 5055, {5055}},
        {"a new id missing from the catalogue takes the old prefix", {105013}, 5052, {105052}},
        {"a missing new id without prefix changes nothing", {5013}, 4999, {5013}},
        {"a missing new id whose prefixed variant is missing too", {205013}, 4999, {205013}},
    };
    int x = 0;
    for (const Case& c : cases) {
        CharObject& ally = Unit({x, 3}, 1);
        ally.equipWeapon = c.equipped;
        SkillGameData row = SampleRow(3023); // Armory Swap: 5013 into 5055
        row.SkillParam2 = c.newWeapon;
        row.UseRange = GRID_TYPE::NONE;
        row.AffectTarget = TARGET_TYPE::MINION;
        Cast(row, ally.chessPosition);
        RunToIdle();
        EXPECT_EQ(ally.equipWeapon, c.after) << c.what;
        x += 1;
    }
}

} // namespace
} // namespace game
