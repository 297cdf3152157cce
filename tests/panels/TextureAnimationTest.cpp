/*
 * Steps two widget animations frame by frame and checks what their widget shows: a flipbook that
 * swaps whole textures, and a sheet that moves the widget's UV rectangle over the cells of one
 * texture. Run advances game time by 1/30 s a frame, so the frame counts in the tests stand for
 * exact times. The fixtures build the object and its component and keep the widget, and the tests
 * then set speed and looping before the first Run.
 */
#include "WidgetTestScene.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "panels/UITextureAnimation.h"

#include <cmath>

namespace {

using engine::Rect;
using engine::Texture;
using game::UITextureAnimation;
using game::UITextureSheetAnim;

std::shared_ptr<Texture> Named(const std::string& name) {
    return Texture::FromImage(engine::Image(2, 2), name);
}

class TextureAnimationTest : public widget_testing::WidgetScene {
protected:
    UITextureAnimation* MakeFlipbook(std::vector<std::string> names, bool loop) {
        engine::GameObject* object = Make("flipbook");
        widget = object->AddComponent<engine::UITexture>();
        auto* animation = object->AddComponent<UITextureAnimation>();
        animation->uiTexture = widget;
        for (const std::string& name : names) animation->textures.push_back(Named(name));
        animation->loop = loop;
        return animation;
    }
    // An empty string stands for a widget without a texture, so the tests can compare names
    // without a null check.
    std::string Shown() const { return widget->MainTexture() ? widget->MainTexture()->Name() : ""; }
    engine::UITexture* widget = nullptr;
};

TEST_F(TextureAnimationTest, TwelveTexturesWithoutLoopingShowTheLastFromElevenThirtiethsThenStop) {
    std::vector<std::string> names;
    // Names "a" to "l" already stand in alphabetical order, so sorting by name leaves the textures
    // as they were added.
    for (char c = 'a'; c < 'a' + 12; ++c) names.emplace_back(1, c);
    UITextureAnimation* animation = MakeFlipbook(names, false);
    const double start = engine::Time::GameTime();
    std::vector<std::string> shown;
    // The cap of 40 frames ends the loop if the flipbook never disables itself; 12 frames are
    // expected.
    while (animation->Enabled() && shown.size() < 40) {
        Run(1);
        shown.push_back(Shown());
        // True on the frame where "l" first appears, as the entry before it differs. The size
        // check keeps the index in range.
        if (Shown() == "l" && shown.size() >= 2 && shown[shown.size() - 2] != "l") {
            const double since = engine::Time::GameTime() - start;
            // The last texture has index 11, due at 11 / 30 s. The small tolerance absorbs the
            // rounding of summed frame times.
            EXPECT_GE(since, 11.0 / 30.0 - 1e-9);
            EXPECT_LT(since, 12.0 / 30.0);
        }
    }
    EXPECT_FALSE(animation->Enabled());
    EXPECT_EQ(Shown(), "l") << "the last texture stays";
    EXPECT_NEAR(engine::Time::GameTime() - start, 0.4, 1e-6) << "stops at 12 / 30 s";
    EXPECT_EQ(shown.front(), "b") << "the first update comes a frame after the enabling";
}

TEST_F(TextureAnimationTest, TexturesPlayInTheOrderOfTheirNames) {
    // Names compare as text, so "f10" comes before "f2": the character '1' is less than '2'.
    // Numbered textures need zero padding to play in numeric order.
    UITextureAnimation* animation = MakeFlipbook({"f10", "f2", "f1"}, true);
    animation->fps = 30;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Run(1);
        shown.push_back(Shown());
    }
    // One texture a frame from the enabling: f1 (at 0 s), f10, f2, f1, f10.
    EXPECT_EQ(shown, (std::vector<std::string>{"f10", "f2", "f1", "f10"}));
    // Sorting rearranges the component's own list, so the first element is no longer the "f10"
    // that was added first.
    EXPECT_EQ(animation->textures.front()->Name(), "f1");
}

TEST_F(TextureAnimationTest, ReEnablingRestartsFromTheFirstTexture) {
    UITextureAnimation* animation = MakeFlipbook({"a", "b", "c", "d"}, true);
    animation->fps = 15;  // half a texture a frame
    // Three frames at half a texture each reach 1.5, which is texture 1, "b".
    Run(3);
    EXPECT_NE(Shown(), "a");
    animation->SetEnabled(false);
    // Enabling resets the clock: one more frame gives 0.5, still texture 0. Had the time run on,
    // four frames would reach 2.0 and show "c".
    animation->SetEnabled(true);
    Run(1);
    EXPECT_EQ(Shown(), "a");
}

// With looping on and no textures there is no count to wrap the index by. The component stays
// enabled and assigns nothing.
TEST_F(TextureAnimationTest, AnEmptyLoopingFlipbookShowsNothing) {
    UITextureAnimation* animation = MakeFlipbook({}, true);
    Run(5);
    EXPECT_TRUE(animation->Enabled());
    EXPECT_EQ(widget->MainTexture(), nullptr);
}

TEST(TextureAnimationFrames, ALengthCountsBothEnds) {
    EXPECT_EQ(UITextureAnimation::Frames(3, 7).Length(), 5);
    // A reversed range has the same length: 7 - 3 + 1 = 5 either way round.
    EXPECT_EQ(UITextureAnimation::Frames(7, 3).Length(), 5);
    EXPECT_EQ(UITextureAnimation::Frames(2, 2).Length(), 1);
}

class SheetTest : public widget_testing::WidgetScene {
protected:
    // The widget is not handed to the sheet here; the component has to find it on its own object.
    UITextureSheetAnim* MakeSheet(int columns, int rows) {
        engine::GameObject* object = Make("sheet");
        widget = object->AddComponent<engine::UITexture>();
        auto* sheet = object->AddComponent<UITextureSheetAnim>();
        sheet->xCount = columns;
        sheet->yCount = rows;
        return sheet;
    }
    engine::UITexture* widget = nullptr;
};

TEST_F(SheetTest, ATwoByTwoSheetWalksEachColumnUpwardFromTheBottomLeft) {
    UITextureSheetAnim* sheet = MakeSheet(2, 2);
    sheet->speed = 4.0f;
    EXPECT_EQ(sheet->uitex.Get(), widget) << "found on its object";
    // Cells in texture space from the bottom-left.
    EXPECT_EQ(sheet->GetRect(0), (Rect{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(sheet->GetRect(1), (Rect{0.0f, 0.5f, 0.5f, 0.5f}));
    // Frames run up a column before moving right: frame 2 is 2 / 2 = column 1, with remainder 0 as
    // the row.
    EXPECT_EQ(sheet->GetRect(2), (Rect{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(sheet->GetRect(3), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    // Over one second at speed 4 every frame shows once, in order.
    std::vector<int> frames;
    // Starting on a whole second makes time times speed a multiple of 4, so the walk begins at
    // frame 0 of the four cells.
    const double start = std::ceil(engine::Time::GameTime());
    while (engine::Time::GameTime() < start - 1e-9) Run(1);
    // Stops at 29 / 30 s, where 4 * 29 / 30 = 3.87 is still frame 3. A thirtieth step would wrap
    // round to frame 0.
    for (int i = 0; i < 29; ++i) {
        Run(1);
        if (frames.empty() || frames.back() != sheet->ShownFrame()) frames.push_back(sheet->ShownFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
    // The widget's rectangle is measured from the top-left: frame 3 is the top-right cell.
    EXPECT_EQ(widget->UVRect(), (Rect{0.5f, 0.0f, 0.5f, 0.5f}));
}

TEST_F(SheetTest, AFourByTwoSheetCoversEveryCellAndWrapsOddFrames) {
    UITextureSheetAnim* sheet = MakeSheet(4, 2);
    EXPECT_EQ(sheet->GetRect(5), (Rect{0.5f, 0.5f, 0.25f, 0.5f})) << "column 2, row 1";
    // Negative frames wrap from the end: -1 + 8 cells = 7.
    EXPECT_EQ(sheet->GetRect(-1), sheet->GetRect(7));
    sheet->startFrame = -1;
    // At speed 0 the time adds nothing, so the result comes from startFrame alone.
    sheet->speed = 0.0f;
    EXPECT_EQ(sheet->GetFrame(), 7);
}

TEST_F(SheetTest, ASheetWithoutCellsShowsNothing) {
    // No columns means no cells to divide by: the frame is -1, the rectangle is empty and the
    // widget keeps its UVs.
    UITextureSheetAnim* sheet = MakeSheet(0, 2);
    const Rect before = widget->UVRect();
    Run(3);
    EXPECT_EQ(sheet->GetFrame(), -1);
    EXPECT_TRUE(sheet->GetRect(3).Empty());
    EXPECT_EQ(widget->UVRect(), before);
}

} // namespace
