// The cells a skill row would hit from a cell, as the computer players'
// damage tables read them, and which skill classes keep the plain ranges.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/LogCapture.h"
#include "rules/skills/SkillClassTables.h"
#include "rules/skills/SkillLogicRegistry.h"
#include "rules/skills/Skill_0310.h"
#include "design/GameData.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;

Cells BoardCells(const CharSkillSlots::HitCells& hit)
{
    Cells cells;
    for (std::uint64_t bits = hit.board; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        cells.emplace_back(bit & 7, bit >> 3);
    }
    return cells;
}

class SkillHitCells : public ::testing::Test, protected testing::SkillFixture {
protected:
    enum { Neighbours = 1, NeedsAFacing = 2, AtTags = 3, Walk = 4 };
    static constexpr int Tag = 5;

    SkillHitCells()
    {
        // Aimed at a neighbour, hitting the cell aimed at.
        SkillGameData neighbours = Row(Neighbours);
        neighbours.FireRange = GRID_TYPE::SINGLE;
        // A line needs a facing, which a use range has not: a fault.
        SkillGameData needsAFacing = neighbours;
        needsAFacing.id = NeedsAFacing;
        needsAFacing.UseRange = GRID_TYPE::LINE;
        SkillGameData atTags = Row(AtTags);
        atTags.FireRange = GRID_TYPE::TAG_POS;
        atTags.DamageDistance = Tag;
        // A class with a use range of its own: the cells the user can walk to.
        SkillGameData walk = neighbours;
        walk.id = Walk;
        walk.SkillLogic = 611;
        LoadRows({neighbours, needsAFacing, atTags, walk});
    }

    CharSkillSlots::HitCells Hit(CharObject& unit, int skill, MapVector from)
    {
        if (!UnitSkills::Of(unit)) {
            Skills(unit);
        }
        return unit.SkillSlots()->SkillHitCells(*GameData::Instance().GetSkillData(skill), from);
    }
};

TEST_F(SkillHitCells, AreTheFireRangesAtEveryTargetOfTheUseRangeAndFollowTheUsersSize)
{
    CharObject& small = Unit({0, 0});
    CharObject& wide = Unit({4, 6}, 1, 2);
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE("ask " + std::to_string(ask));
        EXPECT_EQ(BoardCells(Hit(small, Neighbours, {2, 2})), (Cells{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));
        EXPECT_EQ(BoardCells(Hit(wide, Neighbours, {2, 2})),
                  (Cells{{2, 1}, {3, 1}, {1, 2}, {4, 2}, {1, 3}, {4, 3}, {2, 4}, {3, 4}}));
    }
    const CharSkillSlots::HitCells corner = Hit(small, Neighbours, {0, 0});
    EXPECT_TRUE(corner.any);
    EXPECT_EQ(BoardCells(corner), (Cells{{1, 0}, {0, 1}}));
}

TEST_F(SkillHitCells, ARangeFaultIsReportedEveryTimeItIsMet)
{
    CharObject& user = Unit({2, 2});
    testing::LogCapture log;
    EXPECT_FALSE(Hit(user, NeedsAFacing, {2, 2}).any);
    EXPECT_FALSE(Hit(user, NeedsAFacing, {2, 2}).any);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.HasErrorEndingWith("invalid range type."));
}

TEST_F(SkillHitCells, TagRangesFollowTheBattlesTags)
{
    CharObject& user = Unit({2, 2});
    ASSERT_NE(BattleGlobal::Instance().EventManager(), nullptr);
    BattleGlobal::Instance().EventManager()->AddTag(Tag, {0, 1, 0});
    EXPECT_EQ(BoardCells(Hit(user, AtTags, {2, 2})), (Cells{{0, 1}}));
    BattleGlobal::Instance().EventManager()->AddTag(Tag, {3, 5, 0});
    EXPECT_EQ(BoardCells(Hit(user, AtTags, {2, 2})), (Cells{{0, 1}, {3, 5}}));
}

TEST_F(SkillHitCells, AClassWithRangesOfItsOwnIsAskedAgainEveryTime)
{
    CharObject& user = Unit({2, 2});
    user.Stats().remainMoveSpeed = 1;
    const Cells oneStep = BoardCells(Hit(user, Walk, {2, 2}));
    user.Stats().remainMoveSpeed = 2;
    const Cells twoSteps = BoardCells(Hit(user, Walk, {2, 2}));
    EXPECT_GT(twoSteps.size(), oneStep.size());
}

// Overrides the use range of a class that re-marks the plain cells.
class PicksItsOwnCells : public Skill_0310 {
public:
    using Skill_0310::Skill_0310;
    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool) const override { return {{chessPos, 0}}; }
};

TEST(SkillClasses, KeepThePlainRangesCellsUnlessTheyOrAClassTheyDeriveFromPickOthers)
{
    const struct {
        int logic;
        bool keeps;
    } cases[] = {
        {0, true},       // the plain action
        {16, true},      // its own action sequence only
        {310, true},     // re-marks the plain use range's cells
        {311, true},     // derives from 310
        {1911, true},    // re-marks them
        {2031, false},   // its own fire range
        {2032, false},   // derives from 2031
        {611, false},    // both its own
        {736, false},    // adds the cell it picked before
        {1331, false},   // none while its bombs are out
        {-123, false},   // no class
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkillLogicRegistry::KeepsBaseRanges(c.logic), c.keeps) << c.logic;
    }
    EXPECT_FALSE(KeepsPlainUseCells<PicksItsOwnCells>()) << "not at its base's word";
    EXPECT_TRUE(KeepsPlainUseCells<Skill_0310>());
}

} // namespace
} // namespace game
