/*
 * Checks the board's cell highlights, the dragged path and the ghost models by driving Map and its
 * GridPoolManager, then reading the state of the resulting engine objects. A cell gets a GridUnit
 * when something is shown on it, and the unit goes back to a free list once nothing is left, so
 * many tests watch UnitAt and FreeCount together. Map is a singleton that outlives a single test,
 * so it has to be destroyed after each one. Tests that depend on time advance the engine by hand
 * with StepFrames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/GridPoolManager.h"
#include "rules/board/GridUnit.h"
#include "rules/board/Map.h"
#include "rules/board/ModelObject.h"
#include "design/MonsterDataPacket.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using D = GridDirection;

// The member order matches the indices of GridUnit::EdgeObjects: 0 top, 1 left, 2 bottom, 3 right.
// Shown relies on it, and so does every braced expectation below.
struct Sides {
    bool top, left, bottom, right;
    friend bool operator==(const Sides&, const Sides&) = default;
};

// Gives a failed comparison readable side names instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Sides& s)
{
    return out << "{top " << s.top << ", left " << s.left << ", bottom " << s.bottom << ", right " << s.right << "}";
}

// A battle with the real cell template, seen from team 1 (upside down) or,
// with `normalView`, from team 2.
class Highlights : public ::testing::Test {
protected:
    // Enters the battle again with a different player index, 1 for the normal view and 0 for the
    // upside-down one. Call it before highlighting cells, since the sides of a border depend on
    // the viewer.
    void View(bool normal)
    {
        BattleGlobal::Instance().EnterBattle(board.match.players, normal ? 1 : 0, &board.stage);
    }
    GridPoolManager& pool() { return Map::Instance().GridManager(); }
    // EXPECT_NE records a failure but does not stop, so for a cell without a unit the dereference
    // that follows is invalid. Use it only where a unit must exist, and UnitAt where null is a
    // valid answer.
    GridUnit& At(MapVector cell)
    {
        GridUnit* unit = pool().UnitAt(cell);
        EXPECT_NE(unit, nullptr) << "no highlight object at " << cell.ToString();
        return *unit;
    }
    static Sides Shown(const GridUnit::EdgeObjects& edge)
    {
        return {edge[0]->ActiveSelf(), edge[1]->ActiveSelf(), edge[2]->ActiveSelf(), edge[3]->ActiveSelf()};
    }
    // Runs before the fixture's members are destroyed, so the map goes while the board and the
    // engine still exist.
    void TearDown() override { Map::Destory(); }

    // Declared before the board so that it is built first and destroyed last; the board's objects
    // need a living engine.
    engine::Engine engine;
    testing::BoardFixture board;
};

TEST_F(Highlights, TheCellTemplateFillsEveryPart)
{
    pool().SetGrid({1, 1}, GridType::G, D::None, true);
    GridUnit& unit = At({1, 1});
    for (engine::GameObject* part : {unit.gridR, unit.gridG, unit.gridB, unit.gridMS, unit.gridMSFlash, unit.gridFriend,
                                     unit.gridSkull, unit.gridEnemyAttack, unit.gridRFlash}) {
        ASSERT_NE(part, nullptr);
    }
    for (const GridUnit::EdgeObjects* edge :
         {&unit.gridEdgeR, &unit.gridEdgeRFlash, &unit.gridEdgeR_enemy, &unit.gridEdgeB, &unit.gridEdgeFriend}) {
        for (engine::GameObject* side : *edge) {
            ASSERT_NE(side, nullptr);
        }
    }
    ASSERT_TRUE(unit.gridBFlash && unit.gridZoomB && unit.gridZoomR && unit.gridDrag);
    EXPECT_TRUE(unit.corner && unit.end && unit.line);
    EXPECT_EQ(unit.gridDragGO(), &unit.gridDrag->GetGameObject());
    EXPECT_TRUE(unit.gridG->ActiveSelf());
    EXPECT_FALSE(unit.gridR->ActiveSelf());
    // The unit sits 0.5 above the world point of its cell on the y axis.
    EXPECT_EQ(unit.GetTransform().Position(), Map::MapToWorldPoint({1, 1}, 1) + glm::vec3(0.0f, 0.5f, 0.0f));
}

TEST_F(Highlights, ABorderedKindOutlinesItsSetOnTheSidesTheViewerSees)
{
    struct Case {
        bool normal;
        Sides left;
        Sides right;
    };
    // The two cells are neighbours along x, so each loses the side it shares with the other. In
    // the normal view (2,4) lacks its right side and (3,4) its left; upside down the two swap,
    // because the viewer sees x running the other way.
    for (const Case& c : {Case{true, {true, true, true, false}, {true, false, true, true}},
                          Case{false, {true, false, true, true}, {true, true, true, false}}}) {
        View(c.normal);
        Map::Instance().SetGridAdvanced({{2, 4}, {3, 4}}, GridType::B);
        EXPECT_EQ(Shown(At({2, 4}).gridEdgeB), c.left) << "normal view " << c.normal;
        EXPECT_EQ(Shown(At({3, 4}).gridEdgeB), c.right) << "normal view " << c.normal;
        EXPECT_TRUE(At({2, 4}).gridB->ActiveSelf());
        // The next case needs a fresh map, otherwise borders drawn for the previous view would
        // still be there.
        Map::Destory();
    }
}

TEST_F(Highlights, ACellOnTheBoardsEdgeShowsItsBorderOnTheEdgeSide)
{
    View(true);
    std::vector<MapVector> whole;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 8; ++y) {
            whole.push_back({x, y});
        }
    }
    // With the whole 6 by 8 board in the set, only the outer rim has sides without a neighbour.
    // Corner (0,0) keeps left and bottom, (5,7) keeps top and right, and (2,3) in the interior
    // keeps none.
    Map::Instance().SetGridAdvanced(whole, GridType::R);
    EXPECT_EQ(Shown(At({0, 0}).gridEdgeR), (Sides{false, true, true, false}));
    EXPECT_EQ(Shown(At({5, 7}).gridEdgeR), (Sides{true, false, false, true}));
    EXPECT_EQ(Shown(At({2, 3}).gridEdgeR), (Sides{false, false, false, false}));
}

TEST_F(Highlights, AnEmptySetClearsTheKindAndReturnsObjectsWithNothingElseShown)
{
    // Three cells get R and one of them, (1,2), also gets G. Clearing R therefore frees two units,
    // while the third stays in the table with G as its one active bit.
    Map::Instance().SetGridAdvanced({{1, 1}, {1, 2}, {4, 6}}, GridType::R);
    pool().SetGridAdvanced(MapVector{1, 2}, GridType::G, true);
    const std::size_t freeBefore = pool().FreeCount();
    pool().SetGridAdvanced(ServerBitArray{}, GridType::R);
    EXPECT_EQ(pool().UnitAt({1, 1}), nullptr);
    EXPECT_EQ(pool().UnitAt({4, 6}), nullptr);
    EXPECT_EQ(pool().FreeCount(), freeBefore + 2);
    GridUnit& kept = At({1, 2});
    EXPECT_EQ(kept.activeRecord(), GridBit(GridType::G));
    EXPECT_FALSE(kept.gridR->ActiveSelf());
    // The border has to go together with the fill, or an outline would remain around a cell no
    // longer in the set.
    EXPECT_EQ(Shown(kept.gridEdgeR), (Sides{false, false, false, false}));
}

TEST_F(Highlights, FreedObjectsAreTakenAgainBeforeNewOnesAreMade)
{
    pool().SetGrid({0, 0}, GridType::G, D::None, true);
    GridUnit* first = pool().UnitAt({0, 0});
    pool().SetGrid({0, 0}, GridType::G, D::None, false);
    EXPECT_EQ(pool().UnitAt({0, 0}), nullptr);
    EXPECT_EQ(pool().FreeCount(), 1u);
    pool().SetGrid({5, 5}, GridType::Skull, D::None, true);
    // Compares addresses: the unit freed at (0,0) must be the one now placed at (5,5), which also
    // brings the free count back to 0.
    EXPECT_EQ(pool().UnitAt({5, 5}), first);
    EXPECT_EQ(pool().FreeCount(), 0u);
    Map::Instance().CleanGridAdvanced(GridType::Skull);
    EXPECT_EQ(pool().FreeCount(), 1u);
}

TEST_F(Highlights, ADraggedPathShowsEndsAndCornersPointingAlongIt)
{
    View(true);
    Map::Instance().SetPathGrid({{0, 0}, {0, 1}, {1, 1}});
    // The first end piece faces away from the path: the drag leaves (0,0) towards higher y, so it
    // stores Down. The final end faces along the last step, from (0,1) to (1,1), so it stores
    // Right.
    GridUnit& start = At({0, 0});
    GridUnit& turn = At({0, 1});
    GridUnit& last = At({1, 1});
    EXPECT_TRUE(start.IsActive(GridType::end));
    EXPECT_EQ(start.dirction(), D::Down);
    EXPECT_TRUE(turn.IsActive(GridType::corenr));
    EXPECT_EQ(turn.gridDrag->GetMaterial()->MainTexture(), turn.corner);
    // Corner 4 is (90, 0, 180); the normal view turns every piece by 180 more.
    EXPECT_EQ(GridUnit::PieceAngles(GridType::corenr, D::Right, false), glm::vec3(90.0f, 0.0f, 360.0f));
    EXPECT_TRUE(last.IsActive(GridType::end));
    EXPECT_EQ(last.dirction(), D::Right);
    EXPECT_TRUE(last.gridDragGO()->ActiveSelf());
    EXPECT_EQ(last.gridDrag->GetMaterial()->MainTexture(), last.end);
}

// The third argument of PieceAngles selects the upside-down view, which uses the base angles;
// passing false adds 180 to z. An end piece pointing Top has z 180 when true is passed. With no
// direction the x tilt of 90 is absent too, leaving zero angles or just the 180.
TEST_F(Highlights, PathPiecesTakeTheirAnglesFromTheDirection)
{
    struct Case {
        GridType piece;
        D dir;
        float z;
    };
    for (const Case& c : {Case{GridType::corenr, D::Top, 90}, Case{GridType::corenr, D::Left, 0},
                          Case{GridType::end, D::Top, 180}, Case{GridType::end, D::Left, -90},
                          Case{GridType::end, D::Down, 0}, Case{GridType::line, D::Left, -270},
                          Case{GridType::line, D::Right, -90}}) {
        EXPECT_EQ(GridUnit::PieceAngles(c.piece, c.dir, true), glm::vec3(90.0f, 0.0f, c.z))
            << static_cast<int>(c.piece) << " " << static_cast<int>(c.dir);
    }
    EXPECT_EQ(GridUnit::PieceAngles(GridType::line, D::None, true), glm::vec3(0.0f));
    EXPECT_EQ(GridUnit::PieceAngles(GridType::line, D::None, false), glm::vec3(0.0f, 0.0f, 180.0f));
}

TEST_F(Highlights, AStraightRunBecomesLinePiecesAndAReversalChangesNothing)
{
    GridPoolManager& grid = pool();
    grid.SetPathGrid({{2, 2}, {2, 3}, {2, 4}});
    EXPECT_TRUE(At({2, 3}).IsActive(GridType::line));
    EXPECT_EQ(At({2, 3}).dirction(), D::Top);

    // The first argument is the cell now entered and the second the one just left. Going from
    // (2,4) back to (2,3) reverses the step that led there, which fits neither a line nor a
    // corner, so the piece at (2,4) stays unchanged.
    grid.SetDragCurGrid({2, 3}, {2, 4});  // back down again
    GridUnit& turning = At({2, 4});
    EXPECT_EQ(turning.dirction(), D::Top) << "the turning cell keeps its piece";
    EXPECT_FALSE(turning.IsActive(GridType::corenr));
    EXPECT_FALSE(turning.IsActive(GridType::line));
}

TEST_F(Highlights, CleaningThePathReturnsEveryPieceToThePool)
{
    Map::Instance().SetPathGrid({{0, 0}, {0, 1}, {1, 1}, {2, 1}});
    Map::Instance().CleanDragGrid();
    for (MapVector cell : {MapVector{0, 0}, MapVector{0, 1}, MapVector{1, 1}, MapVector{2, 1}}) {
        EXPECT_EQ(pool().UnitAt(cell), nullptr) << cell.ToString();
    }
    // None of the four cells showed anything besides its path piece, so removing the path frees
    // all four units.
    EXPECT_EQ(pool().FreeCount(), 4u);
}

TEST_F(Highlights, TheEndOfADragIsShownAgainWithItsStoredDirection)
{
    Map::Instance().SetPathGrid({{3, 3}, {4, 3}});
    // Switches the end piece off on the unit itself instead of through the pool. Then G and a line
    // piece facing Right are put on the cell, so the later calls act on a cell with other content
    // and a known direction.
    At({4, 3}).SetGrid(GridType::end, false, D::None);
    pool().SetGrid({4, 3}, GridType::G, D::None, true);
    At({4, 3}).SetGrid(GridType::line, true, D::Right);
    Map::Instance().HideDragGrid({4, 3});
    EXPECT_FALSE(At({4, 3}).gridDragGO()->ActiveSelf());
    // Takes only the cell, so the direction must come from what the unit stored; hiding the piece
    // must not erase it.
    Map::Instance().SetEndDrag({4, 3});
    EXPECT_TRUE(At({4, 3}).gridDragGO()->ActiveSelf());
    EXPECT_EQ(At({4, 3}).dirction(), D::Right);
}

TEST_F(Highlights, ZoomsPlayFromTheStartOnlyWhenSwitchedOn)
{
    pool().SetGrid({1, 1}, GridType::ZoomBlue, D::None, true);
    GridUnit& unit = At({1, 1});
    EXPECT_TRUE(unit.gridZoomB->GetGameObject().ActiveSelf());
    EXPECT_TRUE(unit.gridZoomB->GetCurrentAnimatorStateInfo(0).IsName("Zoom"));
    // Advances 0.15 seconds so the animation has visibly left its start; a restart by the next
    // call would then show as a lower time.
    engine.StepFrames(3, 0.05);
    const float played = unit.gridZoomB->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(played, 0.0f);
    pool().SetGrid({1, 1}, GridType::ZoomBlue, D::None, true);
    EXPECT_EQ(unit.gridZoomB->GetCurrentAnimatorStateInfo(0).normalizedTime, played) << "already on: not restarted";

    // The two zooms exclude each other on a cell: turning red on also turns blue off.
    pool().SetGrid({1, 1}, GridType::ZoomRed, D::None, true);
    EXPECT_FALSE(unit.gridZoomB->GetGameObject().ActiveSelf());
    EXPECT_TRUE(unit.gridZoomR->GetGameObject().ActiveSelf());
}

TEST_F(Highlights, NoneWipesEveryPartOfACell)
{
    pool().SetGrid({2, 2}, GridType::R, D::None, true);
    pool().SetGrid({2, 2}, GridType::Skull, D::None, true);
    // The kind none clears all kinds at once, here both R and Skull, so the unit is released by
    // one call although two were active.
    pool().SetGrid({2, 2}, GridType::none, D::None, false);
    EXPECT_EQ(pool().UnitAt({2, 2}), nullptr);
    ASSERT_EQ(pool().FreeCount(), 1u);
    // The pool holds one free unit, so this takes the one just wiped. Parts left on from (2,2)
    // would show up here.
    pool().SetGrid({3, 3}, GridType::G, D::None, true);
    GridUnit& again = At({3, 3});
    EXPECT_FALSE(again.gridR->ActiveSelf());
    EXPECT_FALSE(again.gridSkull->ActiveSelf());
    EXPECT_EQ(again.activeRecord(), GridBit(GridType::G));
}

TEST_F(Highlights, CellsOffTheBoardNeverReachTheTable)
{
    GridPoolManager& grid = pool();
    // Besides the distant (10,10), the cells lie one step past each of the four sides of the 6 by
    // 8 board, which catches comparisons that are off by one.
    for (MapVector cell : {MapVector{10, 10}, MapVector{2, -1}, MapVector{3, 8}, MapVector{-1, 3}, MapVector{6, 0}}) {
        grid.SetGrid(cell, GridType::R, D::None, true);
        grid.SetGridAdvanced(cell, GridType::G, true);
        grid.SetDragCurGrid(cell, {2, 2});
        grid.SetDragEndGrid(cell);
        grid.HideDragGrid(cell);
        EXPECT_EQ(grid.UnitAt(cell), nullptr);
    }
    Map::Instance().SetGridAdvanced({{10, 10}, {2, -1}, {3, 8}, {6, 0}}, GridType::R);
    Map::Instance().SetPathGrid({{2, -1}, {2, 0}, {3, 8}});
    // Scans every valid cell for R, because a bad coordinate folded onto a real cell would not be
    // noticed by looking at the bad one. The path's valid cell (2,0) may hold a piece, so only R
    // is tested.
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 8; ++y) {
            const GridUnit* unit = grid.UnitAt({x, y});
            EXPECT_TRUE(unit == nullptr || !unit->IsActive(GridType::R)) << x << "," << y;
        }
    }
}

// Uses no Highlights fixture, hence no engine: highlight calls must return quietly and create no
// units. It also has no TearDown, so it destroys the map itself.
TEST(HighlightsWithoutEngine, AHeadlessBattleShowsNothing)
{
    testing::BoardFixture board;
    Map::Instance().SetGridAdvanced({{1, 1}}, GridType::R);
    Map::Instance().SetPathGrid({{0, 0}, {0, 1}});
    EXPECT_EQ(Map::Instance().GridManager().UnitAt({1, 1}), nullptr);
    Map::Destory();
}

// Ghost models of units where they would end up.
class GhostModels : public Highlights {
protected:
    // Row 5 points to model 20, and the tests pass 5 as the last argument of board.Unit to get a
    // unit with that model. The row needs fields set before it is installed, which is why the
    // table is created here and held by pointer.
    GhostModels()
    {
        MonsterGameData row;
        row.id = 5;
        row.modelid2d = 20;
        monsters = std::make_unique<testing::DesignRows<MonsterDataPacket>>(std::vector<MonsterGameData>{row});
    }
    testing::FakeAssets assets;
    testing::DesignRows<ModelDataPacket> models{{testing::ModelRow(20), testing::ModelRow(21)}};
    std::unique_ptr<testing::DesignRows<MonsterDataPacket>> monsters;
};

TEST_F(GhostModels, AGhostAppearsHalfTransparentAndGlidesToItsNextCell)
{
    CharObject& unit = board.Unit({1, 1}, 1, 1, 5);
    Map::Instance().SetTransModel({2, 2}, unit, 0);
    ModelObject* ghost = pool().TransModel(0);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->root()->GetGameObject().ActiveSelf());
    EXPECT_EQ(ghost->root()->Parent(), pool().Root());
    EXPECT_EQ(ghost->Model2D()->Layer(), 15);
    EXPECT_EQ(ghost->root()->LocalPosition(), Map::MapToWorldPoint({2, 2}, 1));
    // One second in total, enough for the fade to settle at half opacity.
    engine.StepFrames(30, 1.0 / 30.0);
    EXPECT_NEAR(ghost->GetAlpha(), 0.5f, 1e-4f);

    Map::Instance().SetTransModel({3, 2}, unit, 0);
    EXPECT_EQ(assets.instances, 1) << "the same unit's model is not built again";
    // After 0.15 seconds the ghost is still under way, and after four more steps, 0.35 seconds in
    // all, it stands exactly on the cell. A change of the glide time has to stay between these
    // two.
    engine.StepFrames(3, 0.05);
    EXPECT_NE(ghost->root()->LocalPosition(), Map::MapToWorldPoint({3, 2}, 1)) << "still moving";
    engine.StepFrames(4, 0.05);
    EXPECT_EQ(ghost->root()->LocalPosition(), Map::MapToWorldPoint({3, 2}, 1));

    // Hides the ghost without destroying it, so the pointer can still be read on the next line.
    Map::Instance().CleanTransModel(0);
    EXPECT_FALSE(ghost->root()->GetGameObject().ActiveSelf());
}

TEST_F(GhostModels, OnlyTwoGhostSlotsExist)
{
    CharObject& unit = board.Unit({1, 1}, 1, 1, 5);
    // Valid slots are 0 and 1. Other numbers are rejected before a model is built, which the zero
    // instance count confirms.
    Map::Instance().SetTransModel({2, 2}, unit, 2);
    Map::Instance().SetTransModel({2, 2}, unit, -1);
    Map::Instance().CleanTransModel(7);
    EXPECT_EQ(assets.instances, 0);
    Map::Instance().SetTransModel({2, 2}, unit, 1);
    EXPECT_NE(pool().TransModel(1), nullptr);
}

TEST_F(GhostModels, DestroyingTheMapDestroysTheGhosts)
{
    CharObject& enemy = board.Unit({1, 1}, 2, 1, 5);
    Map::Instance().SetTransModel({2, 2}, enemy, 0);
    // An engine Ref turns false when its object is destroyed, whereas a raw pointer could not be
    // tested afterwards. One frame is stepped so that the destruction has taken effect.
    engine::Ref<engine::Transform> root = pool().TransModel(0)->root();
    Map::Destory();
    engine.StepFrames(1, 0.02);
    EXPECT_FALSE(root);
}

} // namespace
} // namespace game
