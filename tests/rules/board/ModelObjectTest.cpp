/*
 * Covers what a ModelObject shows, from models, material copies and borders to fades, moves and
 * anchors, and how units on a board make use of it. The fixtures combine an engine, fake assets
 * that count and share what they create, and a few model rows; those for units add a board. Timed
 * changes advance with engine frames, so the tests step the engine and read the value at chosen
 * moments. The engine is declared first in each fixture, so it outlives the other members.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "LogCapture.h"
#include "rules/board/ModelAssets.h"
#include "rules/board/ModelObject.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

using testing::FakeAssets;
using testing::ModelRow;

class Models : public ::testing::Test {
protected:
    engine::Engine engine;
    FakeAssets assets;
    // Rows 20 and 21 are neighbours because the enemy variant of model 20 is model 21. Id 99 has
    // no row, which gives the tests a failing lookup.
    testing::DesignRows<ModelDataPacket> models{{ModelRow(7), ModelRow(8), ModelRow(20), ModelRow(21)}};
};

TEST_F(Models, BuildingTheSameModelTwiceBuildsItOnce)
{
    ModelObject piece;
    EXPECT_TRUE(piece.Set2DModel(7));
    // The result says whether a new model was built, so a repeated id gives false and creates no
    // instance. An id without a row gives false as well; the two cases can't be told apart by the
    // result.
    EXPECT_FALSE(piece.Set2DModel(7));
    EXPECT_EQ(assets.instances, 1);
    ASSERT_NE(piece.Model2D(), nullptr);
    // Model2D is a child inside the loaded object, so the instance is its parent and the piece's
    // root its grandparent.
    EXPECT_EQ(piece.Model2D()->Parent()->Parent(), &piece.root()->GetGameObject());
    EXPECT_FALSE(piece.Set2DModel(99)) << "no model row";
}

TEST_F(Models, FadingChangesOnlyThePiecesOwnMaterialCopy)
{
    ModelObject piece;
    ModelObject other;
    ASSERT_TRUE(piece.Set2DModel(7));
    ASSERT_TRUE(other.Set2DModel(7));
    // Both pieces start from the same shared material and each fades a copy of its own. Without
    // the copy, 0.25 here would fade every piece that shows model 7.
    piece.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(piece.GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(other.GetAlpha(), 1.0f);
    const auto& shared = assets.shared.at("asset/material/m7#m7");
    EXPECT_FLOAT_EQ(shared->GetFloat("_Opacity"), 1.0f) << "the shared material is never changed";
    EXPECT_NE(piece.GetMat(), shared.get());
}

TEST_F(Models, FullTransparencyHidesEveryModel)
{
    ModelObject piece;
    piece.Set2DModel(7);
    piece.SetBorderModel(8);
    piece.SetShow2D(true);
    EXPECT_TRUE(piece.Model2D()->ActiveSelf());
    // Exactly 0 hides the models, while 0.01 brings them back. They are made inactive and not
    // removed, so nothing has to be built again.
    piece.SetAlpha(0.0f);
    EXPECT_TRUE(piece.isInvisible());
    EXPECT_FALSE(piece.Model2D()->ActiveSelf());
    EXPECT_FALSE(piece.Border()->ActiveSelf());
    piece.SetAlpha(0.01f);
    EXPECT_TRUE(piece.Model2D()->ActiveSelf());
    EXPECT_TRUE(piece.Border()->ActiveSelf());
}

TEST_F(Models, WithoutMaterialsThereIsNoAlphaAndMaskingChangesNothing)
{
    ModelObject piece;
    // -1 stands for a missing material and can't be mistaken for 0, which means fully transparent.
    EXPECT_EQ(piece.GetAlpha(), -1.0f);
    EXPECT_EQ(piece.GetMat(), nullptr);
    piece.Set3DModel(7);
    engine::Material* before = piece.GetMat();
    piece.SetMasked(false); // no mask material loads
    EXPECT_EQ(piece.GetMat(), before);
}

TEST_F(Models, ATeamColouredMonsterShowsItsEnemyVariantToEnemies)
{
    MonsterGameData row;
    row.id = 1;
    // With this flag an enemy gets the design's model id plus one, 20 + 1 = 21, and an ally gets
    // 20 itself. Such a monster therefore needs a model row for both ids.
    row.flag = MonsterGameData::FLAG_TEAM_COLOR;
    row.modelid2d = 20;
    testing::DesignRows<MonsterDataPacket> monsters{{row}};
    ModelObject enemy;
    EXPECT_TRUE(enemy.SetMonModel(1, true));
    EXPECT_EQ(assets.instances, 1);
    EXPECT_EQ(enemy.Model2D()->Parent()->Name(), "asset/model/m21");
    ModelObject ally;
    EXPECT_TRUE(ally.SetMonModel(1, false));
    EXPECT_EQ(ally.Model2D()->Parent()->Name(), "asset/model/m20");
    EXPECT_EQ(ally.Model3D(), nullptr);

    testing::LogCapture log;
    EXPECT_FALSE(ally.SetMonModel(5, false));
    EXPECT_TRUE(log.HasErrorEndingWith("No Monster Data for 5"));
}

struct YawCase {
    MapVector dir;
    float yaw;
};

TEST_F(Models, TheFacingIsATargetYawOfTheThreeDModel)
{
    ModelObject piece;
    // Each quarter turn from (0, 1) by way of (-1, 0) takes off 90 degrees, so (1, 0) is -270 and
    // not 90. The rotation is the same, but code that compares yaws as numbers would see a
    // difference.
    const YawCase cases[] = {{{0, 1}, 0.0f}, {{-1, 0}, -90.0f}, {{0, -1}, -180.0f}, {{1, 0}, -270.0f}};
    for (const YawCase& c : cases) {
        piece.SetRotate(c.dir);
        EXPECT_FLOAT_EQ(piece.TargetYaw(), c.yaw) << c.dir.ToString();
    }
    // LineDirection gives zero for two equal cells, so a piece that aims at its own cell keeps its
    // facing.
    piece.SetRotate(MapVector::zero);
    EXPECT_FLOAT_EQ(piece.TargetYaw(), -270.0f) << "(0, 0) leaves the yaw";
}

TEST_F(Models, RemovingTheModelsDestroysThePiece)
{
    ModelObject piece;
    piece.Set2DModel(7);
    EXPECT_FALSE(piece.IsDestroyed());
    // This ends the piece and not just its models: the root and the material are null right away,
    // before another frame runs.
    piece.RemoveAllModel();
    EXPECT_TRUE(piece.IsDestroyed());
    EXPECT_EQ(piece.root(), nullptr);
    EXPECT_EQ(piece.GetMat(), nullptr);
}

} // namespace
} // namespace game

#include "BoardFixture.h"
#include "rules/board/Map.h"

namespace game {
namespace {

// No model rows are installed here, because these tests look at where the root hangs, where it
// stands and which way the piece faces.
class PieceVisual : public ::testing::Test {
protected:
    engine::Engine engine;
    testing::BoardFixture board;
};

TEST_F(PieceVisual, APieceWaitsOffTheBoardUnderTheBoardsContainerUntilPlaced)
{
    CharObject& unit = board.Unit({2, 3});
    ASSERT_NE(unit.root(), nullptr);
    EXPECT_EQ(unit.root()->Parent(), board.factory.GetContainer());
    // The unit was made for (2, 3), but its root stays at x -100, far from the board's points,
    // until SetChessPos moves it to the cell.
    EXPECT_EQ(unit.root()->LocalPosition(), glm::vec3(-100.0f, 0.0f, 0.0f));
    unit.SetChessPos({2, 3});
    EXPECT_EQ(unit.root()->LocalPosition(), Map::MapToWorldPoint({2, 3}, 1));
    EXPECT_EQ(unit.chessPosition, MapVector(2, 3));
}

TEST_F(PieceVisual, TheFacingFollowsTheLocalPlayersTeam)
{
    CharObject& unit = board.Unit({2, 3});
    unit.SetRotate({1, 0});
    EXPECT_FLOAT_EQ(unit.TargetYaw(), -90.0f) << "mirrored for a viewer of team 1: as for (-1, 0)";

    // The yaw is worked out inside SetRotate for the viewer of that moment, so the call has to be
    // repeated after the local player changes to index 1.
    BattleGlobal::Instance().EnterBattle(board.match.players, 1, &board.stage);
    unit.SetRotate({1, 0});
    EXPECT_FLOAT_EQ(unit.TargetYaw(), -270.0f) << "a viewer of team 2 sees it as it is";
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Models, EffectsHangOnTheAnchorsOfTheModelTheyNameElseOnTheRoot)
{
    using Pos = ModelObject::EffectPositionType;
    ModelObject piece;
    // A position that names a model gives null while that model is absent and doesn't fall back to
    // the root, so callers have to check the result.
    EXPECT_EQ(piece.GetEffectHP(Pos::Default_2D), nullptr);
    EXPECT_EQ(piece.GetEffectHP(Pos::Head_3D), nullptr);
    piece.Set2DModel(7);
    piece.Set3DModel(8);
    EXPECT_EQ(piece.GetEffectHP(Pos::Default_2D), &piece.Model2D()->GetTransform());
    EXPECT_EQ(piece.GetEffectHP(Pos::Default_3D), &piece.Model3D()->GetTransform());
    struct Case {
        Pos pos;
        bool in2D;
        const char* name;
    };
    for (const Case& c : {Case{Pos::Head_2D, true, "HP_head"}, Case{Pos::LeftHand_2D, true, "HP_weapon_L"},
                          Case{Pos::RightHand_2D, true, "HP_weapon_R"}, Case{Pos::Head_3D, false, "HP_head"},
                          Case{Pos::LeftHand_3D, false, "HP_weapon_L"}, Case{Pos::RightHand_3D, false, "HP_weapon_R"}}) {
        engine::Transform* anchor = piece.GetEffectHP(c.pos);
        ASSERT_NE(anchor, nullptr) << c.name;
        EXPECT_EQ(anchor->GetGameObject().Name(), c.name);
        // Both models have anchors with the same names, so the name test would also pass for the
        // wrong model; the parent chain settles it.
        EXPECT_TRUE(anchor->IsChildOf((c.in2D ? piece.Model2D() : piece.Model3D())->GetTransform()));
    }
    EXPECT_EQ(piece.GetEffectHP(Pos::Root), piece.root());
    // A value outside the enum falls back to the root instead of giving null.
    EXPECT_EQ(piece.GetEffectHP(static_cast<Pos>(42)), piece.root());
}

TEST_F(Models, ATwoStepFadeEndsAtItsLastAlphaAfterEveryDelayAndDuration)
{
    ModelObject piece;
    piece.Set2DModel(7);
    // Each step holds the target alpha, the delay and the duration, and the second step starts
    // counting when the first has ended. That makes 1 + 0.5 + 1 + 0.25 = 2.75 s, so the last check
    // at 2.8 s is just past the end.
    piece.SetFade(std::vector<glm::vec3>{{0.5f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.25f}});
    engine.StepFrames(20, 0.05);  // 1 s: the first fade is due
    // The tolerance leaves room for the first frame of the fade: at an even pace 0.05 s out of 0.5
    // s moves alpha by 0.05.
    EXPECT_NEAR(piece.GetAlpha(), 1.0f, 0.05f);
    engine.StepFrames(10, 0.05);  // 1.5 s: the first fade has ended
    EXPECT_NEAR(piece.GetAlpha(), 0.5f, 1e-4f);
    engine.StepFrames(20, 0.05);  // 2.5 s: the second is on its way
    EXPECT_GT(piece.GetAlpha(), 0.0f);
    engine.StepFrames(6, 0.05);  // 2.8 s
    EXPECT_FLOAT_EQ(piece.GetAlpha(), 0.0f);
    EXPECT_TRUE(piece.isInvisible());
}

TEST_F(Models, ANewFadeStopsTheRunningOneWhereItStands)
{
    ModelObject piece;
    piece.Set2DModel(7);
    piece.SetFade(0.0f, 0.0f, 1.0f);
    engine.StepFrames(10, 0.05);
    const float halfway = piece.GetAlpha();
    // The new fade waits ten seconds, so nothing may change alpha during the half second that
    // follows. The running fade has to stop when the new one is requested, not when it begins to
    // move.
    piece.SetFade(1.0f, 10.0f, 1.0f);
    engine.StepFrames(10, 0.05);
    EXPECT_FLOAT_EQ(piece.GetAlpha(), halfway);
}

TEST_F(Models, ATimedMoveGlidesAndAnImmediateOneCompletesItFirst)
{
    ModelObject piece;
    piece.SetModelPos({2.0f, 0.0f, 0.0f}, 1.0f);
    engine.StepFrames(5, 0.05);
    const float x = piece.root()->LocalPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 2.0f);
    // Without a duration the move takes effect at once. The glide has to be finished first, or its
    // next frames would pull the root back towards (2, 0, 0).
    piece.SetModelPos({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(piece.root()->LocalPosition(), glm::vec3(0.0f, 0.0f, 3.0f));
    engine.StepFrames(30, 0.05);
    EXPECT_EQ(piece.root()->LocalPosition(), glm::vec3(0.0f, 0.0f, 3.0f)) << "the earlier move was completed and stopped";
}

TEST_F(Models, TheBorderBoneIsFoundBelowTheBorderModelElseTheRootIsGiven)
{
    ModelObject piece;
    engine::Transform* bip = nullptr;
    // A failed search still sets the pointer, to the root, so bip is usable either way and the
    // result tells whether a bone was found.
    EXPECT_FALSE(piece.GetBorderBip(bip));
    EXPECT_EQ(bip, piece.root());
    piece.SetBorderModel(8);
    EXPECT_FALSE(piece.GetBorderBip(bip)) << "a border without bone";
    // The bone sits two levels below the border, so a search among direct children would miss it.
    engine::GameObject* limb = engine::GameObject::Create("limb", &piece.Border()->GetTransform());
    engine::GameObject* bone = engine::GameObject::Create("bip01", &limb->GetTransform());
    EXPECT_TRUE(piece.GetBorderBip(bip));
    EXPECT_EQ(bip, &bone->GetTransform());
    piece.ClearBorderModel();
    // This frame lets the removal of the border take effect before the search is repeated.
    engine.StepFrames(1, 0.02);
    EXPECT_FALSE(piece.GetBorderBip(bip));
    EXPECT_EQ(bip, piece.root());
}

TEST_F(Models, APieceGoneWhileItFadesLeavesTheFadeNothingToCall)
{
    auto piece = std::make_unique<ModelObject>();
    piece->Set2DModel(7);
    piece->SetFade(0.0f, 0.0f, 1.0f);
    piece->Set2DModel(20);  // the fade now runs on a material the piece no longer has
    // The piece goes while its fade is still active. The 1.5 s stepped next are longer than the
    // fade's one second, so the tween has to end on its own, without touching the piece.
    piece.reset();
    engine.StepFrames(30, 0.05);
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), 0u) << "the fade ran out without reaching the piece";
}

class UnitModels : public ::testing::Test {
protected:
    static std::vector<MonsterGameData> Monsters()
    {
        MonsterGameData hero;
        hero.id = 1;
        hero.chartype = TARGET_TYPE::HERO;
        hero.modelid2d = 20;
        hero.borderid = 30;
        // The second monster differs in nothing but its id and its missing border, so the border
        // is what the test compares.
        MonsterGameData bare = hero;
        bare.id = 2;
        bare.borderid = 0;
        return {hero, bare};
    }

    engine::Engine engine;
    FakeAssets assets;
    testing::BoardFixture board;
    testing::DesignRows<ModelDataPacket> models{{ModelRow(20), ModelRow(30), ModelRow(10002)}};
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
};

TEST_F(UnitModels, AHumanPlayersHeroWearsTheBorderOfItsRankGrade)
{
    BattlePlayer* human = BattleGlobal::Instance().PlayerList()[0].get();
    // A score of 45 leads to border model 10002, which replaces border 30 from the monster row.
    // The unit made below without a player keeps 30.
    human->SetRankScore(45);
    CharObject* hero = board.factory.PreloadPlayerObject(1, {0, 0}, human);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->Border(), nullptr);
    EXPECT_EQ(hero->Border()->Parent()->Name(), "asset/model/m10002");
    ASSERT_NE(hero->Model2D(), nullptr);

    CharObject* computer = board.factory.CreateComObject(1, {1, 0}, 2, nullptr);
    EXPECT_EQ(computer->Border()->Parent()->Name(), "asset/model/m30");
    CharObject* bare = board.factory.CreateComObject(2, {2, 0}, 2, nullptr);
    EXPECT_EQ(bare->Border(), nullptr) << "border 0 means none";
}

TEST_F(UnitModels, AUnitWithoutADesignIdDiesAsSoonAsItsModelIsSet)
{
    CharObject& unit = board.Unit({0, 0});
    // The capture starts after the unit is placed, so the errors it collects come from SetAllModel
    // and what follows.
    testing::LogCapture log;
    unit.SetAllModel();
    EXPECT_TRUE(unit.isDead());
    EXPECT_TRUE(log.HasErrorEndingWith("No id"));
}

TEST_F(UnitModels, AnInvisibleEnemyAppearsFullyTransparentUnlessItFadesOutByItself)
{
    struct Case {
        int team;
        std::int32_t flags;
        float alpha;
        const char* why;
    };
    for (const Case& c : {Case{2, 0, 0.0f, "an invisible enemy"}, Case{1, 0, 1.0f, "an invisible ally is seen"},
                          Case{2, MonsterGameData::FLAG_FADE_OUT, 1.0f, "the unit fades out by itself"}}) {
        CharObject& unit = board.Unit({c.team == 1 ? 1 : 4, 4}, c.team, 1, 1);
        // The flags have to be set before the two calls below, since the resulting alpha depends
        // on them. The third case carries both flags and starts at alpha 1, which leaves the
        // unit's own fade something to fade from.
        unit.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE | c.flags;
        unit.SetAllModel();
        unit.SpawnChar(false);
        EXPECT_FLOAT_EQ(unit.GetAlpha(), c.alpha) << c.why;
        // Two of the cases use cell (4, 4), so each unit is destroyed before the next one is
        // placed.
        unit.Destroy();
    }
}

} // namespace
} // namespace game
