/*
 * Runs the AITable builders on a small board and inspects the trees they produce for moves,
 * attacks, skills, purchases and emotes. Rows are loaded before the root is built, and the root is
 * then filled by one builder call. The number of random draws is checked like any other result,
 * since a changed count would shift the random sequence for everything that draws afterwards.
 * DrawsSinceLastLook counts from its previous call, so it is called once just before the builder
 * to discard the draws made during setup.
 */
#include <gtest/gtest.h>

#include "AIFixture.h"
#include "rules/ai/AINode.h"
#include "rules/ai/AITable.h"
#include "rules/ai/AIUnit.h"
#include "rules/ai/SkillSimulation.h"
#include "rules/board/BattleGlobal.h"
#include "rules/skills/SkillAction.h"
#include "design/GameData.h"

namespace game {
namespace {

using testing::AIFixture;

constexpr int MoveRule = static_cast<int>(AIRule::Move);
constexpr int AttackRule = static_cast<int>(AIRule::AttackSkill);
constexpr int Root = NodeaiGameData::FLAG_ROOT;

class AITableTest : public ::testing::Test, protected AIFixture {
protected:
    // Read from the running battle on each call, as rows are filtered by this number.
    int Turn() const { return BattleGlobal::Instance().CurSubTurnNumber(); }

    // The cells the actor reaches with its steps, pass-only cells left out.
    int StandCells(CharObject& unit)
    {
        int n = 0;
        for (const MapNode& node : factory.FindMovePosition(unit, unit.moveSpeed())) n += node.isPassOnly ? 0 : 1;
        return n;
    }
    // Adds up the attack's target cells over all cells the unit can stand on. A target cell
    // reached from several standing cells counts once for each of them.
    int AttackCells(CharObject& unit)
    {
        int n = 0;
        for (const MapNode& node : factory.FindMovePosition(unit, unit.moveSpeed())) {
            if (!node.isPassOnly) n += static_cast<int>(AIUnit::AttackAction(unit)->GetCastRange(node.position, true).size());
        }
        return n;
    }

    // The actor has two steps and the enemy stands three cells away, so it can be struck after
    // moving but not from the actor's own cell.
    CharObject& actor = Fighter({2, 3}, 1);
    CharObject& enemy = Fighter({2, 6}, 2);
};

TEST_F(AITableTest, EveryEvaluatedCellAndTargetCellDrawsOnceWhateverTheRows)
{
    struct Case {
        const char* what;
        std::vector<NodeaiGameData> rows;
        bool attacks;
    };
    // The first two cases hold no row for a random fact, yet they must draw as often as the third,
    // whose rows 6 and 221 weigh one.
    const std::vector<Case> cases{
        {"moves weighed, no random fact", {Node(MoveRule, 100)}, false},
        {"moves and attacks, no random fact", {Node(MoveRule, 100, Root), Node(AttackRule, 100, Root, 4)}, true},
        {"random facts weighed", {Node(MoveRule, 100, Root), Node(6, 10), Node(AttackRule, 100, Root, 4), Node(221, 10, 0, 4)},
         true},
    };
    for (const Case& c : cases) {
        LoadNodes(c.rows);
        AINode root(Group);
        DrawsSinceLastLook();
        AITable::AddMove(&root, Turn(), &actor, 0);
        // One draw for each cell to stand on, plus one for each target cell when an attack row
        // exists.
        const int expected = StandCells(actor) + (c.attacks ? AttackCells(actor) : 0);
        // Without this check the attack part of the expected count could be 0 and the cases would
        // prove nothing about attacks.
        ASSERT_GT(AttackCells(actor), 0) << "the enemy is within reach of some cell";
        EXPECT_EQ(DrawsSinceLastLook(), expected) << c.what;
        ASSERT_NE(root.AISubNode(), nullptr) << c.what;
        EXPECT_EQ(static_cast<int>(root.AISubNode()->size()), StandCells(actor)) << c.what;
    }
}

TEST_F(AITableTest, AMoveRejectedInThisSubTurnStopsTheWholeListWithoutDrawing)
{
    NodeaiGameData later = Node(MoveRule, 100);
    // Puts the only move row five sub-turns ahead, so every move is refused now.
    later.turn_s = Turn() + 5;
    LoadNodes({later, Node(6, 10)});
    AINode root(Group);
    DrawsSinceLastLook();
    AITable::AddMove(&root, Turn(), &actor, 0);
    // The random row 6 is valid already, but the refusal of the move comes before any draw is made
    // for the cell.
    EXPECT_EQ(DrawsSinceLastLook(), 0);
    EXPECT_TRUE(root.AISubNode() == nullptr || root.AISubNode()->empty());
}

TEST_F(AITableTest, TheStayCellWeighsBeforeMoveFactsAndTheOthersAfterMove)
{
    // Stands next to the actor, so that the attack has a target from the stay cell too.
    Fighter({2, 4}, 2);
    // Rows 236 and 234 are the two situation facts: the first is expected under the stay cell, the
    // second under cells reached by moving.
    LoadNodes({Node(MoveRule, 100, Root), Node(AttackRule, 100, Root, 4), Node(236, 100, 0, 4), Node(234, 100, 0, 4)});
    AINode root(Group);
    AITable::AddMove(&root, Turn(), &actor, 0);
    int stayCells = 0;
    int movedCells = 0;
    for (const auto& step : *root.AISubNode()) {
        const bool stay = MapVector(step->Parm1, step->Parm2) == actor.chessPosition;
        // The tree is nested as step, attack, relay for one target cell, then the facts about
        // striking that cell.
        const AINode* attack = step->GetMaxSubNode(Turn(), AttackRule);
        ASSERT_NE(attack, nullptr);
        // Cells from which the attack reaches nobody have no target cells.
        if (attack->AISubNode() == nullptr) continue;
        for (const auto& relay : *attack->AISubNode()) {
            ASSERT_NE(relay->AISubNode(), nullptr);
            EXPECT_EQ(relay->AISubNode()->front()->NodeRule, stay ? 236 : 234) << step->Parm1 << "," << step->Parm2;
            ++(stay ? stayCells : movedCells);
        }
    }
    // From its own cell the actor reaches only the neighbour at (2,4), not the enemy at (2,6).
    EXPECT_EQ(stayCells, 1);
    EXPECT_GT(movedCells, 0);
}

TEST_F(AITableTest, AKillWithinReachMakesTheAttackTheBestCandidate)
{
    // One hit point is less than the 30 damage of the normal attack, so any hit kills.
    Fighter({2, 4}, 2).Stats().hp = 1;
    // The highest bit lets a step count only its best child. The kill row 205 weighs 5.0 against
    // 0.01 for the random fact, so the attack outweighs chance.
    LoadNodes({Node(MoveRule, 100, Root | NodeaiGameData::FLAG_HIGHEST), Node(6, 1), Node(AttackRule, 100, Root, 4),
               Node(205, 500, 0, 4)});
    AINode root(Group);
    AITable::AddMove(&root, Turn(), &actor, 0);
    const AINode* best = root.GetMaxSubNode(Turn(), -1);
    ASSERT_NE(best, nullptr);
    const AINode* attack = best->GetMaxSubNode(Turn(), AttackRule);
    ASSERT_NE(attack, nullptr);
    // The children of the attack are target cells, with the position in Parm1 and Parm2.
    const AINode* cell = attack->GetMaxSubNode(Turn(), -1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(MapVector(cell->Parm1, cell->Parm2), MapVector(2, 4));
    EXPECT_GT(attack->GetNormalValue(Turn()), 1.0);
}

TEST_F(AITableTest, DangerAndDistanceFactsReadTheEnemySidesTables)
{
    BattleTeam* enemyTeam = BattleGlobal::Instance().GetBattleTeam(2);
    ASSERT_NE(enemyTeam, nullptr);
    // Entered for the actor's own cell (2,3), in the table of the opposing team.
    enemyTeam->AttackTable[2][3] = 150;
    LoadNodes({Node(MoveRule, 100, Root), Node(4, 100), Node(5, 100), Node(1, 100)});
    AINode step(Group);
    AITable::AddStep(&step, Turn(), &actor, actor.chessPosition, 32);
    std::vector<std::pair<int, float>> facts;
    for (const auto& fact : *step.AISubNode()) facts.emplace_back(fact->NodeRule, fact->Value / fact->Max);
    // The facts come in the builder's order 1, 4, 5, not in the row order 4, 5, 1. The 150 turns
    // into a share of 1.5, so a share may exceed 1.
    const std::vector<std::pair<int, float>> expected{{1, 11.0f / 14.0f}, {4, 1.5f}, {5, 1.0f}};
    EXPECT_EQ(facts, expected);
}

TEST_F(AITableTest, ASkillUsedOnTheOwnCellHasThatCellAsItsOnlyTarget)
{
    SkillGameData self = Row(101);
    // With this negative range the skill is used on the cell of its user.
    self.UseRange = -3;
    // Loading replaces the earlier rows, so the normal attack has to be listed again beside the
    // new skill.
    LoadRows({Row(AttackSkillID), self});
    // The actor's slots still point into the tables loaded before; take the new rows.
    Skills(actor).ReloadAll();
    LoadNodes({Node(AttackRule, 100, Root), Node(221, 10)});
    AINode node(Group);
    DrawsSinceLastLook();
    AITable::AddSkillList(&node, Turn(), *GameData::Instance().GetSkillData(101), &actor, actor.chessPosition, 1, 0, 4);
    ASSERT_NE(node.AISubNode(), nullptr);
    ASSERT_EQ(node.AISubNode()->size(), 1u);
    EXPECT_EQ(MapVector(node.AISubNode()->front()->Parm1, node.AISubNode()->front()->Parm2), actor.chessPosition);
    // A single target cell means a single draw, as with attacks.
    EXPECT_EQ(DrawsSinceLastLook(), 1);
}

TEST_F(AITableTest, EachTargetGetsItsOwnDamageAndKillFacts)
{
    CharObject& weak = Fighter({2, 4}, 2);
    weak.Stats().hp = 1;
    SkillGameData hit = Row(102);
    hit.VAttackDamage = 40;
    hit.FireRange = GRID_TYPE::SINGLE;
    LoadRows({Row(AttackSkillID), hit});
    LoadNodes({Node(AttackRule, 100, Root, 1), Node(202, 100, 0, 1), Node(205, 100, 0, 1)});
    AINode node(Group);
    // Both targets go into the same node. Their objID is part of the identity, which keeps the
    // facts from being summed into one.
    AITable::AddHurtList(Turn(), &node, *GameData::Instance().GetSkillData(102), &actor, &weak, 1, 0, 4);
    AITable::AddHurtList(Turn(), &node, *GameData::Instance().GetSkillData(102), &actor, &enemy, 1, 0, 4);
    std::vector<std::tuple<int, int, float>> facts;
    for (const auto& fact : *node.AISubNode()) facts.emplace_back(fact->NodeRule, fact->Parm1, fact->Value / fact->Max);
    // 40 damage against 1 hit point counts as a full share of 1.0, not 40, and adds the kill fact.
    // The enemy loses 0.4 of its hit points and survives, so it gets no kill fact.
    const std::vector<std::tuple<int, int, float>> expected{
        {202, weak.objID, 1.0f}, {205, weak.objID, 1.0f}, {202, enemy.objID, 0.4f}};
    EXPECT_EQ(facts, expected);
}

TEST(SkillSimulationTest, DamageComesFromTheReferencedRowAndAMissingReferenceDealsNothing)
{
    AIFixture board;
    SkillGameData shown = AIFixture::Row(110);
    // Row 110 points to 111, and only 111 is given the damage of 40 that the test expects for
    // both.
    shown.RefFireRange = 111;
    SkillGameData dealt = AIFixture::Row(111);
    dealt.VAttackDamage = 40;
    SkillGameData broken = AIFixture::Row(112);
    // No row 999 is loaded, so the lookup yields null, and the damage calculation must turn that
    // into 0 rather than fall back on row 112 itself.
    broken.RefFireRange = 999;
    board.LoadRows({shown, dealt, broken});
    CharObject& a = board.Fighter({1, 1}, 1);
    CharObject& b = board.Fighter({1, 2}, 2);
    const GameData& data = GameData::Instance();
    EXPECT_EQ(SkillSimulation::FindRefSkillData(data.GetSkillData(110)), data.GetSkillData(111));
    EXPECT_EQ(SkillSimulation::FindRefSkillData(data.GetSkillData(112)), nullptr);
    EXPECT_EQ(SkillSimulation::CalcSkillTotalDamage(data.GetSkillData(110), a, b), 40);
    EXPECT_EQ(SkillSimulation::CalcSkillTotalDamage(data.GetSkillData(112), a, b), 0);
    EXPECT_EQ(SkillSimulation::CalcSkillTotalDamage(nullptr, a, b), 0);
}

} // namespace
} // namespace game

namespace game {
namespace {

class PurchasesAndEmotes : public ::testing::Test, protected AIFixture {
protected:
    // Each weapon needs two rows tied together by its id: a structure row of type 100 and a fact
    // row of type 103 below it. A count of 2 gives four rows for 7001 and 7002.
    static std::vector<NodeaiGameData> WeaponRows(int count)
    {
        std::vector<NodeaiGameData> rows;
        for (int w = 1; w <= count; ++w) {
            rows.push_back(Node(100, 100, NodeaiGameData::FLAG_ROOT, 7000 + w));
            rows.push_back(Node(103, 10, 0, 7000 + w));
        }
        return rows;
    }
    int Turn() const { return BattleGlobal::Instance().CurSubTurnNumber(); }

    CharObject& hero = Fighter({2, 3}, 1, 0, TARGET_TYPE::HERO);
};

TEST_F(PurchasesAndEmotes, EveryWantedWeaponDrawsOnceAndOnlyTheFirstTwelveRowsCount)
{
    struct Case {
        int rows;
        int equipped;
        int draws;
    };
    // Two weapons draw twice, an equipped one is left out before its draw, and of 14 weapons the
    // last two are never looked at.
    for (const Case& c : {Case{2, 0, 2}, Case{2, 7001, 1}, Case{14, 0, 12}}) {
        LoadNodes(WeaponRows(c.rows));
        hero.equipWeapon[0] = c.equipped;
        AINode root(Group);
        DrawsSinceLastLook();
        const AITable::WantedWeapon wanted = AITable::GetMostWantWeapon(root, Turn(), &hero, 0);
        EXPECT_EQ(DrawsSinceLastLook(), c.draws) << c.rows << " rows, equipped " << c.equipped;
        ASSERT_NE(wanted.best, nullptr);
        EXPECT_NE(wanted.best->DataParm, c.equipped);
    }
}

TEST_F(PurchasesAndEmotes, AWeaponThatCannotBeBoughtIsWantedButNeverBecomesACandidate)
{
    // No weapon records: nothing can be bought.
    LoadNodes(WeaponRows(2));
    AINode root(Group);
    // Choosing the wanted weapon does not ask whether it can be bought; that is decided in
    // AddBuyWeapon, which then adds no candidate.
    EXPECT_NE(AITable::GetMostWantWeapon(root, Turn(), &hero, 0).best, nullptr);
    AINode buy(Group);
    AITable::AddBuyWeapon(&buy, Turn(), &hero, 0);
    EXPECT_TRUE(buy.AISubNode() == nullptr || buy.AISubNode()->empty());
}

TEST_F(PurchasesAndEmotes, EmotesUsedThisTurnAreNoCandidatesAndIdsShareBitsModuloThirtyTwo)
{
    // 37 modulo 32 is 5, so both emotes share bit 5 of the used mask.
    LoadNodes({Node(300, 100, 0, 5), Node(310, 10, 0, 5), Node(300, 100, 0, 37), Node(310, 10, 0, 37)});
    struct Case {
        int used;
        int draws;
    };
    // Bit 5 blocks both emotes and nothing is drawn; bit 6 belongs to neither, so both draw as
    // with an empty mask.
    for (const Case& c : {Case{0, 2}, Case{1 << 5, 0}, Case{1 << 6, 2}}) {
        AINode root(Group);
        DrawsSinceLastLook();
        AITable::AddUseEmote(&root, Turn(), &hero, c.used, 0);
        EXPECT_EQ(DrawsSinceLastLook(), c.draws) << c.used;
    }
}

} // namespace
} // namespace game
