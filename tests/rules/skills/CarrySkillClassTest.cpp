// The steps of multi-step skills: move-and-cast, pull in, set down, hold and
// throw, each seen acting on a board from a sample skill row.
#include <algorithm>
#include <cmath>

#include "SkillClassFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/skills/Skill_0736.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;
using testing::Holds;
using testing::Usable;

Cells Positions(const std::vector<MapNode>& nodes)
{
    // Keeps the order of the nodes, so comparing two results also compares the order in which the
    // cells were found.
    Cells cells;
    for (const MapNode& node : nodes) {
        cells.push_back(node.position);
    }
    return cells;
}

class CarrySkills : public testing::SkillClassFixture {
protected:
    // The caster's first hero slot, which every step of a multi-step skill uses.
    SkillSlot& FirstStep(int skillID)
    {
        // Must run before the steps are cast: the slot's skillParam is where a grabbing or holding
        // step leaves its units for the step after it.
        SkillSlot* slot = skills.SetOwnSkill(1, skillID);
        EXPECT_NE(slot, nullptr);
        return *slot;
    }

    UnitSkills& skills = Skills(caster);
};

TEST_F(CarrySkills, AMoveAndCastRangeIsWhereTheCasterCanWalkWithTheRowsExtraSteps)
{
    struct Case {
        const char* what;
        int stepsLeft;
        int extra;
        bool noMove;
        int farthest;
    };
    // Steps left and the row's SkillParam1 add up, 2 + 1 = 3, unless the unit is held in place,
    // which discards both and not just the steps left.
    const std::vector<Case> cases{
        {"two steps left and one more from the row", 2, 1, false, 3},
        {"no step left and none from the row: searched with 0 steps", 0, 0, false, 0},
        {"held in place: searched with 0 steps", 2, 1, true, 0},
    };
    for (const Case& c : cases) {
        caster.Stats().remainMoveSpeed = c.stepsLeft;
        caster.Stats().magicStates = c.noMove ? BuffGameData::FLAG_NO_MOVE : 0;
        SkillGameData row = SampleRow(2602);
        row.SkillParam1 = c.extra;
        auto use = Prepare(row, caster.chessPosition);
        const std::vector<MapNode> range = use->V_CalcSkillUseRange(caster.chessPosition, false);
        int farthest = 0;
        // The search distance of the farthest node stands for the walking budget, and each node
        // returned must also be marked usable.
        for (const MapNode& node : range) {
            farthest = std::max(farthest, node.distance);
            EXPECT_TRUE(node.isSkillUseable) << c.what << " " << node.position.ToString();
        }
        EXPECT_EQ(farthest, c.farthest) << c.what;
    }
}

TEST_F(CarrySkills, AMoveAndCastFireRangeLooksOneStepFurtherAlongThePickedWay)
{
    SkillGameData row = SampleRow(2602);
    row.FireRange = GRID_TYPE::LINE;
    row.DamageDistance = 2;
    row.DamageMiniDistance = 1;
    // The same row with skill logic 0 gives the plain fire range, which serves as the yardstick
    // for the special one.
    SkillGameData plain = row;
    plain.SkillLogic = 0;
    auto use = Prepare(row, caster.chessPosition);
    auto base = Prepare(plain, caster.chessPosition);

    EXPECT_EQ(Positions(use->V_CalcSkillFireRange({2, 2}, {2, 4})),
              Positions(base->V_CalcSkillFireRange({2, 2}, {2, 4})))
        << "nothing picked yet: the plain fire range from the caster's cell";

    // One earlier pick of (3, 2), seen from the caster at (2, 2), gives the direction (1, 0). The
    // expected range therefore starts at the target (2, 4) and looks at (2, 4) + (1, 0) = (3, 4).
    caster.activeSkillPosList = {{{3, 2}}};
    EXPECT_EQ(Positions(use->V_CalcSkillFireRange({2, 2}, {2, 4})),
              Positions(base->V_CalcSkillFireRange({2, 4}, {3, 4})))
        << "picked to the +x side: seen from the target cell looking +x";
    // Shows that the pick changed the result. Without this check the comparison above could also
    // hold if both ranges happened to be alike.
    EXPECT_NE(Positions(use->V_CalcSkillFireRange({2, 2}, {2, 4})),
              Positions(base->V_CalcSkillFireRange({2, 2}, {2, 4})));
}

TEST_F(CarrySkills, AMoveAndCastCastsAfterEveryCellOneCellFurtherInThePreviousStepsDirection)
{
    SkillSlot& first = FirstStep(2602);
    // The direction is the last target minus the last caster cell, (2, 2) - (1, 2) = (1, 0). It
    // has to be set before GetAction's use is queued and run.
    first.lastCasterPos = {1, 2};
    first.lastTargetPos = {2, 2}; // the previous step went +x
    caster.Stats().physicalDamage = 100;
    CharObject& struckFirst = Unit({3, 3}, 2);
    CharObject& struckSecond = Unit({3, 4}, 2);
    // Stands on the -x side of the walked cell (2, 3), so it would lose hit points if the cast
    // went the wrong way.
    CharObject& aside = Unit({1, 3}, 2);
    auto use = first.GetAction();
    // The caster walks both cells in turn and casts from each, which hits (3, 3) from the first
    // and (3, 4) from the second. Each unit is struck once and drops from 100 to 40.
    use->SetPosList({{2, 3}, {2, 4}});
    caster.AddExclusiveAction(use);
    RunToIdle();
    EXPECT_EQ(caster.chessPosition, MapVector(2, 4));
    EXPECT_EQ(struckFirst.hpBase(), 40) << "Tremor's 60 % of 100 at (2, 3) + (1, 0)";
    EXPECT_EQ(struckSecond.hpBase(), 40) << "and at (2, 4) + (1, 0)";
    EXPECT_EQ(aside.hpBase(), 100);
}

TEST_F(CarrySkills, APulledUnitKeepsItsCellUntilTheSetDownMovesItToThePickedCell)
{
    // The slot is kept by reference because the pull writes the grabbed unit into its skillParam,
    // and the set-down reads it from there.
    SkillSlot& first = FirstStep(2603);
    CharObject& grabbed = Unit({2, 3}, 2);
    grabbed.SetCharType(TARGET_TYPE::HERO);
    SkillGameData grab = SampleRow(2603);
    grab.AffectTarget = TARGET_TYPE::HERO | TARGET_TYPE::MINION;
    grab.HitTime = 0.5f;
    auto pull = Cast(grab, grabbed.chessPosition);
    // 8 frames of the row's hit time, then the pull's dash of 0.5 s: the
    // use's node stays busy until the pulled unit has arrived.
    const int pullSteps = RunToIdle();
    EXPECT_GE(pullSteps, 1 + 8 + 8);
    EXPECT_EQ(grabbed.chessPosition, MapVector(2, 3)) << "a pull only shows the unit in the caster";
    EXPECT_TRUE(first.skillParam.has_value());

    // The set-down aims at an empty cell. The 10 damage can only reach the grabbed unit if it was
    // moved to (4, 2) before the damage logic ran.
    SkillGameData carry = SampleRow(2608);
    carry.HitTime = 0.25f;
    carry.DamageLogic = 1;
    carry.VAttackDamage = 10;
    carry.AffectTeam = TEAM_TYPE::ENEMY;
    carry.AffectTarget = TARGET_TYPE::HERO;
    Cast(carry, {4, 2});
    RunToIdle();
    EXPECT_EQ(grabbed.chessPosition, MapVector(4, 2));
    EXPECT_EQ(grabbed.hpBase(), 90) << "the damage logic that follows treats the unit set down";
}

TEST_F(CarrySkills, ASetDownWithoutACarryingStepMovesNobodyAndSkipsItsLandingWait)
{
    FirstStep(2603);
    CharObject& standing = Unit({4, 2}, 2);
    SkillGameData carry = EnemyRow(2608);
    carry.HitTime = 0.5f;
    carry.DamageLogic = 1;
    carry.VAttackDamage = 10;
    Cast(carry, standing.chessPosition);
    // The step count of a set-down with no carry stored at all, kept as the base for the
    // comparison at the end.
    const int withoutCarry = RunToIdle();
    EXPECT_EQ(standing.hpBase(), 90) << "the damage logic still runs";
    EXPECT_EQ(standing.chessPosition, MapVector(4, 2));

    // A pull at an empty cell still stores a carry, only without units. That is a different state
    // from no carry, and it alone brings the landing wait into the same set-down row.
    SkillGameData grabNobody = SampleRow(2603);
    Cast(grabNobody, {1, 2});
    RunToIdle();
    Cast(carry, standing.chessPosition);
    EXPECT_EQ(RunToIdle(), withoutCarry + 8) << "an empty carry still waits the 0.5 s landing in battle frames";
}

TEST_F(CarrySkills, AReleasingStepOffersThePreviousCellAgainAndTheSetDownNotTheWayOnward)
{
    Unit({2, 3}, 1); // an ally on the previous cell keeps it out of the plain ground range
    struct Case {
        int row;
        bool onwardOffered;
    };
    // The previous cell is (2, 3) and the cast starts from (2, 4), so onward means +y: (2, 5) and
    // (2, 6). Row 2608 must drop both although they lie within the square's distance of 2, while
    // 2609 and 2611 keep them.
    for (const Case& c : {Case{2608, false}, Case{2609, true}, Case{2611, true}}) {
        SkillGameData row = SampleRow(c.row);
        row.UseRange = GRID_TYPE::SQUARE;
        row.Distance = 2;
        row.MiniDistance = 1;
        row.Target = TARGET_TYPE::SPACE;
        row.Team = TEAM_TYPE::ALL;
        auto use = Prepare(row, {2, 4});

        caster.activeSkillPosList.clear();
        const Cells unpicked = Usable(use->V_CalcSkillUseRange({2, 4}, false));
        EXPECT_EQ(std::find(unpicked.begin(), unpicked.end(), MapVector(2, 3)), unpicked.end())
            << "nothing picked before: the plain range, " << c.row;

        // The last cell of the latest pick, (2, 3), counts as the previous cell. It is offered
        // again although the ally on it rules it out for the plain range.
        caster.activeSkillPosList = {{{2, 2}, {2, 3}}};
        const std::vector<MapNode> range = use->V_CalcSkillUseRange({2, 4}, false);
        const Cells usable = Usable(range);
        EXPECT_NE(std::find(usable.begin(), usable.end(), MapVector(2, 3)), usable.end()) << c.row;
        EXPECT_EQ(Holds(range, {2, 5}), c.onwardOffered) << c.row;
        EXPECT_EQ(Holds(range, {2, 6}), c.onwardOffered) << c.row;
        // A cell off the straight line stays on offer in each case, so only the way onward is cut
        // and not the whole far side.
        EXPECT_TRUE(Holds(range, {3, 5})) << c.row;

        // Emptying the real picks first proves that a simulated range takes its previous cell from
        // the simulation's own list.
        caster.activeSkillPosList.clear();
        caster.simulateSkillPosList = {{{2, 3}}};
        const Cells simulated = Usable(use->V_CalcSkillUseRange({2, 4}, true));
        EXPECT_NE(std::find(simulated.begin(), simulated.end(), MapVector(2, 3)), simulated.end())
            << "a simulation's own pick: " << c.row;
        caster.simulateSkillPosList.clear();
    }
}

TEST_F(CarrySkills, HeldUnitsAreThrownOntoThePickedCellAllWithTheSameFlyTime)
{
    SkillSlot& first = FirstStep(2610);
    // All three share one cell, so any difference in their arrival would have to come from the
    // throw and not from where they stood.
    std::vector<CharObject*> held{&Unit({2, 2}, 2), &Unit({2, 2}, 2), &Unit({2, 2}, 2)};
    SkillGameData hold = SampleRow(2610);
    hold.AffectTeam = TEAM_TYPE::ENEMY;
    hold.AffectTarget = TARGET_TYPE::MINION;
    Cast(hold, caster.chessPosition);
    RunToIdle();
    ASSERT_TRUE(first.skillParam.has_value());
    for (CharObject* unit : held) {
        EXPECT_EQ(unit->chessPosition, MapVector(2, 2)) << "held units keep their cells";
    }

    SkillGameData hurl = SampleRow(2611);
    // Without hit time or action the flight starts at once, and the ticks counted below measure
    // the flight alone. The zero percentage leaves exactly 10 damage for each unit.
    hurl.HitTime = 0.0f;
    hurl.Action = 0;
    hurl.PAttackDamage = 0;
    hurl.VAttackDamage = 10;
    hurl.AffectTarget = TARGET_TYPE::MINION;
    ASSERT_FLOAT_EQ(Skill_0736::FlyTime(caster, {2, 6}), 0.2f); // four cells
    Cast(hurl, {2, 6});
    // 0.2 s does not fit into three battle frames, so four ticks pass with the units on their old
    // cells and the fifth shows them landed.
    for (int step = 1; step <= 4; ++step) {
        Tick();
        for (CharObject* unit : held) {
            EXPECT_EQ(unit->chessPosition, MapVector(2, 2)) << "in flight for 4 frames, step " << step;
        }
    }
    Tick();
    for (CharObject* unit : held) {
        // Three units are thrown at one cell, so some may settle on a neighbouring one. Row 5 or
        // beyond covers the target and the cells around it.
        EXPECT_EQ(unit->chessPosition.y >= 5, true) << "landed at or beside (2, 6) after 0.2 s";
        EXPECT_EQ(unit->hpBase(), 90) << "the damage logic treats the thrown units";
    }
    RunToIdle();
}

TEST_F(CarrySkills, AUnitThatLeftTheBoardBetweenTheStepsIsNotCarriedOn)
{
    FirstStep(2610);
    CharObject& stays = Unit({2, 2}, 2);
    CharObject& leaves = Unit({2, 2}, 2);
    // The id is copied before Destroy, so the lookup below does not have to read from a unit that
    // is gone.
    const int leftID = leaves.objID;
    SkillGameData hold = SampleRow(2610);
    hold.AffectTeam = TEAM_TYPE::ENEMY;
    hold.AffectTarget = TARGET_TYPE::MINION;
    Cast(hold, caster.chessPosition);
    RunToIdle();
    leaves.Destroy();
    ASSERT_EQ(factory.GetObjectByID(leftID), nullptr);

    SkillGameData hurl = SampleRow(2611);
    hurl.HitTime = 0.0f;
    hurl.Action = 0;
    Cast(hurl, {2, 6});
    RunToIdle();
    // With one unit left there is no contest for the landing cell, so it must stand exactly on the
    // picked one.
    EXPECT_EQ(stays.chessPosition, MapVector(2, 6));
}

TEST_F(CarrySkills, AThrowWithNothingHeldWaitsOneFrame)
{
    // Sets the slot but casts no hold, so the throw finds nothing stored from an earlier step.
    FirstStep(2610);
    SkillGameData hurl = SampleRow(2611);
    hurl.HitTime = 0.0f;
    hurl.Action = 0;
    Cast(hurl, {2, 6});
    EXPECT_EQ(RunToIdle(), 2) << "the 0.01 s least wait is one battle frame";
}

TEST_F(CarrySkills, TheFlyTimeIsMeasuredOnTheUnmirroredBoardWhoeverWatches)
{
    // The local player is on team 1, so this client shows the board mirrored;
    // a footprint of 2 then sits 2 world units apart from where team 2's
    // clients show it. The fly time must not follow either picture.
    ASSERT_TRUE(BattleGlobal::Instance().IsUpsideDown());
    caster.volume = 2;
    // The offsets are 2 and 4 cells, a distance of about 4.47, which at 0.05 s per cell gives
    // about 0.224 s.
    EXPECT_FLOAT_EQ(Skill_0736::FlyTime(caster, {5, 7}), 0.05f * std::sqrt(2.0f * 2.0f + 4.0f * 4.0f));
}

// Models exist only while an engine runs; it must stand before the units.
struct RunningEngine {
    // ShownCarry lists this struct as its first base, so the engine starts before the fixture
    // makes its units and stops after the fixture is torn down.
    engine::Engine engine;
};

class ShownCarry : protected RunningEngine, public testing::SkillClassFixture {
protected:
    // Moves the default tween manager forward by hand and then reads the scale. The 0.8 s used
    // below lies past the 0.75 s tween, so the end value is seen and not one in between.
    float ScaleAfter(CharObject& unit, float seconds)
    {
        engine::TweenManager::Default().Update(seconds, seconds);
        return unit.root()->LocalScale().x;
    }
    UnitSkills& skills = Skills(caster);
};

TEST_F(ShownCarry, APulledUnitShrinksIntoTheCasterAndGrowsBackWhenSetDown)
{
    skills.SetOwnSkill(1, 2603);
    CharObject& grabbed = Unit({2, 3}, 2);
    ASSERT_NE(grabbed.root(), nullptr);
    SkillGameData grab = EnemyRow(2603);
    grab.HitTime = 0.5f;
    Cast(grab, grabbed.chessPosition);
    RunToIdle();
    EXPECT_FLOAT_EQ(ScaleAfter(grabbed, 0.8f), 0.0f) << "shrunk over 0.75 s";

    SkillGameData carry = SampleRow(2608);
    carry.HitTime = 0.5f;
    Cast(carry, {4, 2});
    RunToIdle();
    EXPECT_FLOAT_EQ(ScaleAfter(grabbed, 0.8f), 1.0f);
    // The default manager is shared, so tweens still on it are dropped before the units they act
    // on go away.
    engine::TweenManager::Default().KillAll();
}

} // namespace
} // namespace game
