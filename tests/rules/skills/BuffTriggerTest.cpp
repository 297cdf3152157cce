/*
 * Gives units a buff whose row names a trigger skill, raises the turn, skill-use or collision
 * event that may set it off, and reads from the buff's own slot how often it fired. InstalledSlots
 * puts the real slot makers in place before SkillFixture is built, so the units made later hold
 * real SkillSlots. Give loads the buff row and adds the buff, Fired reads the slot's use counter,
 * and RunToIdle plays out what was queued. The counter moves at the event itself, while the
 * skill's effect arrives only with the ticks that follow.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/skills/SkillSlot.h"
#include "design/BuffDataPacket.h"

namespace game {
namespace {

enum { TriggerSkill = 80, ReferringSkill = 81, OtherSkill = 82, EnemyOnlySkill = 83, TriggerBuff = 700 };

// Every unit made while it lives holds the real skills layer's slots.
struct InstalledSlots {
    // BuffTriggers names this base ahead of SkillFixture, and bases are built in that order.
    // Swapping the two would create the fixture before the makers are set.
    InstalledSlots() { UnitSkills::Install(); }
    ~InstalledSlots()
    {
        // Runs after the SkillFixture part is torn down, since bases are destroyed in reverse
        // order, and leaves no maker behind for the next test.
        CharSkillSlots::SetMaker(nullptr);
        ChessFactory::SetSkillCreator(nullptr);
    }
};

// Buffs whose trigger skill is a skill slot of the real skills layer.
class BuffTriggers : public ::testing::Test, private InstalledSlots, protected testing::SkillFixture {
protected:
    BuffTriggers()
    {
        // The skill aims at its own caster and gives 5 mana, so a test can see on the owner alone
        // that the skill really ran.
        SkillGameData gift = Row(TriggerSkill);
        gift.UseRange = GRID_TYPE::SELF;
        gift.FireRange = GRID_TYPE::SELF;
        gift.Team = TEAM_TYPE::SELF;
        gift.AffectTeam = TEAM_TYPE::SELF;
        gift.Mp = 5;
        SkillGameData referring = Row(ReferringSkill);
        referring.refID = TriggerSkill;
        LoadRows({gift, referring, Row(OtherSkill), Row(EnemyOnlySkill)});
    }

    // Gives the owner a lasting buff of one trigger kind.
    BuffPtr Give(CharObject& unit, int kind, int arg = 0, int skill = TriggerSkill, int caster = 1,
                 CharObject* by = nullptr)
    {
        // The table holds this single row, and each call replaces it, so only the newest kind,
        // filter and skill can be looked up afterwards.
        BuffGameData row;
        row.id = TriggerBuff;
        row.TriggerTime = kind;
        row.TriggerArg = arg;
        row.TriggerSkill = skill;
        row.TrigSkillCaster = caster;
        buffRows_.reset();
        buffRows_.emplace(std::vector<BuffGameData>{row});
        return unit.AddBuff(TriggerBuff, by);
    }

    // Returns -1 for a buff without a trigger slot, which keeps "has no slot" apart from 0, "has a
    // slot that never fired". The cast relies on the slots coming from the installed makers.
    static int Fired(const BuffPtr& buff)
    {
        const auto* slot = static_cast<const SkillSlot*>(buff->trigSkillSlot());
        return slot ? slot->usedTimes() : -1;
    }

    // Gives up after 200 ticks, so a result of 200 means the queue never emptied.
    int RunToIdle()
    {
        int steps = 0;
        while (!factory.processor().isIdle() && steps < 200) {
            Tick();
            ++steps;
        }
        return steps;
    }

    std::optional<testing::DesignRows<BuffDataPacket>> buffRows_;
    CharObject& owner = Unit({2, 2}, 1);
    CharObject& enemy = Unit({2, 3}, 2);
};

TEST_F(BuffTriggers, EachTurnKindFiresAtItsOwnTurnEventOnly)
{
    struct Case {
        int kind;
        bool ownTeam;
        bool start;
        bool fires;
    };
    // The unit is on team 1, so an own event passes 1 and an enemy event passes 2. MY_TURN_START
    // with team 2 starting, for example, must leave the counter at 0.
    const Case cases[] = {
        {BUFF_TRIGGER::MY_TURN_START, true, true, true},     {BUFF_TRIGGER::MY_TURN_START, false, true, false},
        {BUFF_TRIGGER::ENEMY_TURN_START, false, true, true}, {BUFF_TRIGGER::ENEMY_TURN_START, true, true, false},
        {BUFF_TRIGGER::ANY_TURN_START, false, true, true},   {BUFF_TRIGGER::MY_TURN_END, true, false, true},
        {BUFF_TRIGGER::MY_TURN_END, false, false, false},    {BUFF_TRIGGER::ENEMY_TURN_END, false, false, true},
        {BUFF_TRIGGER::ANY_TURN_END, true, false, true},     {BUFF_TRIGGER::ANY_TURN_END, true, true, false},
    };
    for (const Case& c : cases) {
        CharObject& unit = Unit({4, 4}, 1);
        const BuffPtr buff = Give(unit, c.kind);
        ASSERT_EQ(Fired(buff), 0) << "kind " << c.kind;
        const int team = c.ownTeam ? 1 : 2;
        if (c.start) {
            unit.OnTeamStartTurn(team);
        } else {
            unit.OnTeamEndTurn(team);
        }
        EXPECT_EQ(Fired(buff), c.fires ? 1 : 0) << "kind " << c.kind << (c.ownTeam ? " own" : " enemy")
                                               << (c.start ? " start" : " end");
        // Plays out the fired skill so that the next case starts with an idle queue.
        RunToIdle();
    }
}

TEST_F(BuffTriggers, AnInstantBuffFiresAtEveryAdditionAndADyingOneAsItEnds)
{
    const BuffPtr instant = Give(owner, BUFF_TRIGGER::INSTANT);
    EXPECT_EQ(Fired(instant), 1);
    // Adding the same buff again hands back the same object, so both firings are counted on one
    // slot.
    EXPECT_EQ(owner.AddBuff(TriggerBuff, nullptr), instant) << "restacked";
    EXPECT_EQ(Fired(instant), 2) << "fires again when restacked";
    RunToIdle();

    CharObject& other = Unit({4, 4}, 1);
    const BuffPtr dying = Give(other, BUFF_TRIGGER::WHEN_BUFF_DIE);
    EXPECT_EQ(Fired(dying), 0);
    dying->BuffDie(false);
    EXPECT_EQ(Fired(dying), 1);
    dying->BuffDie(false);
    EXPECT_EQ(Fired(dying), 1) << "an ended buff ends once";
}

TEST_F(BuffTriggers, TheFiredSkillRunsAsTheOwnersActionAndTheOwnerWaitsForIt)
{
    const BuffPtr buff = Give(owner, BUFF_TRIGGER::MY_TURN_START);
    owner.OnTeamStartTurn(1);
    ASSERT_EQ(Fired(buff), 1);
    EXPECT_FALSE(factory.processor().isIdle());
    // Read after the trigger but before the first tick: the use is already counted, yet the 5 mana
    // is still to come.
    const int before = owner.Mana();
    EXPECT_LT(RunToIdle(), 200) << "the owner, its own trigger target, does not wait for itself forever";
    EXPECT_EQ(owner.Mana(), before + 5);
}

TEST_F(BuffTriggers, ASkillFilterPassesTheSkillItNamesAndTheSkillsThatReferToIt)
{
    struct Case {
        int arg;
        int used;
        bool fires;
    };
    // Filter 0 accepts any skill that has a row, so 82 passes but 4242 does not. Filter 80 accepts
    // 80 itself and 81, whose refID is 80.
    const Case cases[] = {
        {0, OtherSkill, true},           {TriggerSkill, TriggerSkill, true}, {TriggerSkill, ReferringSkill, true},
        {TriggerSkill, OtherSkill, false}, {0, 4242, false},
    };
    for (const Case& c : cases) {
        CharObject& unit = Unit({4, 4}, 1);
        const BuffPtr buff = Give(unit, BUFF_TRIGGER::USE_SKILL, c.arg);
        unit.onUseSkill.Raise(c.used);
        EXPECT_EQ(Fired(buff), c.fires ? 1 : 0) << "filter " << c.arg << ", skill " << c.used;
        RunToIdle();
    }
}

TEST_F(BuffTriggers, ATriggerCastByAMissingCasterFiresNothing)
{
    // The row's caster choice is 0 here instead of the usual 1, and no unit is passed as the
    // giver, so there is nobody to cast the skill.
    const BuffPtr buff = Give(owner, BUFF_TRIGGER::MY_TURN_START, 0, TriggerSkill, 0, nullptr);
    owner.OnTeamStartTurn(1);
    EXPECT_EQ(Fired(buff), 0);
    EXPECT_TRUE(factory.processor().isIdle());
}

TEST_F(BuffTriggers, ACollisionFiresOnlyForAUnitTheSkillMayBeCastOn)
{
    SkillGameData enemyOnly = Row(EnemyOnlySkill);
    LoadRows({enemyOnly});
    const BuffPtr buff = Give(owner, BUFF_TRIGGER::COLLIDE_SKILL, 0, EnemyOnlySkill);
    CharObject& ally = Unit({4, 4}, 1);
    owner.onCollideChar.Raise(&ally);
    EXPECT_EQ(Fired(buff), 0);
    owner.onCollideChar.Raise(&enemy);
    EXPECT_EQ(Fired(buff), 1);
}

TEST_F(BuffTriggers, AnEndedBuffIsUnhookedAndATriggerSkillWithoutARowFiresNothing)
{
    const BuffPtr buff = Give(owner, BUFF_TRIGGER::MY_TURN_START);
    buff->BuffDie(false);
    owner.OnTeamStartTurn(1);
    EXPECT_EQ(Fired(buff), 0);

    CharObject& other = Unit({4, 4}, 1);
    // No row is loaded for skill 4242, so the buff is still added but gets no slot, and the turn
    // start queues nothing.
    const BuffPtr missing = Give(other, BUFF_TRIGGER::MY_TURN_START, 0, 4242);
    EXPECT_EQ(missing->trigSkillSlot(), nullptr);
    other.OnTeamStartTurn(1);
    EXPECT_TRUE(factory.processor().isIdle());
}

} // namespace
} // namespace game
