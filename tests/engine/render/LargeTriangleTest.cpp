#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

struct ScreenSize {
    int width, height;
};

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
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 1920}));

} // namespace
