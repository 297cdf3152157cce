/*
 * Checks how text is cut into lines for a scroll view and how the view then shows those lines.
 * WrapScrollLines measures with the label's own font and splits at line feeds, at spaces and
 * between ideographs; SetScrollLabel sizes the template and cells from the clip and binds one line
 * to a row. The widths are measured from the font at run time, so the wrapping tests don't depend
 * on fixed pixel sizes.
 */
#include "PanelTestWorld.h"

#include "engine/ui/UILabel.h"
#include "panels/QxScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::PanelBase;
using game::QxScrollView;
using Lines = std::vector<std::string>;

// A scroll view on a clip `width` wide whose template is one label.
class ScrollLabelTest : public panel_testing::PanelTestWorld {
protected:
    // No cell size is set, because SetScrollLabel has to work it out. The pivot starts at Left so
    // that the later change to TopLeft can be seen.
    ScrollLabelTest() {
        object = engine::GameObject::Create("text", &root->GetTransform());
        object->SetLayer(UILayer);
        panel = object->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIClipping::Hard);
        panel->SetBaseClipRegion({0, 0, 400, 300});
        view = object->AddComponent<QxScrollView>();
        engine::GameObject* row = engine::GameObject::Create("row", &object->GetTransform());
        label = row->AddComponent<engine::UILabel>();
        label->SetPivot(engine::UIPivot::Left);
        view->templateObject = row;
    }
    float Advance(const std::u32string& text) {
        float sum = 0.0f;
        char32_t previous = 0;
        for (char32_t c : text) {
            // The advance depends on the glyph before, so the previous character is passed along;
            // 0 stands for the start of the text.
            sum += label->GlyphAdvance(c, previous);
            previous = c;
        }
        return sum;
    }
    Lines Wrap(float width, const std::string& text) { return PanelBase::WrapScrollLines(*label, width, text); }

    engine::GameObject* object = nullptr;
    engine::UIPanel* panel = nullptr;
    QxScrollView* view = nullptr;
    engine::UILabel* label = nullptr;
};

TEST_F(ScrollLabelTest, LineFeedsEndLinesAndAFinalOneLeavesAnEmptyLastLine) {
    // Without wrapping there is one line more than there are line feeds: 1 + 1, 2 + 1, and 0 + 1
    // for empty text, which still gives one empty line.
    EXPECT_EQ(Wrap(400, "ab\n"), (Lines{"ab", ""}));
    EXPECT_EQ(Wrap(400, "a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(Wrap(400, ""), (Lines{""}));
}

TEST_F(ScrollLabelTest, IdeographsBreakBeforeTheOneThatDoesNotFit) {
    const float three = Advance(U"一二三");
    ASSERT_GT(three, 0.0f) << "the default font has no ideographs";
    // The width is the next whole number above three glyphs, so a fourth no longer fits and seven
    // split into 3, 3 and 1.
    EXPECT_EQ(Wrap(std::floor(three) + 1.0f, "一二三四五六七"), (Lines{"一二三", "四五六", "七"}));
}

TEST_F(ScrollLabelTest, SpacesThatDoNotFitAreDroppedAndLongWordsStayWhole) {
    const float aaa = Advance(U"aaa");
    // The width holds just the three letters. The space after them is dropped and does not start
    // the second line.
    EXPECT_EQ(Wrap(std::round(aaa), "aaa bbb"), (Lines{"aaa", "bbb"}));
    // A word wider than the line runs over its edge and is not cut.
    EXPECT_EQ(Wrap(std::round(aaa), "abcdefghij"), (Lines{"abcdefghij"})) << "no break opportunity";
    const float word = Advance(U"one two");
    // The extra unit absorbs the rounding, so the measured text is sure to fit while the space
    // behind it is not.
    EXPECT_EQ(Wrap(std::round(word) + 1.0f, "one two three"), (Lines{"one two", "three"}));
    const float withSpace = Advance(U"one two ");
    EXPECT_EQ(Wrap(std::round(withSpace) + 1.0f, "one two three"), (Lines{"one two ", "three"})) << "a space that fits stays";
}

TEST_F(ScrollLabelTest, TheViewShowsOneLinePerPooledLabelRow) {
    PanelBase::SetScrollLabel(view, "first\nsecond\nthird\n");
    EXPECT_EQ(view->movement, engine::UIScrollView::Movement::Vertical);
    EXPECT_EQ(label->Pivot(), engine::UIPivot::TopLeft) << "the top of the pivot's column";
    // The label takes the width of the clip, 400.
    EXPECT_EQ(label->Width(), 400);
    EXPECT_EQ(view->ItemCount(), 4);
    EXPECT_FLOAT_EQ(view->cellWidth, 400.0f);
    EXPECT_FLOAT_EQ(view->cellHeight, label->FinalLineHeight());
    // The clip is centred on 0, so its left edge lies at -400 / 2, where a left pivot has to sit.
    EXPECT_FLOAT_EQ(view->paddingLeft, -200.0f);
    // The loop below reads slots 0 to 3 and needs at least four of them.
    ASSERT_GT(view->GetActualTransformCount(), 3);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        auto* row = view->GetActualTransform(i)->GetGameObject().GetComponent<engine::UILabel>();
        shown.push_back(row->Text());
        // Heights are whole numbers, so the line height is rounded up; rounding down could cut the
        // line.
        EXPECT_EQ(row->Height(), static_cast<int>(std::ceil(label->FinalLineHeight())));
    }
    EXPECT_EQ(shown, (Lines{"first", "second", "third", ""}));
}

TEST_F(ScrollLabelTest, ALabelScaledToNothingShowsNoText) {
    // Fills the view at normal scale first, so that the count of 0 below shows the old lines being
    // removed.
    PanelBase::SetScrollLabel(view, "one\ntwo");
    label->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    PanelBase::SetScrollLabel(view, "one\ntwo\nthree");
    EXPECT_EQ(view->ItemCount(), 0);
    // A size divided by the zero scale would not be finite and would spoil the layout, so the
    // results are checked for that.
    EXPECT_TRUE(std::isfinite(view->cellWidth));
    EXPECT_TRUE(std::isfinite(view->paddingTop));
    PanelBase::SetScrollLabel(nullptr, "x");
    view->templateObject = nullptr;
    PanelBase::SetScrollLabel(view, "x");  // no template: nothing
}

} // namespace
