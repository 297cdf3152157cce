/*
 * Plays the demo scene through engine, renderer and headless device, then checks the pixels read
 * back in two ways: against a stored PNG with some slack, and against a second run with none. Both
 * tests get their picture from one helper, which builds a fresh engine and device on each call.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/demo/DemoScene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Image;

// The scene after 1.5 s of 30 fps frames, drawn headless at a quarter of the
// portrait size (the whole pipeline runs; the reference stays small).
Image renderDemoScene() {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(1000.0f);
    auto device = engine::RenderDevice::Create({.logicalWidth = 180, .logicalHeight = 320, .headless = true});
    EXPECT_TRUE(device);
    // EXPECT with a return, because gtest's ASSERT macros only work in functions returning void;
    // the empty image then stops the reference test at its Empty() check.
    if (!device) return {};
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    auto scene = engine::DemoScene::Build();
    engine.StepFrames(45, 1.0 / 30.0);
    EXPECT_GT(scene.fountain->ParticleCount(), 10);
    EXPECT_GT(scene.trail->PositionCount(), 3);
    EXPECT_EQ(engine::Camera::RenderedFrameCount() > 0, true);
    return device->ReadPixels();
}

TEST(DemoSceneRenderTest, HeadlessFrameMatchesTheReferenceImage) {
    const Image frame = renderDemoScene();
    ASSERT_FALSE(frame.Empty());
    ASSERT_FALSE(frame.IsUniform());
    const auto referencePath = testing_support::testDataDir() / "engine" / "demo-scene.png";
    // Being set is enough, whatever the value. The checks above come first, so an empty or
    // one-colour frame never replaces the reference.
    if (std::getenv("TACTICS_UPDATE_REFERENCES")) {
        ASSERT_TRUE(frame.SavePng(referencePath));
        GTEST_SKIP() << "reference written to " << referencePath;
    }
    const auto reference = Image::LoadPng(referencePath);
    ASSERT_TRUE(reference) << "missing " << referencePath << " (run with TACTICS_UPDATE_REFERENCES=1 to make it)";
    // A pixel counts only when it differs by more than 8; up to 180 * 320 / 200 = 288 such pixels
    // still pass.
    const auto difference = Image::Compare(frame, *reference, 8);
    EXPECT_TRUE(difference.sizeMatches);
    // Rounding may differ between compilers at the edges of triangles.
    EXPECT_LE(difference.pixelsOverTolerance, frame.Width() * frame.Height() / 200)
        << "largest channel difference " << difference.maxChannelDifference;
    if (difference.pixelsOverTolerance > frame.Width() * frame.Height() / 200) {
        const auto actual = std::filesystem::temp_directory_path() / "demo-scene-actual.png";
        frame.SavePng(actual);
        ADD_FAILURE() << "the frame drawn is in " << actual;
    }
}

TEST(DemoSceneRenderTest, DrawingTheSameFramesTwiceGivesTheSamePicture) {
    const Image first = renderDemoScene();
    const Image second = renderDemoScene();
    // Tolerance 0: one differing pixel fails.
    EXPECT_EQ(Image::Compare(first, second, 0).pixelsOverTolerance, 0);
}

} // namespace
