// The turn clock's closing bars as the player sees them: the test battle on a
// headless screen, its clock stepped into the turn's last ten seconds.

#include "rules/board/BattleGlobal.h"
#include "battle/SceneBattle.h"
#include "client/ClientApp.h"
#include "client/TestBattleAutoStart.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIRoot.h"
#include "effects/MeshProgress.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

#ifdef TACTICS_DEVELOPMENT

using engine::Color;

// Boots the whole client on a headless device and steps it frame by frame, so a test can compare
// the bars' state with the pixels drawn.
class HudTimerBarsTest : public ::testing::Test {
protected:
    HudTimerBarsTest()
    {
        // Without a device the other pointers stay null, so a test must assert the device before
        // it runs a frame.
        if (!device)
            return;
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        app = std::make_unique<game::ClientApp>(engine);
        app->RegisterScenes();
        app->Boot();
    }
    ~HudTimerBarsTest() override
    {
        // The app goes before the battle state is cleared. That state is a singleton that outlives
        // the fixture, so it would otherwise reach the next test.
        app.reset();
        game::BattleGlobal::Instance().ClearBattle();
    }

    // Checks before each frame, so a condition that already holds costs none, and once more after
    // the last. At 30 frames a second, a limit of 900 is 30 seconds of game time.
    bool RunUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
            autoStart.Step();
        }
        return condition();
    }

    static game::SceneBattle* Battle() { return game::SceneBattle::Instance(); }
    // With no battle the clock reads 99, so a wait for few seconds left cannot end for lack of
    // one.
    static float SecondsLeft() { return Battle() ? Battle()->GetTurnRemainSecondsF() : 99.0f; }

    // The screen pixel `along` of the way from the bar's first marker point
    // to its last, on the bar's middle line.
    glm::ivec2 OnBar(const game::MeshProgress& bar, float along) const
    {
        const glm::vec3 from = bar.points.front()->Position();
        const glm::vec3 to = bar.points.back()->Position();
        const glm::vec2 screen = engine::UIRoot::WorldToScreen(from + (to - from) * along,
                                                               {float(device->LogicalWidth()), float(device->LogicalHeight())});
        return {int(std::lround(screen.x)), int(std::lround(screen.y))};
    }

    // Green must lie within 0.08 of 0.353 and blue within 0.08 of 0.157, so white or plain red
    // does not pass.
    static bool IsBarColour(const Color& c)
    {
        // The bar's remaining part, "#FF5A28".
        return c.r > 0.9f && std::abs(c.g - 0x5A / 255.0f) < 0.08f && std::abs(c.b - 0x28 / 255.0f) < 0.08f;
    }

    int BarPixels(const engine::Image& frame, const game::MeshProgress& bar, float from, float to) const
    {
        int count = 0;
        // The small slack keeps rounding in the repeated addition from losing the last sample: 0.6
        // to 0.95 gives 8 samples, 0 to 1 gives 21.
        for (float along = from; along <= to + 1e-4f; along += 0.05f) {
            const glm::ivec2 at = OnBar(bar, along);
            count += IsBarColour(frame.GetPixel(at.x, at.y)) ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the renderer, which is built on the device and
    // attached to the engine, goes before both.
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Create({.headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<game::ClientApp> app;
    game::TestBattleAutoStart autoStart;
};

TEST_F(HudTimerBarsTest, TheClosingBarsShowOnlyInTheTurnsLastTenSecondsAndCloseTowardsTheSeconds)
{
    ASSERT_TRUE(device);
    ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->CurState() == game::PhaseState::Hero; }, 900));
    auto* hud = game::PanelManager::Instance()->GetPanel<game::PanelBattle>(game::PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->progressL && hud->progressR);
    const game::MeshProgress& left = *hud->progressL;
    const game::MeshProgress& right = *hud->progressR;

    // One frame is about 0.03 seconds, so the wait ends just under 11.5, well clear of the last
    // ten. This picture also serves below as the background without bars.
    ASSERT_TRUE(RunUntil([] { return SecondsLeft() <= 11.5f; }, 3000)) << "the turn is timed";
    const engine::Image before = device->ReadPixels();
    EXPECT_FLOAT_EQ(left.Alpha(), 0.0f);
    EXPECT_EQ(BarPixels(before, left, 0.0f, 1.0f), 0) << "no bar before the last ten seconds";
    EXPECT_EQ(BarPixels(before, right, 0.0f, 1.0f), 0);

    // Six seconds of the clock are about 180 frames, within the limit of 200.
    ASSERT_TRUE(RunUntil([] { return SecondsLeft() <= 5.5f; }, 200));
    const engine::Image closing = device->ReadPixels();
    // The value is not simply the seconds over ten: 5.5 would give 0.55, outside the 0.02 allowed.
    EXPECT_NEAR(left.Value(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(left.Alpha(), 1.0f);
    // Half of each bar is gone, from its outer end; the inner half stands.
    for (const game::MeshProgress* bar : {&left, &right}) {
        // Both ranges hold 8 samples and stay 0.1 away from the middle, so the moving edge near
        // 0.5 cannot fall on one.
        EXPECT_EQ(BarPixels(closing, *bar, 0.05f, 0.4f), 0) << "the outer half is closed";
        EXPECT_EQ(BarPixels(closing, *bar, 0.6f, 0.95f), 8) << "the inner half is drawn";
        // The outer half shows what lay there before the bars came.
        const glm::ivec2 outer = OnBar(*bar, 0.2f);
        // The match is exact, so whatever lies behind this point must look the same in both
        // pictures, six seconds apart.
        EXPECT_EQ(closing.GetPixel(outer.x, outer.y), before.GetPixel(outer.x, outer.y));
    }
    // The bar empties from its first marker point, so the order of the points on the screen gives
    // the direction of closing.
    EXPECT_LT(OnBar(left, 0.0f).x, OnBar(left, 1.0f).x) << "the left bar closes rightwards";
    EXPECT_GT(OnBar(right, 0.0f).x, OnBar(right, 1.0f).x) << "the right bar closes leftwards";
}

#endif

} // namespace
