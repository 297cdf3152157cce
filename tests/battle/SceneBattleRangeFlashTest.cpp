// A tower that strikes a passer shows its reach on the board for half a
// second of battle time.

#include "SceneFixture.h"
#include "rules/board/BattleTime.h"
#include "rules/board/GridPoolManager.h"
#include "rules/board/GridUnit.h"
#include "rules/board/Map.h"
#include "engine/core/Engine.h"

namespace game::testing {
namespace {

// Battle time restarts at zero so that the times in the tests are absolute, and the map singleton
// is destroyed afterwards so that lit cells do not carry over into the next test.
class RangeFlash : public SceneTest {
protected:
    RangeFlash() : SceneTest(false) { BattleTime::Reset(); }
    void TearDown() override { Map::Destory(); }

    bool Flashed(MapVector cell) const
    {
        // A cell without a grid unit counts as not lit.
        const GridUnit* unit = Map::Instance().GridManager().UnitAt(cell);
        return unit && unit->IsActive(GridType::EnemyAttack);
    }
    static void TickUntil(float battleTime)
    {
        // The cap of 100 ticks ends the loop even if battle time stands still.
        for (int tick = 0; tick < 100 && BattleTime::time() < battleTime; ++tick) {
            engine::Time::BeginFrame(BattleTime::deltaTime);
            BattleTime::Update();
        }
    }

    engine::Engine engine;
};

// ShowAttackRangeOf only queues the tower; FlashAttackRanges lights the four neighbouring cells
// and empties the queue. Later calls find nothing queued and serve to clear the cells: still lit
// at 0.4, dark at 0.6.
TEST_F(RangeFlash, AStrikingTowersReachShowsForHalfASecondOfBattleTime)
{
    CharObject& tower = Hero({2, 3}, 0, 2);
    scene->ShowAttackRangeOf(&tower);
    scene->FlashAttackRanges();

    for (MapVector cell : {MapVector{1, 3}, MapVector{3, 3}, MapVector{2, 2}, MapVector{2, 4}})
        EXPECT_TRUE(Flashed(cell)) << cell.ToString();
    EXPECT_FALSE(Flashed({2, 3}));
    EXPECT_FALSE(Flashed({0, 0}));
    EXPECT_TRUE(scene->showAttackRange.empty()) << "a strike is shown once";

    TickUntil(0.4f);
    scene->FlashAttackRanges();
    EXPECT_TRUE(Flashed({1, 3})) << "cleared before half a second";

    TickUntil(0.6f);
    scene->FlashAttackRanges();
    EXPECT_FALSE(Flashed({1, 3}));
    EXPECT_FALSE(Flashed({2, 4}));
}

TEST_F(RangeFlash, AUnitWithoutANormalAttackFlashesNothing)
{
    CharObject& tower = Hero({2, 3}, 0, 2);
    // Writing 0 into slot 0 takes the normal attack away. The queued tower must still be removed,
    // or it would stay in the list.
    scene->SkillsOf(tower)->SetOwnSkill(0, 0);
    scene->ShowAttackRangeOf(&tower);
    scene->FlashAttackRanges();
    EXPECT_FALSE(Flashed({1, 3}));
    EXPECT_TRUE(scene->showAttackRange.empty());
}

} // namespace
} // namespace game::testing
