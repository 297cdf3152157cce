/*
 * Renders small scenes of flat quads through the render system and looks at single pixels of the
 * frame. The base fixture sets up a headless device, a render system on it and one camera; tests
 * add objects, call frame() and compare what they read with positions worked out from the camera's
 * scale. Two derived fixtures swap in other devices: one counts whether an unchanged frame is
 * painted at all, the other runs two windows side by side and compares a frame painted in parts
 * with the same frame painted whole. Since a system is built on its device, it has to be dropped
 * before that device is replaced.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialEffect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;

// An orthographic camera 10 units high looking down +z at the origin, on a 100 x 100 frame.
class RenderSystemTest : public ::testing::Test {
protected:
    // A step of 1000 s is far longer than the tenths of a second the tests advance the engine by.
    void SetUp() override {
        engine::Time::SetFixedDeltaTime(1000.0f);
        device = engine::RenderDevice::Create({.logicalWidth = 100, .logicalHeight = 100, .headless = true});
        ASSERT_TRUE(device);
        system = std::make_unique<engine::RenderSystem>(*device);
        auto* object = GameObject::Create("camera");
        object->GetTransform().SetPosition({0, 0, -10});
        camera = object->AddComponent<engine::Camera>();
        camera->SetProjection(engine::Camera::Projection::Orthographic);
        // The size is half the visible height, so 10 units fill 100 pixels and one unit is 10
        // pixels. A point at world (x, y) lands on pixel (50 + 10x, 50 - 10y); the pixel positions
        // in the tests come from this. Depth does not change the size, because the projection is
        // orthographic.
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::Black());
    }
    // A flat quad of `size` world units at (x, y) and depth z.
    engine::MeshRenderer* quad(const char* name, float x, float y, float z, float size, const char* shader, Color color) {
        auto* object = GameObject::Create(name);
        object->GetTransform().SetPosition({x, y, z});
        // Each quad gets a mesh and a material of its own, so changing its SharedMaterial() in a
        // test leaves the other quads as they are, unless the test hands them a common one.
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::make_shared<engine::Mesh>(engine::Mesh::Quad(size, size)));
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>(shader);
        material->SetColor("_Color", color);
        // Sets the colour under both property names, so that callers need not care which of them a
        // shader reads.
        material->SetColor("_TintColor", color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // Renders one frame and reads it back at once. Tests call it again after a change and get a
    // new picture, not an updated one.
    Image frame() {
        system->RenderFrame();
        return device->ReadPixels();
    }
    // Declared first, so it is destroyed last: the system goes before the device, and both go
    // before the engine. The camera pointer is not owned by the fixture.
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> system;
    engine::Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, NearerPiecesDrawOverFartherOnesAndQueuesComeFirst) {
    // The near quad covers x 30 to 70 and the far one 40 to 80, so they share pixel 55. The near
    // one is made first: painting in order of creation would leave green there.
    quad("near", 0, 0, 1, 4, "Tactics/Unlit", Color::Red());
    quad("far", 1, 0, 5, 4, "Tactics/Unlit", Color(0, 1, 0));
    const Image image = frame();
    EXPECT_GT(image.GetPixel(55, 50).r, 0.9f) << "the nearer quad is painted last";
    auto* overlay = quad("overlay", 0, 0, 9, 2, "Tactics/Unlit", Color(0, 0, 1));
    // At depth 9 the overlay is the farthest of the three, so distance alone would put it at the
    // bottom. Its queue number is compared before the distance.
    overlay->SharedMaterial()->SetRenderQueue(4000);
    EXPECT_GT(frame().GetPixel(50, 50).b, 0.9f) << "a later queue draws over, however far";
}

TEST_F(RenderSystemTest, LayersOutsideTheCullingMaskAreNotDrawn) {
    auto* hidden = quad("hidden", 0, 0, 1, 4, "Tactics/Unlit", Color::Red());
    hidden->GetGameObject().SetLayer(7);
    // Bit n of the mask stands for layer n. This value shows every layer except 7, the one set
    // below shows nothing but 7, and the same quad disappears and returns.
    camera->SetCullingMask(~(1u << 7));
    EXPECT_LT(frame().GetPixel(50, 50).r, 0.1f);
    camera->SetCullingMask(1u << 7);
    EXPECT_GT(frame().GetPixel(50, 50).r, 0.9f);
}

TEST_F(RenderSystemTest, ClipMaterialsShowOnlyTheirProgress) {
    auto* bar = quad("bar", 0, 0, 1, 8, "Tactics/Clip", Color::White());
    // The bar is 8 units wide and covers x 10 to 90. Half progress puts the cut at x 50, so 30 is
    // filled and 70 is empty.
    bar->SharedMaterial()->SetFloat("_Progress", 0.5f);
    const Image image = frame();
    EXPECT_GT(image.GetPixel(30, 50).r, 0.9f);
    EXPECT_LT(image.GetPixel(70, 50).r, 0.1f);
}

TEST_F(RenderSystemTest, AdditiveColourAndOpacityOverridesChangeOnlyTheirRenderer) {
    auto texture = engine::Texture::FromImage(Image(4, 4, Color(0.2f, 0.2f, 0.2f)), "grey");
    auto shared = std::make_shared<engine::Material>("Tactics/Sprite");
    shared->SetMainTexture(texture);
    auto* left = quad("left", -2.5f, 0, 1, 4, "Tactics/Sprite", Color::White());
    auto* right = quad("right", 2.5f, 0, 1, 4, "Tactics/Sprite", Color::White());
    // Both renderers now use one material object, so a colour written into the material itself
    // would show on both sides.
    left->SetSharedMaterial(shared);
    right->SetSharedMaterial(shared);
    engine::MaterialPropertyBlock block;
    block.SetColor("_AddColor", Color(0.6f, 0, 0, 1));
    // The block belongs to the left renderer alone: 0.2 from the texture plus 0.6 gives 0.8 at x
    // 25, while the right quad at x 75 keeps 0.2.
    left->SetPropertyBlock(block);
    const Image image = frame();
    EXPECT_NEAR(image.GetPixel(25, 50).r, 0.8f, 0.02f);
    EXPECT_NEAR(image.GetPixel(75, 50).r, 0.2f, 0.02f);
}

TEST_F(RenderSystemTest, TheZoomPassMagnifiesAroundItsOffsetPoint) {
    quad("centre", 0, 0, 1, 2, "Tactics/Unlit", Color::White());  // 20 px wide in the middle
    auto* zoom = camera->GetGameObject().AddComponent<engine::MaterialEffect>();
    zoom->material = std::make_shared<engine::Material>("Hidden/CameraZoom");
    // Before a factor is set the pass must leave the picture alone: the quad covers x 40 to 60, so
    // 38 is still black.
    EXPECT_GT(frame().GetPixel(50, 50).r, 0.9f);
    EXPECT_LT(frame().GetPixel(38, 50).r, 0.1f);
    // The factor works on area, so the sides grow by its square root: 4 doubles them, and the quad
    // covers x 30 to 70. That takes in 38 and still leaves out 25.
    zoom->material->SetFloat("zoomFactor", 4.0f);  // twice as large
    const Image zoomed = frame();
    EXPECT_GT(zoomed.GetPixel(38, 50).r, 0.9f);
    EXPECT_LT(zoomed.GetPixel(25, 50).r, 0.1f);
    // Pixel 75 lay outside the zoomed quad before, so white there can come only from the shift.
    zoom->material->SetFloat("offsetX", -0.2f);  // centred further left: the quad moves right
    EXPECT_GT(frame().GetPixel(75, 50).r, 0.9f);
}

TEST_F(RenderSystemTest, AnEffectOfACameraDrawingOverAnotherStartsFromThePictureBelow) {
    // The back camera paints the ground red; the front one, drawing only
    // layer 7 over it, zooms the whole picture.
    quad("ground", 0, 0, 5, 4, "Tactics/Unlit", Color::Red());
    auto* piece = quad("piece", 0, 0, 1, 1, "Tactics/Unlit", Color(0, 0, 1));
    piece->GetGameObject().SetLayer(7);
    camera->SetCullingMask(~(1u << 7));
    auto* frontObject = GameObject::Create("front camera");
    auto* front = frontObject->AddComponent<engine::Camera>();
    // Copied first, so that the depth, clear flags and mask set below are the values that stay.
    front->CopyFrom(*camera);
    front->SetDepth(1);
    // Clears depth but no colour, so what the back camera painted is still there when this one
    // starts.
    front->SetClearFlags(engine::Camera::ClearFlags::DepthOnly);
    front->SetCullingMask(1u << 7);
    auto* zoom = frontObject->AddComponent<engine::MaterialEffect>();
    zoom->material = std::make_shared<engine::Material>("Hidden/CameraZoom");
    // With no zoom factor set yet, the ground covers x 30 to 70 and the piece 45 to 55. Red at x
    // 30 shows that the effect was given the picture below, not an empty one.
    Image image = frame();
    EXPECT_GT(image.GetPixel(50, 50).b, 0.9f) << "the piece";
    EXPECT_GT(image.GetPixel(30, 50).r, 0.9f) << "the ground below stays";
    EXPECT_LT(image.GetPixel(10, 50).r, 0.1f) << "the background beside it";
    // Doubles the sides: the ground now reaches from x 10 to 90 and the piece from 40 to 60. Red
    // at 15 and blue at 42 were both out of reach before, so the two cameras' work was enlarged
    // together.
    zoom->material->SetFloat("zoomFactor", 4.0f);  // twice as large
    image = frame();
    EXPECT_GT(image.GetPixel(15, 50).r, 0.9f) << "the ground is zoomed with the piece";
    EXPECT_GT(image.GetPixel(42, 50).b, 0.9f);
    // With the effect off, x 10 is background again. While zoomed it was inside the ground, so
    // black there shows that no enlarged picture is left over.
    zoom->SetEnabled(false);
    image = frame();
    EXPECT_GT(image.GetPixel(30, 50).r, 0.9f) << "drawn straight onto the screen again";
    EXPECT_LT(image.GetPixel(10, 50).r, 0.1f);
}

TEST_F(RenderSystemTest, TheBlurPassSoftensEdgesAndReportsThatItCanRun) {
    // The quad covers x 0 to 50, so pixel 50 is the first one to the right of its edge: black when
    // sharp and a mixture when blurred.
    quad("left half", -2.5f, 0, 1, 5, "Tactics/Unlit", Color::White());
    EXPECT_TRUE(engine::BlurEffect::IsSupported());
    auto* blur = camera->GetGameObject().AddComponent<engine::BlurEffect>();
    // A size of 0 must leave the edge untouched and gives the sharp picture to compare with.
    blur->blurSize = 0.0f;
    const Image sharp = frame();
    EXPECT_NEAR(sharp.GetPixel(50, 50).r, 0.0f, 0.02f);
    blur->blurSize = 2.5f;
    const Image soft = frame();
    const float edge = soft.GetPixel(50, 50).r;
    // The bounds are wide because the test asks only that white and black mix at the edge, not how
    // strongly.
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, 0.95f);
}

TEST_F(RenderSystemTest, CamerasDrawByDepthAndCallTheirAfterRenderListeners) {
    quad("quad", 0, 0, 1, 4, "Tactics/Unlit", Color::Red());
    auto* overlayObject = GameObject::Create("overlay camera");
    auto* overlay = overlayObject->AddComponent<engine::Camera>();
    overlay->CopyFrom(*camera);
    overlay->SetDepth(2);
    // Nothing is cleared, so the main camera's picture shows wherever the marker is not drawn.
    overlay->SetClearFlags(engine::Camera::ClearFlags::Nothing);
    overlay->SetCullingMask(1u << 7);
    // The marker has the same depth as the red quad. Blue in the middle therefore comes from the
    // order of the cameras, not from sorting by distance.
    auto* marker = quad("marker", 0, 0, 1, 1, "Tactics/Unlit", Color(0, 0, 1));
    marker->GetGameObject().SetLayer(7);
    camera->SetCullingMask(~(1u << 7));
    std::vector<std::string> order;
    camera->AfterRender().Add([&](engine::Camera&) { order.push_back("main"); });
    overlay->AfterRender().Add([&](engine::Camera&) { order.push_back("overlay"); });
    // The count goes up once for a frame, even though two cameras render in it.
    const auto before = engine::Camera::RenderedFrameCount();
    const Image image = frame();
    EXPECT_EQ(order, (std::vector<std::string>{"main", "overlay"}));
    EXPECT_EQ(engine::Camera::RenderedFrameCount(), before + 1);
    EXPECT_GT(image.GetPixel(50, 50).b, 0.9f) << "the overlay camera drew over the main one";
    EXPECT_GT(image.GetPixel(35, 50).r, 0.9f) << "and kept what it found";
}

TEST_F(RenderSystemTest, ACameraWithARenderTextureDrawsIntoItWhenAsked) {
    quad("quad", 0, 0, 1, 10, "Tactics/Unlit", Color(0, 1, 0));
    auto target = engine::Texture::RenderTarget(20, 20, "snapshot");
    auto* snapshot = GameObject::Create("snapshot")->AddComponent<engine::Camera>();
    snapshot->CopyFrom(*camera);
    snapshot->SetTargetTexture(target);
    // Disabled, so ordinary frames pass it by; the explicit Render() call is what draws it.
    snapshot->SetEnabled(false);
    ASSERT_TRUE(snapshot->Render());
    // The device reads whichever target is set, so the texture is selected for the read and the
    // device's own frame is put back right after.
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    const Image pixels = device->ReadPixels();
    device->SetRenderTarget(nullptr);
    EXPECT_EQ(pixels.Width(), 20);
    EXPECT_GT(pixels.GetPixel(10, 10).g, 0.9f);
}

TEST_F(RenderSystemTest, TrailsDropPointsOlderThanTheirTimeAndReportTheirBounds) {
    auto* runner = GameObject::Create("runner");
    auto* trail = runner->AddComponent<engine::TrailRenderer>();
    // Points come 0.1 s apart, so a limit of 0.45 s falls between two of them. Ages 0 to 0.4 s are
    // kept, which makes five, and small rounding errors in the time cannot move a point across the
    // limit.
    trail->time = 0.45f;
    trail->minVertexDistance = 0.1f;
    for (int frame = 0; frame < 10; ++frame) {
        // The position is set before the frame runs, so that frame records it. A step of 0.5 units
        // is above the least distance of 0.1, so each frame adds a point.
        runner->GetTransform().SetPosition({float(frame) * 0.5f - 2, 0, 0});
        engine.Frame(0.1);
    }
    EXPECT_EQ(trail->PositionCount(), 5) << "the points of the last 0.45 s";
    const auto bounds = trail->WorldBounds();
    // The five points kept are those of frames 5 to 9, at x = 5 * 0.5 - 2 = 0.5 up to 9 * 0.5 - 2
    // = 2.5.
    EXPECT_NEAR(bounds.Min().x, 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.Max().x, 2.5f, 1e-4f);
    // One second without movement is longer than the trail's time, so the older points run out.
    for (int frame = 0; frame < 10; ++frame) engine.Frame(0.1);
    EXPECT_EQ(trail->PositionCount(), 1) << "standing still, only the newest point is left";
    EXPECT_NEAR(trail->WorldBounds().Size().x, 0.0f, 1e-5f) << "an empty trail has no size";
}

TEST_F(RenderSystemTest, LinesAreDrawnWithTheirWidthInWorldUnits) {
    auto* line = GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-4, 0, 1}, {4, 0, 1}});
    // Two units are 20 pixels, so the line covers y 40 to 60: 45 is inside and 35 is above it. The
    // bounds are 8 units long, from -4 to 4.
    line->startWidth = line->endWidth = 2.0f;  // 20 px
    const Image image = frame();
    EXPECT_GT(image.GetPixel(50, 45).r, 0.9f);
    EXPECT_LT(image.GetPixel(50, 35).r, 0.1f);
    EXPECT_EQ(line->WorldBounds().Size().x, 8.0f);
}

} // namespace

namespace {

TEST_F(RenderSystemTest, ATextureScaledBeyondOneRepeatsAcrossTheSurface) {
    // Left half red, right half green (wide enough that the software
    // renderer's texel rounding stays inside each half).
    Image stripes(64, 1, Color(0, 1, 0));
    stripes.FillRect(0, 0, 32, 1, Color(1, 0, 0));
    // Ten units fill the whole view, so texture positions can be read straight off the frame's x.
    auto* wall = quad("wall", 0, 0, 1, 10, "Tactics/Unlit", Color::White());
    wall->SharedMaterial()->SetMainTexture(engine::Texture::FromImage(stripes, "stripes", engine::Texture::Filter::Nearest));
    wall->SharedMaterial()->SetMainTextureScale({2, 1});  // two red-green pairs across 100 px
    const Image image = frame();
    const float expectedRed[4] = {1, 0, 1, 0};
    // One repeat is 50 pixels wide and one stripe 25. The samples at x 12, 37, 62 and 87 sit in
    // the middle of the stripes, away from their borders.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Color c = image.GetPixel(quarter * 25 + 12, 50);
        EXPECT_NEAR(c.r, expectedRed[quarter], 0.05f) << "quarter " << quarter;
        EXPECT_NEAR(c.g, 1 - expectedRed[quarter], 0.05f) << "quarter " << quarter;
    }
    wall->SharedMaterial()->SetMainTextureOffset({0.25f, 0});  // scrolled by half a stripe pair
    const Image scrolled = frame();
    EXPECT_GT(scrolled.GetPixel(12, 50).r, 0.9f);
    EXPECT_GT(scrolled.GetPixel(30, 50).g, 0.9f);
}

TEST(RenderDeviceClampTest, CoordinatesJustOutsideTheTextureStillDraw) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 8, .logicalHeight = 8, .headless = true});
    ASSERT_TRUE(device);
    auto white = engine::Texture::FromImage(Image(2, 2, Color::White()), "white");
    engine::DrawList list;
    // The source runs from -0.001 to 1.001, a little past the texture on both sides, as rounding
    // can produce. Such a quad must still be drawn, not dropped as out of range.
    list.AddQuad({white.get()}, {0, 0, 8, 8}, {-0.001f, 0, 1.002f, 1}, Color::White());
    device->Clear(Color::Black());
    device->Draw(list);
    EXPECT_GT(device->ReadPixels().GetPixel(4, 4).r, 0.9f);
}

} // namespace

namespace {

TEST_F(RenderSystemTest, ASaturationOfZeroDrawsThePieceGrey) {
    auto* piece = quad("piece", 0, 0, 1, 4, "Tactics/Sprite", Color::White());
    piece->SharedMaterial()->SetMainTexture(engine::Texture::FromImage(Image(4, 4, Color(1, 0, 0)), "red"));
    // Shows plain red first, so that the grey below is known to come from the saturation.
    EXPECT_GT(frame().GetPixel(50, 50).r, 0.9f);
    piece->GetMaterial()->SetFloat("_Saturation", 0.0f);
    const Color grey = frame().GetPixel(50, 50);
    // Red carries 0.299 of the luminance, and at saturation 0 the channels take that one value.
    EXPECT_NEAR(grey.r, 0.299f, 0.02f);
    EXPECT_NEAR(grey.g, 0.299f, 0.02f);
}

} // namespace

namespace {

TEST_F(RenderSystemTest, LiquidMaterialsFillFromTheBottomAndTiltTheirSurface) {
    auto* flask = quad("flask", 0, 0, 1, 10, "Tactics/Liquid", Color::White());
    // The flask fills the view and pixel rows count downwards, so a quarter full means y 75 to
    // 100: row 90 is liquid and row 60 is not.
    flask->SharedMaterial()->SetFloat("_Progress", 0.25f);
    Image image = frame();
    EXPECT_GT(image.GetPixel(50, 90).r, 0.9f) << "the bottom quarter is full";
    EXPECT_LT(image.GetPixel(50, 60).r, 0.1f);
    flask->SharedMaterial()->SetFloat("_Progress", 0.5f);
    flask->SharedMaterial()->SetFloat("_Rotate", 30.0f);
    image = frame();
    // Which side rises is left open. At row 40, above the level surface at 50, exactly one of the
    // two sides must hold liquid.
    const bool leftHigher = image.GetPixel(10, 40).r > 0.9f && image.GetPixel(90, 40).r < 0.1f;
    const bool rightHigher = image.GetPixel(90, 40).r > 0.9f && image.GetPixel(10, 40).r < 0.1f;
    EXPECT_TRUE(leftHigher || rightHigher) << "a tilted surface stands higher on one side";
    // The surface turns about its middle, so at x 50 it still lies at row 50 however it is tilted:
    // 55 is filled and 45 is not.
    EXPECT_GT(image.GetPixel(50, 55).r, 0.9f);
    EXPECT_LT(image.GetPixel(50, 45).r, 0.1f);
}

} // namespace

#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <functional>

namespace {

// A device that paints every draw at once, as a window does, under a render
// system that leaves unchanged frames unpainted.
class UnchangedFrames : public RenderSystemTest {
protected:
    // The base SetUp makes the camera, which stays in use; its system and device are replaced. The
    // system goes first because it was built on the device that the next assignment destroys.
    void SetUp() override {
        RenderSystemTest::SetUp();
        system.reset();
        device = engine::RenderDevice::Create(
            {.logicalWidth = 100, .logicalHeight = 100, .headless = true, .painting = engine::RenderDevice::Painting::EveryFrame});
        ASSERT_TRUE(device);
        system = std::make_unique<engine::RenderSystem>(*device);
        system->SetSkipsUnchangedFrames(true);
    }
    // Paints the frame (or not) and returns whether it painted.
    bool painted() {
        // Judges by the system's own counter, so one call renders exactly one frame and tells what
        // became of it. Tests must not call it merely to look, as it moves the state on.
        const auto before = system->PaintedFrames();
        system->RenderFrame();
        return system->PaintedFrames() == before + 1;
    }
};

TEST_F(UnchangedFrames, AFrameDrawingWhatIsOnScreenIsNotPaintedAndEveryChangeIs) {
    auto* square = quad("square", 0, 0, 1, 2, "Tactics/Unlit", Color::Red());
    auto picture = engine::Texture::FromImage(Image(4, 4, Color(0, 0, 1)), "picture");
    // The overlay listener reads this flag by reference. Flipping it changes the draw list while
    // the set of listeners stays the same, so the system has to notice the change from the list's
    // content.
    bool overlayShown = false;
    system->Overlay().Add([&](engine::DrawList& list) {
        if (overlayShown) list.AddQuad({picture.get()}, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    });
    ASSERT_TRUE(painted()) << "the first frame paints";
    const auto operations = device->PaintedOperations();
    // Runs three frames, since one skipped frame would not show that skipping goes on. The
    // device's operation count must not move either: a skipped frame sends it nothing.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(painted()) << "nothing changed, frame " << i;
    EXPECT_EQ(device->PaintedOperations(), operations) << "the device was left alone";
    EXPECT_EQ(system->SkippedFrames(), 3u);
    EXPECT_GT(device->ReadPixels().GetPixel(50, 50).r, 0.9f) << "the picture stays";

    // Each change paints once, shows, and the frame after is left alone again.
    struct Change {
        // What is changed, how, and how to recognise it in the frame. The last part matters
        // because a frame that counts as painted could still show the old picture.
        const char* what;
        std::function<void()> make;
        std::function<bool(const Image&)> shows;
    };
    // The entries run in order and build on each other. The square moves to x 3, so it covers 70
    // to 90, and the later colour check looks at 80; the overlay must be on before its picture
    // changes pixels. The last entry alters nothing in the scene and must paint all the same.
    const Change changes[] = {
        {"the square moves", [&] { square->GetTransform().SetPosition({3, 0, 1}); },
         [](const Image& image) { return image.GetPixel(80, 50).r > 0.9f && image.GetPixel(50, 50).r < 0.1f; }},
        {"the square is hidden", [&] { square->GetGameObject().SetActive(false); },
         [](const Image& image) { return image.GetPixel(80, 50).r < 0.1f; }},
        {"the square is shown in a new colour",
         [&] {
             square->GetGameObject().SetActive(true);
             square->SharedMaterial()->SetColor("_Color", Color(0, 1, 0));
         },
         [](const Image& image) { return image.GetPixel(80, 50).g > 0.9f && image.GetPixel(80, 50).r < 0.1f; }},
        {"the background changes", [&] { camera->SetBackgroundColor(Color(1, 1, 1)); },
         [](const Image& image) { return image.GetPixel(10, 80).b > 0.9f; }},
        {"an overlay draws", [&] { overlayShown = true; },
         [](const Image& image) { return image.GetPixel(5, 5).b > 0.9f && image.GetPixel(5, 5).r < 0.1f; }},
        {"a drawn texture changes its pixels", [&] { picture->SetPixels(Image(4, 4, Color(1, 1, 0))); },
         [](const Image& image) { return image.GetPixel(5, 5).r > 0.9f && image.GetPixel(5, 5).b < 0.1f; }},
        {"the window's picture was lost", [&] { system->RepaintNextFrame(); },
         [](const Image& image) { return image.GetPixel(5, 5).r > 0.9f; }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(painted()) << change.what;
        EXPECT_TRUE(change.shows(device->ReadPixels())) << change.what;
        // Skipping has to resume straight away: the changed frame is now the one to compare with.
        EXPECT_FALSE(painted()) << change.what << ": the frame after";
    }
}

TEST_F(UnchangedFrames, FramesThatReadOrMakePicturesBesideTheDrawListsAlwaysPaint) {
    // One painted and one skipped frame put the system into its resting state, so what follows is
    // due to the listener and not to a first frame.
    quad("square", 0, 0, 1, 2, "Tactics/Unlit", Color::Red());
    ASSERT_TRUE(painted());
    ASSERT_FALSE(painted());
    // An empty listener is enough, because the system cannot know what a listener does with the
    // frame. The id is kept so that it can be removed again.
    const auto id = camera->AfterRender().Add([](engine::Camera&) {});
    EXPECT_TRUE(painted()) << "an after-render listener";
    // Asked twice because a single painted frame could be the reaction to a change; here painting
    // has to go on for as long as the cause is there.
    EXPECT_TRUE(painted()) << "an after-render listener, again";
    camera->AfterRender().Remove(id);
    // Needs one more painted frame before skipping resumes, as there is no known frame to compare
    // with yet. The sections below end with the same pair.
    EXPECT_TRUE(painted()) << "the frame on screen is not known after such frames";
    EXPECT_FALSE(painted());

    auto* snapshot = GameObject::Create("snapshot")->AddComponent<engine::Camera>();
    snapshot->CopyFrom(*camera);
    snapshot->SetTargetTexture(engine::Texture::RenderTarget(20, 20, "snapshot"));
    // The snapshot camera is enabled here, so it renders into its texture with every frame, and
    // that alone keeps the frames painting.
    EXPECT_TRUE(painted()) << "a camera drawing into a render texture";
    EXPECT_TRUE(painted()) << "a camera drawing into a render texture, again";
    snapshot->SetEnabled(false);
    EXPECT_TRUE(painted());
    EXPECT_FALSE(painted());
    // A picture drawn into a render texture (a snapshot taken in a listener)
    // and shown: it may change without a trace in the draw lists.
    const auto shown = system->Overlay().Add([&](engine::DrawList& list) {
        // The draw list is the same each time, with the same texture in the same place. Comparing
        // lists would call the frame unchanged, so drawing a render texture has to be reason
        // enough to paint.
        list.AddQuad({snapshot->TargetTexture().get()}, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    });
    EXPECT_TRUE(painted()) << "a render texture drawn";
    EXPECT_TRUE(painted()) << "a render texture drawn, again";
    system->Overlay().Remove(shown);
    EXPECT_TRUE(painted());
    EXPECT_FALSE(painted());

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "unchanged-frames-shot.png";
    // Removes a file left from an earlier run, which could otherwise pass for the new screenshot.
    std::filesystem::remove(shot);
    // This call only asks for the picture. The file is there after the next rendered frame, which
    // is therefore painted although the scene has not changed.
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(shot));
    EXPECT_TRUE(painted()) << "a screenshot reads the frame it paints";
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
    EXPECT_TRUE(painted());
    EXPECT_FALSE(painted());

    system->SetSkipsUnchangedFrames(false);
    // Nothing in the scene has changed since the skipped frame above, so painting twice in a row
    // is the work of the switch alone.
    EXPECT_TRUE(painted()) << "off: every frame paints";
    EXPECT_TRUE(painted()) << "off: every frame paints";
}

// Two windows of 405 x 720 pixels showing the 720 x 1280 logical frame (on
// SDL's offscreen video driver, with GL), both painting into a kept frame:
// one only where the frame changed, the other every frame whole. The kept
// frame is a texture copied onto the window, or the window itself when it
// keeps its picture across presents.
class ChangedParts : public RenderSystemTest, public ::testing::WithParamInterface<bool> {
protected:
    // Has the 9 to 16 shape of the logical frame, at 405 / 720 = 0.5625 window pixels for a
    // logical one. Edges therefore often fall between pixels, where painting in parts is most
    // likely to differ.
    static constexpr int Width = 405, Height = 720;
    // Skipping returns from here with some or all of the pointers still null. TearDown runs even
    // so and copes, since resetting a null pointer does nothing.
    void SetUp() override {
        RenderSystemTest::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL driver keeps allocations of its own until the process
        // ends (the leak checker reports them once the driver is unloaded);
        // the default and release builds run these cases.
        GTEST_SKIP() << "the GL driver's own allocations fail the leak check";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        GTEST_SKIP() << "the GL driver's own allocations fail the leak check";
#endif
#endif
        // The headless pair from the base SetUp is dropped, system first; the camera and the
        // engine are kept and serve both windows.
        system.reset();
        device.reset();
        // A display named by the run (SDL_VIDEODRIVER=x11) is used instead.
        setDriver = !std::getenv("SDL_VIDEODRIVER");
        if (setDriver) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const engine::RenderDevice::Options window{
            .windowWidth = Width, .windowHeight = Height, .vsync = false, .windowKeepsPicture = GetParam()};
        // Both windows are made from the same options, so a difference between their frames can
        // come only from how they were painted.
        whole = engine::RenderDevice::Create(window);
        device = engine::RenderDevice::Create(window);
        if (!whole || !device) GTEST_SKIP() << "no offscreen GL window here";
        // A window that could not keep its picture would not be testing the parameter's case, so
        // it is skipped and not counted as passed.
        if (GetParam() && !(whole->WindowKeepsPicture() && device->WindowKeepsPicture()))
            GTEST_SKIP() << "the offscreen window cannot keep its picture here";
        // Set up exactly like the other system. It paints whole only because the test asks for a
        // repaint before each of its frames, so both go through the same kept frame.
        wholeSystem = std::make_unique<engine::RenderSystem>(*whole);
        wholeSystem->SetSkipsUnchangedFrames(true);
        wholeSystem->SetPaintsChangedParts(true);
        system = std::make_unique<engine::RenderSystem>(*device);
        system->SetSkipsUnchangedFrames(true);
        system->SetPaintsChangedParts(true);
    }
    // Systems go before the devices they were built on. The variable is removed only if SetUp set
    // it, which leaves a driver named by the run in place.
    void TearDown() override {
        system.reset();
        wholeSystem.reset();
        device.reset();
        whole.reset();
        if (setDriver) unsetenv("SDL_VIDEODRIVER");
    }
    bool setDriver = false;
    std::unique_ptr<engine::RenderDevice> whole;
    std::unique_ptr<engine::RenderSystem> wholeSystem;
};

TEST_P(ChangedParts, FramesPaintedInPartsAreTheFramesPaintedWhole) {
    // A picture with a pattern, so that a part drawn from the wrong place shows.
    Image pattern(8, 8);
    // Red grows with x, green with y, and blue alternates like a chessboard, so neighbouring
    // pixels differ. Alpha runs from 0.4 to 0.9 and never reaches 1: an area painted twice without
    // being restored underneath would come out too strong.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.SetPixel(x, y, Color(x / 7.0f, y / 7.0f, float((x + y) % 2), 0.4f + x / 14.0f));
    // Each device its own copies (a texture drawn by another device is
    // uploaded again, which paints a frame whole).
    struct Pictures {
        std::shared_ptr<engine::Texture> picture, backdrop;
    };
    Pictures pictures[2];
    // The two sets have equal content but separate textures, one set for each overlay below.
    for (Pictures& set : pictures)
        set = {engine::Texture::FromImage(pattern, "pattern"),
               engine::Texture::FromImage(Image(4, 4, Color(0.2f, 0.3f, 0.4f)), "backdrop")};
    auto* square = quad("square", -2, 1, 1, 1.5f, "Tactics/Unlit", Color(0.9f, 0.2f, 0.1f));

    int count = 0;
    // Builds the overlay from the set and the frame number alone. Both systems call it with the
    // same number, so their lists match but for the textures. One grid unit is 4 logical pixels,
    // or 2.25 window pixels.
    const auto scene = [&](const Pictures& set, engine::DrawList& list) {
        const engine::Texture* picture = set.picture.get();
        const engine::Texture* backdrop = set.backdrop.get();
        // Placed on a 180 x 320 grid of the 720 x 1280 logical frame.
        const auto at = [](float x, float y, float w, float h) { return engine::Rect{4 * x, 4 * y, 4 * w, 4 * h}; };
        // The lower half behind, blended over the camera's picture.
        list.AddQuad({backdrop}, at(0, 160, 180, 160), {0, 0, 1, 1}, Color(1, 1, 1, 0.7f));
        // A bobbing figure and what glows over it (blended, overlapping).
        const float bob = 3.3f * float(count % 4);
        // The height cycles through four positions 3.3 units apart. That is about 7.4 window
        // pixels, so the figure does not move by whole pixels and its edges are resampled.
        list.AddQuad({picture}, at(60, 40 + bob, 40, 50), {0, 0, 1, 1}, Color::White());
        list.AddQuad({picture, engine::BlendMode::Additive}, at(75 + 1.7f * count, 60, 30, 30), {0, 0, 1, 1},
                     Color(0.5f, 0.5f, 1, 0.6f));
        // A still icon of the same picture.
        list.AddQuad({picture}, at(10, 100, 20, 20), {0, 0, 1, 1}, Color::White());
        // A ticker scrolling in a clipped line.
        list.PushClip(at(10.5f, 200.25f, 120.5f, 14));
        // The row moves 2.5 units to the left with each frame, and pieces are cut at the clip's
        // edges. Those lie on fractions as well, so clip and repainted area do not line up.
        for (int i = 0; i < 6; ++i)
            list.AddQuad({nullptr}, at(10.0f + 25.0f * i - 2.5f * count, 201, 20, 12), {0, 0, 1, 1},
                         Color(0.1f * i, 1, 0.2f, 0.8f));
        list.PopClip();
        // One that comes and goes.
        if (count >= 3 && count < 6) list.AddQuad({nullptr}, at(130, 10, 30, 20), {0, 0, 1, 1}, Color(1, 1, 0, 0.5f));
        // One leaving at the edge.
        list.AddQuad({nullptr, engine::BlendMode::Multiply}, at(150.0f + 4.0f * count, 290, 30, 30), {0, 0, 1, 1},
                     Color(0.5f, 1, 1));
    };
    // Each system draws from its own set of pictures. The world with its camera and square is
    // shared, so a change to it reaches both.
    system->Overlay().Add([&](engine::DrawList& list) { scene(pictures[0], list); });
    wholeSystem->Overlay().Add([&](engine::DrawList& list) { scene(pictures[1], list); });

    struct Step {
        // The names follow what the frame number does in the scene; an empty action means that the
        // number alone brings the change.
        const char* what;
        std::function<void()> make;
    };
    // The position in this table is the frame number. The yellow widget is drawn for numbers 3 to
    // 5, so it appears at the fourth step and is gone at the seventh. Adding or moving a step
    // shifts what the later names describe.
    const Step steps[] = {
        {"the first frame", [] {}},
        {"the figure bobs and the glow moves", [] {}},
        {"the same again", [] {}},
        {"a widget appears", [] {}},
        {"a mesh moves in the world", [&] { square->GetTransform().SetPosition({-1.3f, 0.7f, 1}); }},
        {"the widget stays", [] {}},
        {"the widget vanishes", [] {}},
        {"a drawn picture changes its pixels", [&] {
             // Changes both sets, or the two windows would be showing different pictures from here
             // on.
             for (Pictures& set : pictures) set.picture->SetPixels(Image(8, 8, Color(0, 1, 1, 0.5f)));
         }},
        {"the mesh is hidden", [&] { square->GetGameObject().SetActive(false); }},
        {"the background changes: a whole frame", [&] { camera->SetBackgroundColor(Color(0.3f, 0, 0.3f)); }},
        {"the figure bobs", [] {}},
    };
    for (const Step& step : steps) {
        step.make();
        // Asked of the reference system only, and before its frame, so that it paints the whole
        // screen while the other finds out for itself what changed.
        wholeSystem->RepaintNextFrame();
        wholeSystem->RenderFrame();
        system->RenderFrame();
        const Image expected = whole->ReadPixels();
        const Image painted = device->ReadPixels();
        // Stops here if the sizes differ, because the loop below reads both buffers with one
        // index.
        ASSERT_EQ(painted.Bytes().size(), expected.Bytes().size());
        // Counts pixels of four bytes that are not identical. There is no tolerance: a part
        // painted separately has to match the whole painting to the bit.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < expected.Bytes().size(); i += 4)
            if (std::memcmp(&expected.Bytes()[i], &painted.Bytes()[i], 4) != 0) ++differing;
        EXPECT_EQ(differing, 0u) << step.what << " (frame " << count << "): pixels unlike the whole painting";
        // Moves on only after both systems have rendered, so they always draw the same frame
        // number.
        ++count;
    }
    // Parts were painted, and most frames painted little of the screen.
    EXPECT_GE(system->PartlyPaintedFrames(), 7u);
    // In the last step just the overlay's pieces move, and they cover little of the screen, so
    // well under half of it should be painted.
    EXPECT_LT(system->LastPaintedShare(), 0.5f);
    // Every step paints, even those with an empty action, since the glow and the ticker move with
    // each frame number.
    EXPECT_EQ(system->PaintedFrames(), std::size(steps));
}

TEST_P(ChangedParts, WhatChangesNoPixelIsNotPaintedAndWindowEventsPaintWhole) {
    // Captured by reference, so a new value moves the quad in the next frame without touching the
    // listeners.
    float x = 10;
    system->Overlay().Add([&](engine::DrawList& list) {
        list.AddQuad({nullptr}, {x, 10, 20, 20}, {0, 0, 1, 1}, Color::White());
        // The logical frame is 720 wide, so a quad at x 800 is in the draw list but reaches no
        // pixel.
        list.AddQuad({nullptr}, {800, 10, 20, 20}, {0, 0, 1, 1}, Color::White());  // off the screen
    });
    system->RenderFrame();
    EXPECT_EQ(system->LastPaintedShare(), 1.0f) << "the first frame is whole";
    // One logical pixel is about half a window pixel. The change is tiny but visible, so a small
    // part has to be painted and not nothing.
    x = 11;
    system->RenderFrame();
    EXPECT_EQ(system->PartlyPaintedFrames(), 1u);
    EXPECT_GT(system->LastPaintedShare(), 0.0f);
    EXPECT_LT(system->LastPaintedShare(), 0.1f) << "two tiles high, three wide";
    const auto painted = system->PaintedFrames();
    // The draw list now has one more entry, so it is not the same as before; still no pixel on the
    // screen depends on it. The frame must be left unpainted on the strength of where the change
    // lies.
    system->Overlay().Add([](engine::DrawList& list) {
        list.AddQuad({nullptr}, {900, 10, 20, 20}, {0, 0, 1, 1}, Color::Red());  // off the screen too
    });
    system->RenderFrame();
    EXPECT_EQ(system->PaintedFrames(), painted) << "nothing on the screen changed";
    EXPECT_GT(device->ReadPixels().GetPixel(15, 15).r, 0.9f);
    // The scene is the same, but the whole screen has to be painted, because no earlier part of it
    // can be relied on.
    system->RepaintNextFrame();
    system->RenderFrame();
    EXPECT_EQ(system->PaintedFrames(), painted + 1);
    EXPECT_EQ(system->LastPaintedShare(), 1.0f) << "after the window's picture was lost";
    // A kept texture takes 405 * 720 * 4 = 1166400 bytes. When the window holds its own picture,
    // no such texture is needed and the count is 0.
    EXPECT_EQ(device->KeptFrameBytes(), GetParam() ? 0u : std::uint64_t(Width) * Height * 4)
        << "the kept frame is a screen's pixels, or the window's own";
}

// Runs the tests of the fixture once with false and once with true, and names the runs after the
// place where the frame is kept, so a failure tells which way is concerned.
INSTANTIATE_TEST_SUITE_P(KeptFrames, ChangedParts, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("InTheWindow") : std::string("InATexture");
});

} // namespace

namespace {

TEST_F(RenderSystemTest, TheLiveRenderersAreThoseAWalkOverTheWorldFinds) {
    // Made before the others but given its first renderer last. A list kept in the order in which
    // renderers were added would put that one at the end, while a walk over the world meets it
    // first.
    GameObject* older = GameObject::Create("older");
    auto* first = quad("first", 0, 0, 1, 1, "Tactics/Unlit", Color::Red());
    auto* second = quad("second", 0, 0, 2, 1, "Tactics/Unlit", Color::Red());
    // A child of the second quad, so hiding the parent has to take this renderer out of the list
    // too, and showing it has to bring it back in its place.
    GameObject* child = GameObject::Create("child", &second->GetTransform());
    child->AddComponent<engine::LineRenderer>();
    // Made last, on the oldest object: first in the world's order.
    older->AddComponent<engine::LineRenderer>();
    // The steps run one after another on the same world. Destroying the first renderer and running
    // the frame that follows are separate steps, so the two lists are compared between them as
    // well as afterwards.
    const std::function<void()> steps[] = {
        [] {},
        [&] { second->GetGameObject().SetActive(false); },
        [&] { second->GetGameObject().SetActive(true); },
        [&] { first->SetEnabled(false); },
        [&] { engine::Object::Destroy(first); },
        [&] { engine.Frame(1.0 / 30.0); },
        [&] { older->AddComponent<engine::SpriteRenderer>(); },
        [&] {
            // Destroys an object that carries two renderers by now, so both must leave the list
            // with it.
            engine::Object::Destroy(older);
            engine.Frame(1.0 / 30.0);
        },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        // Compares whole lists, so the order counts as well as the members. The walk over the
        // world is the reference for what the live list holds.
        EXPECT_EQ(engine::Renderer::Live(), GameObject::FindObjectsOfType<engine::Renderer>()) << "step " << step;
        ++step;
    }
}

} // namespace
