#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using engine::Color;
using engine::DrawList;
using engine::GlyphAtlas;
using engine::Image;
using engine::Rect;
using engine::RenderDevice;

// A word's glyphs as a label lays them out: quads at their pen positions
// with the texture coordinates the atlas gave when the word was first drawn,
// `scale` times the glyphs' size, drawn with `texture` (the atlas's own by
// default).
DrawList Word(GlyphAtlas& atlas, const std::string& text, int size, float scale = 1.0f,
              const engine::Texture* texture = nullptr) {
    if (!texture) texture = atlas.GetTexture().get();
    DrawList list;
    float pen = 4.0f;
    for (const char c : text) {
        const std::optional<Rect> uv = atlas.Find(char32_t(c), size);
        if (!uv) continue;
        const float width = uv->width * GlyphAtlas::Size * scale, height = uv->height * GlyphAtlas::Size * scale;
        list.AddQuad({texture}, {pen, 4.0f, width, height}, *uv, Color::White());
        pen += width + 2.0f;
    }
    list.AddQuad({texture}, {4.0f, 60.0f, pen - 4.0f, 2.0f}, atlas.White(), Color::White());
    return list;
}

Image Paint(RenderDevice& device, const DrawList& list) {
    device.Clear(Color::Black());
    device.Draw(list);
    return device.ReadPixels();
}

// The atlas holds the rows it has filled and doubles them when a glyph does
// not fit. Text drawn before a growth and the same text after it (geometry
// kept, as labels keep theirs) are the same pixels, painted at once as a
// window paints or recorded before the growth and painted after it; glyphs
// placed in the new rows draw; a full atlas refuses new glyphs, told once.
TEST(GlyphAtlasTest, TextDrawnBeforeAndAfterAGrowthIsTheSamePixels) {
    const auto font = engine::Font::Default();
    ASSERT_TRUE(font);
    for (const RenderDevice::Painting painting : {RenderDevice::Painting::EveryFrame, RenderDevice::Painting::WhenRead}) {
        SCOPED_TRACE(painting == RenderDevice::Painting::EveryFrame ? "painted at once" : "recorded");
        GlyphAtlas atlas(font);
        ASSERT_EQ(atlas.Rows(), GlyphAtlas::FirstRows);
        auto device = RenderDevice::Create({.logicalWidth = 256, .logicalHeight = 160, .headless = true,
                                            .painting = painting});
        ASSERT_TRUE(device);
        const DrawList word = Word(atlas, "Growth, glyphs!", 20, 1.5f);
        const Image before = Paint(*device, word);
        ASSERT_FALSE(before.IsUniform());
        // The rows held draw what the whole picture would.
        Image whole(GlyphAtlas::Size, GlyphAtlas::Size);
        const Image& held = atlas.GetTexture()->Pixels();
        std::copy(held.Bytes().begin(), held.Bytes().end(), whole.Bytes().begin());
        const auto wholeTexture = engine::Texture::FromImage(std::move(whole), "whole");
        EXPECT_EQ(Image::Compare(before, Paint(*device, Word(atlas, "Growth, glyphs!", 20, 1.5f, wholeTexture.get())), 0)
                      .pixelsOverTolerance,
                  0);

        device->Clear(Color::Black());
        device->Draw(word);
        char32_t next = U'A';
        while (atlas.Rows() == GlyphAtlas::FirstRows && next <= U'z') atlas.Find(next++, 96);
        ASSERT_EQ(atlas.Rows(), 2 * GlyphAtlas::FirstRows);
        EXPECT_EQ(atlas.GetTexture()->Height(), atlas.Rows());
        EXPECT_EQ(atlas.GetTexture()->CoordinateHeight(), GlyphAtlas::Size);
        const Image recorded = device->ReadPixels();
        EXPECT_EQ(Image::Compare(before, recorded, 0).pixelsOverTolerance, 0) << "drawn before the growth";
        const Image after = Paint(*device, word);
        EXPECT_EQ(Image::Compare(before, after, 0).pixelsOverTolerance, 0) << "the same geometry after it";

        const std::optional<Rect> late = atlas.Find(U'Q', 97);
        ASSERT_TRUE(late);
        EXPECT_GT((late->y + late->height) * GlyphAtlas::Size, float(GlyphAtlas::FirstRows))
            << "a glyph that reaches into the new rows";
        DrawList big;
        big.AddQuad({atlas.GetTexture().get()}, {0, 0, late->width * GlyphAtlas::Size, late->height * GlyphAtlas::Size},
                    *late, Color::White());
        EXPECT_FALSE(Paint(*device, big).IsUniform()) << "it draws";
        EXPECT_EQ(Image::Compare(before, Paint(*device, word), 0).pixelsOverTolerance, 0);
    }

    GlyphAtlas atlas(font);
    testing_support::LogCapture log;
    const auto full = [&log] { return !log.Lines(engine::LogType::Warning).empty(); };
    for (int size = 150; size < 260 && !full(); ++size)
        for (char32_t c = U'A'; c <= U'Z' && !full(); ++c) atlas.Find(c, size);
    ASSERT_TRUE(full()) << "the atlas filled up";
    EXPECT_EQ(atlas.Rows(), GlyphAtlas::Size);
    EXPECT_FALSE(atlas.Find(U'B', 300));
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u) << "told once";
}

} // namespace
