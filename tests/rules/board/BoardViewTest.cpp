// The board as the local player sees it through the battle map's cameras:
// which side of the board is near, and what draws over what. The map, the
// cell template, the frames and the unit figures are the built-in resources.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "BuiltInModels.h"
#include "DesignRows.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/GridPoolManager.h"
#include "rules/board/Map.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/DesignValues.h"

namespace game {
namespace {

ModelGameData Model(int id, const std::string& name)
{
    ModelGameData row;
    row.id = id;
    row.AssetName = testing_support::HeldText("asset/model/" + name);
    row.MaterialName = testing_support::HeldText("asset/material/" + name);
    return row;
}

constexpr int Figure = 1;
constexpr int Border = 2;
constexpr int HeroUnit = 602;

MonsterGameData Hero()
{
    MonsterGameData row;
    row.id = HeroUnit;
    row.modelid2d = Figure;
    row.borderid = Border;
    return row;
}

class BoardView : public ::testing::Test {
protected:
    BoardView()
    {
        engine::Screen::SetSize(720, 1280);
        map_ = engine::TemplateLibrary::Shared().Instantiate("asset/map/battle_01");
        if (!map_) return;
        if (engine::Transform* intro = map_->GetTransform().Find("fbx_camera"); intro && intro->ChildCount() > 0)
            back_ = intro->GetChild(0)->GetGameObject().GetComponent<engine::Camera>();
        // As the battle scene opens the map: the front camera draws the pieces.
        if (engine::Transform* front = map_->GetTransform().Find("GR"); front && front->ChildCount() > 0) {
            front->GetGameObject().SetActive(true);
            front_ = front->GetChild(0)->GetGameObject().GetComponent<engine::Camera>();
            if (front_) front_->SetCullingMask(engine::LayerMask::GetMask({"Game"}));
        }
    }
    ~BoardView() override { Map::Destory(); }

    // Team 1 sees the board upside down, team 2 the right way up.
    void ViewAs(int team) { BattleGlobal::Instance().EnterBattle(board.match.players, team == 2 ? 1 : 0, &board.stage); }

    static glm::vec3 Seen(const engine::Camera& camera, MapVector cell)
    {
        return camera.WorldToViewportPoint(Map::MapToWorldPoint(cell, 1));
    }

    engine::Engine engine;
    // Before the board: its units hold model rows until they are destroyed.
    testing::BuiltInModels assets;
    testing::DesignRows<ModelDataPacket> models{{Model(Figure, "hero_01"), Model(Border, "border_team")}};
    testing::DesignRows<MonsterDataPacket> monsters{{Hero()}};
    testing::BoardFixture board;
    engine::GameObject* map_ = nullptr;
    engine::Camera* back_ = nullptr;
    engine::Camera* front_ = nullptr;
};

// Both views put the local team's rows where the world's z is near 0; the
// cameras must look from that side, or the player would find the own heroes
// at the far edge. The columns run the way the touch mapping reads them:
// column 0 at the left upside down, at the right in the normal view.
TEST_F(BoardView, EachTeamSeesItsOwnRowsAtTheNearEdgeThroughTheWholeIntro)
{
    ASSERT_TRUE(back_ && front_) << "the map has its two cameras";
    struct Case {
        int team;
        int ownRow, enemyRow;
        bool columnZeroLeft;
    };
    const Case cases[] = {{1, 0, 7, true}, {2, 7, 0, false}};
    // The intro's first pose, then its last (two seconds of animation).
    for (int frames : {1, 60}) {
        engine.StepFrames(frames, 1.0 / 30.0);
        for (const Case& c : cases) {
            ViewAs(c.team);
            for (const engine::Camera* camera : {back_, front_}) {
                const std::string where = "team " + std::to_string(c.team) + ", " +
                                          (camera == back_ ? "back" : "front") + " camera, frame " +
                                          std::to_string(frames);
                for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
                    const glm::vec3 own = Seen(*camera, {x, c.ownRow});
                    const glm::vec3 enemy = Seen(*camera, {x, c.enemyRow});
                    EXPECT_GT(own.z, 0.0f) << where;
                    EXPECT_LT(own.y, enemy.y) << where << ": column " << x << " of the own row is drawn below the enemy's";
                    EXPECT_LT(own.z, enemy.z) << where << ": and nearer";
                }
                const float left = Seen(*camera, {0, 3}).x;
                const float right = Seen(*camera, {5, 3}).x;
                EXPECT_EQ(left < right, c.columnZeroLeft) << where;
                EXPECT_EQ(left < 0.5f, c.columnZeroLeft) << where << ": column 0 on its half of the screen";
            }
        }
    }
}

// Cell highlights and the frames that mark a unit lie on the ground under
// it: drawn before the figure, they never cover the unit that stands on them.
class BoardViewOfTeam : public BoardView, public ::testing::WithParamInterface<int> {};

TEST_P(BoardViewOfTeam, HighlightsAndFramesOnAUnitsCellDrawUnderTheUnit)
{
    ASSERT_TRUE(front_);
    auto device = engine::RenderDevice::Create({.logicalWidth = 72, .logicalHeight = 128, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    const int team = GetParam();
    ViewAs(team);
    const MapVector cell{2, team == 1 ? 1 : 6};
    CharObject& hero = board.Unit(cell, team, 1, HeroUnit);
    hero.SetAllModel();
    hero.SetShow2D(true);
    hero.SetModelPos(Map::MapToWorldPoint(cell, 1));
    ASSERT_TRUE(hero.GetMat() && hero.GetMat()->MainTexture());
    const engine::Texture* figure = hero.GetMat()->MainTexture().get();

    GridPoolManager& grid = Map::Instance().GridManager();
    for (GridType kind : {GridType::G, GridType::R, GridType::Skull, GridType::EnemyAttack})
        grid.SetGridAdvanced(Map::MapToBitArray({cell, {cell.x + 1, cell.y}}), kind);
    board.factory.SetControlUI(&hero);
    board.factory.SetSelectUI(&hero);

    engine::RenderQueue queue;
    renderer.BuildQueue(*front_, queue);
    engine::DrawList list;
    queue.Emit(list, engine::Rect{0.0f, 0.0f, 72.0f, 128.0f});
    std::vector<std::size_t> figureAt;
    std::vector<std::size_t> marksAt;
    for (std::size_t i = 0; i < queue.Items().size(); ++i) {
        const engine::Texture* texture = queue.Items()[i].state.texture;
        if (texture == figure)
            figureAt.push_back(i);
        else if (texture == nullptr)
            marksAt.push_back(i);
    }
    ASSERT_EQ(figureAt.size(), 1u) << "the front camera, which draws the marks, draws the figure once";
    ASSERT_GE(marksAt.size(), 6u) << "four highlight kinds and two frames are drawn";
    EXPECT_GT(figureAt.front(), marksAt.back()) << "a mark was drawn over the unit";
}

INSTANTIATE_TEST_SUITE_P(Teams, BoardViewOfTeam, ::testing::Values(1, 2));

} // namespace
} // namespace game
