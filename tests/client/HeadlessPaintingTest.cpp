#include "client/ClientApp.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

namespace {

using Painting = engine::RenderDevice::Painting;

// The client booted on a headless device for `frames` frames, and the last
// frame's picture.
engine::Image BootAndRead(Painting painting, int frames) {
    engine::Engine engine;
    auto device = engine::RenderDevice::Create({.headless = true, .painting = painting});
    EXPECT_TRUE(device);
    if (!device) return {};
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    engine::Image picture;
    {
        game::ClientApp app(engine);
        app.RegisterScenes();
        app.Boot();
        engine.StepFrames(frames, 1.0 / 30.0);
        picture = device->ReadPixels();
    }
    EXPECT_EQ(device->PaintsWhenRead(), painting == Painting::WhenRead);
    return picture;
}

// Through the splash, the start-up scenes and into the pre-login screen.
TEST(HeadlessClientPaintingTest, TheLastPictureIsTheSameWhetherEveryFrameWasPaintedOrOnlyTheLast) {
    const engine::Image everyFrame = BootAndRead(Painting::EveryFrame, 130);
    const engine::Image whenRead = BootAndRead(Painting::WhenRead, 130);
    ASSERT_EQ(everyFrame.Width(), 720);
    EXPECT_FALSE(everyFrame.IsUniform());
    EXPECT_TRUE(everyFrame.Bytes() == whenRead.Bytes()) << "the two pictures differ";
}

} // namespace
