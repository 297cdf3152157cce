// A UI camera's viewport on the screen: the UI root on the camera's object
// draws only inside it, and touches outside it reach nothing.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// A landscape screen with one root whose camera keeps a centred portrait
// strip, and a flat white sprite far larger than the screen.
struct ViewportScene {
    static constexpr int Width = 2048;
    static constexpr int Height = 1536;
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device =
        engine::RenderDevice::Create({.logicalWidth = Width, .logicalHeight = Height, .headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    engine::UICamera* camera = nullptr;
    engine::UISprite* cover = nullptr;

    ViewportScene() {
        if (!device) return;
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        GameObject* root = GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UIPanel>();
        camera = root->AddComponent<engine::UICamera>();
        cover = GameObject::Create("cover", &root->GetTransform())->AddComponent<engine::UISprite>();
        cover->SetDimensions(8000, 8000);
        cover->SetCollider(true);
    }
    bool White(const engine::Image& frame, int x, int y) const {
        const engine::Color pixel = frame.GetPixel(x, y);
        return pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f;
    }
};

TEST(UIViewport, TheRootOnTheCameraDrawsOnlyInsideTheViewport) {
    ViewportScene scene;
    ASSERT_TRUE(scene.device);
    // The lobby's rule for 2048 x 1536: x 0.21875, width 0.5625, full height.
    scene.camera->viewportRect = {0.21875f, 0.0f, 0.5625f, 1.0f};
    scene.engine.StepFrames(2, 1.0 / 30.0);
    const engine::Image frame = scene.device->ReadPixels();
    ASSERT_EQ(frame.Width(), ViewportScene::Width);
    for (int y : {0, ViewportScene::Height / 2, ViewportScene::Height - 1}) {
        SCOPED_TRACE(y);
        EXPECT_FALSE(scene.White(frame, 0, y));
        EXPECT_FALSE(scene.White(frame, 447, y));
        EXPECT_TRUE(scene.White(frame, 448, y));
        EXPECT_TRUE(scene.White(frame, 1599, y));
        EXPECT_FALSE(scene.White(frame, 1600, y));
        EXPECT_FALSE(scene.White(frame, ViewportScene::Width - 1, y));
    }

    // A viewport off the centre and short of the top: y counts from the bottom.
    scene.camera->viewportRect = {0.0f, 0.25f, 0.5f, 0.5f};
    scene.engine.StepFrames(1, 1.0 / 30.0);
    const engine::Image lower = scene.device->ReadPixels();
    EXPECT_TRUE(scene.White(lower, 10, 384));
    EXPECT_TRUE(scene.White(lower, 1023, 1151));
    EXPECT_FALSE(scene.White(lower, 10, 383));
    EXPECT_FALSE(scene.White(lower, 10, 1152));
    EXPECT_FALSE(scene.White(lower, 1024, 768));

    // The whole screen again: nothing is cut.
    scene.camera->viewportRect = {0.0f, 0.0f, 1.0f, 1.0f};
    EXPECT_FALSE(scene.camera->ViewportClip({2048.0f, 1536.0f}).has_value());
    scene.engine.StepFrames(1, 1.0 / 30.0);
    const engine::Image whole = scene.device->ReadPixels();
    EXPECT_TRUE(scene.White(whole, 0, 0));
    EXPECT_TRUE(scene.White(whole, ViewportScene::Width - 1, ViewportScene::Height - 1));
}

TEST(UIViewport, TouchesOutsideTheViewportReachNothing) {
    ViewportScene scene;
    ASSERT_TRUE(scene.device);
    scene.camera->viewportRect = {0.21875f, 0.0f, 0.5625f, 1.0f};
    scene.engine.StepFrames(1, 1.0 / 30.0);
    GameObject* cover = &scene.cover->GetGameObject();
    EXPECT_EQ(scene.camera->Raycast({1024.0f, 768.0f}), cover);
    EXPECT_EQ(scene.camera->Raycast({448.0f, 10.0f}), cover);
    EXPECT_EQ(scene.camera->Raycast({447.0f, 768.0f}), nullptr);
    EXPECT_EQ(scene.camera->Raycast({1600.0f, 768.0f}), nullptr);
}

} // namespace
