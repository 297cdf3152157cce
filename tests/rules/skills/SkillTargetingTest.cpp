/*
 * Checks how a skill action picks its cells and the units it affects. A use range gives the cells
 * that can be aimed at, FindAffectPos turns an aimed cell into an area ordered by distance from
 * the caster, and FindAffectTarget returns the units hit while it marks the cells of that same
 * area in place. Limits and ties are settled by the battle generator, so many tests count its
 * draws as well as results; a draw more or less would shift what follows it in the battle. Counts
 * are taken from the last look, so tests look once just before the call they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SkillFixture.h"
#include "rules/board/BoardPrinters.h"
#include "rules/board/LogCapture.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;
using Units = std::vector<CharObject*>;

std::vector<MapNode> Nodes(const Cells& cells)
{
    std::vector<MapNode> nodes;
    for (MapVector cell : cells) {
        // The distance is the same for each node, so it gives no cell precedence over another.
        nodes.emplace_back(cell, 1);
    }
    return nodes;
}

// Keeps the order of the area, which lets tests compare the result with a plain list.
Cells Usable(const std::vector<MapNode>& nodes)
{
    Cells cells;
    for (const MapNode& node : nodes) {
        if (node.isSkillUseable) {
            cells.push_back(node.position);
        }
    }
    return cells;
}

class SkillTargeting : public ::testing::Test, protected testing::SkillFixture {
protected:
    // A use of `row` by the caster, outside any slot.
    std::shared_ptr<SkillAction> Use(const SkillGameData& row)
    {
        // The action gets the row's address, so the row has to live as long as the action is used.
        auto action = std::make_shared<SkillAction>(&caster);
        action->SetSkillData(&row);
        return action;
    }

    CharObject& caster = Unit({2, 2}, 1);
};

TEST_F(SkillTargeting, TooManyAffectedUnitsAreCutByOneDrawEachAndOnlyTheKeptOnesCellsStayHit)
{
    SkillGameData row = Row(1);
    row.MaxAffectNum = 2;
    Units enemies{&Unit({2, 4}, 2), &Unit({3, 4}, 2), &Unit({4, 4}, 2)};
    std::vector<MapNode> area = Nodes({{2, 4}, {3, 4}, {4, 4}});
    // Discards whatever was drawn so far; the next look then counts the call under test alone.
    DrawsSinceLastLook();

    const Units affected = Use(row)->FindAffectTarget(area);

    // Three units against a limit of 2: one has to go, and one draw picks it.
    EXPECT_EQ(DrawsSinceLastLook(), 1);
    ASSERT_EQ(affected.size(), 2u);
    Cells expected;
    for (const CharObject* unit : affected) {
        expected.push_back(unit->chessPosition);
    }
    Cells hit = Usable(area);
    // Which unit was dropped depends on the seed, so the expected cells come from the units
    // returned. The area runs in ascending x, hence the sort by x.
    std::sort(expected.begin(), expected.end(), [](MapVector a, MapVector b) { return a.x < b.x; });
    EXPECT_EQ(hit, expected);
}

TEST_F(SkillTargeting, WithoutALimitEveryAffectedUnitIsTakenWithoutADraw)
{
    SkillGameData row = Row(1);
    // Zero means no limit, not a limit of no units.
    row.MaxAffectNum = 0;
    Unit({2, 4}, 2);
    Unit({3, 4}, 2);
    Unit({4, 4}, 1);
    std::vector<MapNode> area = Nodes({{2, 4}, {3, 4}, {4, 4}});
    DrawsSinceLastLook();

    EXPECT_EQ(Use(row)->FindAffectTarget(area).size(), 2u) << "the ally is not affected";
    EXPECT_EQ(DrawsSinceLastLook(), 0);
    EXPECT_EQ(Usable(area), (Cells{{2, 4}, {3, 4}}));
}

TEST_F(SkillTargeting, AGroundAreaOverItsLimitDropsCellsByDrawAndTheUnitsOnDroppedCells)
{
    SkillGameData row = Row(1);
    // With SPACE in the mask the limit counts cells and not units, and a unit is hit only if its
    // cell is kept.
    row.AffectTarget = TARGET_TYPE::SPACE | TARGET_TYPE::MINION;
    row.FireRange = GRID_TYPE::PLUS;
    row.DamageDistance = 1;
    // A lower bound of 0 brings the aimed cell into the plus, which makes five cells.
    row.DamageMiniDistance = 0;
    row.MaxAffectNum = 3;
    CharObject& enemy = Unit({3, 4}, 2);
    const auto use = Use(row);
    DrawsSinceLastLook();

    std::vector<MapNode> area = use->FindAffectPos({3, 5});
    // Gaps from the caster: (2,5) and (3,4) at 3, (3,5) at 4, (4,5) and
    // (3,6) at 5: two runs of two equal cells, one draw each.
    EXPECT_EQ(area.size(), 5u);
    EXPECT_EQ(DrawsSinceLastLook(), 2);
    for (std::size_t i = 1; i < area.size(); ++i) {
        EXPECT_LE(area[i - 1].distance, area[i].distance);
    }

    const Units affected = use->FindAffectTarget(area);
    // One draw for each cell over the limit: 5 - 3 = 2.
    EXPECT_EQ(DrawsSinceLastLook(), 2) << "5 cells above a limit of 3";
    const Cells hit = Usable(area);
    EXPECT_EQ(hit.size(), 3u);
    // The draw may or may not drop the enemy's cell, so the expected units are derived from the
    // cells that stayed.
    const bool enemyCellKept = std::find(hit.begin(), hit.end(), enemy.chessPosition) != hit.end();
    EXPECT_EQ(affected, enemyCellKept ? Units{&enemy} : Units{});
}

TEST_F(SkillTargeting, ARunOfCellsAtOneDistanceCostsOneDrawLessThanItsLength)
{
    SkillGameData row = Row(1);
    row.FireRange = GRID_TYPE::PLUS;
    row.DamageMiniDistance = 0;
    struct Case {
        MapVector aim;
        int reach;
        int draws;
    };
    // Gaps from the caster at (2,2): (0,7) alone gives 7; with its board
    // neighbours 7, 6, 6; (2,4) gives 2, 1 and three cells at 3.
    for (const Case& c : {Case{{0, 7}, 0, 0}, Case{{0, 7}, 1, 1}, Case{{2, 4}, 1, 2}}) {
        // For the aim (2,4) with reach 1 the runs are one cell at 1, one at 2 and three at 3. A
        // run of n costs n - 1 draws, so 0 + 0 + 2 = 2. At (0,7) two neighbours are off the board,
        // which leaves a run of two and one draw.
        row.DamageDistance = c.reach;
        const auto use = Use(row);
        DrawsSinceLastLook();
        const std::vector<MapNode> area = use->FindAffectPos(c.aim);
        EXPECT_EQ(DrawsSinceLastLook(), c.draws) << ::testing::PrintToString(c.aim) << " reach " << c.reach;
        // Shuffling stays within cells of equal distance, so the area is still sorted afterwards.
        EXPECT_TRUE(std::is_sorted(area.begin(), area.end(),
                                   [](const MapNode& a, const MapNode& b) { return a.distance < b.distance; }))
            << ::testing::PrintToString(c.aim);
    }
}

TEST_F(SkillTargeting, CodesWithoutAShapeOfTheirOwnOfferTheUsersFootprintAndHitTheTargetCellAlone)
{
    // A unit of size 2 covers two cells each way from its position, here (3,4) to (4,5).
    CharObject& big = Unit({3, 4}, 1, 2);
    auto use = std::make_shared<SkillAction>(&big);
    SkillGameData row = Row(1);
    use->SetSkillData(&row);
    const Cells footprint{{3, 4}, {4, 4}, {3, 5}, {4, 5}};
    for (const int code : {GRID_TYPE::TRIGGER_POS, GRID_TYPE::SHIFTSKILL_POS, GRID_TYPE::TRIGGER_TARGET,
                           GRID_TYPE::SHIFT_TARGET, GRID_TYPE::SELF, GRID_TYPE::NONE}) {
        // The row is changed after its address was given to the action, and the change has to take
        // effect: the plus set by the fixture would offer cells around the unit and not its own.
        row.UseRange = code;
        Cells offered;
        for (const MapNode& node : use->V_CalcSkillUseRange(big.chessPosition, false)) {
            offered.push_back(node.position);
        }
        // Both ends are passed, so a missing or extra cell fails too, while the order is left
        // open.
        EXPECT_TRUE(std::is_permutation(offered.begin(), offered.end(), footprint.begin(), footprint.end()))
            << "use range " << code;
    }
    for (const int code : {GRID_TYPE::LASTCASTER_POS, GRID_TYPE::LASTTARGET_POS, GRID_TYPE::TRIGGER_POS,
                           GRID_TYPE::SHIFTSKILL_POS, GRID_TYPE::NONE, 10, 12}) {
        row.DamageMiniDistance = 0;
        row.DamageDistance = 2;
        // A reach of 2 is passed on purpose: these codes ignore it and give the aimed cell alone.
        const std::vector<MapNode> hit = use->FindAffectPos({1, 1}, code, 2, 0);
        ASSERT_EQ(hit.size(), 1u) << "fire range " << code;
        EXPECT_EQ(hit[0].position, MapVector(1, 1)) << "fire range " << code;
    }
}

TEST_F(SkillTargeting, AVisibleUnaffectedUnitKeepsAGroundAreaOffItsCellButAnInvisibleOneDoesNot)
{
    SkillGameData row = Row(1);
    row.AffectTarget = TARGET_TYPE::SPACE | TARGET_TYPE::MINION;
    row.MaxAffectNum = 2;
    const auto use = Use(row);

    CharObject& ally = Unit({1, 4}, 1);
    std::vector<MapNode> area = Nodes({{1, 4}, {2, 4}, {3, 4}});
    DrawsSinceLastLook();
    use->FindAffectTarget(area);
    // Without the ally's cell two cells remain, which is just the limit of 2.
    EXPECT_EQ(DrawsSinceLastLook(), 0) << "the ally's cell does not count against the limit";
    EXPECT_EQ(Usable(area), (Cells{{2, 4}, {3, 4}}));

    // A dead ally no longer holds the cell, so the tower can stand in its place.
    ally.SetIsDead(true);
    CharObject& hidden = Unit({1, 4}, 2);
    // A tower is not in the row's mask, so it is not affected either; what differs from the ally
    // is the invisible flag. Its cell stays in, and three cells against a limit of 2 cost one
    // draw.
    hidden.SetCharType(TARGET_TYPE::TOWER);
    hidden.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE;
    area = Nodes({{1, 4}, {2, 4}, {3, 4}});
    use->FindAffectTarget(area);
    EXPECT_EQ(DrawsSinceLastLook(), 1) << "the hidden tower's cell counts";
    EXPECT_EQ(Usable(area).size(), 2u);
}

TEST_F(SkillTargeting, AChainTakesTheUnitStraightBehindFirstAndTheSideOnlyWhenThereIsRoom)
{
    SkillGameData row = Row(1);
    row.Type = SkillGameData::FLAG_CHAIN;
    CharObject& first = Unit({2, 4}, 2);
    CharObject& behind = Unit({2, 5}, 2);
    CharObject& aside = Unit({3, 5}, 2);
    // This dead unit is diagonal to the one behind, just as the one aside is diagonal to the
    // first. In the case without a limit it would join the chain if the dead counted.
    Unit({1, 6}, 2).SetIsDead(true);

    struct Case {
        int limit;
        bool behindAlive;
        Units expected;
    };
    const std::vector<Case> cases{
        {2, true, {&first, &behind}},
        // The unit aside neighbours both others and is still hit only once.
        {0, true, {&first, &behind, &aside}},
        {2, false, {&first, &aside}},
    };
    for (const Case& c : cases) {
        row.MaxAffectNum = c.limit;
        // The units are shared by the cases, so each case sets this one dead or alive afresh.
        behind.SetIsDead(!c.behindAlive);
        // The area starts with the first unit's cell alone. The chain adds the cells it jumps to,
        // so after a chain of three units it holds three usable cells.
        std::vector<MapNode> area = Nodes({{2, 4}});
        const Units affected = Use(row)->FindAffectTarget(area);
        // The order counts here: the chain lists units in the order it reaches them.
        EXPECT_EQ(affected, c.expected) << "limit " << c.limit << ", behind alive " << c.behindAlive;
        for (const MapNode& node : area) {
            EXPECT_FALSE(node.isPassOnly) << "the chain leaves no cell skipped";
        }
        EXPECT_EQ(Usable(area).size(), c.expected.size()) << "the chain's cells that found units stay";
    }
}

TEST_F(SkillTargeting, ALargeUnitIsAffectedOnceWithAllItsCellsInTheAreaMarked)
{
    SkillGameData row = Row(1);
    // The unit covers (2,4) and (3,4) of the area, so it is met twice but listed once; (1,4) is
    // empty and is not marked.
    CharObject& big = Unit({2, 4}, 2, 2);
    std::vector<MapNode> area = Nodes({{1, 4}, {2, 4}, {3, 4}});

    EXPECT_EQ(Use(row)->FindAffectTarget(area), Units{&big});
    EXPECT_EQ(Usable(area), (Cells{{2, 4}, {3, 4}}));
}

TEST_F(SkillTargeting, AnEmptyCellCanBeAimedAtOnlyByAGroundCast)
{
    SkillGameData unitSkill = Row(1);
    SkillGameData groundSkill = Row(2);
    groundSkill.Target = TARGET_TYPE::SPACE;
    Unit({2, 3}, 2);
    Unit({1, 2}, 1);

    // The cell (3,2) next to the caster is empty.
    EXPECT_FALSE(Use(unitSkill)->IsCastPosition({3, 2}));
    EXPECT_TRUE(Use(groundSkill)->IsCastPosition({3, 2}));
    EXPECT_TRUE(Use(unitSkill)->IsCastPosition({2, 3}));
    EXPECT_FALSE(Use(unitSkill)->IsCastPosition({1, 2})) << "an ally is no enemy target";
    EXPECT_FALSE(Use(groundSkill)->IsCastPosition({1, 2})) << "a ground cast may not land on a unit it cannot aim at";

    EXPECT_TRUE(Use(unitSkill)->IsInCastRange({2, 3}));
    EXPECT_FALSE(Use(unitSkill)->IsInCastRange({1, 2}));
    // The caster has four neighbour cells, and for the unit skill only the enemy's remains.
    EXPECT_EQ(Use(unitSkill)->GetCastRange(caster.chessPosition, false).size(), 1u);
}

TEST_F(SkillTargeting, TheTeamAndConditionRulesDecideWhoIsAffected)
{
    CharObject& enemy = Unit({2, 3}, 2);
    CharObject& ally = Unit({1, 2}, 1);
    // The ally keeps 100 hp, so a threshold near 30 separates the two.
    enemy.Stats().hp = 30;
    struct Case {
        int team;
        int condition;
        int arg;
        bool enemyAffected;
        bool allyAffected;
    };
    // Both bounds are inclusive. Condition 1 takes units with at least the argument: 30 passes at
    // 30 and fails at 31. Condition 2 takes units with at most the argument: 30 passes at 30, the
    // ally's 100 does not. CASTER matches neither unit, as neither is the caster.
    const std::vector<Case> cases{
        {TEAM_TYPE::ALL, 0, 0, true, true},        {TEAM_TYPE::SELF, 0, 0, false, true},
        {TEAM_TYPE::ENEMY, 0, 0, true, false},     {TEAM_TYPE::ALL, 1, 30, true, true},
        {TEAM_TYPE::ALL, 1, 31, false, true},      {TEAM_TYPE::ALL, 2, 30, true, false},
        {TEAM_TYPE::CASTER, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SkillGameData row = Row(1);
        row.AffectTeam = c.team;
        row.AffectCondition = c.condition;
        row.AffectArg1 = c.arg;
        const auto use = Use(row);
        EXPECT_EQ(use->IsAffectTarget(enemy), c.enemyAffected) << "team " << c.team << " condition " << c.condition;
        EXPECT_EQ(use->IsAffectTarget(ally), c.allyAffected) << "team " << c.team << " condition " << c.condition;
    }
    SkillGameData attackRow = Row(1);
    const auto attack = Use(attackRow);
    // Marking the use as an attack does not widen the teams: the row's ENEMY still decides.
    attack->SetHurtType(AttackType::Attack);
    EXPECT_TRUE(attack->IsAffectTarget(enemy));
    EXPECT_FALSE(attack->IsAffectTarget(ally));
}

TEST_F(SkillTargeting, AMissingTriggerTargetIsReportedAndAffectsNothing)
{
    testing::LogCapture log;
    SkillGameData row = Row(7);
    row.UseRange = GRID_TYPE::TRIGGER_TARGET;
    row.FireRange = GRID_TYPE::TRIGGER_TARGET;
    const auto use = Use(row);
    // Without a trigger target the position set here is what the use falls back to, though it
    // still hits nothing.
    use->SetPos({4, 4});

    EXPECT_EQ(use->FindTargetPos(), MapVector(4, 4));
    EXPECT_TRUE(use->FindAffectPos({4, 4}).empty());
    std::vector<MapNode> area = Nodes({{4, 4}});
    EXPECT_TRUE(use->FindAffectTarget(area).empty());
    EXPECT_TRUE(log.HasErrorEndingWith("no trigger targrt. (skill:7)"));

    CharObject& trigger = Unit({5, 5}, 2);
    use->SetTriggerTarget(&trigger);
    EXPECT_EQ(use->FindTargetPos(), trigger.chessPosition);
    // The aim (0,0) is far from the trigger unit; with this range the unit decides the area, not
    // the aim.
    area = use->FindAffectPos({0, 0});
    EXPECT_EQ(use->FindAffectTarget(area), Units{&trigger});
}

TEST_F(SkillTargeting, TheLastTargetOfANeverUsedSlotIsTheFirstCell)
{
    SkillGameData row = Row(40);
    row.UseRange = GRID_TYPE::LASTTARGET_POS;
    row.Target = TARGET_TYPE::SPACE;
    // The rows have to be loaded before the slot is filled, since a skill without a row gets no
    // slot.
    LoadRows({row});
    UnitSkills& skills = Skills(caster);
    SkillSlot& slot = *skills.SetOwnSkill(1, 40);
    const auto use = slot.GetAction();

    EXPECT_EQ(use->FindTargetPos(), MapVector(0, 0));
    const std::vector<MapNode> range = use->GetAttackRange(caster.chessPosition);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].position, MapVector(0, 0));

    // The action was taken before this change and still sees it, so it reads the last target from
    // the slot at the time of asking.
    slot.lastTargetPos = {4, 6};
    EXPECT_EQ(use->FindTargetPos(), MapVector(4, 6));
}

TEST_F(SkillTargeting, CastTargetsAreRedrawnOnlyWhenAskedToShuffle)
{
    SkillGameData row = Row(1);
    row.FireRange = GRID_TYPE::PLUS;
    row.DamageDistance = 1;
    row.DamageMiniDistance = 0;
    LoadRows({row});
    UnitSkills& skills = Skills(caster);
    const auto use = skills.SetOwnSkill(1, 1)->GetAction();
    CharObject& a = Unit({3, 4}, 2);
    CharObject& b = Unit({2, 5}, 2);
    CharObject& c = Unit({4, 5}, 2);
    DrawsSinceLastLook();

    const Units inOrder = use->GetCastTarget(caster.chessPosition, MapVector(3, 5), false);
    // The cells of a and b are both 3 away from the caster, a tie that costs no draw here, unlike
    // in FindAffectPos.
    EXPECT_EQ(inOrder, (Units{&a, &b, &c}));
    EXPECT_EQ(DrawsSinceLastLook(), 0);
    const Units shuffled = use->GetCastTarget(caster.chessPosition, MapVector(3, 5), true);
    EXPECT_EQ(DrawsSinceLastLook(), 2) << "one draw for each unit but the last";
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), inOrder.begin()));
}

TEST(BattleGenerator, ADrawBelowOneIsZeroAndLeavesTheSeedAlone)
{
    // Draw counts in the tests above compare generator states, so a draw with an empty range must
    // not move the state, or it would count as a step.
    QxRandom::Random random(77);
    const int before = random.State();
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.State(), before);
}

} // namespace
} // namespace game
