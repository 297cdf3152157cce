// The sample units that cover 2 x 2 cells, drawn from the built-in resources.
// The board stands every model on the centre of the footprint's cell with the
// largest world x and z; a large unit's model rows move its figures and its
// frame over the middle of the footprint, or it would stand on a corner.

#include <gtest/gtest.h>

#include <vector>

#include "SampleStageBattle.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BoardFixture.h"
#include "rules/board/BuiltInModels.h"
#include "rules/board/Map.h"
#include "rules/skills/SkillFixture.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

class SampleLargeUnits : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::SampleStageBattle::LoadSampleData(); }
    static void TearDownTestSuite() { testing::SkillFixture::UnloadSampleData(); }
};

TEST_F(SampleLargeUnits, StandOverTheMiddleOfTheirFootprintInBothViews)
{
    engine::Engine engine;
    testing::BuiltInModels assets;
    std::vector<int> large;
    for (const MonsterGameData& row : MonsterDataPacket::Instance()->DataList) {
        if (row.volume == 2) large.push_back(row.id);
    }
    ASSERT_FALSE(large.empty());
    const MapVector corner{2, 3};
    for (int team : {1, 2}) {
        for (int id : large) {
            testing::BoardFixture board;
            BattleGlobal::Instance().EnterBattle(board.match.players, team == 2 ? 1 : 0, &board.stage);
            CharObject& unit = board.Unit(corner, 2, 2, id);
            unit.SetAllModel();
            unit.SetModelPos(Map::MapToWorldPoint(corner, 2));
            glm::vec3 middle(0.0f);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) middle += Map::MapToWorldPoint({corner.x + dx, corner.y + dy}, 1) * 0.25f;
            }
            struct Part {
                const char* what;
                engine::GameObject* model;
            };
            int shown = 0;
            for (const Part& part : {Part{"flat figure", unit.Model2D()}, Part{"full figure", unit.Model3D()},
                                     Part{"frame", unit.Border()}}) {
                if (part.model == nullptr) continue;
                ++shown;
                const glm::vec3 standing = part.model->GetTransform().Position();
                EXPECT_NEAR(standing.x, middle.x, 1e-4f) << "unit " << id << ", " << part.what << ", team " << team;
                EXPECT_NEAR(standing.z, middle.z, 1e-4f) << "unit " << id << ", " << part.what << ", team " << team;
            }
            EXPECT_GE(shown, 2) << "unit " << id << " has its figures and its frame";
        }
    }
}

} // namespace
} // namespace game
