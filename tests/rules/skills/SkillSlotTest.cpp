/*
 * Runs skill slots through uses and team turns and checks when a slot may be used, what a use
 * costs and which skill is in force. The fixture loads one row per rule, a test puts a row into a
 * slot of the hero by index or asks for one by skill id, and the turn helper then drives
 * cooldowns, use counts and combo steps. The current team is state shared through BattleGlobal, so
 * the order of ending a turn, switching team and starting the next one matters.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "rules/board/LogCapture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "design/MonsterDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

class SkillSlots : public ::testing::Test, protected testing::SkillFixture {
protected:
    SkillSlots()
    {
        SkillGameData twice = Row(10);
        twice.MaxUse = 2;
        SkillGameData cooling = Row(11);
        cooling.ColdDown = 2;
        SkillGameData reaction = Row(12);
        reaction.Release = 2;
        SkillGameData attack = Row(13);
        attack.Type = SkillGameData::FLAG_NORMALATTACK;
        SkillGameData costly = Row(14);
        costly.NeedMp = 3;
        SkillGameData comboStart = Row(20);
        // The list is read by index: change 0 leads to skill 21 and change 1 to skill 22.
        comboStart.ChangeSkill = testing_support::Held({21, 22});
        SkillGameData comboNext = Row(21);
        comboNext.ChangeSkill = {};
        SkillGameData unknownClass = Row(30);
        unknownClass.SkillLogic = 9999;
        LoadRows({twice, cooling, reaction, attack, costly, comboStart, comboNext, Row(22), unknownClass});
    }

    // Ends the current team's turn and starts the next one, as the battle
    // scene does for every unit.
    void NextTeamTurn(UnitSkills& skills)
    {
        // The end is reported under the old team's id and the start under the new one, so the
        // switch has to sit between the two calls.
        skills.OnTeamEndTurn(BattleGlobal::Instance().CurTeamID());
        BattleGlobal::Instance().SwitchToNextTeam();
        skills.OnTeamStartTurn(BattleGlobal::Instance().CurTeamID());
    }

    // Uses the slot if it may be used; whether it was.
    static bool Use(SkillSlot& slot)
    {
        // Asking and paying are separate steps; a refused slot is left as it was.
        if (!slot.CanUseSkill()) {
            return false;
        }
        slot.DeductSkillCost();
        return true;
    }

    // Members are initialised in this order, and the slots need the hero. The rows are loaded
    // later, in the constructor body, before a test fills a slot.
    CharObject& hero = Unit({2, 2}, 1);
    UnitSkills& skills = Skills(hero);
};

TEST_F(SkillSlots, TwoUsesAllowedInATurnRefuseTheThirdAndAreReadyInTheNextTeamTurn)
{
    SkillSlot& slot = *skills.SetOwnSkill(1, 10);
    EXPECT_TRUE(Use(slot));
    EXPECT_EQ(slot.cooldownTurns(), 0);
    EXPECT_TRUE(Use(slot));
    // The first use leaves the cooldown at 0; the second reaches MaxUse and sets it to 1.
    EXPECT_EQ(slot.cooldownTurns(), 1) << "a used-up skill is locked for the rest of the turn";
    EXPECT_FALSE(Use(slot));

    NextTeamTurn(skills);
    EXPECT_EQ(slot.cooldownTurns(), 0);
    EXPECT_EQ(slot.usedTimes(), 0);
}

TEST_F(SkillSlots, ACooldownOfTwoCountsTeamTurnsFromTheEndOfTheTurnOfUse)
{
    SkillSlot& slot = *skills.SetOwnSkill(1, 11);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Use(slot)) << "no use limit in the turn of use, use " << i;
    }
    // The turn change is done in single steps here, because the full cooldown of 2 can be seen
    // only between the end of this turn and the start of the next, which already takes one off.
    skills.OnTeamEndTurn(BattleGlobal::Instance().CurTeamID());
    EXPECT_EQ(slot.cooldownTurns(), 2);
    BattleGlobal::Instance().SwitchToNextTeam();
    skills.OnTeamStartTurn(BattleGlobal::Instance().CurTeamID());
    EXPECT_EQ(slot.cooldownTurns(), 1);
    EXPECT_FALSE(slot.CanUseSkill());
    NextTeamTurn(skills);
    EXPECT_EQ(slot.cooldownTurns(), 0);
    EXPECT_TRUE(slot.CanUseSkill());
    NextTeamTurn(skills);
    EXPECT_EQ(slot.cooldownTurns(), 0) << "an unused slot keeps its cooldown, never below 0";
}

TEST_F(SkillSlots, AReactionSkillIsRefusedInItsOwnersTurnOnly)
{
    SkillSlot& slot = *skills.SetOwnSkill(2, 12);
    // Makes sure the refusal below comes from it being the owner's own turn.
    ASSERT_EQ(BattleGlobal::Instance().CurTeamID(), hero.ownTeamID());
    EXPECT_FALSE(slot.CanUseSkill());
    BattleGlobal::Instance().SwitchToNextTeam();
    EXPECT_TRUE(slot.CanUseSkill());
}

TEST_F(SkillSlots, TheNormalAttackNeedsAnAttackLeftOnlyWhenItsRowSaysSo)
{
    SkillSlot& attack = *skills.SetOwnSkill(0, 13);
    hero.Stats().remainAttackTime = 1;
    EXPECT_TRUE(Use(attack));
    EXPECT_TRUE(hero.isActionAttacked()) << "the use spent the attack";
    EXPECT_FALSE(attack.CanUseSkill());

    // The hero has no attack left, yet this row is usable in the same slot 0: the normal attack
    // flag of the row decides, not the slot index.
    SkillSlot& plain = *skills.SetOwnSkill(0, 10);
    EXPECT_TRUE(plain.CanUseSkill());
}

TEST_F(SkillSlots, ASlotKeptByIdIgnoresDeathStatusesAndReleaseButNotManaOrCooldown)
{
    // Asked for by skill id and not by slot index. The hero is dead, barred from skills and in its
    // own turn, each of which would be a reason to refuse.
    SkillSlot& byID = *skills.GetSkillState(12);
    hero.SetIsDead(true);
    hero.Stats().magicStates = BuffGameData::FLAG_NO_SKILL;
    EXPECT_TRUE(byID.CanUseSkill());

    SkillSlot& costly = *skills.GetSkillState(14);
    hero.Stats().mana = 2;
    EXPECT_FALSE(costly.CanUseSkill());
    // Mana equal to the cost is enough: 3 - 3 leaves 0.
    hero.Stats().mana = 3;
    EXPECT_TRUE(costly.CanUseSkill());
    costly.DeductSkillCost();
    EXPECT_EQ(hero.Mana(), 0);
}

TEST_F(SkillSlots, ASkillWithoutRowKeepsNoSlotAndAnUnknownClassGivesNoAction)
{
    EXPECT_EQ(skills.GetSkillState(999), nullptr);
    EXPECT_EQ(skills.SetOwnSkill(3, 999), nullptr);
    // An unknown class still gives a slot, so a caller has to check the action as well as the
    // slot.
    SkillSlot* unknown = skills.SetOwnSkill(3, 30);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetAction(), nullptr);
}

TEST_F(SkillSlots, ACopyPerUseKeepsTheSlotsAttackTypeAndTheReloadKeepsThePrototype)
{
    // One row in two slots: the attack type follows the slot, 0 for the attack and 1 for a skill,
    // and each use carries it on.
    SkillSlot& attack = *skills.SetOwnSkill(0, 10);
    SkillSlot& skill = *skills.SetOwnSkill(1, 10);
    const auto prototype = skill.actionData();
    EXPECT_EQ(attack.GetAction()->HurtType(), AttackType::Attack);
    EXPECT_EQ(skill.GetAction()->HurtType(), AttackType::Skill);
    EXPECT_NE(skill.GetAction(), prototype);
    skill.Reload();
    EXPECT_EQ(skill.actionData(), prototype);
    EXPECT_EQ(skill.lastTargetPos, MapVector(0, 0)) << "a never-used slot";
}

TEST_F(SkillSlots, AComboStepNotUsedBeforeTheOwnersNextTurnRevertsToTheOwnSkill)
{
    SkillSlot& slot = *skills.SetOwnSkill(2, 20);
    skills.ChangeOwnSkill(2, 0, true, true);
    EXPECT_EQ(slot.skillID(), 21);

    // The first call starts the other team's turn, the second the owner's, and only there does the
    // unused step lapse.
    NextTeamTurn(skills);
    EXPECT_EQ(slot.skillID(), 21) << "the other team's turn keeps the step";
    NextTeamTurn(skills);
    EXPECT_EQ(slot.skillID(), 20);
    EXPECT_EQ(slot.changeSkill(), -1);
}

TEST_F(SkillSlots, AChangeIndexPastTheListIsReportedAndKeepsTheSkillInForce)
{
    testing::LogCapture log;
    SkillSlot& slot = *skills.SetOwnSkill(2, 20);
    // The list {21, 22} ends at index 1, so 2 is the first index past it.
    skills.ChangeOwnSkill(2, 2, false, false);
    EXPECT_EQ(slot.skillID(), 20);
    EXPECT_TRUE(log.HasErrorEndingWith("skill_20's change skill data is NULL!!!"));
}

} // namespace
} // namespace game
