/*
 * Runs small scenripts on headless devices and checks that painting put off until a read gives the
 * same bytes as painting every frame. Most tests hand a script to Play once per painting mode,
 * compare the two results with ExpectSamePictures, and then probe single pixels to show that the
 * picture is also the right one. The last two tests drive a device directly and watch its counts
 * of pending and painted operations.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RenderDevice;
using Painting = engine::RenderDevice::Painting;

// Width and height of the screen in pixels. With the 10 unit high camera one unit is 6.4 pixels,
// so world (x, y) lands at pixel (32 + 6.4x, 32 - 6.4y); the pixels probed below follow from this.
constexpr int Size = 64;

// What a run left: the last picture and how much the device painted.
struct Played {
    Image picture;
    // In frame order, whatever the order of the list given to Play.
    std::vector<Image> readsOnTheWay;
    std::uint64_t painted = 0;
};

// An orthographic camera 10 units high looking down +z at the origin.
Camera* MakeCamera(const char* name, Camera::ClearFlags clear) {
    auto* object = GameObject::Create(name);
    object->GetTransform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->SetProjection(Camera::Projection::Orthographic);
    camera->SetOrthographicSize(5);
    // Dark in every channel, so the background can't pass the tests' checks for a channel above
    // 0.9.
    camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f));
    camera->SetClearFlags(clear);
    return camera;
}

engine::MeshRenderer* MakeQuad(const char* name, float x, float y, float size, Color color,
                               std::shared_ptr<engine::Texture> texture = nullptr) {
    auto* object = GameObject::Create(name);
    object->GetTransform().SetPosition({x, y, 1});
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::make_shared<engine::Mesh>(engine::Mesh::Quad(size, size)));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Each quad gets a material of its own, so a test can recolour one quad without touching
    // another.
    auto material = std::make_shared<engine::Material>("Tactics/Unlit");
    material->SetColor("_Color", color);
    if (texture) material->SetMainTexture(std::move(texture));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Plays `frames` frames of a scene on a fresh engine and device: `script`
// builds it at frame -1 and changes it before each frame; the frames listed
// in `readAfter` are read on the way, the last one at the end.
Played Play(Painting painting, int frames, const std::function<void(int)>& script, std::vector<int> readAfter = {}) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(1000.0f);
    auto device = RenderDevice::Create({.logicalWidth = Size, .logicalHeight = Size, .headless = true, .painting = painting});
    EXPECT_TRUE(device);
    // The empty result is caught by the width check in ExpectSamePictures.
    if (!device) return {};
    EXPECT_EQ(device->PaintsWhenRead(), painting == Painting::WhenRead);
    engine::RenderSystem system(*device);
    system.Attach(engine);
    // Both runs share the script's captured pointers. The call with -1 points them at the new
    // scene's objects before any frame uses them; those of the run before went with its engine.
    script(-1);
    Played run;
    for (int frame = 0; frame < frames; ++frame) {
        script(frame);
        engine.Frame(1.0 / 30.0);
        if (std::find(readAfter.begin(), readAfter.end(), frame) != readAfter.end())
            run.readsOnTheWay.push_back(device->ReadPixels());
    }
    run.picture = device->ReadPixels();
    // Taken after the last read, so what that read made the device paint is counted too.
    run.painted = device->PaintedOperations();
    return run;
}

// The picture painted when read is the one painting every frame gives, byte for byte.
void ExpectSamePictures(const Played& everyFrame, const Played& whenRead) {
    // Without this, two runs that both failed to create a device would compare as equal empty
    // pictures.
    ASSERT_EQ(everyFrame.picture.Width(), Size);
    EXPECT_EQ(everyFrame.picture.Bytes(), whenRead.picture.Bytes());
    // The loop indexes both lists by the first one's size, so a difference must stop here.
    ASSERT_EQ(everyFrame.readsOnTheWay.size(), whenRead.readsOnTheWay.size());
    for (std::size_t i = 0; i < everyFrame.readsOnTheWay.size(); ++i)
        EXPECT_EQ(everyFrame.readsOnTheWay[i].Bytes(), whenRead.readsOnTheWay[i].Bytes()) << "read " << i;
}

TEST(HeadlessPaintingTest, FramesThatClearArePaintedOnlyWhenTheirPictureIsRead) {
    engine::Transform* mover = nullptr;
    const auto script = [&](int frame) {
        if (frame < 0) {
            MakeCamera("camera", Camera::ClearFlags::SolidColor);
            MakeQuad("still", -2, 0, 3, Color(0, 1, 0));
            mover = &MakeQuad("mover", 0, 0, 2, Color::Red())->GetTransform();
            return;
        }
        mover->SetPosition({-4.0f + 0.25f * float(frame), 1, 1});
    };
    // Two reads on the way and the one at the end make three painted pictures; the scene moves
    // between them, so each differs.
    const Played everyFrame = Play(Painting::EveryFrame, 30, script, {9, 19});
    const Played whenRead = Play(Painting::WhenRead, 30, script, {9, 19});
    ExpectSamePictures(everyFrame, whenRead);
    // 30 frames with at least a clear and a draw make 60 operations, against at most 18 for the
    // run that paints when read.
    EXPECT_GE(everyFrame.painted, 60u) << "a clear and a draw each frame";
    EXPECT_LE(whenRead.painted, 3u * 6u) << "only the three frames read, a few operations each";
    // In frame 29 the mover is at x = -4 + 0.25 * 29 = 3.25, y = 1, which is pixel (52.8, 25.6).
    // Being 12.8 pixels wide, it covers x 46.4 to 59.2 and y 19.2 to 32.
    EXPECT_GT(whenRead.picture.GetPixel(50, 22).r, 0.9f) << "the mover's last place";
}

TEST(HeadlessPaintingTest, WhatAFrameWithoutAClearBuildsOnIsPaintedWithIt) {
    engine::Transform* mover = nullptr;
    const auto script = [&](int frame) {
        if (frame < 0) {
            MakeCamera("camera", Camera::ClearFlags::Nothing);
            mover = &MakeQuad("mover", 0, 0, 1, Color(1, 0.5f, 0))->GetTransform();
            return;
        }
        mover->SetPosition({-4.0f + 0.4f * float(frame), 0, 1});  // leaves a trail
    };
    const Played everyFrame = Play(Painting::EveryFrame, 20, script);
    const Played whenRead = Play(Painting::WhenRead, 20, script);
    ExpectSamePictures(everyFrame, whenRead);
    // Only frames 0 and 1 cover this pixel: the square spans x 3.2 to 9.6 in frame 0 and starts at
    // 8.3 by frame 2. Dropping the early frames at the read would lose it.
    EXPECT_GT(whenRead.picture.GetPixel(6, 32).r, 0.9f) << "the first frame's square is still there";
}

// The screen is never cleared, and each frame shows the render texture at
// another place: what the render texture held then stays on the screen,
// also after the render texture was drawn anew.
TEST(HeadlessPaintingTest, ARenderTextureDrawnOnceStaysForTheFramesThatShowIt) {
    Camera* snapshot = nullptr;
    engine::MeshRenderer* marker = nullptr;
    engine::Transform* picture = nullptr;
    const auto script = [&](int frame) {
        if (frame < 0) {
            auto target = engine::Texture::RenderTarget(32, 32, "snapshot");
            snapshot = MakeCamera("snapshot", Camera::ClearFlags::SolidColor);
            snapshot->SetTargetTexture(target);
            // Layer 3 splits the scene: this camera sees only the marker, the screen camera
            // everything but the marker. The marker therefore reaches the screen only through the
            // render texture.
            snapshot->SetCullingMask(1u << 3);
            marker = MakeQuad("marker", 0, 0, 8, Color(0, 0, 1));
            marker->GetGameObject().SetLayer(3);
            Camera* screen = MakeCamera("screen", Camera::ClearFlags::Nothing);
            screen->SetCullingMask(~(1u << 3));
            picture = &MakeQuad("picture", 0, 0, 1, Color::White(), target)->GetTransform();
            return;
        }
        // The render texture is drawn in frames 2 and 8 only, green the second time.
        snapshot->SetEnabled(frame == 2 || frame == 8);
        // The colour changes after frames 3 to 7 have shown the blue picture. If their draws used
        // the texture's latest content when finally painted, they would turn green.
        if (frame == 8) marker->SharedMaterial()->SetColor("_Color", Color(0, 1, 0));
        picture->SetPosition({-4.5f + 0.9f * float(frame), 0, 1});
    };
    const Played everyFrame = Play(Painting::EveryFrame, 12, script);
    const Played whenRead = Play(Painting::WhenRead, 12, script);
    ExpectSamePictures(everyFrame, whenRead);
    // Frame 4 puts the picture at x = -0.9, pixels 23.0 to 29.4. Frame 3 ends at 23.7 and frame 5
    // starts at 28.8, so pixel 26 belongs to frame 4 alone.
    const Color shownInFrame4 = whenRead.picture.GetPixel(26, 32);
    EXPECT_GT(shownInFrame4.b, 0.9f) << "frame 4 showed what frame 2 drew into the render texture";
    // Frame 9 is centred on x = 3.6, pixel 55, which frames 8 and 10 don't reach.
    EXPECT_GT(whenRead.picture.GetPixel(55, 32).g, 0.9f) << "frame 9 showed what frame 8 drew";
}

TEST(HeadlessPaintingTest, ATextureThatChangesOrGoesIsPaintedAsItWasWhenDrawn) {
    std::shared_ptr<engine::Texture> texture;
    GameObject* first = nullptr;
    const auto script = [&](int frame) {
        if (frame < 0) {
            MakeCamera("camera", Camera::ClearFlags::Nothing);
            texture = engine::Texture::FromImage(Image(4, 4, Color(0, 1, 0)), "changing");
            first = &MakeQuad("first", -3, 0, 2, Color::White(), texture)->GetGameObject();
            return;
        }
        // Frames 0 to 2 drew the same texture object in green at x = -3. Those draws may still be
        // waiting here, so they have to keep the old pixels.
        if (frame == 3) texture->SetPixels(Image(4, 4, Color::Red()));
        if (frame == 3) first->GetTransform().SetPosition({0, 0, 1});
        if (frame == 6) {
            // From here neither the object nor the test's own pointer keeps the texture, yet draws
            // recorded in earlier frames still need its content at the final read.
            engine::Object::Destroy(first);
            texture.reset();  // the material held the other reference
            MakeQuad("second", 3, 0, 2, Color(0, 0, 1));
        }
    };
    const Played everyFrame = Play(Painting::EveryFrame, 10, script);
    const Played whenRead = Play(Painting::WhenRead, 10, script);
    ExpectSamePictures(everyFrame, whenRead);
    // The three places, x = -3, 0 and 3, cover pixels 6.4 to 19.2, 25.6 to 38.4 and 44.8 to 57.6.
    // They don't overlap, so each colour survives on the uncleared screen.
    EXPECT_GT(whenRead.picture.GetPixel(12, 32).g, 0.9f) << "green where it stood before it changed";
    EXPECT_GT(whenRead.picture.GetPixel(32, 32).r, 0.9f) << "red where it stood after";
}

TEST(HeadlessPaintingTest, ACameraWithAnImageEffectGivesTheSamePicture) {
    engine::Transform* mover = nullptr;
    const auto script = [&](int frame) {
        if (frame < 0) {
            Camera* camera = MakeCamera("camera", Camera::ClearFlags::SolidColor);
            camera->GetGameObject().AddComponent<engine::BlurEffect>()->blurSize = 2;
            mover = &MakeQuad("mover", 0, 0, 3, Color(1, 1, 0))->GetTransform();
            return;
        }
        mover->SetPosition({float(frame) * 0.3f - 2.0f, 0, 1});
    };
    // The read after frame 3 falls in the middle of the run, so the blur is also compared when
    // frames follow a read.
    const Played everyFrame = Play(Painting::EveryFrame, 8, script, {3});
    const Played whenRead = Play(Painting::WhenRead, 8, script, {3});
    ExpectSamePictures(everyFrame, whenRead);
}

TEST(HeadlessPaintingTest, ALongRunWithoutAClearIsPaintedNowAndThenToKeepTheRecordSmall) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(1000.0f);
    auto device = RenderDevice::Create({.logicalWidth = Size, .logicalHeight = Size, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem system(*device);
    system.Attach(engine);
    MakeCamera("camera", Camera::ClearFlags::Nothing);
    MakeQuad("still", 0, 0, 2, Color::Red());
    std::size_t mostPending = 0;
    // With no clear, no frame makes the earlier ones needless, and 5000 frames of at least one
    // draw each would pass the 4096 limit if nothing were painted on the way.
    for (int frame = 0; frame < 5000; ++frame) {
        engine.Frame(1.0 / 30.0);
        mostPending = std::max(mostPending, device->PendingOperations());
    }
    // Has to come before ReadPixels, which paints by itself and would make this pass regardless.
    EXPECT_GT(device->PaintedOperations(), 0u) << "painted before any read";
    EXPECT_LE(mostPending, 4096u);
    EXPECT_GT(device->ReadPixels().GetPixel(32, 32).r, 0.9f);
}

TEST(HeadlessPaintingTest, DrawsWaitForTheReadAndTheTargetTheyWereMeantFor) {
    auto device = RenderDevice::Create({.logicalWidth = 16, .logicalHeight = 16, .headless = true});
    ASSERT_TRUE(device);
    // The options leave the painting mode out, so this also pins down the default for a headless
    // device.
    ASSERT_TRUE(device->PaintsWhenRead());
    auto target = engine::Texture::RenderTarget(8, 8, "offscreen");
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    device->Clear(Color(0, 0, 1));
    ASSERT_TRUE(device->SetRenderTarget(nullptr));
    device->Clear(Color::Black());
    engine::DrawList list;
    list.AddQuad({target.get(), engine::BlendMode::Opaque}, {0, 0, 8, 8}, {0, 0, 1, 1}, Color::White());
    device->Draw(list);
    EXPECT_EQ(device->PaintedOperations(), 0u);
    // Two clears and one draw; switching the render target isn't counted as an operation.
    EXPECT_EQ(device->PendingOperations(), 3u);
    const Image frame = device->ReadPixels();
    EXPECT_EQ(device->PendingOperations(), 0u);
    EXPECT_EQ(device->PaintedOperations(), 3u);
    EXPECT_GT(frame.GetPixel(4, 4).b, 0.9f) << "the render texture was filled before the screen showed it";
    // The quad covers only the 8 x 8 corner, so here the screen's own black clear shows.
    EXPECT_LT(frame.GetPixel(12, 12).b, 0.1f);
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    EXPECT_GT(device->ReadPixels().GetPixel(2, 2).b, 0.9f) << "a read of the render texture reads it";
    // Back to the screen, or the red quad below would go into the render texture.
    device->SetRenderTarget(nullptr);

    // A texture drawn by another device first moves to this one unharmed.
    auto other = RenderDevice::Create({.logicalWidth = 16, .logicalHeight = 16, .headless = true});
    auto red = engine::Texture::FromImage(Image(2, 2, Color::Red()), "red");
    engine::DrawList redList;
    redList.AddQuad({red.get()}, {0, 0, 16, 16}, {0, 0, 1, 1}, Color::White());
    other->Draw(redList);
    device->Draw(redList);
    // Checked before other is read, since that read would paint the waiting draw anyway. The count
    // of 1 can only come from device taking over the texture.
    EXPECT_EQ(other->PaintedOperations(), 1u) << "the first device painted what it had before letting go";
    EXPECT_GT(device->ReadPixels().GetPixel(8, 8).r, 0.9f);
    EXPECT_GT(other->ReadPixels().GetPixel(8, 8).r, 0.9f);
}

} // namespace
