/*
 * Checks the drawing device, its textures, draw lists and images from the outside: quads go into a
 * DrawList, the device draws the list, ReadPixels brings the frame back, and single pixels are
 * compared with colours worked out by hand. Reading the frame is also what forces recorded drawing
 * to be painted, so the tests watch counters on both sides of a read to tell when painting,
 * uploading and decoding happen. The pixel-byte count belongs to the Texture class and spans
 * textures, so tests compare it with a value taken beforehand; the uploaded-byte count belongs to
 * one device. The last tests change environment variables that SDL reads and put them back,
 * because the process shares them.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::BlendMode;
using engine::Color;
using engine::DrawList;
using engine::DrawState;
using engine::Image;
using engine::Rect;
using engine::RenderDevice;
using engine::Texture;

// The 64 x 64 default gives round halves and quarters for placing quads. Create can return null,
// so callers assert on the result before they use it.
std::unique_ptr<RenderDevice> headless(int width = 64, int height = 64) {
    RenderDevice::Options options;
    options.headless = true;
    options.logicalWidth = width;
    options.logicalHeight = height;
    return RenderDevice::Create(options);
}

// Compares in byte units, 0 to 255, after converting the expected colour with ToByte. The default
// tolerance of 2 absorbs rounding in blending and filtering: an expected 0.2 becomes about 51, and
// 49 to 53 pass.
void expectPixel(const Image& image, int x, int y, Color expected, int tolerance = 2) {
    const auto* p = image.Pixel(x, y);
    const int want[4] = {Color::ToByte(expected.r), Color::ToByte(expected.g), Color::ToByte(expected.b),
                         Color::ToByte(expected.a)};
    // Stops after red, green and blue, so a frame's alpha never decides a result here.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(int(p[c]), want[c], tolerance) << "channel " << c << " at " << x << "," << y;
}

// The right half shows a two-texel picture, 32 pixels wide on screen, so each texel covers 16:
// green from x 32 to 48, blue from 48 to 64. Nearest filtering keeps the two from mixing, which
// lets x 36 and x 60 be compared with pure colours.
TEST(RenderDeviceTest, HeadlessFramesDrawFlatAndTexturedQuadsInCallOrder) {
    auto device = headless();
    ASSERT_TRUE(device);
    device->Clear(Color::Black());
    Image checker(2, 1);
    checker.SetPixel(0, 0, Color(0, 1, 0));
    checker.SetPixel(1, 0, Color(0, 0, 1));
    auto texture = Texture::FromImage(checker, "checker", Texture::Filter::Nearest);

    DrawList list;
    // An empty state has no texture, so the quad is filled with the colour given last. The first
    // rectangle is the place on the frame as x, y, width, height; the second is the part of the
    // texture, from 0 to 1.
    list.AddQuad({}, {0, 0, 32, 32}, {0, 0, 1, 1}, Color::Red());
    list.AddQuad({texture.get()}, {32, 0, 32, 32}, {0, 0, 1, 1}, Color::White());
    list.AddQuad({}, {16, 16, 32, 32}, {0, 0, 1, 1}, Color(1, 1, 0));  // drawn last, so on top
    device->Draw(list);
    const Image frame = device->ReadPixels();
    ASSERT_EQ(frame.Width(), 64);
    expectPixel(frame, 4, 4, Color::Red());
    expectPixel(frame, 36, 4, Color(0, 1, 0));
    expectPixel(frame, 60, 4, Color(0, 0, 1));
    // Pixel 30,30 lies in the red quad (0 to 32) and in the yellow one (16 to 48), so yellow here
    // proves the call order. The next check, at 4,60, is under no quad and shows the cleared
    // colour.
    expectPixel(frame, 30, 30, Color(1, 1, 0));
    expectPixel(frame, 4, 60, Color::Black());
}

// The second clip on its own would let x 20 to 60 through. Black at x 50 shows that it is cut by
// the first one and does not replace it; black at x 10 shows that the second one counts too. The
// quad itself covers the whole frame, so only the clips can leave black.
TEST(RenderDeviceTest, ClipRectanglesNestAndCutDrawing) {
    auto device = headless();
    ASSERT_TRUE(device);
    device->Clear(Color::Black());
    DrawList list;
    list.PushClip({0, 0, 40, 64});
    list.PushClip({20, 0, 40, 64});  // the overlap is x 20..40
    list.AddQuad({}, {0, 0, 64, 64}, {0, 0, 1, 1}, Color::White());
    list.PopClip();
    list.PopClip();
    device->Draw(list);
    const Image frame = device->ReadPixels();
    expectPixel(frame, 10, 10, Color::Black());
    expectPixel(frame, 30, 10, Color::White());
    expectPixel(frame, 50, 10, Color::Black());
}

// The background is a dark grey rather than black so that adding to it and covering it give
// different results.
TEST(RenderDeviceTest, AdditiveSilhouetteAndDesaturatedDrawModes) {
    auto device = headless();
    ASSERT_TRUE(device);
    device->Clear(Color(0.2f, 0.2f, 0.2f));
    auto red = Texture::FromImage(Image(4, 4, Color(1, 0, 0)), "red");
    DrawList list;
    DrawState additive{red.get(), BlendMode::Additive};
    // Red added to the background gives 1 + 0.2, held at 1, for red, and leaves green and blue at
    // 0.2.
    list.AddQuad(additive, {0, 0, 16, 16}, {0, 0, 1, 1}, Color::White());
    DrawState grey{red.get()};
    grey.desaturation = 1.0f;
    list.AddQuad(grey, {16, 0, 16, 16}, {0, 0, 1, 1}, Color::White());
    DrawState shape{red.get(), BlendMode::Additive};
    // A silhouette takes the shape from the texture and the colour from the quad: 0.2 + 0.5 gives
    // 0.7 green. Were the red texels multiplied by this green instead, the product would be black
    // and the background would stay at 0.2.
    shape.silhouette = true;
    list.AddQuad(shape, {32, 0, 16, 16}, {0, 0, 1, 1}, Color(0, 0.5f, 0));
    device->Draw(list);
    const Image frame = device->ReadPixels();
    expectPixel(frame, 8, 8, Color(1, 0.2f, 0.2f));
    // The weight of red in the luminance. Pure red turned fully grey is 0.299 in the three
    // channels, and the quad covers the background, so the 0.2 does not enter.
    const float luminance = 0.299f;
    expectPixel(frame, 24, 8, Color(luminance, luminance, luminance));
    expectPixel(frame, 40, 8, Color(0.2f, 0.7f, 0.2f));
}

TEST(RenderDeviceTest, RenderTexturesReceiveDrawingAndCanBeDrawnThemselves) {
    auto device = headless();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->RenderTargetsSupported());
    auto target = Texture::RenderTarget(16, 16, "offscreen");
    // From here on Clear and ReadPixels work on the texture, which is why the width read back is
    // 16 and not 64.
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    device->Clear(Color(0, 0, 1));
    EXPECT_EQ(device->ReadPixels().Width(), 16);
    // Null selects the device's own frame again. The texture has to stop being the target before
    // it is drawn as a picture below.
    ASSERT_TRUE(device->SetRenderTarget(nullptr));
    device->Clear(Color::Black());
    DrawList list;
    list.AddQuad({target.get()}, {0, 0, 32, 32}, {0, 0, 1, 1}, Color::White());
    device->Draw(list);
    expectPixel(device->ReadPixels(), 10, 10, Color(0, 0, 1));
    auto plain = Texture::FromImage(Image(2, 2), "plain");
    EXPECT_FALSE(device->SetRenderTarget(plain.get())) << "only render textures take drawing";
}

// A glyph atlas's way: pieces added where nothing drawn so far looks. Drawing
// recorded before waits for the read (nothing is painted early), the copy
// already on the device takes the new pieces, and a run of more pieces than
// the texture remembers goes up whole. Each case ends with every piece shown.
TEST(RenderDeviceTest, PixelsAddedToATextureReachTheDrawnCopyWithoutPaintingEarly) {
    // One way of painting combined with one number of added pieces; the name goes into the trace,
    // since the same checks run for all cases.
    struct Case {
        const char* name;
        RenderDevice::Painting painting;
        int pieces;  // added between the two draws, one pixel column each
    };
    const Case cases[] = {
        {"recorded, one piece", RenderDevice::Painting::WhenRead, 1},
        {"painted at once, one piece", RenderDevice::Painting::EveryFrame, 1},
        {"painted at once, ten pieces", RenderDevice::Painting::EveryFrame, 10},
        {"painted at once, more pieces than remembered", RenderDevice::Painting::EveryFrame, 300},
        {"recorded, more pieces than remembered", RenderDevice::Painting::WhenRead, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 0 is red and drawn first; the pieces fill columns 1 and up. A column is two frame
        // pixels wide, so ten pieces give 11 columns and a frame of 22 x 8.
        const int columns = c.pieces + 1;
        auto device = RenderDevice::Create({.logicalWidth = columns * 2, .logicalHeight = 8, .headless = true,
                                            .painting = c.painting});
        ASSERT_TRUE(device);
        Image start(columns, 1);
        start.SetPixel(0, 0, Color::Red());
        auto texture = Texture::FromImage(start, "pieces", Texture::Filter::Nearest);
        // Taken once the texture exists, so its own pixels are already in the number and any
        // second buffer for the pieces would show as a rise.
        const std::uint64_t heldBefore = Texture::PixelBytes();
        device->Clear(Color::Black());
        const float texel = 1.0f / float(columns);
        DrawList first;
        // Looks at column 0 alone: the source is one texel wide and the target two pixels. The
        // columns filled later are therefore not part of anything drawn so far, which is the
        // condition for adding them without painting first.
        first.AddQuad({texture.get()}, {0, 0, 2, 8}, {0, 0, texel, 1}, Color::White());
        device->Draw(first);
        const std::uint64_t paintedBefore = device->PaintedOperations();
        const std::uint64_t uploadedBefore = device->UploadedBytes();
        // Starts at 1 because column 0 has been drawn from already. Each piece is one blue pixel
        // in a column of its own, so no two overlap.
        for (int piece = 1; piece <= c.pieces; ++piece) texture->AddPixels(Image(1, 1, Color(0, 0, 1)), piece, 0);
        EXPECT_EQ(device->PaintedOperations(), paintedBefore) << "nothing is painted for the new pieces";
        EXPECT_EQ(Texture::PixelBytes(), heldBefore) << "the pieces go into the texture's own pixels";
        DrawList second;
        // Shows the remaining columns: the source starts one texel in and is that much narrower,
        // and the target starts at pixel 2. With ten pieces it covers x 2 to 22.
        second.AddQuad({texture.get()}, {2, 0, float(columns * 2 - 2), 8}, {texel, 0, 1.0f - texel, 1}, Color::White());
        device->Draw(second);
        const Image frame = device->ReadPixels();
        expectPixel(frame, 0, 4, Color::Red());
        for (int piece = 1; piece <= c.pieces; ++piece) {
            // Looks at the left one of a column's two pixels, so piece 300 is found at x 600 of a
            // 602 pixel wide frame.
            expectPixel(frame, piece * 2, 4, Color(0, 0, 1));
            // Stops at the first wrong piece, or a broken case could report 300 failures that say
            // the same.
            if (HasFailure()) break;
        }
        // Holds only when the first draw was painted at once and had uploaded the texture by then.
        // With recorded drawing the upload waits for the read, so the count taken before it is no
        // measure.
        if (c.painting == RenderDevice::Painting::EveryFrame) {
            EXPECT_EQ(device->UploadedBytes(), uploadedBefore) << "the device's copy is updated, not made twice";
        }
        // One row of four-byte pixels: 301 columns make 1204 bytes. A second copy of the texture
        // would double it.
        EXPECT_EQ(device->UploadedBytes(), std::uint64_t(columns) * 4);
    }
}

TEST(RenderDeviceTest, TheBytesOfTexturesInMemoryAndOnTheDeviceAreCounted) {
    auto device = headless();
    ASSERT_TRUE(device);
    // The count spans textures, so the checks add to this starting value instead of expecting
    // absolute numbers.
    const std::uint64_t before = Texture::PixelBytes();
    auto texture = Texture::FromImage(Image(4, 2, Color::Red()), "counted");
    EXPECT_EQ(Texture::PixelBytes(), before + 4 * 2 * 4);
    // New pixels of another size replace the old ones: the count goes from 32 bytes to 256 above
    // the start, not to 288.
    texture->SetPixels(Image(8, 8, Color::Red()));
    EXPECT_EQ(Texture::PixelBytes(), before + 8 * 8 * 4);
    DrawList list;
    list.AddQuad({texture.get()}, {0, 0, 16, 16}, {0, 0, 1, 1}, Color::White());
    DrawState grey{texture.get()};
    // Drawing the same texture desaturated needs a second copy on the device, so two copies of 256
    // bytes are expected once painting happens, while the pixels in memory are still counted once.
    grey.desaturation = 1.0f;
    list.AddQuad(grey, {16, 0, 16, 16}, {0, 0, 1, 1}, Color::White());
    device->Draw(list);
    EXPECT_EQ(device->UploadedBytes(), 0u) << "recorded drawing uploads nothing";
    device->PaintPending();
    EXPECT_EQ(device->UploadedBytes(), 2u * 8 * 8 * 4) << "the plain picture and its grey copy";
    // Comes after PaintPending, when the recorded quads, which were given a plain pointer to the
    // texture, have been painted. Destroying the texture gives back its memory and both of its
    // copies on the device.
    texture.reset();
    EXPECT_EQ(device->UploadedBytes(), 0u);
    EXPECT_EQ(Texture::PixelBytes(), before);
}

// Goes through a file because SavePng writes to a path. EXPECT is used since ASSERT cannot return
// from a function with a result; if the file could not be opened, the vector comes back empty and
// the callers' own asserts stop the test. The bytes are read before the temporary directory object
// is destroyed.
std::vector<std::uint8_t> PngBytes(const Image& image) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "picture.png";
    EXPECT_TRUE(image.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture kept as PNG bytes takes memory for its pixels only once drawn;
// bytes that are no PNG give none, and a body that does not decode draws
// nothing, with one error, when it is first needed.
TEST(RenderDeviceTest, APictureFromPngBytesIsDecodedWhenItIsFirstDrawn) {
    auto device = headless(8, 8);
    ASSERT_TRUE(device);
    const std::vector<std::uint8_t> png = PngBytes(Image(4, 2, Color::Red()));
    // The PNG signature takes 8 bytes and the header chunk 25, together 33. The cuts below rely on
    // there being picture data after that.
    ASSERT_GT(png.size(), 33u);
    const std::uint64_t before = Texture::PixelBytes();
    auto texture = Texture::FromPng(png, "red");
    ASSERT_TRUE(texture);
    // Both sizes come from the header, so they are known while the pixels are not decoded and take
    // no memory.
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->IsDecoded());
    EXPECT_EQ(Texture::PixelBytes(), before);
    DrawList list;
    list.AddQuad({texture.get()}, {0, 0, 8, 8}, {0, 0, 1, 1}, Color::White());
    device->Clear(Color::Black());
    device->Draw(list);
    EXPECT_FALSE(texture->IsDecoded()) << "recorded drawing decodes nothing";
    expectPixel(device->ReadPixels(), 4, 4, Color::Red());
    EXPECT_TRUE(texture->IsDecoded());
    EXPECT_EQ(Texture::PixelBytes(), before + 4 * 2 * 4);

    testing_support::LogCapture log;
    std::vector<std::uint8_t> notPng = png;
    // Damages the second byte of the signature, the letter P, so the bytes are no longer a PNG.
    notPng[1] = 'X';
    EXPECT_FALSE(Texture::FromPng(notPng, "not a png"));
    std::vector<std::uint8_t> noHeight = png;
    // Bytes 20 to 23 hold the height in a PNG header: 8 of signature, 4 of chunk length, 4 of
    // chunk type, then 4 of width. The cut at 20 bytes in the case after this one ends just before
    // them.
    std::fill(noHeight.begin() + 20, noHeight.begin() + 24, std::uint8_t(0));
    EXPECT_FALSE(Texture::FromPng(noHeight, "no height"));
    EXPECT_FALSE(Texture::FromPng(std::vector<std::uint8_t>(png.begin(), png.begin() + 20), "cut in its header"));
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 3u);

    // Signature and header are complete, so the size can be read and a texture is made; the
    // missing body is noticed only when the pixels are needed.
    auto cut = Texture::FromPng(std::vector<std::uint8_t>(png.begin(), png.begin() + 33), "cut after its header");
    ASSERT_TRUE(cut);
    DrawList broken;
    broken.AddQuad({cut.get()}, {0, 0, 8, 8}, {0, 0, 1, 1}, Color::White());
    device->Clear(Color::Black());
    device->Draw(broken);
    // Drawn twice, and asked for its pixels once more below, to show that a failed decode is
    // remembered. The log grows from 3 lines to 5 for the whole sequence, not by two for each
    // attempt.
    device->Draw(broken);
    expectPixel(device->ReadPixels(), 4, 4, Color::Black());
    EXPECT_TRUE(cut->Pixels().Empty());
    const auto errors = log.Lines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 5u) << "the reader's line and the texture's, once for the two draws";
    EXPECT_NE(errors.back().find("cut after its header"), std::string::npos) << errors.back();
}

// A device that gives decoded pixels back (a window's way) frees them once
// its copy holds them and draws from that copy; the bytes are decoded again
// for what needs the pixels: another device, a grey variant (whose pixels
// then stay, for the next steps of a fade). Pixels read from the texture stay
// too, and a headless device keeps them by default.
TEST(RenderDeviceTest, ADeviceThatGivesPixelsBackDecodesThemAgainWhenNeeded) {
    using Decoded = RenderDevice::DecodedPixels;
    const std::vector<std::uint8_t> png = PngBytes(Image(4, 2, Color::Red()));
    const std::uint64_t pictureBytes = 4 * 2 * 4;
    const Color grey = Color::FromBytes(76, 76, 76);  // red at full desaturation
    // No window is opened: asking for GivenBack on a headless device gives the behaviour of one.
    // ByKind leaves the choice to the kind of device.
    const auto device = [](RenderDevice::Painting painting, Decoded decoded) {
        return RenderDevice::Create({.logicalWidth = 8, .logicalHeight = 8, .headless = true, .painting = painting,
                                     .decodedPixels = decoded});
    };
    // Draws the texture over the whole frame and reads it, which also paints recorded drawing, so
    // the caller may look at the texture's state right after the call in both ways of painting.
    const auto drawOn = [](RenderDevice& on, const Texture& texture, float desaturation = 0.0f) {
        DrawState state{&texture};
        state.desaturation = desaturation;
        DrawList list;
        list.AddQuad(state, {0, 0, 8, 8}, {0, 0, 1, 1}, Color::White());
        on.Clear(Color::Black());
        on.Draw(list);
        return on.ReadPixels();
    };
    for (const RenderDevice::Painting painting : {RenderDevice::Painting::EveryFrame, RenderDevice::Painting::WhenRead}) {
        SCOPED_TRACE(painting == RenderDevice::Painting::EveryFrame ? "painted at once" : "recorded");
        const std::uint64_t before = Texture::PixelBytes();
        auto window = device(painting, Decoded::GivenBack);
        ASSERT_TRUE(window);
        auto texture = Texture::FromPng(png, "red");
        ASSERT_TRUE(texture);
        expectPixel(drawOn(*window, *texture), 4, 4, Color::Red());
        EXPECT_FALSE(texture->IsDecoded()) << "the device's copy holds the pixels";
        EXPECT_EQ(Texture::PixelBytes(), before);
        EXPECT_EQ(window->UploadedBytes(), pictureBytes);
        expectPixel(drawOn(*window, *texture), 4, 4, Color::Red());
        EXPECT_FALSE(texture->IsDecoded()) << "drawn again from the copy";

        // A second device needs pixels that memory no longer holds, so the PNG is decoded again.
        // The texture's copy moves with it, and the first device's count falls to 0.
        auto other = device(painting, Decoded::GivenBack);
        expectPixel(drawOn(*other, *texture), 4, 4, Color::Red());
        EXPECT_EQ(window->UploadedBytes(), 0u) << "one device holds a texture's copies";
        EXPECT_FALSE(texture->IsDecoded());
        // Brings the copy back to the first device, so that the grey drawings below begin from the
        // plain copy there.
        expectPixel(drawOn(*window, *texture), 4, 4, Color::Red());

        expectPixel(drawOn(*window, *texture, 1.0f), 4, 4, grey);
        EXPECT_TRUE(texture->IsDecoded()) << "a variant's pixels stay";
        EXPECT_EQ(Texture::PixelBytes(), before + pictureBytes);
        // Halfway between red and its grey: (255 + 76) / 2 is about 166, and (0 + 76) / 2 is 38.
        expectPixel(drawOn(*window, *texture, 0.5f), 4, 4, Color::FromBytes(166, 38, 38));

        // Reading the pixels decodes them before the first draw. The caller may go on reading, so
        // painting must not free them.
        auto mask = Texture::FromPng(png, "mask");
        EXPECT_EQ(mask->Pixels().GetPixel(1, 1), Color::Red());
        expectPixel(drawOn(*window, *mask), 4, 4, Color::Red());
        EXPECT_TRUE(mask->IsDecoded()) << "pixels read in memory stay there";

        auto headless = device(painting, Decoded::ByKind);
        auto kept = Texture::FromPng(png, "kept");
        expectPixel(drawOn(*headless, *kept), 4, 4, Color::Red());
        EXPECT_TRUE(kept->IsDecoded()) << "headless keeps what it painted";
    }
}

// A device that gives pixels back drops its copies of pictures it has not
// drawn for a while (a screen left behind) and makes them again, from the
// PNG bytes or the pixels in memory, when they are drawn; a render texture
// keeps its copy, which is all it has.
TEST(RenderDeviceTest, CopiesNotDrawnForAWhileAreDroppedAndMadeAgainWhenDrawn) {
    auto device = RenderDevice::Create({.logicalWidth = 8, .logicalHeight = 8, .headless = true,
                                        .painting = RenderDevice::Painting::EveryFrame,
                                        .decodedPixels = RenderDevice::DecodedPixels::GivenBack});
    ASSERT_TRUE(device);
    auto red = Texture::FromPng(PngBytes(Image(4, 2, Color::Red())), "red");
    auto blue = Texture::FromImage(Image(2, 2, Color(0, 0, 1)), "blue");
    auto green = Texture::FromImage(Image(2, 2, Color(0, 1, 0)), "green");
    auto target = Texture::RenderTarget(4, 4, "target");
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    device->Clear(Color::White());
    ASSERT_TRUE(device->SetRenderTarget(nullptr));
    // One call is one complete frame, closed by Present, so the loops below can let a known number
    // of frames pass. The pixels are read before Present.
    const auto frameWith = [&device](const Texture& texture) {
        DrawList list;
        list.AddQuad({&texture}, {0, 0, 8, 8}, {0, 0, 1, 1}, Color::White());
        device->Clear(Color::Black());
        device->Draw(list);
        const Image frame = device->ReadPixels();
        device->Present();
        return frame;
    };
    expectPixel(frameWith(*red), 4, 4, Color::Red());
    expectPixel(frameWith(*green), 4, 4, Color(0, 1, 0));
    // 32 bytes for red, 16 each for blue and green and 64 for the render texture make 128. Before
    // blue is first drawn, 112 are expected.
    const std::uint64_t all = 4 * 2 * 4 + 2 * (2 * 2 * 4) + 4 * 4 * 4;
    EXPECT_EQ(device->UploadedBytes(), all - 2 * 2 * 4) << "blue is not drawn yet";
    // Draws only blue, so red and green stay idle. This loop stops 40 frames short of the limit
    // and the next one ends 40 past it, so the result does not hang on the exact frame in which
    // copies are dropped. The limit has to be above 40 for the subtraction to make sense.
    for (std::uint64_t frame = 0; frame < RenderDevice::IdleCopyFrames - 40; ++frame) frameWith(*blue);
    EXPECT_EQ(device->UploadedBytes(), all) << "not idle long enough";
    for (std::uint64_t frame = 0; frame < 80; ++frame) frameWith(*blue);
    // Blue's 16 bytes and the render texture's 64 are left. The render texture was idle as well,
    // but its content exists nowhere else.
    EXPECT_EQ(device->UploadedBytes(), 2 * 2 * 4 + 4 * 4 * 4) << "the drawn picture and the render texture stay";
    expectPixel(frameWith(*red), 4, 4, Color::Red());
    // Red was decoded anew from its PNG bytes for the copy, and the pixels were given back again
    // afterwards.
    EXPECT_FALSE(red->IsDecoded());
    expectPixel(frameWith(*green), 4, 4, Color(0, 1, 0));
    expectPixel(frameWith(*target), 4, 4, Color::White());
    EXPECT_EQ(device->UploadedBytes(), all);
}

TEST(RenderDeviceTest, TrianglesWithIndicesOutsideTheirVerticesAreDropped) {
    DrawList list;
    // Zeroed vertices are enough: the indices decide whether a triangle is taken, and nothing is
    // drawn.
    const engine::Vertex vertices[3] = {};
    // Three vertices allow the indices 0 to 2, so the 3 points one past the end and the triangle
    // is left out of the list.
    const std::uint32_t bad[3] = {0, 1, 3};
    list.AddTriangles({}, vertices, bad);
    EXPECT_EQ(list.TriangleCount(), 0u);
    const std::uint32_t good[3] = {0, 1, 2};
    list.AddTriangles({}, vertices, good);
    list.AddTriangles({}, vertices, good);
    EXPECT_EQ(list.TriangleCount(), 2u);
    EXPECT_EQ(list.Commands().size(), 1u) << "equal states share one command";
}

TEST(ImageTest, PngFilesRoundTripAndFailedReadsReturnNone) {
    testing_support::TempDir dir;
    Image image(3, 2, Color(0.5f, 0.25f, 1.0f, 1.0f));
    image.SetPixel(2, 1, Color(1, 0, 0, 0.5f));
    // The directory "out" does not exist yet, so saving has to make it.
    const auto path = dir.path() / "out" / "picture.png";
    ASSERT_TRUE(image.SavePng(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    const auto loaded = Image::LoadPng(path);
    ASSERT_TRUE(loaded);
    // Tolerance 0 asks for equal bytes, including the half-transparent pixel, since PNG loses
    // nothing.
    const auto difference = Image::Compare(image, *loaded, 0);
    EXPECT_TRUE(difference.sizeMatches);
    EXPECT_EQ(difference.pixelsOverTolerance, 0);

    EXPECT_FALSE(Image::LoadPng(dir.path() / "missing.png"));
    const auto broken = dir.path() / "broken.png";
    std::FILE* file = std::fopen(broken.string().c_str(), "wb");
    // Begins like a PNG signature but breaks off after the first four bytes. The hex escape ends
    // before the P because that is no hex digit.
    std::fputs("\x89PNG not really", file);
    std::fclose(file);
    EXPECT_FALSE(Image::LoadPng(broken));
    EXPECT_FALSE(Image().SavePng(dir.path() / "empty.png"));

    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Image::DecodePng(bytes));
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'></svg>";
    EXPECT_FALSE(Image::DecodePng(std::vector<std::uint8_t>(svg.begin(), svg.end())))
        << "bytes of another format are not handed to a reader guessed from them";
    // The prefixes are the opening bytes of a JPEG and the full signature of a PNG, each followed
    // by SVG text. The leading bytes settle which reader gets the data, and that reader has to
    // fail on the rest.
    for (const std::string& prefix : {std::string("\xFF\xD8\xFF,\n"), std::string("\x89PNG\r\n\x1A\n")}) {
        const std::string damaged = prefix + "     " + svg;
        EXPECT_FALSE(Image::DecodePng(std::vector<std::uint8_t>(damaged.begin(), damaged.end())))
            << "a damaged PNG or JPEG is read by its own reader, never by a guessed one";
    }
}

TEST(ImageTest, CompareCountsPixelsBeyondTheTolerance) {
    Image a(4, 4, Color::Black());
    Image b = a;
    b.SetPixel(0, 0, Color::FromBytes(3, 0, 0));
    b.SetPixel(1, 0, Color::FromBytes(10, 0, 0));
    // With a tolerance of 4, the pixel that differs by 3 is not counted and the one that differs
    // by 10 is. The largest difference is reported whatever the tolerance.
    const auto difference = Image::Compare(a, b, 4);
    EXPECT_EQ(difference.maxChannelDifference, 10);
    EXPECT_EQ(difference.pixelsOverTolerance, 1);
    EXPECT_FALSE(Image::Compare(a, Image(2, 2), 4).sizeMatches);
    EXPECT_TRUE(a.IsUniform());
    EXPECT_FALSE(b.IsUniform());
}

} // namespace

namespace {

TEST(RenderDeviceTest, AWindowThatCannotBeOpenedGivesNoDeviceAndNoCrash) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable. Later the pointer serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    auto device = engine::RenderDevice::Create({.headless = false});
    // Restored before anything is checked. A variable that was not set is removed again, not left
    // empty, as the two can mean different things to a reader of the environment.
    if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(device);
    EXPECT_TRUE(engine::RenderDevice::Create({.logicalWidth = 16, .logicalHeight = 16, .headless = true}))
        << "headless needs no video driver";
}

// With no display SDL falls back to its offscreen driver; that is no window.
TEST(RenderDeviceTest, WithoutADisplayAWindowIsRefused) {
    // Holds only the variables that were set, so the loop that restores them leaves the others
    // unset.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    auto device = engine::RenderDevice::Create({.headless = false});
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    EXPECT_FALSE(device) << "a window nobody can see";
}

// The window opens at the largest size of the frame's aspect that fits the
// usable area, centred there, in whole pixels never over it.
TEST(RenderDeviceTest, TheWindowFitsTheUsableAreaAtTheFramesAspect) {
    using Bounds = RenderDevice::WindowBounds;
    struct Case {
        const char* display;
        Bounds usable;
        Bounds window;
    };
    // For 1280 x 720 the height is the limit: 720 * 720 / 1280 gives a width of 405, and (1280 -
    // 405) / 2 = 437.5 is cut to 437. For 600 x 1920 the width is: 600 * 1280 / 720 gives 1066,
    // and the rest above is 427. An area's own origin is added, so the second monitor gives 1920 +
    // 352 = 2272. Fractions are cut off, since rounding up could reach over the area.
    for (const Case& c : std::vector<Case>{
             {"a 720-line laptop", {0, 0, 1280, 720}, {437, 0, 405, 720}},
             {"a full-HD screen", {0, 0, 1920, 1080}, {656, 0, 607, 1080}},
             {"under a top panel", {0, 32, 1920, 1048}, {665, 32, 589, 1048}},
             {"the second monitor", {1920, 0, 1280, 1024}, {2272, 0, 576, 1024}},
             {"a narrow portrait area", {0, 0, 600, 1920}, {0, 427, 600, 1066}},
             {"a phone's own portrait", {0, 0, 720, 1280}, {0, 0, 720, 1280}},
         }) {
        const Bounds fitted = RenderDevice::FitWindow(c.usable, 720, 1280);
        EXPECT_EQ(fitted, c.window) << c.display << ": " << fitted.width << " x " << fitted.height << " at ("
                                    << fitted.x << ", " << fitted.y << ")";
        // These four hold for any area, whatever the exact numbers in the table: the window lies
        // inside on each side.
        EXPECT_GE(fitted.x, c.usable.x) << c.display;
        EXPECT_GE(fitted.y, c.usable.y) << c.display;
        EXPECT_LE(fitted.x + fitted.width, c.usable.x + c.usable.width) << c.display;
        EXPECT_LE(fitted.y + fitted.height, c.usable.y + c.usable.height) << c.display;
    }
}

} // namespace
