/*
 * Checks two things asked of a battle scene: which action object the factory makes for a tutorial
 * id, and whether the local client only looks on, which follows the view mode flag passed to the
 * fixture's constructor.
 */
#include "SceneFixture.h"
#include "rules/ai/TutorialAction.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST_F(SceneTest, TheBattleScenePlaysTheStageScriptsTutorialsWithTheTutorialAction)
{
    const WyObjectActionPtr action = ChessFactory::_CreateTutorialObj(7);
    const auto* tutorial = dynamic_cast<const TutorialAction*>(action.get());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->TutorialID(), 7);
    EXPECT_FALSE(static_cast<BattleSceneServices&>(*scene).isNotMainPlayer());
}

class WatchedScene : public SceneTest {
protected:
    WatchedScene() : SceneTest(true, true) {}
};

TEST_F(WatchedScene, AWatcherTellsTheBoardItOnlyLooksOn)
{
    EXPECT_TRUE(BattleSceneServices::Instance()->isNotMainPlayer());
}

} // namespace
} // namespace game::testing
