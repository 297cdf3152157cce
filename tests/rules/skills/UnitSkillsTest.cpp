/*
 * Checks how a unit's skill slots are filled, replaced, aimed and scored. The base fixture builds
 * small skill, buff, unit, rune and weapon tables, and the tests equip a unit and call
 * ForceUpdateCharAbility to turn those rows into slots. One derived fixture then aims the slots
 * through PreUseSkillByIndex and PreUseSkill2 and reads what the scene was sent or what was marked
 * on the unit. The other runs CacuAttackTable and compares damage per cell. Equipment has to be
 * set before the rebuild that is meant to see it.
 */
#include <gtest/gtest.h>

#include <map>

#include "SkillFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/WeaponCatalog.h"
#include "rules/skills/SkillSlot.h"
#include "design/BuffDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/RunesDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

// SwappedIn is the hero row's fourth skill entry, which no slot takes unless a weapon asks for it.
// FormRow and FormAttack belong to the unit that the hero turns into under FormBuff.
enum {
    HeroRow = 500,
    FormRow = 501,
    BrokenPassiveRow = 502,
    TowerRow = 503,
    Attack = 13,
    FormAttack = 17,
    Strike = 10,
    Burst = 11,
    Guard = 12,
    SwappedIn = 14,
    FormSkill = 15,
    Summon = 30,
    Dash = 31,
    Chained = 32,
    ChainStep = 33,
    OnSelf = 34,
    Passive = 40,
    RunePassive = 41,
    PassiveBuff = 900,
    RunePassiveBuff = 901,
    RuneBuff = 902,
    FormBuff = 903,
    NoSpotRune = 60,
    SpotTwoRune = 61,
    SpotThreeRune = 62,
    SkillWeapon = 70,
};

// Registers itself as the catalog for as long as it lives and clears the registration when
// destroyed. An unknown id gives null, and records is public so that the fixture can fill it.
class FakeWeapons : public WeaponCatalog {
public:
    FakeWeapons() { SetInstance(this); }
    ~FakeWeapons() override { SetInstance(nullptr); }
    const WeaponRecord* GetItem(int id) const override
    {
        const auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    std::map<int, WeaponRecord> records;
};

MonsterGameData MonsterRow(int id, int attack, std::vector<std::int32_t> skills, std::vector<std::int32_t> passives)
{
    MonsterGameData row;
    row.id = id;
    row.chartype = TARGET_TYPE::HERO;
    row.volume = 1;
    row.Hp = 100;
    row.Speed = 1;
    row.AttackSkill = attack;
    // Short lists are padded with zeros, which stand for empty entries: {Strike} becomes Strike
    // and eight zeros. A list longer than nine would be cut.
    skills.resize(9);
    row.Skill = testing_support::Held(skills);
    passives.resize(3);
    row.PSkill = testing_support::Held(passives);
    return row;
}

BuffGameData BuffRow(int id)
{
    BuffGameData row;
    row.id = id;
    row.Duration = -1;
    return row;
}

class UnitSkillSlots : public ::testing::Test, protected testing::SkillFixture {
protected:
    UnitSkillSlots()
    {
        UnitSkills::Install();
        std::vector<SkillGameData> skills;
        // The order matters, because some rows are patched by position below: 0 is Strike, 6
        // Passive, 7 RunePassive and 8 ChainStep. A new id must go after ChainStep.
        for (int id : {Strike, Burst, Guard, SwappedIn, FormSkill, FormAttack, Passive, RunePassive, ChainStep}) {
            skills.push_back(Row(id));
        }
        SkillGameData attack = Row(Attack);
        attack.Type = SkillGameData::FLAG_NORMALATTACK;
        attack.VAttackDamage = 30;
        attack.FireRange = GRID_TYPE::SINGLE;
        skills.push_back(attack);
        skills.back().id = Attack;
        SkillGameData summon = Row(Summon);
        summon.VAttackDamage = 7;
        summon.FireRange = GRID_TYPE::SINGLE;
        skills.push_back(summon);
        SkillGameData dash = Row(Dash);
        dash.Type = SkillGameData::FLAG_DISPLACE;
        skills.push_back(dash);
        SkillGameData chained = Row(Chained);
        chained.Type = SkillGameData::FLAG_MULTISTEPS_NEW;
        chained.ShiftSkill = testing_support::Held({ChainStep});
        skills.push_back(chained);
        SkillGameData onSelf = Row(OnSelf);
        onSelf.UseRange = GRID_TYPE::SELF;
        skills.push_back(onSelf);
        skills[6].Buff = testing_support::Held({PassiveBuff});
        skills[7].Buff = testing_support::Held({RunePassiveBuff});
        // The reference stays valid because nothing more is pushed to the vector before the last
        // use of it.
        SkillGameData& step = skills[8];
        step.Type = SkillGameData::FLAG_AFTERMOVE;
        step.Tip = "then strike";
        skills[0].Tip = "strike an enemy";
        skills[0].VAttackDamage = 20;
        // With a cost of 2, the aiming tests' 5 mana pays for Strike, while 1 or 0 does not.
        skills[0].NeedMp = 2;
        skills[0].MaxUse = 1;
        LoadRows(std::move(skills));

        BuffGameData form = BuffRow(FormBuff);
        form.TriggerTime = 34;
        // Names the unit row whose attack and skills replace the hero's own while the buff holds.
        form.TriggerArg = FormRow;
        buffRows_.emplace(std::vector<BuffGameData>{BuffRow(PassiveBuff), BuffRow(RunePassiveBuff),
                                                    BuffRow(RuneBuff), form});

        MonsterGameData tower = MonsterRow(TowerRow, Attack, {}, {});
        tower.chartype = TARGET_TYPE::TOWER;
        // The form has one skill and two empty entries, so only one hero slot changes with it. The
        // passive 999 has no skill row on purpose.
        monsterRows_.emplace(std::vector<MonsterGameData>{
            MonsterRow(HeroRow, Attack, {Strike, Burst, Guard, SwappedIn}, {Passive, RunePassive, 0}),
            MonsterRow(FormRow, FormAttack, {FormSkill, 0, 0}, {}),
            MonsterRow(BrokenPassiveRow, Attack, {Strike}, {999}), tower});

        RunesGameData noSpot;
        noSpot.id = NoSpotRune;
        noSpot.Buff = testing_support::Held({RuneBuff});
        RunesGameData spotTwo;
        spotTwo.id = SpotTwoRune;
        // InsteadSpot counts the passive list from 1: 2 picks RunePassive, while 3 points at the
        // hero row's empty third entry and so replaces nothing.
        spotTwo.InsteadSpot = 2;
        RunesGameData spotThree;
        spotThree.id = SpotThreeRune;
        spotThree.InsteadSpot = 3;
        runeRows_.emplace(std::vector<RunesGameData>{noSpot, spotTwo, spotThree});

        WeaponRecord& weapon = weapons_.records[SkillWeapon];
        weapon.id = SkillWeapon;
        // InsteadSkill is the slot and InsteadSpot the entry of the unit's skill list, both
        // counted from 1 for hero skills. Slot 2 is therefore GetHeroSkill(1), and entry 4 is
        // SwappedIn.
        weapon.InsteadSkill = 2;
        weapon.InsteadSpot = 4;
    }
    // Both hooks are static, so they would stay set after the fixture is gone.
    ~UnitSkillSlots() override
    {
        CharSkillSlots::SetMaker(nullptr);
        ChessFactory::SetSkillCreator(nullptr);
    }

    // Leaves the abilities unbuilt, so that a test can still equip runes, weapons or summoner
    // skills before the first rebuild.
    CharObject& Hero(MapVector pos, int team = 1, int row = HeroRow)
    {
        CharObject& unit = Unit(pos, team, 1, row);
        unit.SetCharType(TARGET_TYPE::HERO);
        return unit;
    }

    // An empty slot reads as 0, so a missing skill shows up as a failed comparison instead of a
    // null access.
    static int SkillIn(const SkillSlotBase* slot) { return slot ? slot->skillID() : 0; }

    testing::FakeBattleScreens screens_;
    std::optional<testing::DesignRows<BuffDataPacket>> buffRows_;
    std::optional<testing::DesignRows<MonsterDataPacket>> monsterRows_;
    std::optional<testing::DesignRows<RunesDataPacket>> runeRows_;
    FakeWeapons weapons_;
};

TEST_F(UnitSkillSlots, TheFirstRebuildFillsTheSixSlotsFromTheMonsterRowAndTheSummonerSkills)
{
    CharObject& hero = Hero({2, 2});
    hero.equipSkill = {Summon, 0};
    hero.ForceUpdateCharAbility();

    EXPECT_EQ(SkillIn(hero.GetAttackSkill()), Attack);
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(0)), Strike);
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(1)), Burst);
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(2)), Guard) << "only the first three entries are hero skills";
    EXPECT_EQ(SkillIn(hero.GetSummonerSkill(0)), Summon);
    EXPECT_EQ(hero.GetSummonerSkill(1), nullptr);
    EXPECT_EQ(hero.GetHeroSkill(-1), nullptr);
    EXPECT_EQ(hero.GetHeroSkill(3), nullptr);
    EXPECT_EQ(hero.GetSummonerSkill(2), nullptr);
    // The slots run in one sequence: 0 is the attack, 1 to 3 are the hero skills, 4 and 5 the
    // summoner skills. Only five are checked, because the second summoner entry is 0 and leaves
    // slot 5 empty.
    for (int index = 0; index < 5; ++index) {
        const SkillSlotBase* slot = hero.GetOwnSkill(index);
        ASSERT_NE(slot, nullptr) << index;
        EXPECT_EQ(slot->indexInChar, index);
    }
    EXPECT_EQ(hero.GetOwnSkillState(Burst), hero.GetHeroSkill(1));

    const SkillSlotBase* strike = hero.GetHeroSkill(0);
    // The comparison is by address: a slot pointer taken earlier must still be good after a plain
    // rebuild.
    hero.ForceUpdateCharAbility();
    EXPECT_EQ(hero.GetHeroSkill(0), strike) << "a later rebuild reloads the same slot";
}

TEST_F(UnitSkillSlots, TheBoardMakesSkillActionsOfTheInstalledClassesForTheirUnit)
{
    CharObject& hero = Hero({2, 2});
    const WyObjectActionPtr action = ChessFactory::_CreateSkillObj(0, &hero);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actor(), &hero);
    EXPECT_EQ(ChessFactory::_CreateSkillObj(987654, &hero), nullptr) << "a logic without a class";
}

TEST_F(UnitSkillSlots, SlotsByIdAreMadeOnceAndNeverForASkillWithoutARow)
{
    CharObject& hero = Hero({2, 2});
    // ChainStep is in none of the unit's lists, so its slot is made on request. Index -1 marks it
    // as outside the six, and asking again returns the same object.
    SkillSlotBase* step = hero.GetSkillState(ChainStep);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->indexInChar, -1);
    EXPECT_EQ(hero.GetSkillState(ChainStep), step);
    EXPECT_EQ(hero.GetSkillState(12345), nullptr);
}

TEST_F(UnitSkillSlots, ThePassiveSkillIsChosenOnceWithItsBuffsAndTheRunesBuffs)
{
    // What is equipped, the passive expected from it, and the buffs in the order in which the unit
    // receives them: the passive's own first, then those of the runes.
    struct Case {
        std::vector<int> runes;
        int passive;
        std::vector<int> buffs;
    };
    const Case cases[] = {
        {{}, Passive, {PassiveBuff}},
        {{NoSpotRune}, Passive, {PassiveBuff, RuneBuff}},
        {{SpotTwoRune}, RunePassive, {RunePassiveBuff}},
        {{SpotThreeRune, SpotTwoRune}, RunePassive, {RunePassiveBuff}},
    };
    for (const Case& c : cases) {
        // The choice is made once per unit, so each case needs a fresh one; reusing a hero would
        // keep the first case's passive.
        CharObject& hero = Hero({2, 2});
        for (std::size_t i = 0; i < c.runes.size(); ++i) {
            hero.equipRune[i] = c.runes[i];
        }
        hero.ForceUpdateCharAbility();
        hero.ForceUpdateCharAbility();
        EXPECT_EQ(hero.passiveSkillID, c.passive) << "runes " << c.runes.size();
        std::vector<int> held;
        for (const BuffPtr& buff : hero.GetAllBuff()) {
            held.push_back(buff->buffID());
        }
        EXPECT_EQ(held, c.buffs) << "chosen once: a second rebuild adds nothing";
    }
}

TEST_F(UnitSkillSlots, AMissingPassiveRowGivesMinusOneAndTheRuneBuffsStillCome)
{
    // The row names passive 999, which cannot be found. The unit ends up with -1 and the rune's
    // buff alone, so a failed lookup must not stop the rune step.
    CharObject& hero = Hero({2, 2}, 1, BrokenPassiveRow);
    hero.equipRune[0] = NoSpotRune;
    hero.ForceUpdateCharAbility();
    EXPECT_EQ(hero.passiveSkillID, -1);
    ASSERT_EQ(hero.GetAllBuff().size(), 1u);
    EXPECT_EQ(hero.GetAllBuff()[0]->buffID(), RuneBuff);
}

TEST_F(UnitSkillSlots, AWeaponPutsAnotherEntryOfTheSkillListInTheSlotItNames)
{
    CharObject& hero = Hero({2, 2});
    hero.equipWeapon[0] = SkillWeapon;
    hero.ForceUpdateCharAbility();
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(1)), SwappedIn) << "slot 2 takes the row's fourth skill";
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(0)), Strike);

    hero.equipWeapon[0] = 0;
    hero.ForceUpdateCharAbility();
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(1)), Burst) << "taking the weapon off brings the skill back";
}

TEST_F(UnitSkillSlots, ATransformedUnitUsesItsFormsSlotsAndGetsItsOwnBackWhenTheFormEnds)
{
    CharObject& hero = Hero({2, 2});
    hero.ForceUpdateCharAbility();
    // Kept to show that a change of form, unlike a plain rebuild, does not hand the same slot
    // object back. A pointer held across a transformation may point at a slot no longer in use.
    const SkillSlotBase* ownStrike = hero.GetHeroSkill(0);

    BuffPtr form = hero.AddBuff(FormBuff, &hero);
    hero.ForceUpdateCharAbility();
    EXPECT_EQ(SkillIn(hero.GetAttackSkill()), FormAttack);
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(0)), FormSkill);
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(1)), Burst) << "an empty entry of the form leaves the slot";

    form->BuffDie(true);
    hero.ForceUpdateCharAbility();
    EXPECT_EQ(SkillIn(hero.GetAttackSkill()), Attack);
    EXPECT_EQ(SkillIn(hero.GetHeroSkill(0)), Strike);
    EXPECT_NE(hero.GetHeroSkill(0), ownStrike) << "the own form's kept slot, not the first one";
}

TEST_F(UnitSkillSlots, EveryTeamTurnCoolsASlotDownOnceEvenWhenAFormKeepsIt)
{
    CharObject& hero = Hero({2, 2});
    hero.ForceUpdateCharAbility();
    hero.AddBuff(FormBuff, &hero);
    hero.ForceUpdateCharAbility();
    auto* slot = static_cast<SkillSlot*>(hero.GetHeroSkill(0));
    ASSERT_EQ(slot->skillID(), FormSkill);
    // A negative cut lengthens the wait: cutting by -3 takes the fresh slot from 0 to 3 turns.
    slot->CutCooldown(-3);
    ASSERT_EQ(slot->cooldownTurns(), 3);

    BattleGlobal::Instance().SwitchToNextTeam();
    // The slot can be reached both as the one in use and as the one kept for the form. Cooling it
    // through both would give 1 instead of 2.
    hero.OnTeamStartTurn(BattleGlobal::Instance().CurTeamID());
    EXPECT_EQ(slot->cooldownTurns(), 2) << "the slot in use is also the form's kept slot";
}

// A player-controlled hero with 5 mana and an enemy on the next cell. Both units are members of
// the derived class, so they are made after the base constructor has loaded the tables they read.
class SkillAiming : public UnitSkillSlots {
protected:
    SkillAiming()
    {
        hero.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
        hero.isAIControl = false;
        hero.ForceUpdateCharAbility();
        hero.SetMana(5);
    }

    CharObject& hero = Hero({2, 2});
    CharObject& enemy = Unit({2, 3}, 2);
};

TEST_F(SkillAiming, WithFastSkillOffTheFirstTapOnlyMarksTheTarget)
{
    hero.PreUseSkillByIndex(1);
    ASSERT_TRUE(hero.IsSkillActived());
    hero.PreUseSkill2({2, 3});
    // checkSkill holds cells that are only marked, while activeSkillPosList holds the cells
    // already chosen for earlier steps. Here the tap fills the first and leaves the second empty.
    EXPECT_EQ(hero.checkSkill, std::vector<MapVector>{MapVector(2, 3)});
    EXPECT_TRUE(hero.activeSkillPosList.empty());
    EXPECT_TRUE(scene.sentSkills.empty());

    hero.activeSkillIndex = 1;
    hero.CancelUseSkill(false);
    EXPECT_TRUE(hero.checkSkill.empty());
}

TEST_F(SkillAiming, WithFastSkillOnTheFirstTapSendsAndTheSlotStaysAimedWithNoCells)
{
    scene.fastSkill = true;
    hero.PreUseSkillByIndex(1);
    hero.PreUseSkill2({2, 3});
    ASSERT_EQ(scene.sentSkills.size(), 1u);
    EXPECT_EQ(scene.sentSkills[0].senderID, hero.objID);
    EXPECT_EQ(scene.sentSkills[0].skillID, Strike);
    // The position list is nested: one inner list of cells for each step, so a skill with one step
    // and one target is a list within a list.
    EXPECT_EQ(scene.sentSkills[0].posList, SkillPosList{{MapVector(2, 3)}});
    // Sending is not applying: a player's skill shows up only among the sent ones, while a
    // computer unit's shows up among the received ones.
    EXPECT_TRUE(scene.receivedSkills.empty());
    EXPECT_EQ(hero.activeSkillIndex, 1);
    EXPECT_TRUE(hero.activeSkillPosList.empty());
    EXPECT_TRUE(hero.checkSkill.empty());
}

TEST_F(SkillAiming, ADisplacingSkillIsOnlyMarkedEvenWithFastSkill)
{
    scene.fastSkill = true;
    // Overwrites the third hero slot, which the row had filled with Guard. The displacing type is
    // what holds the skill back here, since fast skill is on.
    static_cast<UnitSkills*>(hero.SkillSlots())->SetOwnSkill(3, Dash);
    hero.PreUseSkillByIndex(3);
    hero.PreUseSkill2({3, 2});
    EXPECT_EQ(hero.checkSkill, std::vector<MapVector>{MapVector(3, 2)});
    EXPECT_TRUE(scene.sentSkills.empty());
}

TEST_F(SkillAiming, AComputerUnitsSkillIsAppliedAtOnceAndAnUnpayableOneNotAtAll)
{
    hero.isAIControl = true;
    hero.RequestSkill(Strike, MapVector(2, 3));
    ASSERT_EQ(scene.receivedSkills.size(), 1u);
    EXPECT_EQ(scene.receivedSkills[0].posList, SkillPosList{{MapVector(2, 3)}});

    hero.SetMana(1);
    // Strike costs 2 and the unit has 1. The next request uses id 1012, which is in no slot of the
    // unit. Neither may add to the one skill already applied.
    hero.RequestSkill(Strike, MapVector(2, 3));
    hero.RequestSkill(Guard + 1000, MapVector(2, 3));
    EXPECT_EQ(scene.receivedSkills.size(), 1u) << "too little mana, and a skill the unit does not hold";
}

TEST_F(SkillAiming, ASkillOnTheOwnCellIsChosenAsSoonAsItIsAimed)
{
    scene.fastSkill = true;
    // The use range is the unit's own cell, so there is nothing for the player to pick. Aiming
    // chooses (2, 2) by itself and, with fast skill on, sends it without a tap.
    static_cast<UnitSkills*>(hero.SkillSlots())->SetOwnSkill(3, OnSelf);
    hero.PreUseSkillByIndex(3);
    ASSERT_EQ(scene.sentSkills.size(), 1u);
    EXPECT_EQ(scene.sentSkills[0].posList, SkillPosList{{MapVector(2, 2)}});
}

TEST_F(SkillAiming, EachStepOfAChainedSkillGetsItsOwnCellsAndActsFromTheCellOfAMovingStep)
{
    static_cast<UnitSkills*>(hero.SkillSlots())->SetOwnSkill(3, Chained);
    hero.PreUseSkillByIndex(3);
    // Before any cell is chosen, the active slot is the chained skill itself in hero slot 3,
    // acting from where the unit stands.
    EXPECT_EQ(hero.activeSkillState(), hero.GetHeroSkill(2));
    EXPECT_EQ(hero.activeChessPos(), MapVector(2, 2));

    // Choosing (3, 2) completes the first step: its cell is stored and the active slot becomes the
    // one for ChainStep. That row's type makes (3, 2) the origin of the second step, although the
    // unit itself has not moved.
    hero.PreUseSkill2({3, 2});
    ASSERT_EQ(hero.activeSkillPosList.size(), 1u);
    EXPECT_EQ(hero.activeSkillState(), hero.GetSkillState(ChainStep));
    EXPECT_EQ(hero.activeChessPos(), MapVector(3, 2)) << "the step after a move acts from the moved-to cell";
    EXPECT_EQ(hero.activeSkillPos(), MapVector(3, 2));

    hero.UpdateSkillRange(true);
    EXPECT_EQ(screens_.skillTips, std::vector<std::string>{"then strike"});
    // The four cells are the neighbours of (3, 2): (2, 2), (4, 2), (3, 1) and (3, 3). Measured
    // from the unit's cell (2, 2) instead, three of them would be wrong.
    EXPECT_EQ(hero.mapSkillUseRange.size(), 4u) << "the use range around the step's cell";
    for (const MapNode& node : hero.mapSkillUseRange) {
        EXPECT_EQ(MapVector::MoveDistance(node.position, {3, 2}), 1) << node.ToString();
    }

    hero.PreUseSkill2({4, 2});
    EXPECT_EQ(hero.activeSkillPosList.size(), 1u) << "the last step is marked, not appended";
    EXPECT_EQ(hero.checkSkill, std::vector<MapVector>{MapVector(4, 2)});
}

TEST_F(SkillAiming, CancellingReportsWhetherASkillWasAimed)
{
    EXPECT_FALSE(hero.CancelUseSkill(true));
    hero.PreUseSkillByIndex(1);
    // Lowered by hand so that the check below proves that cancelling raises it, which asks for the
    // move range to be drawn again.
    hero.moveRangeDirty = false;
    EXPECT_TRUE(hero.CancelUseSkill(true));
    EXPECT_FALSE(hero.IsSkillActived());
    EXPECT_TRUE(hero.moveRangeDirty);
    EXPECT_EQ(hero.activeSkillPos(), MapVector::down) << "(0, -1): nothing picked";
}

TEST_F(SkillAiming, ASkillThatCannotBeUsedIsNotAimedAndIsDroppedAtTheNextRefresh)
{
    // Usability is tested at two moments: when the skill is picked, and again when the range is
    // refreshed, since mana can run out in between.
    hero.SetMana(0);
    hero.PreUseSkillByIndex(1);
    EXPECT_FALSE(hero.IsSkillActived());

    hero.SetMana(5);
    hero.PreUseSkillByIndex(1);
    hero.SetMana(0);
    hero.UpdateSkillRange(true);
    EXPECT_FALSE(hero.IsSkillActived());
}

TEST_F(SkillAiming, TheFocusedUnitsGridRefreshDropsAnUnusableSkillAndLosingFocusLeavesAiming)
{
    hero.StartFocusThis();
    hero.PreUseSkillByIndex(1);
    hero.UpdateGrid();
    EXPECT_TRUE(hero.IsSkillActived());
    EXPECT_FALSE(hero.skillRangeDirty);
    hero.SetMana(0);
    // The first UpdateGrid lowered this flag, so it is raised again to make the next call refresh
    // the range and notice the missing mana.
    hero.skillRangeDirty = true;
    hero.UpdateGrid();
    EXPECT_FALSE(hero.IsSkillActived());

    hero.SetMana(5);
    hero.PreUseSkillByIndex(1);
    hero.EndFocusThis(true);
    EXPECT_FALSE(hero.IsSkillActived());
    EXPECT_FALSE(hero.focusThis);
}

class AttackTables : public UnitSkillSlots {
protected:
    // Adds up the whole table, so a test can also show that no cell beyond the expected ones was
    // written.
    static int Sum(const CellTable& table)
    {
        int sum = 0;
        for (const auto& column : table) {
            for (int value : column) {
                sum += value;
            }
        }
        return sum;
    }
};

TEST_F(AttackTables, TheNormalAttackCountsOnTheNeighboursOfEveryCellInReach)
{
    CharObject& hero = Hero({2, 2});
    hero.ForceUpdateCharAbility();
    hero.Stats().remainAttackTime = 1;
    // No mana leaves the hero skills out, so the 30 of the normal attack is the only value in
    // play.
    hero.Stats().maxMana = 0;
    hero.CacuAttackTable();

    EXPECT_EQ(hero.AttackTableNoMove[2][3], 30);
    EXPECT_EQ(hero.AttackTableNoMove[1][2], 30);
    EXPECT_EQ(hero.AttackTableNoMove[2][2], 0) << "not its own cell";
    EXPECT_EQ(hero.AttackTableNoMove[2][4], 0) << "not out of reach without a move";
    EXPECT_EQ(hero.AttackTable[2][4], 30) << "one step up, then up again";
    // The hero can step to any neighbour and strike back at (2, 2). Four such positions still give
    // 30, not 120, because a cell takes the attack's value once.
    EXPECT_EQ(hero.AttackTable[2][2], 30) << "from any neighbour, counted once";
    EXPECT_EQ(hero.AttackTable[4][2], 30) << "one step right, then right again";
    EXPECT_EQ(hero.AttackTable[5][2], 0) << "out of reach";
}

TEST_F(AttackTables, WithoutManaHeroSkillsAddNothingAndSummonerSkillsOnlyWhereTheUnitStands)
{
    CharObject& hero = Hero({2, 2});
    hero.equipSkill = {Summon, 0};
    hero.ForceUpdateCharAbility();
    // Empties the attack slot, so that all remaining damage comes from the summoner skill.
    static_cast<UnitSkills*>(hero.SkillSlots())->SetOwnSkill(0, 0);
    hero.Stats().maxMana = 0;
    hero.CacuAttackTable();
    EXPECT_EQ(hero.AttackTableNoMove[2][3], 7);
    // The summoner skill's 7 falls on the four neighbours of (2, 2), 28 in total. The table that
    // includes moving stays at zero, because this skill is counted only from the cell where the
    // unit stands.
    EXPECT_EQ(Sum(hero.AttackTableNoMove), 4 * 7);
    EXPECT_EQ(Sum(hero.AttackTable), 0);
}

TEST_F(AttackTables, ATowerTriplesEveryValue)
{
    CharObject& tower = Unit({2, 2}, 1, 1, TowerRow);
    tower.SetCharType(TARGET_TYPE::TOWER);
    tower.ForceUpdateCharAbility();
    tower.Stats().remainAttackTime = 1;
    // With no movement both tables describe the same cell, so each holds 3 * 30 = 90.
    tower.Stats().moveSpeed = 0;
    tower.CacuAttackTable();
    EXPECT_EQ(tower.AttackTableNoMove[2][3], 90);
    EXPECT_EQ(tower.AttackTable[2][3], 90);
}

TEST_F(AttackTables, AUnitOffTheBoardWritesOnlyBoardCells)
{
    // The first two cells lie one step outside the board, so an attack on the neighbours reaches
    // back in: (2, -1) hits (2, 0) and (3, 8) hits (3, 7). From (10, 10) no board cell is adjacent
    // and nothing may be written.
    for (MapVector cell : {MapVector(2, -1), MapVector(3, 8), MapVector(10, 10)}) {
        CharObject& hero = Hero({2, 2});
        hero.ForceUpdateCharAbility();
        hero.Stats().remainAttackTime = 1;
        hero.SetPos(cell);
        hero.CacuAttackTable();
        const MapVector inside = cell.y < 0 ? MapVector(2, 0) : MapVector(3, 7);
        if (cell.x < MapVector::MAP_WIDTH) {
            EXPECT_EQ(hero.AttackTableNoMove[static_cast<std::size_t>(inside.x)][static_cast<std::size_t>(inside.y)], 30)
                << cell.x << "," << cell.y;
        } else {
            EXPECT_EQ(Sum(hero.AttackTableNoMove), 0);
        }
    }
}

} // namespace
} // namespace game
