// What the board shows while a normal attack or a skill is aimed.
#include <gtest/gtest.h>

#include <vector>

#include "SkillFixture.h"
#include "rules/board/GridPoolManager.h"
#include "rules/board/GridUnit.h"
#include "rules/board/Map.h"
#include "rules/skills/SkillAction.h"
#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/system/PreferencesStore.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class RangeDisplays : public ::testing::Test, protected testing::SkillFixture {
protected:
    RangeDisplays()
    {
        // The always-show setting lives in a store of the test's own.
        prefs_ = engine::PreferencesStore::Open(prefsDir_.path() / "prefs.sqlite");
        ClientPrefs::Attach(prefs_.get(), nullptr);
        SkillGameData attack = Row(1);
        attack.DamageLogic = 1;
        SkillGameData skill = Row(2);
        skill.UseRange = GRID_TYPE::PLUS;
        skill.Distance = 2;
        skill.FireRange = GRID_TYPE::PLUS;
        skill.DamageDistance = 1;
        skill.DamageLogic = 1;
        SkillGameData heal = skill;
        heal.id = 3;
        heal.DamageLogic = 2;
        heal.LockColor = 1;
        heal.DamageColor = 1;
        SkillGameData referring = Row(4);
        referring.RefFireRange = 3;
        LoadRows({attack, skill, heal, referring});
        SkillAction::SetTotalDamageEstimate(
            [](const SkillAction&, const CharObject& target) { return target.hpBase() <= 20 ? 20 : 0; });
    }
    ~RangeDisplays() override
    {
        SkillAction::SetTotalDamageEstimate(nullptr);
        ClientPrefs::Attach(nullptr, nullptr);
        Map::Destory();
    }

    std::shared_ptr<SkillAction> Action(int skill, AttackType type)
    {
        UnitSkills& skills = Skills(user);
        SkillSlot* slot = skills.SetOwnSkill(type == AttackType::Attack ? 0 : 1, skill);
        EXPECT_NE(slot, nullptr);
        return slot->actionData();
    }

    // The cells that show a colour, in board order.
    static std::vector<MapVector> Lit(GridType color)
    {
        std::vector<MapVector> cells;
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
                const GridUnit* unit = Map::Instance().GridManager().UnitAt({x, y});
                if (unit && unit->IsActive(color)) {
                    cells.emplace_back(x, y);
                }
            }
        }
        return cells;
    }

    testing_support::TempDir prefsDir_;
    std::unique_ptr<engine::PreferencesStore> prefs_;
    engine::Engine engine;
    CharObject& user = Unit({2, 2}, 1);
};

using Cells = std::vector<MapVector>;

TEST_F(RangeDisplays, ANormalAttackWithNothingInReachClearsTheAttackColoursAndPaintsNothing)
{
    Map::Instance().SetGridAdvanced({{0, 0}}, GridType::R);
    Map::Instance().SetGridAdvanced({{0, 1}}, GridType::Skull);
    const auto shown = Action(1, AttackType::Attack)->ShowSkillUseRange(user.chessPosition, false);
    EXPECT_EQ(shown.all.size(), 4u);
    EXPECT_TRUE(shown.usable.empty());
    for (GridType color : {GridType::R, GridType::ZoomRed, GridType::Skull, GridType::RFlash}) {
        EXPECT_TRUE(Lit(color).empty()) << static_cast<int>(color);
    }
}

TEST_F(RangeDisplays, ANormalAttackMarksTheUnitsInReachAndSkullsTheOnesItWouldKill)
{
    Unit({2, 3}, 2).Stats().hp = 20;
    Unit({3, 2}, 2);
    Unit({1, 2}, 1); // an ally is no target
    const auto action = Action(1, AttackType::Attack);

    action->ShowSkillUseRange(user.chessPosition, false);
    EXPECT_EQ(Lit(GridType::ZoomRed), (Cells{{3, 2}, {2, 3}}));
    EXPECT_EQ(Lit(GridType::Skull), (Cells{{2, 3}}));
    EXPECT_TRUE(Lit(GridType::R).empty()) << "shown from the user's own cell without the setting";

    ClientPrefs::SetAlwaysShowAttack(true);
    action->ShowSkillUseRange(user.chessPosition, false);
    EXPECT_EQ(Lit(GridType::R), (Cells{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(Lit(GridType::Skull), (Cells{{2, 3}}));
}

TEST_F(RangeDisplays, AnotherUnitsAttackRangeIsShownInItsOwnColourAlone)
{
    Unit({2, 3}, 2).Stats().hp = 20;
    const auto action = Action(1, AttackType::Attack);
    action->ShowSkillUseRange(user.chessPosition, false);
    action->ShowSkillUseRange(user.chessPosition, true);
    EXPECT_EQ(Lit(GridType::EnemyAttack), (Cells{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));
    for (GridType color : {GridType::R, GridType::ZoomRed, GridType::Skull}) {
        EXPECT_TRUE(Lit(color).empty()) << static_cast<int>(color);
    }
}

TEST_F(RangeDisplays, ASkillShowsItsRangeAndUsableCellsInTheColoursOfItsStep)
{
    Unit({2, 4}, 2);
    const auto action = Action(2, AttackType::Skill);
    const auto shown = action->ShowSkillUseRange(user.chessPosition, false);
    EXPECT_EQ(shown.all.size(), 8u);
    ASSERT_EQ(shown.usable.size(), 1u);
    EXPECT_EQ(shown.usable[0].position, MapVector(2, 4));
    EXPECT_EQ(Lit(GridType::B).size(), 8u);
    EXPECT_EQ(Lit(GridType::BFlash), (Cells{{2, 4}}));
    EXPECT_TRUE(shown.moveRange.empty()) << "the skill moves nobody";

    action->ShowSkillUseRange(user.chessPosition, true);
    EXPECT_EQ(Lit(GridType::MultiStep).size(), 8u);
    EXPECT_EQ(Lit(GridType::MultiStepFlash), (Cells{{2, 4}}));
    EXPECT_TRUE(Lit(GridType::B).empty());
    EXPECT_TRUE(Lit(GridType::BFlash).empty());
}

TEST_F(RangeDisplays, TheFireRangeSkullsOnlyForThePlainHit)
{
    Unit({2, 4}, 2).Stats().hp = 20;
    Unit({2, 5}, 2).Stats().hp = 90;
    struct Case {
        int skill;
        Cells skulls;
        GridType aimed;
        GridType range;
    };
    for (const Case& c : {Case{2, {{2, 4}}, GridType::ZoomRed, GridType::RFlash},
                          Case{3, {}, GridType::ZoomBlue, GridType::FriendRange},
                          Case{4, {}, GridType::ZoomBlue, GridType::FriendRange}}) {
        Map::Destory();
        const auto action = Action(c.skill, AttackType::Skill);
        action->ShowSkillFireRange(user.chessPosition, MapVector(2, 4));
        EXPECT_EQ(Lit(GridType::Skull), c.skulls) << "skill " << c.skill;
        EXPECT_EQ(Lit(c.aimed), (Cells{{2, 4}})) << "skill " << c.skill;
        EXPECT_EQ(Lit(c.range), (Cells{{2, 3}, {1, 4}, {2, 4}, {3, 4}, {2, 5}})) << "skill " << c.skill;
    }
}

TEST_F(RangeDisplays, TheUserKeepsTheUsableCellsToTapAndTheWholeRangeToExplain)
{
    Unit({2, 4}, 2);
    UnitSkills& skills = Skills(user);
    SkillSlot* slot = skills.SetOwnSkill(1, 2);
    ASSERT_NE(slot, nullptr);
    skills.ShowSkillUseRange(*slot, user.chessPosition, false);
    ASSERT_EQ(user.mapSkillRange.size(), 1u);
    EXPECT_EQ(user.mapSkillRange[0].position, MapVector(2, 4));
    EXPECT_EQ(user.mapSkillUseRange.size(), 8u);
    EXPECT_EQ(Lit(GridType::BFlash), (Cells{{2, 4}})) << "and the board shows them";
}

TEST_F(RangeDisplays, TheFireRangeIsSeenFromTheEndOfTheMovePathBeingDrawn)
{
    SkillGameData line = Row(5);
    line.UseRange = GRID_TYPE::ALL;
    line.FireRange = GRID_TYPE::LINE;
    line.DamageDistance = 2;
    LoadRows({line});
    UnitSkills& skills = Skills(user);
    SkillSlot* slot = skills.SetOwnSkill(1, 5);
    ASSERT_NE(slot, nullptr);
    const auto cellsOf = [](const std::vector<MapNode>& nodes) {
        Cells cells;
        for (const MapNode& node : nodes) {
            cells.push_back(node.position);
        }
        return cells;
    };

    skills.ShowSkillFireRange(*slot, {{0, 4}});
    EXPECT_EQ(cellsOf(skills.shownFireRange()), (Cells{{0, 4}})) << "from the unit's cell the line leaves the board";
    user.pathRecord = {{2, 2}, {1, 2}, {0, 2}};
    skills.ShowSkillFireRange(*slot, {{0, 4}});
    EXPECT_EQ(cellsOf(skills.shownFireRange()), (Cells{{0, 4}, {0, 5}})) << "from the path's end, straight up";
    EXPECT_EQ(Lit(GridType::RFlash), (Cells{{0, 4}, {0, 5}}));
}

} // namespace
} // namespace game
