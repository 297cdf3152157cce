/*
 * Drives two screen effects by hand and reads back what they did to the engine's components. The
 * blur tests open a real message box in a panel world, change its panel's alpha and run frames,
 * because the blur is recomputed as frames pass. The paper corner tests build the corner from bare
 * sprites and a panel, then call its step method directly with chosen time steps, so no frames are
 * needed. The snapshot height is plain arithmetic and needs no world.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "fx/camera/CameraBlur.h"
#include "fx/ui/PaperCornerFx.h"
#include "panels/PanelMsgbox.h"
#include "panels/PanelTestWorld.h"

namespace game {
namespace {

using panel_testing::PanelTestWorld;

// The blur and the component that steers it sit on one camera object, so the test only has to
// watch the blur.
class CameraBlurTest : public PanelTestWorld {
protected:
    CameraBlurTest()
    {
        auto* view = engine::GameObject::Create("Camera");
        view->AddComponent<engine::Camera>();
        blur = view->AddComponent<engine::BlurEffect>();
        view->AddComponent<CameraBlur>();
    }
    engine::BlurEffect* blur = nullptr;
};

TEST_F(CameraBlurTest, TheBlurFollowsTheMessageBoxFadeAndStopsWithIt)
{
    Run(2);
    EXPECT_FALSE(blur->Enabled()) << "no message box";
    manager->LoadPanelAndActive(PanelMsgbox::PanelName, root);
    // Gives the box a few frames to load and become active before it is looked up.
    Run(4);
    PanelBase* box = manager->GetPanel(PanelMsgbox::PanelName);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(manager->PanelIsActive(PanelMsgbox::PanelName));
    auto* panel = box->GetComponent<engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    // The size is 2.5 times the alpha, so 0.4 gives 1.0. At alpha 0 the blur has no size but stays
    // enabled: what switches it off is the box becoming inactive, not its fading out.
    for (float alpha : {1.0f, 0.4f, 0.0f}) {
        panel->SetAlpha(alpha);
        Run(1);
        EXPECT_TRUE(blur->Enabled());
        EXPECT_NEAR(blur->blurSize, 2.5f * alpha, 1e-5f);
    }
    box->SetActive(false);
    Run(2);
    EXPECT_FALSE(blur->Enabled());
}

TEST(BlurTextureTest, TheSnapshotIsEightyWideAndEvenHigh)
{
    EXPECT_EQ(BlurTexture::SnapshotHeight(1920, 1080), 44) << "round(45), down to even";
    // 80 * 1920 / 1080 is 142.2, which rounds to 142 and is already even.
    EXPECT_EQ(BlurTexture::SnapshotHeight(1080, 1920), 142);
    // A width of zero has no proportion to keep, so the answer is 0 and not a division by zero.
    EXPECT_EQ(BlurTexture::SnapshotHeight(0, 100), 0);
}

class PaperCornerTest : public PanelTestWorld {
protected:
    PaperCornerTest()
    {
        auto* corner = engine::GameObject::Create("corner", &root->GetTransform());
        fx = corner->AddComponent<PaperCornerFx>();
        fx->spriteBack = engine::GameObject::Create("back", &corner->GetTransform())->AddComponent<engine::UISprite>();
        fx->spriteTop = engine::GameObject::Create("top", &corner->GetTransform())->AddComponent<engine::UISprite>();
        auto* top = engine::GameObject::Create("topPanel", &corner->GetTransform());
        panel = top->AddComponent<engine::UIPanel>();
        // Starts at the upper depth, so a later change to DepthBelow can be seen.
        panel->SetDepth(PaperCornerFx::DepthAbove);
        fx->panelCornerTop = panel;
    }
    PaperCornerFx* fx = nullptr;
    engine::UIPanel* panel = nullptr;
};

TEST_F(PaperCornerTest, TheFrameOfTheValueAndTheTopSprite)
{
    fx->SetFx(0.0f);
    EXPECT_EQ(fx->spriteBack->SpriteName(), "brownpaper_ltfx_back_00000");
    EXPECT_EQ(fx->spriteTop->SpriteName(), "brownpaper_ltfx_top_00000");
    EXPECT_TRUE(fx->spriteTop->Enabled());
    fx->SetFx(0.5f);
    EXPECT_EQ(fx->spriteBack->SpriteName(), "brownpaper_ltfx_back_00004");
    EXPECT_FALSE(fx->spriteTop->Enabled());
    EXPECT_EQ(panel->Depth(), PaperCornerFx::DepthAbove);
    // The value 0.5 already shows the picture numbered 4, and the full value stays on it.
    fx->SetFx(1.0f);
    EXPECT_EQ(fx->spriteBack->SpriteName(), "brownpaper_ltfx_back_00004");
    EXPECT_TRUE(fx->ReachTop()) << "past the top: the depth was switched once";
}

TEST_F(PaperCornerTest, TheCornerLiftsQuicklyMeetsTheFallingTargetAndSettles)
{
    using Direction = UIPageView::MovementDirection;
    // Only the target jumps to 1; the shown value starts from 0 and has to catch up.
    fx->SetValue(1.0f);
    // With the shown value at 15t and the target at 1 - 4t they meet at t = 1/19, which is step
    // 100 of this size. The 475 steps make up a quarter second, the time the target needs to fall
    // from 1 to 0.
    const float dt = 1.0f / 1900.0f;
    int metAt = -1;
    for (int step = 1; step <= 475; ++step) {
        fx->Step(dt, false, 0.0f, Direction::None);
        // The exact comparison relies on the shown value landing on the target and not passing it.
        if (metAt < 0 && fx->ShownValue() == fx->TargetValue()) metAt = step;
    }
    EXPECT_NEAR(float(metAt) * dt, 1.0f / 19.0f, 2.0f * dt) << "15 per second up, 4 per second down";
    EXPECT_NEAR(fx->ShownValue(), 0.0f, 1e-3f) << "a quarter second on";
    // A few steps more take up what rounding left over, after which both values are exactly zero.
    for (int step = 0; step < 10; ++step) fx->Step(dt, false, 0.0f, Direction::None);
    EXPECT_EQ(fx->ShownValue(), 0.0f);
    EXPECT_EQ(fx->TargetValue(), 0.0f);
}

TEST_F(PaperCornerTest, AFlickRunningOutLiftsTheCornerAndMovesTheTopBelowThePage)
{
    using Direction = UIPageView::MovementDirection;
    // The lift to 1 and the first fall happen in the same step: 4 per second over 0.01 s takes off
    // 0.04.
    fx->Step(0.01f, false, -5.0f, Direction::None);
    EXPECT_EQ(panel->Depth(), PaperCornerFx::DepthBelow);
    EXPECT_FLOAT_EQ(fx->TargetValue(), 1.0f - 0.04f) << "a flick to the left lifts it";
    // Disabling puts the panel back at its upper depth and clears the reached state, so the next
    // use starts afresh.
    fx->SetEnabled(false);
    EXPECT_EQ(panel->Depth(), PaperCornerFx::DepthAbove);
    EXPECT_FALSE(fx->ReachTop());
}

} // namespace
} // namespace game
