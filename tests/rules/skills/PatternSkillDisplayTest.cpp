// What the models show of the skills that move units: tweens in display
// time that end on the cells the battle frames decided.
#include "PatternSkillFixture.h"
#include "rules/board/Map.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr float BattleFrame = 0.0625f;

class PatternSkillDisplay : public testing::PatternSkillFixture {
protected:
    ~PatternSkillDisplay() override { Map::Destory(); }

    void RunShown()
    {
        for (int frame = 0; frame < 300 && !factory.processor().isIdle(); ++frame) {
            engine.Frame(BattleFrame);
            Tick();
        }
        for (int frame = 0; frame < 20; ++frame) {
            engine.Frame(BattleFrame);
        }
    }

    CharObject& Placed(CharObject& unit)
    {
        unit.SetVisualPos(unit.chessPosition, 0.0f);
        return unit;
    }

    // A unit made once the engine runs, so that it has a model root.
    void UseBy(CharObject& unit, int skillID, MapVector at)
    {
        auto use = Skills(unit).SetOwnSkill(1, skillID)->GetAction();
        use->SetPos(at);
        unit.AddExclusiveAction(use);
    }

    static glm::vec3 World(MapVector cell) { return Map::MapToWorldPoint(cell, 1); }
    static glm::vec3 At(const CharObject& unit) { return unit.root()->LocalPosition(); }

    engine::Engine engine;
};

TEST_F(PatternSkillDisplay, ALungeReachesTowardsTheTargetWhileTheCasterKeepsItsCell)
{
    CharObject& lunger = Placed(Unit({1, 2}, 1));
    ASSERT_NE(lunger.root(), nullptr);
    Placed(Unit({1, 5}, 2));
    UseBy(lunger, 8108, {1, 5});
    RunShown();
    EXPECT_EQ(lunger.chessPosition, MapVector(1, 2));
    const glm::vec3 reach = World({1, 5}) + glm::vec3(0.0f, 1.0f, -0.5f);
    EXPECT_NEAR(At(lunger).x, reach.x, 1e-4f);
    EXPECT_NEAR(At(lunger).y, reach.y, 1e-4f);
    EXPECT_NEAR(At(lunger).z, reach.z, 1e-4f);
}

TEST_F(PatternSkillDisplay, APounceADashAndASnaresPullEndOnTheirCells)
{
    struct Case {
        const char* what;
        int skillID;
        MapVector target;
    };
    for (const Case& c : {Case{"a pounce", 8109, {1, 4}}, Case{"a dash", 8123, {1, 5}}}) {
        CharObject& mover = Placed(Unit({1, 2}, 1));
        UseBy(mover, c.skillID, c.target);
        RunShown();
        EXPECT_EQ(mover.chessPosition, c.target) << c.what;
        EXPECT_EQ(At(mover), World(c.target)) << c.what;
        mover.Dead(nullptr, 0);
        RunShown();
    }

    CharObject& enemy = Placed(Unit({4, 6}, 2));
    UseBy(Placed(Unit({4, 3}, 1)), 8122, {4, 5});
    RunShown();
    EXPECT_EQ(enemy.chessPosition, MapVector(4, 5)) << "pulled onto the snare's cell";
    EXPECT_EQ(At(enemy), World({4, 5}));
}

} // namespace
} // namespace game
