/*
 * Checks how a tree of AINode objects turns weight rows into scores. A test loads its rows first,
 * then builds a root for a group, adds candidates below the root and facts below a candidate, and
 * reads the scores back. Rows decide twice: whether a node may be created at all, and what it
 * weighs when it is scored. A fact scores its weight in hundredths, multiplied by value over
 * maximum when a maximum was given, and a structure node combines the scores of its children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/ai/AINode.h"
#include "rules/board/DesignRows.h"
#include "design/NodeaiDataPacket.h"

namespace game {
namespace {

using testing::DesignRows;

constexpr int Group = 7;
constexpr int Turn = 3;
constexpr int MoveRule = static_cast<int>(AIRule::Move);
constexpr int HeroDis = static_cast<int>(AIMove::HeroDis);
constexpr int Random = static_cast<int>(AIMove::Random);
constexpr int Attack = static_cast<int>(AIRule::AttackSkill);
// Attack facts are numbered upwards from the attack rule, while move facts such as HeroDis are
// used without an offset.
constexpr int HeroDmg = Attack + static_cast<int>(AIAttack::HeroDmg);

// Shared by the tests of this file and never reset, so no two rows built by Row get the same id.
int nextRowID = 1;

// Builds a row valid from turn 0 to 99, which includes Turn. The weight is in hundredths: an imp
// of 150 scores 1.5.
NodeaiGameData Row(int type, int imp, int flag = 0, int group = Group)
{
    NodeaiGameData row;
    row.id = nextRowID++;
    row.group = group;
    row.turn_s = 0;
    row.turn_e = 99;
    row.flag = flag;
    row.type = type;
    row.imp = imp;
    return row;
}

// Works on its own copy of the row, so the three condition fields can be set inline while a table
// is being listed.
NodeaiGameData With(NodeaiGameData row, int ifValue, int ifParm, int parm)
{
    row.if_value = ifValue;
    row.if_parm = ifParm;
    row.parm = parm;
    return row;
}

// The candidate rule is a structure row (facts below it), the facts leaves.
std::vector<NodeaiGameData> MoveGroup(std::vector<NodeaiGameData> facts, int candidateFlag = NodeaiGameData::FLAG_ROOT)
{
    std::vector<NodeaiGameData> rows{Row(MoveRule, 100, candidateFlag)};
    rows.insert(rows.end(), facts.begin(), facts.end());
    return rows;
}

// x becomes the first identity number (Parm1), so different x values give separate siblings and a
// test can tell from Parm1 which candidate won. The result is null when the root's group has no
// row for the move rule.
AINode* Candidate(AINode& root, int x, float value = 1.0f)
{
    return root.AddSubNode(Turn, MoveRule, 0, 0, 0, value, 0.0f, x, 0, 0);
}

TEST(AINodeTest, AFactAddedWithoutMaximumScoresItsWeight)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 150)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    ASSERT_NE(move, nullptr);
    ASSERT_NE(move->AddSubNode(Turn, HeroDis, 0, 0, 0, 4.0f, 0.0f, 0, 0, 0), nullptr);
    // The value 4 plays no part without a maximum; only the weight of 150 counts.
    EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), 1.5);
}

TEST(AINodeTest, AFactWithAMaximumScoresItsShareOfTheWeight)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 200)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    move->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 4.0f, 0, 0, 0);
    // 1 of 4 is a quarter, times the weight 2.0 gives 0.5.
    EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), 0.5);
}

TEST(AINodeTest, AFactWhoseRowsAllExcludeTheSituationIsNotCreated)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100, NodeaiGameData::FLAG_AFTER_MOVE), Row(Random, 100)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    // The flag on a row names the situation in which it does not apply. The only HeroDis row drops
    // out here, and with no row left the node is refused.
    EXPECT_EQ(move->AddSubNode(Turn, HeroDis, 0, 0, NodeaiGameData::FLAG_AFTER_MOVE, 1.0f, 0.0f, 0, 0, 0), nullptr);
    // A refused addition does not even create the child list: it is still null, not empty.
    EXPECT_EQ(move->AISubNode(), nullptr);
    EXPECT_NE(move->AddSubNode(Turn, Random, 0, 0, NodeaiGameData::FLAG_AFTER_MOVE, 1.0f, 0.0f, 0, 0, 0), nullptr);
    // In another situation the excluding row applies.
    EXPECT_NE(move->AddSubNode(Turn, HeroDis, 0, 0, NodeaiGameData::FLAG_BEFORE_MOVE, 1.0f, 0.0f, 0, 0, 0), nullptr);
    EXPECT_EQ(move->AISubNode()->size(), 2u);
}

TEST(AINodeTest, ARowAppliesOnlyInsideItsTurnRange)
{
    NodeaiGameData fact = Row(HeroDis, 100);
    fact.turn_s = 4;
    fact.turn_e = 5;
    DesignRows<NodeaiDataPacket> rows(MoveGroup({fact}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    // Both ends of the range count: turns 4 and 5 pass, 3 and 6 do not. The last identity number
    // changes between the later calls so that they cannot merge into the node made for turn 4.
    EXPECT_EQ(move->AddSubNode(3, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0), nullptr);
    EXPECT_NE(move->AddSubNode(4, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0), nullptr);
    EXPECT_NE(move->AddSubNode(5, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 1), nullptr);
    EXPECT_EQ(move->AddSubNode(6, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 2), nullptr);
}

TEST(AINodeTest, AnExactValueRowCreatesByTheAddedValueAndWeighsByTheSum)
{
    // The parm of 3 makes this an exact-value row: it applies to the value 3 alone.
    DesignRows<NodeaiDataPacket> rows(MoveGroup({With(Row(HeroDis, 100), 0, 0, 3)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    EXPECT_EQ(move->AddSubNode(Turn, HeroDis, 0, 0, 0, 2.0f, 0.0f, 0, 0, 0), nullptr);
    AINode* fact = move->AddSubNode(Turn, HeroDis, 0, 0, 0, 3.0f, 0.0f, 0, 0, 0);
    ASSERT_NE(fact, nullptr);
    EXPECT_DOUBLE_EQ(fact->GetNormalValue(Turn), 1.0);
    // A second addition of 3 is accepted, but the sum 6 no longer matches.
    EXPECT_EQ(move->AddSubNode(Turn, HeroDis, 0, 0, 0, 3.0f, 0.0f, 0, 0, 0), fact);
    EXPECT_FLOAT_EQ(fact->Value, 6.0f);
    // The node stays in the tree; it merely weighs nothing, because the row is looked up again
    // with the summed value when scoring.
    EXPECT_DOUBLE_EQ(fact->GetNormalValue(Turn), 0.0);
}

TEST(AINodeTest, TheFirstIdentityOfAQueryZeroTakesAnyRowWhileTheSecondMustMatch)
{
    DesignRows<NodeaiDataPacket> rows(
        MoveGroup({With(Row(HeroDmg, 100), static_cast<int>(AIAttackParm::Skill_2), 5, 0)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    // The row asks for Skill_2 and 5. A first number of 0 in the query is accepted by it, as is 2,
    // while 3 is refused. Parm1 differs in each call, so no result comes from merging with an
    // earlier node.
    EXPECT_NE(move->AddSubNode(Turn, HeroDmg, 0, 5, 0, 1.0f, 0.0f, 1, 0, 0), nullptr);
    EXPECT_NE(move->AddSubNode(Turn, HeroDmg, 2, 5, 0, 1.0f, 0.0f, 2, 0, 0), nullptr);
    EXPECT_EQ(move->AddSubNode(Turn, HeroDmg, 3, 5, 0, 1.0f, 0.0f, 3, 0, 0), nullptr);
    // 0 is no wildcard in the second place: it is compared with the row's 5 and fails just as 6
    // does.
    EXPECT_EQ(move->AddSubNode(Turn, HeroDmg, 2, 0, 0, 1.0f, 0.0f, 4, 0, 0), nullptr);
    EXPECT_EQ(move->AddSubNode(Turn, HeroDmg, 2, 6, 0, 1.0f, 0.0f, 5, 0, 0), nullptr);
}

TEST(AINodeTest, AStructureCandidateWithoutFactsScoresZeroWhileALeafCandidateScoresItsWeight)
{
    {
        DesignRows<NodeaiDataPacket> rows(MoveGroup({}));
        AINode root(Group);
        // The root flag makes the candidate a structure node, whose score comes from its children.
        // It has none, so its own value of 1 is ignored.
        EXPECT_DOUBLE_EQ(Candidate(root, 1)->GetNormalValue(Turn), 0.0);
    }
    {
        DesignRows<NodeaiDataPacket> rows(MoveGroup({}, 0));
        AINode root(Group);
        AINode* move = root.AddSubNode(Turn, MoveRule, 0, 0, 0, 1.0f, 2.0f, 1, 0, 0);
        // Without the flag the candidate is scored like a fact: 1 of 2 times the weight 1.0.
        EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), 0.5);
    }
}

TEST(AINodeTest, NegativeScoresCountAsZeroOnlyUnderTheAbsoluteBit)
{
    struct Case {
        int candidateFlag;
        double expected;
    };
    // The single fact scores -2.0. With the absolute bit on the candidate's row that counts as 0,
    // without it the negative sum passes through.
    for (const Case c : {Case{NodeaiGameData::FLAG_ROOT | NodeaiGameData::FLAG_ABS, 0.0},
                         Case{NodeaiGameData::FLAG_ROOT, -2.0}}) {
        DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, -200)}, c.candidateFlag));
        AINode root(Group);
        AINode* move = Candidate(root, 1);
        move->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
        EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), c.expected) << "flag " << c.candidateFlag;
    }
}

TEST(AINodeTest, ANegativeCandidateIsStillTheBestWhenEveryOtherIsLower)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, -100)}));
    AINode root(Group);
    Candidate(root, 1)->AddSubNode(Turn, HeroDis, 0, 0, 0, 3.0f, 0.0f, 0, 0, 0);
    // Candidate 1 scores the full -1.0 as it has no maximum, candidate 2 only half of it, -0.5.
    // The search for the best must therefore not start from 0, or neither would be found.
    Candidate(root, 2)->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 2.0f, 0, 0, 0);
    // A rule of -1 searches children of every rule; a rule number limits the search to that rule.
    AINode* best = root.GetMaxSubNode(Turn, -1);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->Parm1, 2);
    EXPECT_DOUBLE_EQ(best->GetNormalValue(Turn), -0.5);
}

TEST(AINodeTest, OfEqualCandidatesTheFirstAddedIsTheBest)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100)}));
    AINode root(Group);
    // All three score 1.0. The winner is 4, which is neither the lowest nor the last x, so only
    // the order of adding can explain it.
    for (int x : {4, 2, 9}) Candidate(root, x)->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
    EXPECT_EQ(root.GetMaxSubNode(Turn, -1)->Parm1, 4);
    // The root has move children only, so a search limited to attacks finds nothing.
    EXPECT_EQ(root.GetMaxSubNode(Turn, Attack), nullptr);
}

TEST(AINodeTest, AddingTheSameIdentityTwiceSumsValueAndMaximum)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    AINode* first = move->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 4.0f, 0, 0, 0);
    // The same rule and identity numbers lead to the existing node: the value becomes 1 + 2 = 3
    // and the maximum 4 + 2 = 6. A caller can thus collect one fact in several calls.
    AINode* second = move->AddSubNode(Turn, HeroDis, 0, 0, 0, 2.0f, 2.0f, 0, 0, 0);
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(first->Value, 3.0f);
    EXPECT_FLOAT_EQ(first->Max, 6.0f);
    ASSERT_EQ(move->AISubNode()->size(), 1u);
    // Another target, another node.
    EXPECT_NE(move->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 4.0f, 0, 7, 0), first);
}

TEST(AINodeTest, FactsSumUnlessTheNodeTakesItsBestChild)
{
    struct Case {
        int candidateFlag;
        double expected;
    };
    // The facts score 1.0 and 0.5. The highest bit on the parent's row keeps the larger one
    // instead of adding them.
    for (const Case c : {Case{NodeaiGameData::FLAG_ROOT, 1.0 + 0.5}, Case{NodeaiGameData::FLAG_ROOT | NodeaiGameData::FLAG_HIGHEST, 1.0}}) {
        DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100), Row(Random, 50)}, c.candidateFlag));
        AINode root(Group);
        AINode* move = Candidate(root, 1);
        move->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
        move->AddSubNode(Turn, Random, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
        EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), c.expected) << "flag " << c.candidateFlag;
    }
}

TEST(AINodeTest, ARelayReplacesItsValueAndWeighsOne)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDmg, 100)}));
    AINode root(Group);
    AINode* move = Candidate(root, 1);
    AINode* relay = move->AddRelayNode(0.25f, 3, 4, 0);
    // Unlike a fact, a repeated relay overwrites: 0.25 becomes 0.5, not 0.75, and the maximum
    // remains 1.
    EXPECT_EQ(move->AddRelayNode(0.5f, 3, 4, 0), relay);
    EXPECT_TRUE(relay->isRelay);
    EXPECT_FLOAT_EQ(relay->Value, 0.5f);
    EXPECT_FLOAT_EQ(relay->Max, 1.0f);
    relay->AddSubNode(Turn, HeroDmg, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
    // The relay scales what lies below it: 0.5 times the child's 1.0. It needs no row of its own,
    // and the candidate above takes the result over unchanged.
    EXPECT_DOUBLE_EQ(relay->GetNormalValue(Turn), 0.5);
    EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), 0.5);
}

TEST(AINodeTest, AnIncludedGroupIsReadAtThePlaceOfItsRowSoAnEarlierRowWins)
{
    const int included = Group + 1;
    NodeaiGameData include = Row(static_cast<int>(AIRule::AddAI), 0);
    // The if_value of an include row names the group whose rows are to be read in.
    include.if_value = included;
    for (const bool includeFirst : {true, false}) {
        std::vector<NodeaiGameData> table{Row(MoveRule, 100, NodeaiGameData::FLAG_ROOT)};
        if (includeFirst) table.push_back(include);
        table.push_back(Row(HeroDis, 300));
        if (!includeFirst) table.push_back(include);
        table.push_back(Row(HeroDis, 700, 0, included));
        DesignRows<NodeaiDataPacket> rows(table);
        AINode root(Group);
        AINode* move = Candidate(root, 1);
        move->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
        // Both groups hold a HeroDis row and the first one reached decides. With the include in
        // front that is the included 700, otherwise the group's own 300.
        EXPECT_DOUBLE_EQ(move->GetNormalValue(Turn), includeFirst ? 7.0 : 3.0);
    }
}

TEST(AINodeTest, TheWeightOfARuleOutsideTheGroupIsZeroAndOfARelayOne)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100)}));
    AINode root(Group);
    EXPECT_FLOAT_EQ(root.GetDataImp(Turn, static_cast<int>(AIRule::Relay), 0, 0, 0.0f, 0), 1.0f);
    EXPECT_FLOAT_EQ(root.GetDataImp(Turn, Attack, 0, 0, 0.0f, 0), 0.0f);
    EXPECT_FLOAT_EQ(root.GetDataImp(Turn, HeroDis, 0, 0, 0.0f, 0), 1.0f);
    // A rule without a row is also refused as a child.
    EXPECT_EQ(root.AddSubNode(Turn, Attack, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0), nullptr);
}

TEST(AINodeTest, RuleListsFilterByTypeTurnAndSituationOrFirstIdentity)
{
    NodeaiGameData late = Row(HeroDmg, 100);
    late.turn_s = 10;
    DesignRows<NodeaiDataPacket> rows(MoveGroup({With(Row(HeroDmg, 100), 1, 0, 0),
                                                 With(Row(HeroDmg, 200, NodeaiGameData::FLAG_AFTER_MOVE), 2, 0, 0),
                                                 late}));
    AINode root(Group);
    EXPECT_FALSE(root.GetRule(Turn, Random, 0).has_value());
    EXPECT_TRUE(root.GetDataRule(Turn, Random, 0).empty());
    // GetRule checks turn and situation. The 200 row is excluded after a move and the late row
    // starts at turn 10, which leaves the 100 row.
    const auto rule = root.GetRule(Turn, HeroDmg, NodeaiGameData::FLAG_AFTER_MOVE);
    ASSERT_TRUE(rule.has_value());
    ASSERT_EQ(rule->size(), 1u);
    EXPECT_EQ(rule->front()->imp, 100);
    // GetDataRule goes by the first identity instead: 0 takes both rows valid in turn 3, the 2
    // below only the row made for it. The after-move flag does not matter here.
    EXPECT_EQ(root.GetDataRule(Turn, HeroDmg, 0).size(), 2u);
    ASSERT_EQ(root.GetDataRule(Turn, HeroDmg, 2).size(), 1u);
    EXPECT_EQ(root.GetDataRule(Turn, HeroDmg, 2).front()->imp, 200);
    // Turn 12 lies inside the late row's range as well, so it joins the other two.
    EXPECT_EQ(root.GetDataRule(12, HeroDmg, 0).size(), 3u);
}

TEST(AINodeTest, AClearedRootKeepsItsEmptyChildListAndScoresZero)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100)}, 0));
    AINode root(Group);
    EXPECT_TRUE(root.isLeaf);
    Candidate(root, 1)->AddSubNode(Turn, HeroDis, 0, 0, 0, 1.0f, 0.0f, 0, 0, 0);
    root.ClearTable();
    // Clearing empties the list but keeps it, so callers meet either null or an empty list on a
    // node without children and have to handle both.
    ASSERT_NE(root.AISubNode(), nullptr);
    EXPECT_TRUE(root.AISubNode()->empty());
    EXPECT_EQ(root.GetMaxSubNode(Turn, -1), nullptr);
    EXPECT_DOUBLE_EQ(root.GetPercentValue(Turn), 0.0);
}

TEST(AINodeTest, AGroupWithoutRowsCreatesNothing)
{
    DesignRows<NodeaiDataPacket> rows(MoveGroup({Row(HeroDis, 100)}));
    AINode root(Group + 5);
    EXPECT_TRUE(root.AIData().empty());
    EXPECT_EQ(Candidate(root, 1), nullptr);
}

} // namespace
} // namespace game
