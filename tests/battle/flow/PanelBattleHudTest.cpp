// The minimal battle screen over a watched live battle: a watcher has no
// turn to end and no replay to pace.

#include "SceneFixture.h"
#include "battle/flow/BattleComponents.h"
#include "battle/flow/PanelBattleHud.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIRoot.h"
#include "scenes/SceneStage.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/PanelManager.h"

namespace game::testing {
namespace {

// Adds a running engine to the SceneTest battle. The destructor body runs before the engine member
// is destroyed, so leftover tweens are killed while the engine still exists.
class WatchedBattleHudTest : public SceneTest {
protected:
    WatchedBattleHudTest() : SceneTest(true, true) {}
    ~WatchedBattleHudTest() override { engine::TweenManager::Default().KillAll(); }

    // Builds the least the panel needs: registered component types, a UI root and a stage whose UI
    // camera is that root. The result may be null, so callers check it before use.
    PanelBattleHud* OpenHud()
    {
        RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        RegisterBattleComponents(engine::ComponentRegistry::Shared());
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<SceneStage>()->SetUICamera(root);
        // One frame lets the new root and stage settle before the panel is loaded beneath them;
        // the four frames after the load do the same for the panel.
        engine.Frame(1.0 / 30.0);
        PanelManager::Instance()->LoadPanelAndActive(PanelBattleHud::PanelName, root);
        for (int frame = 0; frame < 4; ++frame)
            engine.Frame(1.0 / 30.0);
        return PanelManager::Instance()->GetPanel<PanelBattleHud>(PanelBattleHud::PanelName);
    }

    engine::Engine engine;
};

TEST_F(WatchedBattleHudTest, AWatcherOfALiveBattleSeesNeitherEndTurnNorTheReplaySpeed)
{
    ASSERT_TRUE(scene->isNotMainPlayer());
    PanelBattleHud* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // The two controls are dereferenced below, so the test stops here if the panel did not find
    // all its parts.
    ASSERT_TRUE(hud->MissingParts().empty());
    EXPECT_FALSE(hud->endTurn->ActiveInHierarchy());
    EXPECT_FALSE(hud->replaySpeed->ActiveInHierarchy());
}

} // namespace
} // namespace game::testing
