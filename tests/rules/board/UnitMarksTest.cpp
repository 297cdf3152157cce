/*
 * Checks the marks that the board's factory hangs on units: the shape of a frame, and where
 * selection, current, focus and walk marks are parented, placed and hidden. Small model and
 * monster tables lead from a monster row to its border and 2D model, and from these to a shape.
 * Each factory test hands a unit to a setter and reads back the mark object. Null for the
 * selection and walk setters, or a dead unit for the focus setter, must hide the mark and return
 * it to the factory's container.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "rules/board/ChessIndicator.h"
#include "rules/board/Map.h"
#include "design/GameDefTypes.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

using Type = ChessIndicator::Type;

ModelGameData Model(int id, const std::string& asset, float scale = 0.0f)
{
    ModelGameData row = testing::ModelRow(id);
    row.AssetName = testing_support::HeldText(asset);
    row.Scale = scale;
    return row;
}

MonsterGameData Monster(int id, int border, int model2D)
{
    MonsterGameData row;
    row.id = id;
    row.borderid = border;
    row.modelid2d = model2D;
    return row;
}

class UnitMarks : public ::testing::Test {
protected:
    // Turns the active child object back into a Type. A second active shape fails the expectation
    // but the loop goes on, so the last one found is returned; with none active the result is
    // None.
    Type Shown(const ChessIndicator& frame)
    {
        // The order must follow the values of Type from 1 upwards, because the index is cast
        // below: hero_select2x2 at index 3 becomes value 4.
        const engine::GameObject* parts[4] = {frame.sold_select1x1, frame.sold_select2x2, frame.hero_select1x1,
                                              frame.hero_select2x2};
        Type shown = Type::None;
        for (int i = 0; i < 4; ++i) {
            if (parts[i]->ActiveSelf()) {
                EXPECT_EQ(shown, Type::None) << "one shape at a time";
                shown = static_cast<Type>(i + 1);
            }
        }
        return shown;
    }

    // Members are built in this order and destroyed in reverse, so the engine outlives the board
    // and the tables.
    engine::Engine engine;
    testing::BoardFixture board;
    testing::FakeAssets assets;
    testing::DesignRows<ModelDataPacket> models{{Model(1, "asset/border/hrm_frame"), Model(2, "asset/border/brm_frame"),
                                                 Model(3, "asset/border/plain"), Model(10, "asset/model/small", 1.0f),
                                                 Model(11, "asset/model/large", 1.6f)}};
    // Monsters 1 and 2 share border 1, so the scale of their 2D model alone separates their
    // shapes. Monsters 3 and 4 keep model 10 and vary the border, and border 99 has no model row.
    testing::DesignRows<MonsterDataPacket> monsters{
        {Monster(1, 1, 10), Monster(2, 1, 11), Monster(3, 2, 10), Monster(4, 3, 10), Monster(5, 99, 10)}};
};

TEST_F(UnitMarks, TheFrameShapeFollowsTheUnitsBorderModel)
{
    struct Case {
        int dataID;
        Type type;
        const char* why;
    };
    for (const Case& c : {Case{1, Type::Sold1x1, "a hero border with a 2D model of scale 1"},
                          Case{2, Type::Hero2x2, "a hero border with a 2D model of scale 1.6, rounded to 2"},
                          Case{3, Type::Sold2x2, "a large unit's border"}, Case{4, Type::Sold1x1, "any other border"},
                          Case{5, Type::Sold1x1, "no border model row"}, Case{77, Type::Sold1x1, "no monster row"}}) {
        EXPECT_EQ(ChessIndicator::TypeFor(c.dataID), c.type) << c.why;
    }
}

TEST_F(UnitMarks, TheSelectionFrameIsBlueForTheLocalTeamAndRedForOthers)
{
    // Row 2 gives the own unit a Hero2x2 frame and row 3 gives the enemy Sold2x2, so the shape
    // also shows which unit was framed.
    CharObject& own = board.Unit({1, 1}, 1, 1, 2);
    CharObject& enemy = board.Unit({4, 6}, 2, 1, 3);
    board.factory.SetSelectUI(&own);
    ChessIndicator* blue = board.factory.uiSelectFrame();
    ChessIndicator* red = board.factory.uiSelectFrameEnemy();
    ASSERT_TRUE(blue && red);
    EXPECT_TRUE(blue->GetGameObject().ActiveSelf());
    EXPECT_FALSE(red->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown(*blue), Type::Hero2x2);
    EXPECT_EQ(blue->GetTransform().Parent(), own.root()) << "a unit without border bone carries it on its root";
    EXPECT_EQ(blue->GetTransform().LocalPosition(), glm::vec3(0.0f, -0.2f, 0.0f));
    EXPECT_EQ(blue->sold_select1x1->Layer(), ChessIndicator::kGameLayer);

    // Nothing is cleared in between: selecting the enemy must itself switch the blue frame off.
    board.factory.SetSelectUI(&enemy);
    EXPECT_FALSE(blue->GetGameObject().ActiveSelf());
    EXPECT_TRUE(red->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown(*red), Type::Sold2x2);

    board.factory.SetSelectUI(nullptr);
    EXPECT_FALSE(red->GetGameObject().ActiveSelf());
    EXPECT_EQ(red->GetTransform().Parent(), board.factory.GetContainer());
}

TEST_F(UnitMarks, ATowerIsFramedSmallOnTheSceneLayerAndAnOwnTowerSitsCloser)
{
    // Row 2 means Hero2x2 for an ordinary unit, so the small shape expected below shows that the
    // tower type overrides the row.
    CharObject& tower = board.Unit({2, 0}, 1, 1, 2);
    tower.SetCharType(TARGET_TYPE::TOWER);
    board.factory.SetCurrentUI(&tower);
    ChessIndicator* frame = board.factory.uiCurrentAIFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Shown(*frame), Type::Sold1x1);
    EXPECT_EQ(frame->GetTransform().LocalPosition(), glm::vec3(0.0f, -0.2f, -0.2f));
    EXPECT_EQ(frame->sold_select1x1->Layer(), ChessIndicator::kSceneLayer);
    EXPECT_FLOAT_EQ(frame->hero_select2x2->GetTransform().LocalPosition().y, 0.6f);

    // The same frame object moves on to the new unit, so the pointer fetched above stays in use.
    // Its z goes from -0.2 on the own tower to 0 on the enemy's.
    CharObject& enemyTower = board.Unit({2, 7}, 2, 1, 2);
    enemyTower.SetCharType(TARGET_TYPE::TOWER);
    board.factory.SetCurrentUI(&enemyTower);
    EXPECT_EQ(frame->GetTransform().LocalPosition(), glm::vec3(0.0f, -0.2f, 0.0f));
}

TEST_F(UnitMarks, TheFocusFrameHangsOnTheBorderBoneAndHidesForADeadUnit)
{
    CharObject& hero = board.Unit({1, 1}, 1, 1, 1);
    ASSERT_TRUE(hero.SetBorderModel(1));
    // The bone is added before SetControlUI runs, so that the call can find it and use it as the
    // parent.
    engine::GameObject* bone = engine::GameObject::Create("bip01", &hero.Border()->GetTransform());
    board.factory.SetControlUI(&hero);
    ChessIndicator* frame = board.factory.uiFocusFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->GetTransform().Parent(), &bone->GetTransform());
    EXPECT_EQ(frame->GetTransform().LocalPosition(), glm::vec3(0.0f));
    const glm::quat expected = engine::Transform::EulerToRotation({-90.0f, 0.0f, 0.0f});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(frame->GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);

    // The frame is expected to go when the dead unit is passed to SetControlUI again; nothing is
    // checked between the two calls.
    hero.SetIsDead(true);
    board.factory.SetControlUI(&hero);
    EXPECT_FALSE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->GetTransform().Parent(), board.factory.GetContainer());
}

TEST_F(UnitMarks, TheWalkMarksStandAboveTheObjectWithTheFourSidedArrow)
{
    CharObject& unit = board.Unit({3, 3});
    board.factory.SetWalkText(&unit);
    engine::GameObject* text = board.factory.uiMoveText();
    engine::GameObject* arrow = board.factory.uiMoveArrow();
    ASSERT_TRUE(text && arrow);
    for (engine::GameObject* mark : {text, arrow}) {
        EXPECT_TRUE(mark->ActiveSelf());
        EXPECT_EQ(mark->GetTransform().Parent(), unit.root());
        EXPECT_EQ(mark->GetTransform().LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    }
    EXPECT_TRUE(arrow->GetTransform().Find("_4side")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(arrow->GetTransform().Find("_8side")->GetGameObject().ActiveSelf());
    board.factory.SetWalkText(nullptr);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Parent(), board.factory.GetContainer());
}

} // namespace
} // namespace game
