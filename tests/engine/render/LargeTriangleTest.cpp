#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;

struct ScreenSize {
    int width, height;
};

std::string sizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class LargeTriangleTest : public ::testing::TestWithParam<ScreenSize> {};

// A picture stretched over the whole portrait screen: the headless device's
// rasterizer used to fill half of it from outside the texture (or crash).
TEST_P(LargeTriangleTest, AFullScreenPictureFillsEveryPixelOfAHeadlessScreen) {
    const ScreenSize size = GetParam();
    engine::RenderDevice::Options options;
    options.headless = true;
    options.logicalWidth = size.width;
    options.logicalHeight = size.height;
    auto device = engine::RenderDevice::Create(options);
    ASSERT_TRUE(device);
    device->Clear(Color::Black());
    engine::Image picture(720, 1280, Color(0.2f, 0.6f, 0.4f));
    auto texture = engine::Texture::FromImage(picture, "picture", engine::Texture::Filter::Linear);
    engine::DrawList list;
    // Drawn first, so that the picture's vertices are not the list's first ones.
    auto dot = engine::Texture::FromImage(engine::Image(4, 4, Color(0.2f, 0.6f, 0.4f)), "dot");
    list.AddQuad({dot.get()}, {0, 0, 4, 4}, {0, 0, 1, 1}, Color::White());
    // As the UI sends its pictures: corners bottom-left, top-left, top-right,
    // bottom-right, in two triangles that do not form the rasterizer's rectangle.
    const float w = float(size.width), h = float(size.height);
    const engine::Vertex corners[] = {{{0, h}, Color::White(), {0, 1}}, {{0, 0}, Color::White(), {0, 0}},
                                      {{w, 0}, Color::White(), {1, 0}}, {{w, h}, Color::White(), {1, 1}}};
    const std::uint32_t triangles[] = {0, 1, 2, 2, 3, 0};
    list.AddTriangles({texture.get()}, corners, triangles);
    device->Draw(list);
    const engine::Image frame = device->ReadPixels();
    int wrong = 0;
    for (int y = 0; y < frame.Height(); y += 7)
        for (int x = 0; x < frame.Width(); x += 7) {
            const auto* p = frame.Pixel(x, y);
            if (std::abs(int(p[0]) - 51) > 3 || std::abs(int(p[1]) - 153) > 3 || std::abs(int(p[2]) - 102) > 3) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    if (wrong) frame.SavePng("/tmp/large_" + std::to_string(size.width) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, LargeTriangleTest,
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 1920}), sizeName);

// Screens from a small thumbnail to the largest portrait size: on the first
// the map's ground spans less than the size at which the headless device cuts
// triangles into pieces, on the others more.
const ScreenSize kPaintOrderScreens[] = {{135, 240}, {240, 427}, {360, 640}, {720, 1280}, {1080, 1920}};

std::unique_ptr<engine::RenderDevice> headlessScreen(ScreenSize size) {
    return engine::RenderDevice::Create({.logicalWidth = size.width, .logicalHeight = size.height, .headless = true});
}

class PaintOrderTest : public ::testing::TestWithParam<ScreenSize> {};

// One flat-colour draw: a small quad, a backdrop reaching far past the screen,
// another small quad. Each is painted over what came before it.
TEST_P(PaintOrderTest, TrianglesOfOneDrawArePaintedInTheirOrderWhateverTheirSize) {
    const ScreenSize size = GetParam();
    auto device = headlessScreen(size);
    ASSERT_TRUE(device);
    device->Clear(Color::Black());
    const float w = float(size.width), h = float(size.height);
    engine::DrawList list;
    list.AddQuad({}, {w * 0.1f, h * 0.1f, w * 0.2f, h * 0.2f}, {0, 0, 1, 1}, Color::Red());
    list.AddQuad({}, {-w, -h, 3 * w, 3 * h}, {0, 0, 1, 1}, Color(0, 1, 0));
    list.AddQuad({}, {w * 0.6f, h * 0.6f, w * 0.2f, h * 0.2f}, {0, 0, 1, 1}, Color(0, 0, 1));
    ASSERT_EQ(list.Commands().size(), 1u) << "the three quads share one draw state";
    device->Draw(list);
    const engine::Image frame = device->ReadPixels();
    EXPECT_GT(frame.GetPixel(int(w * 0.2f), int(h * 0.2f)).g, 0.9f) << "the backdrop covers the quad before it";
    EXPECT_GT(frame.GetPixel(int(w * 0.7f), int(h * 0.7f)).b, 0.9f) << "the quad after the backdrop stays on top";
    EXPECT_GT(frame.GetPixel(int(w * 0.9f), int(h * 0.1f)).g, 0.9f);
}

// As the battle map lays them out: a board of cells just above a wide
// ground, both with the same unlit material, seen by a perspective camera.
TEST_P(PaintOrderTest, ABoardOnAWideGroundIsDrawnOverItOnEveryScreenSize) {
    const ScreenSize size = GetParam();
    engine::Engine engine;
    auto device = headlessScreen(size);
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    auto material = std::make_shared<engine::Material>("Tactics/Unlit");
    const Color groundColour = Color::FromRgba(0x2E4632FF), light = Color::FromRgba(0xC8B48CFF);
    const auto addMesh = [&](const char* name, glm::vec3 position, engine::Mesh mesh) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(mesh)));
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    };
    addMesh("ground", {-14.5f, 0.98f, -15.5f}, engine::Mesh::Board(1, 1, 24, 0, groundColour, groundColour));
    addMesh("board", {-5.5f, 1.0f, -7.5f}, engine::Mesh::Board(6, 8, 1, 0.03f, light, light));
    auto* cameraObject = engine::GameObject::Create("camera");
    cameraObject->GetTransform().SetPosition({-2.5f, 13.0f, 6.5f});
    cameraObject->GetTransform().SetLocalEulerAngles({50.194f, 180.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50);
    camera->SetBackgroundColor(Color::Black());

    renderer.RenderFrame();
    const engine::Image frame = device->ReadPixels();
    // The middle of the board, cell (3, 4), lies in the middle of the view.
    const glm::vec3 middle = camera->WorldToViewportPoint({-2.5f + 0.5f, 1.0f, -3.5f + 0.5f});
    const engine::Color seen =
        frame.GetPixel(int(middle.x * float(size.width)), int((1.0f - middle.y) * float(size.height)));
    EXPECT_NEAR(seen.r, light.r, 0.02f) << size.width << " x " << size.height;
    EXPECT_NEAR(seen.g, light.g, 0.02f);
    const engine::Color corner = frame.GetPixel(1, size.height - 2);
    EXPECT_NEAR(corner.g, groundColour.g, 0.02f) << "the ground fills the bottom of the view";
}

INSTANTIATE_TEST_SUITE_P(Screens, PaintOrderTest, ::testing::ValuesIn(kPaintOrderScreens), sizeName);

} // namespace
