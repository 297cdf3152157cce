/*
 * Exercises skills that strike in a pattern: lanes swept in order, units struck one by one,
 * charges, rings, leaps and beams. Use aims a sample row at a cell, then StepsOfHits or RunToIdle
 * drives the processor; the tests compare the step of each hit, the hp left and the cell the
 * caster ends on. Where the visible effects matter, a NotedFx stands in as the effect player and
 * notes its playbacks. Table-driven tests share one board, so they clear their units and run to
 * idle before the next case.
 */
#include <algorithm>

#include "PatternSkillFixture.h"
#include "rules/board/BattleRecord.h"
#include "rules/board/RecordManager.h"
#include "rules/skills/Skill_2031.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/SkillLogicRegistry.h"
#include "rules/skills/UnitSkills.h"

namespace game {
namespace {

using StrikePatterns = testing::PatternSkillFixture;

// Notes every effect playback with the cells and units it was given.
class NotedFx : public SkillFx {
public:
    // Registers itself as the effect player for its own lifetime, so it must exist before the
    // skill is used. The destructor clears the registration, which keeps later uses from reaching
    // a dead object.
    NotedFx() { SetInstance(this); }
    ~NotedFx() override { SetInstance(nullptr); }

    struct Playback {
        int identify;
        Condition condition;
        std::size_t cells;
        std::size_t units;
    };
    std::vector<Playback> plays;

protected:
    int V_Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> data) override
    {
        // Missing data counts as no cells and no units. The result is the number of playbacks so
        // far, so the first one gives 1 and no call gives 0.
        plays.push_back({identify, condition, data ? data->positions.size() : 0, data ? data->targets.size() : 0});
        return static_cast<int>(plays.size());
    }
};

TEST_F(StrikePatterns, EveryClassIsMadeForItsLogicNumber)
{
    for (int logic : {1031, 1711, 1911, 2031, 2032, 2221, 2411, 2412, 2631, 3511}) {
        std::shared_ptr<SkillAction> made = SkillLogicRegistry::Create(logic, &caster);
        ASSERT_NE(made, nullptr) << logic;
        const SkillAction& prototype = *made;
        // typeid looks at the object behind the reference, so a logic number that yields a plain
        // SkillAction fails here. The same comparison on the copy below catches a class whose
        // Clone falls back to its base.
        EXPECT_NE(typeid(prototype), typeid(SkillAction)) << logic;
        std::shared_ptr<SkillAction> copy = made->Clone();
        const SkillAction& use = *copy;
        EXPECT_EQ(typeid(use), typeid(prototype)) << "a use is a copy of the same class: " << logic;
    }
}

TEST_F(StrikePatterns, LaneVolleySweepsLanesParallelToTheStrikeInLaneOrder)
{
    struct Case {
        const char* what;
        MapVector from;
        MapVector target;
        std::vector<MapVector> enemiesInHitOrder;
    };
    // Each list is written in the order the lanes are swept. In the last case x - y is 2 - 5 = -3,
    // then 3 - 4 = -1, then 4 - 3 = 1, so the three units lie in three neighbouring lanes.
    const std::vector<Case> cases{
        {"striking up sweeps columns in ascending x", {2, 0}, {2, 4}, {{1, 5}, {2, 3}, {3, 4}}},
        {"striking down sweeps them in descending x", {2, 7}, {2, 4}, {{3, 4}, {2, 3}, {1, 5}}},
        {"striking towards (1,1) groups cells by x - y, ascending", {0, 1}, {3, 4}, {{2, 5}, {3, 4}, {4, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        caster.SetPos(c.from);
        std::vector<CharObject*> enemies;
        for (MapVector cell : c.enemiesInHitOrder) {
            enemies.push_back(&Unit(cell, 2));
        }
        Use(8101, c.target);
        std::map<const CharObject*, int> hit = StepsOfHits(enemies);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_GT(hit[enemies[i]], 0) << "enemy " << i << " is struck";
            // One strike takes 10 of the 100 hp; a second lane reaching the same unit would leave
            // 80.
            EXPECT_EQ(enemies[i]->hpBase(), 90) << "enemy " << i << " is struck once";
            if (i > 0) {
                EXPECT_GT(hit[enemies[i]], hit[enemies[i - 1]]) << "each lane after the one before";
            }
        }
        // Clears the survivors, since the areas of the three cases overlap and leftover units
        // would be struck again.
        for (CharObject* enemy : enemies) {
            enemy->Dead(nullptr, 0);
        }
        RunToIdle();
    }
}

TEST_F(StrikePatterns, LaneVolleyShowsOneHitPerLaneOnThatLanesCells)
{
    NotedFx fx;
    caster.SetPos({2, 0});
    Unit({1, 5}, 2);
    Unit({3, 4}, 2);
    Use(8101, {2, 4});
    RunToIdle();
    ASSERT_EQ(fx.plays.size(), 4u) << "the start, then the three lanes of the 3 x 3 area";
    EXPECT_EQ(fx.plays[0].condition, SkillFx::Start);
    EXPECT_EQ(fx.plays[0].cells, 9u);
    // The area around (2,4) spans columns 1 to 3. The units stand in columns 1 and 3, so the
    // middle lane strikes nobody but still gets its playback.
    const std::vector<std::size_t> unitsPerLane{1, 0, 1};
    for (std::size_t lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(fx.plays[lane + 1].condition, SkillFx::Hit);
        EXPECT_EQ(fx.plays[lane + 1].identify, 2);
        EXPECT_EQ(fx.plays[lane + 1].cells, 3u) << "lane " << lane;
        EXPECT_EQ(fx.plays[lane + 1].units, unitsPerLane[lane]) << "lane " << lane;
    }
}

TEST_F(StrikePatterns, LaneVolleyStrikesAUnitAcrossTwoLanesWithTheFirstOnly)
{
    caster.SetPos({2, 0});
    // The unit's footprint of 2 reaches over columns 2 and 3, both of them lanes of this volley.
    // Being hit by each would leave it at 80.
    CharObject& wide = Unit({2, 3}, 2, 2);
    Use(8101, {2, 4});
    RunToIdle();
    EXPECT_EQ(wide.hpBase(), 90);
}

TEST_F(StrikePatterns, CleavingRushStrikesTheTargetCellFirstThenOthersOneByOne)
{
    caster.SetPos({2, 1});
    CharObject& onTarget1 = Unit({2, 3}, 2);
    CharObject& onTarget2 = Unit({2, 3}, 2);
    // Which of these four is struck third is left open; the test only counts how many are and
    // checks the one it finds.
    std::vector<CharObject*> around{&Unit({1, 2}, 2), &Unit({3, 2}, 2), &Unit({1, 4}, 2), &Unit({3, 4}, 2)};
    std::vector<CharObject*> all{&onTarget1, &onTarget2};
    all.insert(all.end(), around.begin(), around.end());
    Use(8102, {2, 3});
    std::map<const CharObject*, int> hit = StepsOfHits(all);

    EXPECT_GT(hit[&onTarget1], 0);
    // 0.1 s is 1.6 frames, rounded up to 2; with the frame of the hit itself the next hit follows
    // 3 steps later.
    EXPECT_EQ(hit[&onTarget2] - hit[&onTarget1], 3) << "the hit's own frame, then 0.1 s";
    const auto struck = std::count_if(around.begin(), around.end(), [&](CharObject* u) { return hit[u] > 0; });
    EXPECT_EQ(struck, 1) << "three units at most: the target cell's two, then one more";
    for (CharObject* unit : around) {
        if (hit[unit] > 0) {
            EXPECT_EQ(hit[unit] - hit[&onTarget2], 3);
            // A strike takes 40 hp, so a second one would leave 20.
            EXPECT_EQ(unit->hpBase(), 60) << "struck once";
        }
    }
    EXPECT_EQ(caster.chessPosition, MapVector(2, 1)) << "nobody died: the caster stays";
}

TEST_F(StrikePatterns, CleavingRushStepsIntoTheCellOfTheFirstUnitItKills)
{
    struct Case {
        const char* what;
        int hpOnTarget;
        int hpBeside;
        MapVector expected;
    };
    // A strike of 40 kills a unit with 30 hp and spares one with 100. When both die, the target
    // cell's unit is struck first, and its cell decides where the caster goes.
    const std::vector<Case> cases{
        {"the second unit dies, the first survived", 100, 30, {1, 3}},
        {"the first unit dies", 30, 30, {2, 3}},
        {"nobody dies", 100, 100, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have moved the caster, and the expected cells assume a start at
        // (2,1).
        caster.SetPos({2, 1});
        CharObject& onTarget = Unit({2, 3}, 2);
        onTarget.Stats().hp = c.hpOnTarget;
        CharObject& beside = Unit({1, 3}, 2);
        beside.Stats().hp = c.hpBeside;
        Use(8102, {2, 3});
        RunToIdle();
        EXPECT_EQ(caster.chessPosition, c.expected);
        // Both are removed whatever the rush did to them, so that the cells are free for the next
        // case.
        onTarget.Dead(nullptr, 0);
        beside.Dead(nullptr, 0);
        RunToIdle();
    }
}

TEST_F(StrikePatterns, ShovingBashOffersOnlyTargetsThatCanBePushedBack)
{
    struct Case {
        const char* what;
        MapVector casterCell;
        MapVector enemyCell;
        bool guarded;
        int behind; // 0 nothing, 1 a living unit, 2 a dead unit
        bool usable;
    };
    const std::vector<Case> cases{
        {"an empty cell behind", {2, 2}, {2, 3}, false, 0, true},
        {"a living colliding unit behind", {2, 2}, {2, 3}, false, 1, false},
        {"a dead unit behind does not block", {2, 2}, {2, 3}, false, 2, true},
        {"the target already carries the row's first buff", {2, 2}, {2, 3}, true, 0, false},
        {"the cell behind is off the board", {2, 6}, {2, 7}, false, 0, false},
        {"pushing sideways", {2, 2}, {3, 2}, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        caster.SetPos(c.casterCell);
        CharObject& enemy = Unit(c.enemyCell, 2);
        if (c.guarded) {
            enemy.AddBuff(209, &enemy);
        }
        // The cell the target would be pushed into, one step further along the line from the
        // caster: from (2,2) against (2,3) it is (2,4), sideways against (3,2) it is (4,2).
        // Against (2,7) it would be (2,8), outside the board, so that case places no blocker.
        const MapVector beyond = c.enemyCell + MapVector::LineDirection(c.casterCell, c.enemyCell);
        CharObject* blocker = c.behind != 0 ? &Unit(beyond, 2) : nullptr;
        if (c.behind == 2) {
            blocker->Dead(nullptr, 0);
        }
        SkillSlot& slot = *skills.SetOwnSkill(1, 8103);
        // The cast range alone decides here, without any use being queued: a target that can't be
        // pushed must be missing from the cells on offer.
        const std::vector<MapNode> range = slot.actionData()->GetCastRange(c.casterCell, false);
        const bool offered = std::any_of(range.begin(), range.end(),
                                         [&](const MapNode& node) { return node.position == c.enemyCell; });
        EXPECT_EQ(offered, c.usable);
        EXPECT_TRUE(std::none_of(range.begin(), range.end(),
                                 [&](const MapNode& node) { return node.position == c.casterCell; }))
            << "never the caster's own cell";
        enemy.Dead(nullptr, 0);
        // The blocker is null in the cases with nothing behind.
        if (blocker) {
            blocker->Dead(nullptr, 0);
        }
        RunToIdle();
    }
}

TEST_F(StrikePatterns, LaneChargeHitsTheStraightLaneFromTheCastersNeighbourToTheTarget)
{
    struct Case {
        const char* what;
        MapVector target;
        std::vector<MapVector> lane;
    };
    // The lane starts next to the caster and includes the target cell. It needs a straight line,
    // so a diagonal target or the caster's own cell leaves it empty.
    const std::vector<Case> cases{
        {"three cells straight ahead", {2, 5}, {{2, 3}, {2, 4}, {2, 5}}},
        {"two cells to the left", {0, 2}, {{1, 2}, {0, 2}}},
        {"a diagonal target yields nothing", {3, 3}, {}},
        {"the caster's own cell yields nothing", {2, 2}, {}},
    };
    SkillSlot& slot = *skills.SetOwnSkill(1, 8104);
    for (const Case& c : cases) {
        std::vector<MapVector> cells;
        for (const MapNode& node : slot.actionData()->V_CalcSkillFireRange(caster.chessPosition, c.target)) {
            cells.push_back(node.position);
            EXPECT_EQ(node.distance, MapVector::MoveDistance(caster.chessPosition, node.position)) << c.what;
        }
        // Both lists are sorted by the same key, so the order in which the range lists its cells
        // is not tested. With x below 8 the key is unique: (0,2) gives 16, (1,2) gives 17 and
        // (2,3) gives 26.
        std::sort(cells.begin(), cells.end(), [](MapVector a, MapVector b) { return a.x + a.y * 8 < b.x + b.y * 8; });
        std::vector<MapVector> lane = c.lane;
        std::sort(lane.begin(), lane.end(), [](MapVector a, MapVector b) { return a.x + a.y * 8 < b.x + b.y * 8; });
        EXPECT_EQ(cells, lane) << c.what;
    }
}

TEST_F(StrikePatterns, TheChargesFollowUpRunsBehindTheUseOrHoldsIt)
{
    struct Case {
        const char* what;
        int skillID;
        bool useEndsBeforeTheFollowUpHits;
    };
    for (const Case& c : {Case{"a chained follow-up starts once the use has ended", 8104, true},
                          Case{"an exclusive follow-up holds the use until it has ended", 8105, false}}) {
        SCOPED_TRACE(c.what);
        CharObject& inLane = Unit({2, 3}, 2);
        // It stands beside the target cell but off the lane x = 2, so a loss of its hp can only
        // come from the follow-up. The unit at (2,3) is struck by the charge and lies too far back
        // to be trampled.
        CharObject& besideHalt = Unit({3, 5}, 2);
        Use(c.skillID, {2, 5});
        SkillSlot& slot = *skills.GetOwnSkill(1);
        int useEnded = -1;
        int followUpHit = -1;
        for (int step = 1; step <= 100 && !factory.processor().isIdle(); ++step) {
            Tick();
            // The slot takes over the target cell when a use completes, which makes this the
            // visible sign that the use has ended.
            if (useEnded < 0 && slot.lastTargetPos == MapVector(2, 5)) {
                useEnded = step;
            }
            if (followUpHit < 0 && besideHalt.hpBase() < 100) {
                followUpHit = step;
            }
        }
        EXPECT_EQ(inLane.hpBase(), 90) << "the charge strikes its lane";
        EXPECT_EQ(besideHalt.hpBase(), 95) << "the follow-up tramples around the target cell";
        ASSERT_GT(useEnded, 0);
        ASSERT_GT(followUpHit, 0);
        // Ending in the same step as the hit does not count as ending before it, which is what the
        // exclusive case needs.
        EXPECT_EQ(useEnded < followUpHit, c.useEndsBeforeTheFollowUpHits) << useEnded << " / " << followUpHit;
        inLane.Dead(nullptr, 0);
        besideHalt.Dead(nullptr, 0);
        RunToIdle();
    }
}

TEST_F(StrikePatterns, StunningRingHitsAndBuffsEveryEnemyAfterHalfASecond)
{
    CharObject& near = Unit({2, 4}, 2);
    CharObject& diagonal = Unit({3, 3}, 2);
    CharObject& ally = Unit({1, 2}, 1);
    caster.SetCharType(TARGET_TYPE::HERO);
    // The ring is cast on the caster's own cell; the enemies around it are found from there.
    Use(8107, caster.chessPosition);
    std::map<const CharObject*, int> hit = StepsOfHits({&near, &diagonal, &ally});
    // Half a second is exactly 8 frames, so the hits come in step 9. The ally, though next to the
    // caster, is never hit and keeps the -1 of a unit without a hit.
    EXPECT_EQ(hit[&near], 9) << "eight battle frames of wait, then the hits";
    EXPECT_EQ(hit[&diagonal], 9);
    EXPECT_EQ(hit[&ally], -1);
    EXPECT_EQ(near.hpBase(), 80);
    EXPECT_TRUE(near.ContainBuff(201, 0));
    EXPECT_TRUE(diagonal.ContainBuff(201, 0));
    EXPECT_FALSE(ally.ContainBuff(201, 0));
    scene.records.ArrangeRecord();
    int damage = 0;
    for (const ArrangeHEvent& line : scene.records.GetRecordList()) {
        if (line.type == HistoryCType::Damage) {
            // A line may stand for several hits, so its value is multiplied by its count. Two hits
            // of 20 make 40, whether they share a line or not.
            damage += line.val * line.num;
        }
    }
    EXPECT_EQ(damage, 40) << "the record notes both hits";
}

TEST_F(StrikePatterns, LungeKeepsTheCastersCellAndPounceLandsOnTheTarget)
{
    struct Case {
        const char* what;
        int skillID;
        MapVector target;
        MapVector enemyCell;
        MapVector casterAfter;
    };
    // The lunge is aimed at the enemy's own cell and leaves the caster at (2,2). The pounce is
    // aimed at the empty cell (2,4) in front of the enemy and reaches it with the strike around
    // the landing cell.
    for (const Case& c : {Case{"a lunge only reaches", 8108, {2, 5}, {2, 5}, {2, 2}},
                          Case{"a pounce lands at once and strikes around", 8109, {2, 4}, {2, 5}, {2, 4}}}) {
        SCOPED_TRACE(c.what);
        caster.SetPos({2, 2});
        CharObject& enemy = Unit(c.enemyCell, 2);
        Use(c.skillID, c.target);
        // A single step is enough to fix the caster's cell. The check is repeated once the use is
        // over, so moving there late or moving back afterwards would both fail.
        Tick();
        EXPECT_EQ(caster.chessPosition, c.casterAfter) << "the board cell is decided in the first step";
        RunToIdle();
        EXPECT_EQ(enemy.hpBase(), 90);
        EXPECT_EQ(caster.chessPosition, c.casterAfter);
        enemy.Dead(nullptr, 0);
        RunToIdle();
    }
}

TEST_F(StrikePatterns, PounceMayLandOnTheCastersOwnCellOnlyInALaterStep)
{
    SkillSlot& slot = *skills.SetOwnSkill(1, 8109);
    // Asks for the range anew at each call, so the change to the chosen steps below is seen.
    auto ownCellUsable = [&] {
        const std::vector<MapNode> range = slot.actionData()->GetCastRange(caster.chessPosition, false);
        return std::any_of(range.begin(), range.end(),
                           [&](const MapNode& node) { return node.position == caster.chessPosition; });
    };
    EXPECT_FALSE(ownCellUsable()) << "the first step";
    // One step with one chosen cell; a list that isn't empty marks the choice as being past its
    // first step.
    caster.activeSkillPosList = {{MapVector(2, 4)}};
    EXPECT_TRUE(ownCellUsable()) << "once a step is chosen";
}

TEST_F(StrikePatterns, DrainingCutHealsTheCasterByTheHitBeforeItLands)
{
    // The hit is worth 25: the enemy falls from 100 to 75, and the caster rises from 50 by the
    // same amount.
    caster.Stats().hp = 50;
    CharObject& enemy = Unit({2, 3}, 2);
    Use(8110, enemy.chessPosition);
    RunToIdle();
    EXPECT_EQ(caster.hpBase(), 75);
    EXPECT_EQ(enemy.hpBase(), 75);
}

TEST_F(StrikePatterns, CleavingRushAndBeamShowTheirStartAndOneHit)
{
    struct Case {
        int skillID;
        std::size_t units;
    };
    // The rush reaches the target cell and the unit beside it, and although it strikes them one
    // after the other it shows a single hit with both. The beam from (2,1) to (2,3) passes the
    // unit at (1,3) and shows one.
    for (const Case& c : {Case{8102, 2}, Case{8111, 1}}) {
        // Made anew for each case, so the list of playbacks starts empty.
        NotedFx fx;
        caster.SetPos({2, 1});
        CharObject& first = Unit({2, 3}, 2);
        CharObject& second = Unit({1, 3}, 2);
        Use(c.skillID, {2, 3});
        RunToIdle();
        ASSERT_EQ(fx.plays.size(), 2u) << c.skillID;
        EXPECT_EQ(fx.plays[0].condition, SkillFx::Start);
        EXPECT_EQ(fx.plays[1].condition, SkillFx::Hit);
        EXPECT_EQ(fx.plays[1].units, c.units) << c.skillID;
        first.Dead(nullptr, 0);
        second.Dead(nullptr, 0);
        RunToIdle();
    }
}

TEST_F(StrikePatterns, BeamWaitsForItsGestureBeforeTheDamage)
{
    struct Case {
        const char* what;
        int skillID;
        int stepOfHit;
    };
    // 0.3 s is rounded up to 5 frames; with the beam's two steps the hit comes in step 5 + 2 + 1 =
    // 8. Without the gesture only the two steps remain, hence step 3.
    for (const Case& c : {Case{"an animated row without hit time waits 0.3 s", 8111, 8},
                          Case{"no animation and no hit time: no wait beyond the beam's two steps", 8112, 3}}) {
        CharObject& enemy = Unit({2, 5}, 2);
        Use(c.skillID, enemy.chessPosition);
        std::map<const CharObject*, int> hit = StepsOfHits({&enemy});
        EXPECT_EQ(hit[&enemy], c.stepOfHit) << c.what;
        EXPECT_EQ(enemy.hpBase(), 85) << c.what;
        enemy.Dead(nullptr, 0);
        RunToIdle();
    }
}

} // namespace
} // namespace game
