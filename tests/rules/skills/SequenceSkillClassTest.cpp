// Skill classes that replace the course of one use once its cells and units
// are known, each seen acting on a board from a sample skill row; and the
// registry that makes every numbered class.
#include <typeindex>

#include "SkillClassFixture.h"
#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleRecord.h"
#include "rules/board/RecordManager.h"
#include "rules/skills/Skill_0000.h"
#include "rules/skills/Skill_0016.h"
#include "rules/skills/Skill_0018.h"
#include "rules/skills/Skill_0211.h"
#include "rules/skills/Skill_0221.h"
#include "rules/skills/Skill_0310.h"
#include "rules/skills/Skill_0311.h"
#include "rules/skills/Skill_0521.h"
#include "rules/skills/Skill_0611.h"
#include "rules/skills/Skill_0631.h"
#include "rules/skills/Skill_0711.h"
#include "rules/skills/Skill_0731.h"
#include "rules/skills/Skill_0732.h"
#include "rules/skills/Skill_0733.h"
#include "rules/skills/Skill_0735.h"
#include "rules/skills/Skill_0736.h"
#include "rules/skills/Skill_0911.h"
#include "rules/skills/Skill_0931.h"
#include "rules/skills/Skill_10001.h"

namespace game {
namespace {

using SequenceSkills = testing::SkillClassFixture;

TEST_F(SequenceSkills, TheRegistryMakesTheClassThatARowsSkillLogicNames)
{
    const std::vector<std::pair<int, std::type_index>> classes{
        {0, typeid(Skill_0000)},   {16, typeid(Skill_0016)},  {18, typeid(Skill_0018)},    {211, typeid(Skill_0211)},
        {221, typeid(Skill_0221)}, {310, typeid(Skill_0310)}, {311, typeid(Skill_0311)},   {521, typeid(Skill_0521)},
        {611, typeid(Skill_0611)}, {631, typeid(Skill_0631)}, {711, typeid(Skill_0711)},   {731, typeid(Skill_0731)},
        {732, typeid(Skill_0732)}, {733, typeid(Skill_0733)}, {735, typeid(Skill_0735)},   {736, typeid(Skill_0736)},
        {911, typeid(Skill_0911)}, {931, typeid(Skill_0931)}, {10001, typeid(Skill_10001)},
    };
    for (const auto& [logic, type] : classes) {
        std::shared_ptr<SkillAction> use = SkillLogicRegistry::Create(logic, &caster);
        ASSERT_NE(use, nullptr) << logic;
        // Through a reference to a polymorphic object typeid gives the dynamic class; asked of the
        // pointer it would give the shared_ptr type for every number.
        const SkillAction& made = *use;
        EXPECT_EQ(std::type_index(typeid(made)), type) << logic;
        // A class that left Clone to its parent would come back as the parent and fail the check
        // below.
        std::shared_ptr<SkillAction> copy = use->Clone();
        const SkillAction& copied = *copy;
        EXPECT_EQ(std::type_index(typeid(copied)), type) << "a copy for one use keeps the class of " << logic;
    }
}

// Each target's extra damage comes from its own missing hit points: at 400 of 1000 the blow costs
// 40 + 600 / 10 = 100, while a unit missing 9 loses just 40 in the same use.
TEST_F(SequenceSkills, AStrikeWithMissingHitPointsAddsATenthOfThemToThatTargetsBlowOnly)
{
    struct Case {
        MapVector cell;
        int hp;
        int hpAfter;
    };
    // Fire range: the square around the caster; 40 magic damage a blow.
    const std::vector<Case> cases{
        {{2, 3}, 1000, 960},
        {{3, 3}, 455, 361}, // 54 more: (1000 - 455) / 10, rounded towards zero
        {{1, 1}, 991, 951}, // 0 more: 9 / 10
        {{3, 2}, 400, 300},
    };
    std::vector<CharObject*> targets;
    for (const Case& c : cases) {
        CharObject& unit = Unit(c.cell, 2);
        unit.Stats().maxHp = 1000;
        unit.Stats().hp = c.hp;
        targets.push_back(&unit);
    }
    caster.SetCharType(TARGET_TYPE::HERO); // heroes' uses are recorded
    Cast(EnemyRow(2303), caster.chessPosition);
    // The expected step counts in these tests fit a processor step of about 0.064 s with each wait
    // rounded up: 0.5 s takes 8 steps, 0.3 s takes 5. The leading 1 is the step in which the use
    // begins.
    EXPECT_EQ(RunToIdle(), 1 + 8 + 5) << "the row's 0.5 s, then the 0.3 s pause";
    int lost = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(targets[i]->hpBase(), cases[i].hpAfter) << cases[i].cell.ToString();
        lost += cases[i].hp - cases[i].hpAfter;
    }
    scene.records.ArrangeRecord();
    int recorded = 0;
    for (const ArrangeHEvent& line : scene.records.GetRecordList()) {
        recorded += line.type == HistoryCType::Damage ? line.val * line.num : 0;
    }
    EXPECT_EQ(recorded, lost) << "every blow is merged into the use's history record";
}

// The wait grows by 0.15 s per cell of straight-line distance: (2, 2) to (5, 6) is 3 and 4 cells
// on the axes, so 5 cells and 0.75 s, which rounds up to 12 steps.
TEST_F(SequenceSkills, ATravellingStrikeWaitsForItsEffectToCrossTheDistance)
{
    struct Case {
        const char* what;
        MapVector target;
        int effect;
        int stepOfHit;
    };
    const std::vector<Case> cases{
        {"three cells in a row: 0.45 s", {2, 5}, 2, 1 + 8},
        {"three and four cells on the two axes: 0.75 s", {5, 6}, 2, 1 + 12},
        {"next to the caster: 0.15 s", {3, 2}, 2, 1 + 3},
        {"without an effect nothing travels", {2, 5}, 0, 1},
    };
    for (const Case& c : cases) {
        CharObject& target = Unit(c.target, 2);
        SkillGameData row = EnemyRow(2203);
        row.SkillEffect = c.effect;
        row.VAttackDamage = 20;
        Cast(row, c.target);
        EXPECT_EQ(StepOfFirstHit(target), c.stepOfHit) << c.what;
        // StepOfFirstHit stops right after the blow, so RunToIdle counts just the pause that
        // follows.
        EXPECT_EQ(RunToIdle(), 4) << "0.2 s after the blow: " << c.what;
        EXPECT_EQ(caster.chessPosition, MapVector(2, 2)) << "the caster does not move";
        target.Destroy();
    }
}

// A plain strike by the same caster gives the penetration to compare with, so the test holds
// whatever the caster's own value is.
TEST_F(SequenceSkills, ATravellingStrikeIgnoresAFurtherFifthOfPhysicalResistance)
{
    CharObject& target = Unit({2, 4}, 2);
    auto plain = Prepare(EnemyRow(2101), target.chessPosition);
    caster.AddExclusiveAction(plain);
    // One step lets the use begin, so HurtDmg is read while the strike is still under way.
    Tick();
    const float basePenetration = plain->HurtDmg().physicPenPer;
    RunToIdle();

    auto travelling = Cast(EnemyRow(2203), target.chessPosition);
    Tick();
    EXPECT_FLOAT_EQ(travelling->HurtDmg().physicPenPer, basePenetration + 0.2f);
    RunToIdle();
}

class JumpingStrikes : public testing::SkillClassFixture {
protected:
    // Every blow on the watched units, in the order they land.
    void Watch(CharObject& unit)
    {
        // The handler accepts whatever arguments the event passes and ignores them. It holds
        // references to the unit and to this fixture, so both must outlive any damage event that
        // reaches it.
        unit.onAfterDamage.Subscribe(CharObject::CharDmgDelegate::Handler::Of(this, unit.objID, [this, &unit](auto&&...) {
            blows.push_back(unit.objID);
        }));
    }

    std::vector<int> blows;
};

// Both targets stand next to the landing cell (2, 4), one on each axis, so a plus of distance 1
// reaches them both.
TEST_F(JumpingStrikes, LandOnThePickedCellAndOnlyTheOneWithADamageLogicHitsTwice)
{
    struct Case {
        int row;
        std::size_t blowsEach;
    };
    for (const Case& c : {Case{2302, 1}, Case{3013, 2}}) {
        // The previous case left the caster on (2, 4) and its blows in the log, so both are reset.
        caster.SetChessPos({2, 2});
        blows.clear();
        CharObject& first = Unit({2, 5}, 2);
        CharObject& second = Unit({3, 4}, 2);
        Watch(first);
        Watch(second);
        SkillGameData row = EnemyRow(c.row);
        row.FireRange = GRID_TYPE::PLUS;
        row.DamageDistance = 1;
        row.DamageMiniDistance = 1;
        Cast(row, {2, 4});
        RunToIdle();
        EXPECT_EQ(caster.chessPosition, MapVector(2, 4)) << c.row;
        EXPECT_EQ(std::count(blows.begin(), blows.end(), first.objID), c.blowsEach) << c.row;
        EXPECT_EQ(std::count(blows.begin(), blows.end(), second.objID), c.blowsEach) << c.row;
        first.Destroy();
        second.Destroy();
    }
}

// HurtList is the reference order: row 3013 strikes along it, row 2302 from its end. For a list of
// A, B the log reads A, B for 3013 and B, A for 2302.
TEST_F(JumpingStrikes, WalkTheHurtListInOppositeDirections)
{
    std::vector<std::vector<int>> orders;
    for (int rowID : {2302, 3013}) {
        caster.SetChessPos({2, 2});
        blows.clear();
        CharObject& first = Unit({2, 5}, 2);
        CharObject& second = Unit({3, 4}, 2);
        Watch(first);
        Watch(second);
        SkillGameData row = EnemyRow(rowID);
        row.FireRange = GRID_TYPE::PLUS;
        row.DamageDistance = 1;
        row.DamageMiniDistance = 1;
        // Without a damage logic each row strikes a unit once, so the log can match the two-entry
        // list exactly.
        row.DamageLogic = 0;
        auto use = Cast(row, {2, 4});
        // The list is there after the first step, before the leap ends and the blows fall.
        Tick();
        std::vector<int> hurt;
        for (CharObject* unit : use->HurtList()) {
            hurt.push_back(unit->objID);
        }
        RunToIdle();
        ASSERT_EQ(hurt.size(), 2u);
        if (rowID == 2302) {
            std::reverse(hurt.begin(), hurt.end());
        }
        EXPECT_EQ(blows, hurt) << "skill " << rowID;
        first.Destroy();
        second.Destroy();
    }
}

TEST_F(JumpingStrikes, AJumpWithNobodyAroundStillPausesAfterItsHit)
{
    auto use = Cast(EnemyRow(2302), {2, 4});
    const int steps = RunToIdle();
    EXPECT_EQ(caster.chessPosition, MapVector(2, 4));
    EXPECT_EQ(steps, 1 + 9 + 4) << "the 0.56 s leap, then the 0.2 s pause";
}

// A caster barred from moving stays on (2, 2), and the unit beside the picked cell keeps its
// starting 100 hit points. Since nothing changes, one unit serves both rows.
TEST_F(JumpingStrikes, AJumpThatCannotStartDropsTheStrike)
{
    CharObject& near = Unit({2, 5}, 2);
    caster.Stats().magicStates = BuffGameData::FLAG_NO_MOVE;
    for (int rowID : {2302, 3013}) {
        Cast(EnemyRow(rowID), {2, 4});
        RunToIdle();
        EXPECT_EQ(caster.chessPosition, MapVector(2, 2)) << rowID;
        EXPECT_EQ(near.hpBase(), 100) << rowID;
    }
}

// The buffs differ in who cast them: a unit of the caster's team 1, one of team 2 and nobody. Just
// the first survives, though the target itself belongs to team 2.
TEST_F(SequenceSkills, StrippingBuffsLeavesOnlyThoseOfTheCastersTeam)
{
    CharObject& target = Unit({2, 3}, 2);
    CharObject& ally = Unit({0, 0}, 1);
    CharObject& foe = Unit({5, 7}, 2);
    target.AddBuff(215, &ally);
    target.AddBuff(213, &foe);
    target.AddBuff(216, nullptr);
    SkillGameData row = EnemyRow(2305);
    row.UseRange = GRID_TYPE::PLUS;
    row.Distance = 1;
    row.FireRange = GRID_TYPE::SINGLE;
    // Damage logic 1 is set to show that the damage still follows the stripping: 100 - 40 - 30
    // leaves 30.
    row.DamageLogic = 1;
    row.VAttackDamage = 30;
    Cast(row, target.chessPosition);
    RunToIdle();
    EXPECT_TRUE(target.ContainBuff(215, 1)) << "cast by the caster's own team";
    EXPECT_FALSE(target.ContainBuff(213, 1)) << "cast by the other team";
    EXPECT_FALSE(target.ContainBuff(216, 1)) << "cast by no one: team 99";
    EXPECT_EQ(target.hpBase(), 30) << "then the damage logic: the row's 40 magic and 30 physical damage";
}

class ReturnToTag : public testing::SkillClassFixture {
protected:
    void SetUp() override
    {
        caster.chessTag = 7;
        for (MapVector cell : tagged) {
            BattleGlobal::Instance().EventManager()->AddTag(7, {cell.x, cell.y, 0});
        }
    }
    const std::vector<MapVector> tagged{{0, 7}, {5, 7}};
};

// A draw is made just when there is a choice. With one cell blocked the other is certain; with
// both free either landing is accepted, as the draw decides; with both blocked the caster goes to
// (0, 0).
TEST_F(ReturnToTag, SetsTheCasterOnAFreeTaggedCellDrawingOnlyBetweenTwoOrMore)
{
    struct Case {
        const char* what;
        std::vector<MapVector> taken;
        int draws;
        std::vector<MapVector> landings;
    };
    const std::vector<Case> cases{
        {"one free cell: no draw", {{0, 7}}, 0, {{5, 7}}},
        {"two free cells: one draw", {}, 1, {{0, 7}, {5, 7}}},
        {"no free cell: (0, 0)", {{0, 7}, {5, 7}}, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<CharObject*> blockers;
        for (MapVector cell : c.taken) {
            blockers.push_back(&Unit(cell, 2));
        }
        caster.SetChessPos({2, 2});
        // Reading the counter here discards draws made earlier, so the check after the use counts
        // its own alone.
        DrawsSinceLastLook();
        Cast(SampleRow(2406), caster.chessPosition);
        RunToIdle();
        EXPECT_EQ(DrawsSinceLastLook(), c.draws) << c.what;
        EXPECT_NE(std::find(c.landings.begin(), c.landings.end(), caster.chessPosition), c.landings.end())
            << c.what << ": " << caster.chessPosition.ToString();
        for (CharObject* unit : blockers) {
            EXPECT_EQ(unit->hpBase(), 100) << "no damage: " << c.what;
            unit->Destroy();
        }
    }
}

// The hit time counts only with an animation: 0.5 s is set in both cases, but the first hits after
// the 0.1 s pause in step 3, the second 8 steps later in step 11.
TEST_F(SequenceSkills, AFramedDamageLogicPausesATenthOfASecondBeforeAndAfterItsHit)
{
    struct Case {
        const char* what;
        int animation;
        float hitTime;
        int stepOfHit;
    };
    const std::vector<Case> cases{
        {"no animation: only the 0.1 s", 0, 0.5f, 1 + 2},
        {"an animation waits the row's hit time first", 6, 0.5f, 1 + 8 + 2},
    };
    for (const Case& c : cases) {
        CharObject& target = Unit({2, 3}, 2);
        SkillGameData row = EnemyRow(3014);
        row.Action = c.animation;
        row.HitTime = c.hitTime;
        row.DamageLogic = 1;
        row.VAttackDamage = 10;
        row.Buff.clear();
        Cast(row, caster.chessPosition);
        EXPECT_EQ(StepOfFirstHit(target), c.stepOfHit) << c.what;
        EXPECT_EQ(target.hpBase(), 90) << c.what;
        EXPECT_EQ(RunToIdle(), 2) << "0.1 s after the hit: " << c.what;
        target.Destroy();
    }
}

// The stop condition depends on the phase and on whose turn it is, so the test keeps the one
// handed in and calls it again as both change.
TEST_F(SequenceSkills, AFramedLogicsHitEffectLingersUntilTheTurnHasPassed)
{
    SkillGameData row = EnemyRow(3014);
    row.Action = 0;
    row.Buff.clear();
    testing::EffectLog fx;
    Cast(row, caster.chessPosition);
    RunToIdle();
    ASSERT_EQ(fx.plays, 2);
    ASSERT_EQ(fx.stops.size(), 1u);
    EXPECT_EQ(fx.stops[0].controlId, 2) << "the hit's playback";
    // A reference into the log: fx must stay alive and take no further stop request while it is
    // used.
    const SkillFx::StopTest& over = fx.stops[0].test;

    scene.phase = PhaseState::SetCamera;
    BattleGlobal::Instance().SwitchToNextTeam();
    EXPECT_FALSE(over()) << "still setting up";
    scene.phase = PhaseState::Hero;
    // Which side counts as mine is read, not assumed. The next switch reverses it, so the two
    // checks together cover the turn where the caster's ability to attack decides and the one
    // where the effect ends regardless.
    const bool mine = BattleGlobal::Instance().IsMyTurn();
    EXPECT_EQ(over(), !mine || !caster.CanActionAttack(false));
    BattleGlobal::Instance().SwitchToNextTeam();
    EXPECT_NE(BattleGlobal::Instance().IsMyTurn(), mine);
    EXPECT_EQ(over(), mine || !caster.CanActionAttack(false));
}

// The phases show timing in steps: a beam hits in step 1 + 2 + 7 = 10, for two frames and 0.4 s.
// In the last case the second hit comes three steps after the first, two for the 0.1 s and one
// more.
TEST_F(SequenceSkills, EachClassPlaysItsEffectsStartAndHitAtItsOwnMoments)
{
    struct Case {
        const char* what;
        int row;
        int action;
        MapVector target;
        const char* phases;
    };
    const std::vector<Case> cases{
        {"the plain skill: the hit after the row's 0.5 s", 2101, 1, {2, 3}, "S@1 H@9"},
        {"a jump: the hit once landed, after the 0.56 s leap", 2302, 6, {2, 4}, "S@1 H@10"},
        {"a travelling strike: 0.45 s over three cells", 2203, 7, {2, 5}, "S@1 H@9"},
        {"a framed logic without animation: 0.1 s apart", 3014, 0, {2, 2}, "S@1 H@3"},
        {"a framed logic with animation: the 0.5 s hit time first", 3014, 6, {2, 2}, "S@1 H@11"},
        {"a beam with a target: two frames, then 0.4 s", 2202, 6, {2, 5}, "S@1 H@10"},
        {"a beam with nobody hit plays no hit", 2202, 6, {4, 6}, "S@1"},
        {"one target after the other: a hit each, 0.1 s apart", 2703, 7, {2, 3}, "S@1 H@9 H@12"},
    };
    for (const Case& c : cases) {
        caster.SetChessPos({2, 2});
        std::vector<CharObject*> targets{&Unit({2, 5}, 2), &Unit({2, 3}, 2)};
        SkillGameData row = EnemyRow(c.row);
        row.Action = c.action;
        row.HitTime = 0.5f;
        // Logic 931 keeps the fire range of its row and gets a square use range of 3 cells, enough
        // for the target at (2, 5). The other rows fire at a single cell.
        row.FireRange = row.SkillLogic == 931 ? row.FireRange : GRID_TYPE::SINGLE;
        row.UseRange = row.SkillLogic == 931 ? GRID_TYPE::SQUARE : row.UseRange;
        row.Distance = row.SkillLogic == 931 ? 3 : row.Distance;
        row.MaxAffectNum = 2;
        row.Buff.clear();
        testing::EffectLog fx;
        Cast(row, c.target);
        // The step number is set before each Tick, since V_Play writes it down while the step
        // runs. The limit of 100 ends the loop if a use never finishes.
        for (fx.step = 1; fx.step <= 100 && !factory.processor().isIdle(); ++fx.step) {
            Tick();
        }
        EXPECT_EQ(fx.Phases(), c.phases) << c.what;
        for (CharObject* unit : targets) {
            unit->Destroy();
        }
    }
}

} // namespace
} // namespace game
