// Skills aimed at the cells a stage script tagged.
#include <gtest/gtest.h>

#include <vector>

#include "SkillFixture.h"
#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/skills/SkillAction.h"
#include "design/GameData.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;

// Row 1 names its tag in Distance and DamageDistance, which for these range types hold a tag
// number and not a length. Row 2 has a Distance of 0 and so takes its use range from the user's
// chessTag, while its fire range still names tag 5.
class TagRanges : public ::testing::Test, protected testing::SkillFixture {
protected:
    static constexpr int Tag = 5;

    TagRanges()
    {
        SkillGameData toTag = Row(1);
        toTag.UseRange = GRID_TYPE::TAG_POS;
        toTag.Distance = Tag;
        toTag.FireRange = GRID_TYPE::TAG_POS;
        toTag.DamageDistance = Tag;
        SkillGameData ownTag = toTag;
        ownTag.id = 2;
        ownTag.Distance = 0; // the user's own tag
        LoadRows({toTag, ownTag});
    }

    void TagCells(int tag, const Cells& cells)
    {
        // Adds to the tag's cells, so a second call with the same tag extends the list.
        for (MapVector cell : cells) {
            BattleGlobal::Instance().EventManager()->AddTag(tag, {cell.x, cell.y, 0});
        }
    }

    // Builds a use directly, without a slot. An indexInChar of -1 marks it as belonging to no
    // slot, while 1 stands for an indexed slot. The aimed cell (4,4) is tagged by none of the
    // tests, so a result of (4,4) can only be the chosen cell.
    std::shared_ptr<SkillAction> Action(int skill, int indexInChar)
    {
        auto action = std::make_shared<SkillAction>(&user);
        action->SetSkillData(GameData::Instance().GetSkillData(skill));
        action->indexInChar = indexInChar;
        action->SetPos({4, 4});
        return action;
    }

    static Cells CellsOf(const std::vector<MapNode>& nodes)
    {
        Cells cells;
        for (const MapNode& node : nodes) {
            cells.push_back(node.position);
        }
        return cells;
    }

    CharObject& user = Unit({2, 2}, 1);
};

TEST_F(TagRanges, AUseOutsideASlotTargetsOneTaggedCellDrawnByTheBattle)
{
    ASSERT_NE(BattleGlobal::Instance().EventManager(), nullptr);
    TagCells(Tag, {{0, 1}, {3, 5}, {5, 7}});
    // Called for its side effect: it restarts the count, so that draws made while setting up the
    // board are not charged to the use.
    DrawsSinceLastLook();
    const MapVector target = Action(1, -1)->FindTargetPos();
    // Which of the three cells comes out is left to chance, but the choice must cost exactly one
    // draw from the battle's own sequence.
    EXPECT_EQ(DrawsSinceLastLook(), 1);
    EXPECT_TRUE(target == MapVector(0, 1) || target == MapVector(3, 5) || target == MapVector(5, 7))
        << target.ToString();
}

TEST_F(TagRanges, AUseOfAnIndexedSlotKeepsItsChosenCellAndDrawsNothing)
{
    TagCells(Tag, {{0, 1}, {3, 5}});
    DrawsSinceLastLook();
    EXPECT_EQ(Action(1, 1)->FindTargetPos(), MapVector(4, 4));
    EXPECT_EQ(DrawsSinceLastLook(), 0);
}

TEST_F(TagRanges, OneTaggedCellNeedsNoDrawAndNoneGivesTheCornerCell)
{
    TagCells(Tag, {{3, 5}});
    DrawsSinceLastLook();
    EXPECT_EQ(Action(1, -1)->FindTargetPos(), MapVector(3, 5));
    // Row 2 looks up the user's own tag, which this test leaves unset; the cells of tag 5 must not
    // be used in its place.
    EXPECT_EQ(Action(2, -1)->FindTargetPos(), MapVector(0, 0)) << "the user has no tag with cells";
    EXPECT_EQ(DrawsSinceLastLook(), 0);
}

TEST_F(TagRanges, TheUseAndFireRangesAreTheTaggedCellsOfTheRowOrOfTheUsersTag)
{
    TagCells(Tag, {{0, 1}, {3, 5}});
    TagCells(9, {{1, 1}});
    // The tag differs from the one in row 1, so the two sources can be told apart: row 1 still
    // gives the cells of tag 5, row 2 gives (1,1).
    user.chessTag = 9;
    EXPECT_EQ(CellsOf(Action(1, 1)->GetAttackRange(user.chessPosition)), (Cells{{0, 1}, {3, 5}}));
    // The aimed cell (0,1) does not narrow the result; the fire range is the whole set of tagged
    // cells.
    EXPECT_EQ(CellsOf(Action(1, 1)->GetSkillFireRange(user.chessPosition, {0, 1})), (Cells{{0, 1}, {3, 5}}));
    EXPECT_EQ(CellsOf(Action(2, 1)->GetAttackRange(user.chessPosition)), (Cells{{1, 1}}));
}

} // namespace
} // namespace game
