/*
 * Checks where a scenery striker and its 3D model end up when its visual position is set. The root
 * takes the mirrored board cell, and the model below it gets an extra local z offset that depends
 * on the depth of the cell and on the unit's team. Without a model, the root is still placed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "rules/board/Mon_2101.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr int Model3D = 40;

// The scenery striker stands out of the scenery towards the viewer of its
// own side, the more the further back it stands.
class SceneryStriker : public ::testing::Test {
protected:
    // Builds the unit directly instead of from a design row, so the team has to be set by hand.
    // The factory takes ownership, and the returned reference points to the object it holds.
    Mon_2101& Striker(int team, bool with3DModel = true)
    {
        auto unit = std::make_unique<Mon_2101>(&board.factory, board.factory.NextObjectID(), 0, MapVector(0, 0));
        unit->SetOwnTeamID(team);
        auto& striker = static_cast<Mon_2101&>(*board.factory.AddCharObject(std::move(unit)));
        if (with3DModel) {
            EXPECT_TRUE(striker.Set3DModel(Model3D));
        }
        return striker;
    }

    engine::Engine engine;
    testing::BoardFixture board;
    testing::FakeAssets assets;
    testing::DesignRows<ModelDataPacket> models{{testing::ModelRow(Model3D)}};
};

TEST_F(SceneryStriker, ItsModelStandsOutByItsDepthTowardsItsOwnSide)
{
    struct Case {
        MapVector pos;
        int team;
        float depth;
        const char* why;
    };
    // The offset shrinks evenly with the distance from depth 0: 0.38 * (8 - 7) / 8 = 0.0475 in row
    // 7 and 0.38 * (8 - 4) / 8 = 0.19 in row 4. The team decides the sign.
    const Case cases[] = {
        {{2, 0}, 1, -0.38f, "world depth 0, local team"},
        {{2, 0}, 2, 0.38f, "world depth 0, the other team"},
        {{2, 7}, 1, -0.0475f, "world depth -7 stands out by an eighth"},
        {{4, 4}, 2, 0.19f, "half way"},
    };
    // The local player is on team 1: the board is seen upside down.
    for (const Case& c : cases) {
        Mon_2101& striker = Striker(c.team);
        striker.SetVisualPos(c.pos, 1.0f);
        EXPECT_EQ(striker.root()->LocalPosition(), glm::vec3(-c.pos.x, 0.0f, -c.pos.y)) << c.why;
        // The offset sits on the model's own transform, so the root stays exactly on its cell.
        EXPECT_NEAR(striker.Model3D()->GetTransform().LocalPosition().z, c.depth, 1e-6f) << c.why;
        EXPECT_EQ(striker.Model3D()->GetTransform().LocalPosition().x, 0.0f) << c.why;
    }
}

TEST_F(SceneryStriker, WithoutA3DModelOnlyTheRootMoves)
{
    Mon_2101& striker = Striker(2, false);
    striker.SetVisualPos({3, 7}, 0.0f);
    EXPECT_EQ(striker.root()->LocalPosition(), glm::vec3(-3.0f, 0.0f, -7.0f));
    EXPECT_EQ(striker.Model3D(), nullptr);
}

} // namespace
} // namespace game
