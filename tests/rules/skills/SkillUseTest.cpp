/*
 * Checks how a skill use plays out over battle steps: how long it waits before its hit, which
 * follow-up it starts, how it changes its slot and what it leaves in the records. The tests load
 * sample rows, put a skill into one of the caster's slots, take a use from it with GetAction, aim
 * it with SetPos and queue it with AddExclusiveAction. Effects are then pinned to the Tick in
 * which they show, counted from 1. Rows with Mp show their hit as a rise of the target's mana,
 * rows with VAttackDamage as a loss of hp.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "rules/board/BattleTime.h"
#include "rules/board/RecordManager.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "support/DesignValues.h"

namespace game {
namespace {

// A frame lasts 1/16 s, and a started frame counts as a whole one: 0.3 s is 4.8 frames and so 5,
// 1.2 s is 19.2 and so 20, while 1.5 s is exactly 24. Zero and negative times end at the first
// Step.
TEST(BattleFrameWaits, LastWholeBattleFramesRoundedUp)
{
    ASSERT_EQ(BattleTime::deltaTime, 0.0625f);
    struct Case {
        float seconds;
        int frames;
    };
    for (const Case& c : {Case{0.3f, 5}, Case{1.2f, 20}, Case{1.5f, 24}, Case{0.1f, 2}, Case{0.0625f, 1},
                          Case{0.0f, 0}, Case{-1.0f, 0}}) {
        WaitForBattleTime wait(c.seconds);
        int waited = 0;
        // The cap turns a wait that never ends into a wrong count instead of a hanging test.
        while (wait.Step() && waited < 100) {
            ++waited;
        }
        EXPECT_EQ(waited, c.frames) << c.seconds << " s";
        EXPECT_FALSE(wait.Step()) << "an ended wait stays ended";
    }
}

class SkillUse : public ::testing::Test, protected testing::SkillFixture {
protected:
    // Steps the processor until it is idle; the number of steps taken.
    int RunToIdle()
    {
        int steps = 0;
        // A processor that is still busy after 200 steps gives 200, so a caller that cares must
        // check the result or the state it expects.
        while (!factory.processor().isIdle() && steps < 200) {
            Tick();
            ++steps;
        }
        return steps;
    }

    // The processor step, counted from 1, in which the target's mana rose.
    int StepOfHit(const std::shared_ptr<SkillAction>& use, CharObject& target)
    {
        caster.AddExclusiveAction(use);
        // Read after queueing and before the first step, so mana gained from an earlier case does
        // not count. The search ends at any change of mana and gives -1 if 100 steps bring none.
        const int before = target.Mana();
        for (int step = 1; step <= 100; ++step) {
            Tick();
            if (target.Mana() != before) {
                return step;
            }
        }
        return -1;
    }

    CharObject& caster = Unit({2, 2}, 1);
    CharObject& enemy = Unit({2, 3}, 2);
    UnitSkills& skills = Skills(caster);
};

TEST_F(SkillUse, TheHitLandsAfterTheRowsHitTimeInBattleFrames)
{
    struct Case {
        const char* what;
        int slot;
        float hitTime;
        int animation;
        bool computerMinion;
        int stepOfHit;
    };
    // The hit falls in the step after the waited frames: 0.6 s / 3 is 0.2 s or 3.2 frames, rounded
    // up to 4, hence step 5. A full 0.6 s takes 10 frames and hits in step 11, 0.3 s takes 5 and
    // hits in step 6.
    const std::vector<Case> cases{
        {"a computer minion strikes three times as fast: 0.2 s", 0, 0.6f, 0, true, 5},
        {"a player's attack waits its 0.6 s", 0, 0.6f, 0, false, 11},
        {"an animated skill without hit time waits 0.3 s", 1, 0.0f, 3, false, 6},
        {"no animation and no hit time: the hit comes at once", 1, 0.0f, 0, false, 1},
    };
    for (const Case& c : cases) {
        SkillGameData row = Row(60);
        row.HitTime = c.hitTime;
        row.Action = c.animation;
        row.Mp = 5;
        LoadRows({row});
        caster.isAIControl = c.computerMinion;
        SkillSlot& slot = *skills.SetOwnSkill(c.slot, 60);
        auto use = slot.GetAction();
        use->SetPos(enemy.chessPosition);
        EXPECT_EQ(StepOfHit(use, enemy), c.stepOfHit) << c.what;
        // Drains the processor so that the next case counts its steps from an idle start.
        RunToIdle();
    }
}

TEST_F(SkillUse, AUseWithAFollowUpRunsItBehindItselfAndRecordsItsCells)
{
    SkillGameData first = Row(50);
    first.Mp = 1;
    first.ShiftSkill = testing_support::Held({0, 51, 52});
    SkillGameData followUp = Row(51);
    followUp.UseRange = GRID_TYPE::SHIFT_TARGET;
    followUp.FireRange = GRID_TYPE::SHIFT_TARGET;
    followUp.Mp = 10;
    followUp.HitTime = 0.25f;
    SkillGameData unusable = Row(52);
    unusable.NeedMp = 99;
    // A gift this large would lift the enemy to 111 instead of 11 if this row ran after all.
    unusable.Mp = 100;
    LoadRows({first, followUp, unusable});
    SkillSlot& slot = *skills.SetOwnSkill(1, 50);
    auto use = slot.GetAction();
    use->SetPos(enemy.chessPosition);
    caster.AddExclusiveAction(use);

    Tick();
    EXPECT_EQ(enemy.Mana(), 1) << "the first use's gift lands at once";
    EXPECT_EQ(slot.lastTargetPos, enemy.chessPosition);
    EXPECT_EQ(slot.lastCasterPos, caster.chessPosition);
    EXPECT_EQ(use->TargetPos(), MapVector::down) << "a completed use is reset";
    EXPECT_TRUE(use->AffectObj().empty());
    EXPECT_FALSE(factory.processor().isIdle()) << "the use waits for its follow-up";

    // 0.25 s are exactly 4 frames; counted on from step 1 they put the second gift in step 5, so
    // steps 2 to 4 must leave the mana alone.
    for (int step = 2; step <= 4; ++step) {
        Tick();
    }
    EXPECT_EQ(enemy.Mana(), 1) << "the follow-up, started in step 1, waits its 4 frames";
    Tick();
    EXPECT_EQ(enemy.Mana(), 11) << "the follow-up aimed at the first use's unit; the unusable one never ran";
    EXPECT_LE(RunToIdle(), 1);
}

TEST_F(SkillUse, AComboStepAdvancesWithEachUseAndFallsBackAfterTheLast)
{
    SkillGameData start = Row(70);
    start.ChangeSkill = testing_support::Held({71});
    SkillGameData step = Row(71);
    LoadRows({start, step});
    SkillSlot& slot = *skills.SetOwnSkill(2, 70);
    slot.DeductSkillCost();

    auto use = slot.GetAction();
    use->SetPos(enemy.chessPosition);
    caster.AddExclusiveAction(use);
    RunToIdle();
    EXPECT_EQ(slot.skillID(), 71);
    EXPECT_EQ(slot.changeSkill(), 0);
    EXPECT_TRUE(slot.IsAutoTurnedBack());

    // The slot has moved on to row 71, so a new use is taken from it; the first one was made for
    // row 70.
    use = slot.GetAction();
    use->SetPos(enemy.chessPosition);
    caster.AddExclusiveAction(use);
    RunToIdle();
    EXPECT_EQ(slot.skillID(), 70) << "the step's row has no further change";
}

TEST_F(SkillUse, AHeroesAttackAndItsFollowUpWriteOneHistoryRecordWithTheHits)
{
    SkillGameData attack = Row(55);
    attack.DamageLogic = 1;
    attack.VAttackDamage = 30;
    attack.ShiftSkill = testing_support::Held({56});
    SkillGameData followUp = Row(56);
    followUp.UseRange = GRID_TYPE::SHIFT_TARGET;
    followUp.FireRange = GRID_TYPE::SHIFT_TARGET;
    followUp.DamageLogic = 1;
    followUp.VAttackDamage = 5;
    LoadRows({attack, followUp});
    caster.SetCharType(TARGET_TYPE::HERO);
    auto use = skills.SetOwnSkill(0, 55)->GetAction();
    use->SetPos(enemy.chessPosition);
    caster.AddExclusiveAction(use);
    RunToIdle();

    // 100 hp less 30 from the attack and 5 from the follow-up.
    EXPECT_EQ(enemy.hpBase(), 65);
    RecordManager& records = scene.records;
    ASSERT_EQ(records.RecordCount(), 1u) << "the follow-up reports to the record of its use";
    // The lines are read after the arranging step, which is where the raw record becomes the list
    // walked below.
    records.ArrangeRecord();
    const std::vector<ArrangeHEvent> lines = records.GetRecordList();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().hType, HistoryHType::Skill);
    EXPECT_EQ(lines.front().param, 55);
    int damage = 0;
    for (const ArrangeHEvent& line : lines) {
        if (line.type == HistoryCType::Damage) {
            damage += line.val;
        }
    }
    EXPECT_EQ(damage, 35);
}

TEST_F(SkillUse, AUseWhoseCasterLeftTheBoardDoesNothing)
{
    SkillGameData row = Row(80);
    row.Mp = 3;
    LoadRows({row});
    auto use = skills.SetOwnSkill(1, 80)->GetAction();
    use->SetPos(enemy.chessPosition);
    // The caster leaves after the use is aimed but before it is queued, so the use itself has to
    // notice it when it runs.
    caster.RemoveModel();
    caster.AddExclusiveAction(use);
    RunToIdle();
    EXPECT_EQ(enemy.Mana(), 0);
}

} // namespace
} // namespace game
