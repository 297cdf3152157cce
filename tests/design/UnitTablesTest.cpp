/*
 * Checks how the skill, skin, decision-node and special-case tables resolve the links between
 * their rows. Some links are settled while the table loads, such as a skill filling empty fields
 * from its reference, and others are followed when a lookup is made, such as skill steps and node
 * includes. Looping links must end the lookup and leave an error in the log, so those tests create
 * a LogCapture before loading. The tables are shared instances, which the fixture clears after a
 * test.
 */
#include "design/DesignTestSupport.h"
#include "design/GameData.h"
#include "design/GameDefTypes.h"
#include "design/NodeaiDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/SpecialCaseDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using design_test::LoadRows;
using design_test::LogCapture;
using namespace game;

class UnitTablesTest : public ::testing::Test {
protected:
    void TearDown() override {
        SkillDataPacket::ClearInstance();
        SkinDataPacket::ClearInstance();
        NodeaiDataPacket::ClearInstance();
        SpecialCaseDataPacket::ClearInstance();
    }
};

// A refID of 0 means the skill inherits from nothing.
SkillGameData Skill(int id, int refID = 0) {
    SkillGameData skill;
    skill.id = id;
    skill.refID = refID;
    return skill;
}

// Skill 101 sets only its cooldown, so 2 stays and the name, hit time and buff list come from
// skill 100. The id and refID are never inherited; otherwise row 101 would take on the identity of
// row 100.
TEST_F(UnitTablesTest, ASkillTakesItsReferencesValuesForItsEmptyFieldsOnly) {
    SkillGameData base = Skill(100);
    base.Name = "X";
    base.ColdDown = 5;
    base.HitTime = 0.5f;
    base.Buff = testing_support::Held({40});
    SkillGameData derived = Skill(101, 100);
    derived.ColdDown = 2;
    auto table = LoadRows<SkillDataPacket>({base, derived});
    const SkillGameData* skill = table->GetData(101);
    EXPECT_EQ(skill->Name, "X");
    EXPECT_EQ(skill->ColdDown, 2);
    EXPECT_EQ(skill->HitTime, 0.5f);
    EXPECT_EQ(skill->Buff, std::vector<std::int32_t>{40});
    EXPECT_EQ(skill->refID, 100);
    EXPECT_EQ(skill->id, 101);
}

// Rows are filled one after another in a single pass, and a row copies its reference as it stands
// at that moment, so the order of rows in the table changes the result.
TEST_F(UnitTablesTest, InheritanceFollowsTableOrder) {
    // A (ref B) before B (ref C): A gets B as authored, without what B takes from C.
    SkillGameData c = Skill(3);
    c.Icon = 33;
    SkillGameData b = Skill(2, 3);
    b.Name = "B";
    SkillGameData a = Skill(1, 2);
    auto early = LoadRows<SkillDataPacket>({a, b, c});
    EXPECT_EQ(early->GetData(1)->Name, "B");
    EXPECT_EQ(early->GetData(1)->Icon, 0);
    EXPECT_EQ(early->GetData(2)->Icon, 33);

    // With the order reversed, B already holds icon 33 from C when A copies it, so the value
    // travels across both links.
    auto late = LoadRows<SkillDataPacket>({c, b, a});
    EXPECT_EQ(late->GetData(1)->Icon, 33);
}

// Skill 7 leaves AffectTarget unset and gets MINION from its Target; skill 8 names HERO itself and
// keeps it.
TEST_F(UnitTablesTest, AnAffectTargetOfZeroBecomesTheTarget) {
    SkillGameData skill = Skill(7);
    skill.Target = TARGET_TYPE::MINION;
    SkillGameData own = Skill(8);
    own.Target = TARGET_TYPE::MINION;
    own.AffectTarget = TARGET_TYPE::HERO;
    auto table = LoadRows<SkillDataPacket>({skill, own});
    EXPECT_EQ(table->GetData(7)->AffectTarget, TARGET_TYPE::MINION);
    EXPECT_EQ(table->GetData(8)->AffectTarget, TARGET_TYPE::HERO);
    EXPECT_TRUE(table->GetData(7)->IsSkillType(0) == false);
}

TEST_F(UnitTablesTest, MultiStepSkillsListTheirStepsAndALoopEndsTheList) {
    // A step skill needs both the multi-step flag in Type and the id of its successor in
    // ShiftSkill.
    auto step = [](int id, std::vector<std::int32_t> next) {
        SkillGameData skill = Skill(id);
        skill.Type = SkillGameData::FLAG_MULTISTEPS_NEW;
        skill.ShiftSkill = testing_support::Held(next);
        return skill;
    };
    SkillGameData last = Skill(4);
    LogCapture log;
    auto table = LoadRows<SkillDataPacket>({step(1, {2}), step(2, {3}), step(3, {4}), last, step(10, {11}),
                                            step(11, {10})});
    // The list leaves out the starting skill: 1 leads to 2, 3 and 4, which makes three entries.
    // Skill 4 has no successor and ends the chain.
    auto steps = table->GetMultiStep(1);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->id, 2);
    EXPECT_EQ(steps[2]->id, 4);
    EXPECT_EQ(table->GetNextStepSkill(4), nullptr);
    // 10 leads to 11 and 11 back to 10. The walk stops on returning to its start, so only 11 is
    // listed; the error itself names the row where the loop begins.
    EXPECT_EQ(table->GetMultiStep(10).size(), 1u);
    EXPECT_TRUE(log.HasError("design data 'SkillDataPacket' row id 10: field 'ShiftSkill' starts a link chain"));
}

// Skills 1 and 2 refer to each other, so no final skill exists and the lookup gives null instead
// of running on. Skill 3 leads to 2105, which refers no further and is the answer.
TEST_F(UnitTablesTest, ALoopingFireRangeChainIsReportedAndFindsNothing) {
    SkillGameData a = Skill(1);
    a.RefFireRange = 2;
    SkillGameData b = Skill(2);
    b.RefFireRange = 1;
    SkillGameData c = Skill(3);
    c.RefFireRange = 2105;
    SkillGameData target = Skill(2105);
    LogCapture log;
    auto table = LoadRows<SkillDataPacket>({a, b, c, target});
    EXPECT_EQ(table->GetFireRangeSkill(1), nullptr);
    EXPECT_EQ(table->GetFireRangeSkill(3)->id, 2105);
    EXPECT_TRUE(log.HasError("row id 1: field 'RefFireRange'"));
}

SkinGameData Skin(int id, int hero, int slot) {
    SkinGameData skin;
    skin.id = id;
    skin.HeroID = hero;
    skin.IndexInHero = slot;
    return skin;
}

// Skins 31 and 32 share hero 7 and slot 2, and the first row wins. Hero 0 finds nothing by slot
// even though skin 34 is listed under it.
TEST_F(UnitTablesTest, HeroSkinsByslotAndByNegativeId) {
    auto table = LoadRows<SkinDataPacket>({Skin(31, 7, 2), Skin(32, 7, 2), Skin(33, 7, 12), Skin(34, 0, 1)});
    EXPECT_EQ(table->GetHeroSkin(7, 2)->id, 31);
    EXPECT_EQ(table->GetHeroSkin(7, 5), nullptr);
    // A negative slot is a skin id with its sign turned: -32 finds skin 32, whatever the hero.
    EXPECT_EQ(table->GetHeroSkin(0, -32)->id, 32);
    EXPECT_EQ(table->GetHeroSkin(7, 10), nullptr);
    EXPECT_EQ(table->GetHeroSkin(8, 0), nullptr);
    EXPECT_EQ(table->GetHeroSkin(0, 1), nullptr);
    // The smallest int has no positive counterpart, so turning its sign would overflow; the lookup
    // must answer null.
    EXPECT_EQ(table->GetHeroSkin(7, std::numeric_limits<int>::min()), nullptr);
}

// Type 99 makes an include, whose if_value names the group to insert. The id is left unset because
// nodes are looked up by group.
NodeaiGameData Node(int group, int type, int ifValue = 0, int flag = 0) {
    NodeaiGameData node;
    node.group = group;
    node.type = type;
    node.if_value = ifValue;
    node.flag = flag;
    return node;
}

// The include gives way to the two nodes of group 6 at its own position, so three rows become 200,
// 100, 300, 0 and the order of decisions is kept.
TEST_F(UnitTablesTest, DecisionNodeIncludesExpandInPlace) {
    auto table = LoadRows<NodeaiDataPacket>(
        {Node(5, 200), Node(5, 99, 6), Node(5, 0), Node(6, 100), Node(6, 300)});
    auto nodes = table->GetAITable(5);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0]->type, 200);
    EXPECT_EQ(nodes[1]->type, 100);
    EXPECT_EQ(nodes[2]->type, 300);
    EXPECT_EQ(nodes[3]->type, 0);
    EXPECT_TRUE(table->GetAITable(9).empty());
    EXPECT_EQ(table->GetData(1), nullptr);
}

// Group 1 includes group 2, which includes group 1 again. The second visit to group 1 is cut,
// leaving its node 0 followed by 200. The message says row id 0 because Node sets no id.
TEST_F(UnitTablesTest, AnIncludeCycleIsCutAndReported) {
    LogCapture log;
    auto table = LoadRows<NodeaiDataPacket>({Node(1, 0), Node(1, 99, 2), Node(2, 200), Node(2, 99, 1)});
    auto nodes = table->GetAITable(1);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1]->type, 200);
    EXPECT_TRUE(log.HasError("design data 'NodeaiDataPacket' row id 0: field 'if_value' starts a link chain"));
}

// Flag 10 is 8 + 2, which turns on isABS but neither of the other two queries; 16 marks a leaf.
TEST_F(UnitTablesTest, NodeFlagsReadAsTheirQueries) {
    NodeaiGameData node = Node(1, 0, 0, 10);
    EXPECT_FALSE(node.isLeaf());
    EXPECT_TRUE(node.isABS());
    EXPECT_FALSE(node.isHighest());
    EXPECT_TRUE(Node(1, 0, 0, 16).isLeaf());
}

// Offsets run to both sides of the origin, so a negative entry is valid data here and must not
// cause its row to be skipped.
TEST_F(UnitTablesTest, SpecialCasesKeepNegativeOffsets) {
    SpecialCaseGameData spc;
    spc.group = 3;
    spc.posx = testing_support::Held({-1, 0, 1});
    spc.posy = testing_support::Held({-2, 0, 7});
    auto table = LoadRows<SpecialCaseDataPacket>({spc});
    ASSERT_EQ(table->GetSPC(3).size(), 1u);
    EXPECT_EQ(table->GetSPC(3)[0]->posx[0], -1);
    EXPECT_TRUE(table->GetSPC(4).empty());
}

} // namespace
