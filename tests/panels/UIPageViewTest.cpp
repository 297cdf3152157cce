/*
 * Drives a page view by hand through press, drag, release and time steps, without running the
 * scene for most tests. A drag moves the panel's clip offset, and the release decides between
 * sliding back (LeftIn, RightIn) and turning the page (LeftOut). Advance then carries the slide
 * until the direction is None, when the offset is 0 again. Page changes are collected by the
 * callback, so the tests can tell one turn from several.
 */
#include "PanelTestWorld.h"

#include "panels/UIPageView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::UIPageView;
using Direction = UIPageView::MovementDirection;

// A horizontal page view on a 400 x 300 clipped panel, stepped by hand.
class UIPageViewTest : public panel_testing::PanelTestWorld {
protected:
    UIPageViewTest() {
        object = engine::GameObject::Create("pages", &root->GetTransform());
        panel = object->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIClipping::Soft);
        panel->SetBaseClipRegion({0, 0, 400, 300});
        view = object->AddComponent<UIPageView>();
        view->onPageChanged = [this](int page) { changes.push_back(page); };
    }
    void Settle(int frames = 120) {
        // Stops as soon as the slide ends. The cap of 120 frames, four seconds, keeps a slide that
        // never ends from hanging the test.
        for (int i = 0; i < frames && view->Direction() != Direction::None; ++i) view->Advance(1.0f / 30.0f);
    }
    // A slow drag (no momentum left) of `distance` toward the next page, released.
    void DragBy(float distance) {
        view->Press(true);
        // A finger moving left gives negative deltas and leads to the next page. Ten small steps
        // add up to the distance.
        for (int i = 0; i < 10; ++i) view->Drag({-distance / 10.0f, 0.0f});
        for (int i = 0; i < 60; ++i) view->Advance(1.0f / 30.0f); // the momentum dies down while held
        // The release comes after two seconds of holding, so the distance alone decides whether
        // the page turns.
        view->Press(false);
    }
    float Offset() const { return panel->ClipOffset().x; }

    engine::GameObject* object = nullptr;
    engine::UIPanel* panel = nullptr;
    UIPageView* view = nullptr;
    std::vector<int> changes;
};

TEST_F(UIPageViewTest, AReleaseBelowTheThresholdSlidesBackAndAboveItTurnsThePageOnce) {
    // The first argument is the index of the last page, so 2 means the pages 0 to 2.
    view->SetPage(2, 0);
    // Drops whatever SetPage reported, leaving the changes made by the drags.
    changes.clear();
    DragBy(160); // 0.4 of the page
    EXPECT_EQ(view->Direction(), Direction::LeftIn);
    Settle();
    EXPECT_EQ(view->Page(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Offset(), 0.0f);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0.0f, 1.0f) << "back in place, to the rounding of the rest";

    DragBy(240); // 0.6 of the page
    // The threshold lies between 0.4 and 0.6 of the 400-unit page: the first drag slid back and
    // this one goes out.
    EXPECT_EQ(view->Direction(), Direction::LeftOut);
    Settle();
    EXPECT_EQ(view->Page(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(view->Direction(), Direction::None);
    EXPECT_EQ(panel->Alpha(), 1.0f);
    // The one panel serves all pages, so it returns to offset 0 after a turn as well.
    EXPECT_EQ(Offset(), 0.0f);
}

TEST_F(UIPageViewTest, BeforeTheFirstPageTheContentFollowsAtHalfSpeedOrNotAtAll) {
    view->SetPage(2, 0);
    view->Press(true);
    view->Drag({40.0f, 0.0f}); // toward the previous page, which does not exist
    // Half of the 40 units dragged. The panel does not fade either, as there is no page to turn
    // to.
    EXPECT_FLOAT_EQ(Offset(), -20.0f);
    EXPECT_EQ(panel->Alpha(), 1.0f);
    view->Press(false);
    EXPECT_EQ(view->Direction(), Direction::RightIn);
    Settle();
    EXPECT_EQ(view->Page(), 0);

    // With the emulation off, a drag past the first page moves nothing.
    view->iOSDragEmulation = false;
    view->Press(true);
    view->Drag({40.0f, 0.0f});
    EXPECT_EQ(Offset(), 0.0f);
}

TEST_F(UIPageViewTest, OnePageNeverTurns) {
    view->SetPage(0, 0);
    changes.clear();
    // 380 of 400 units is far past the threshold, so it is the lack of a second page that stops
    // the turn.
    DragBy(380);
    Settle();
    EXPECT_EQ(view->Page(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UIPageViewTest, StepsByButtonSlideOutOnceAndLandOnTheTarget) {
    view->SetPage(5, 1);
    changes.clear();
    // Goes from page 1 straight to 3; page 2 must not be reported on the way.
    view->GoNextPage(3);
    EXPECT_EQ(view->Direction(), Direction::LeftOut);
    int outs = 0;
    Direction last = view->Direction();
    for (int i = 0; i < 200 && view->Direction() != Direction::None; ++i) {
        view->Advance(1.0f / 30.0f);
        // Counts new entries into LeftOut. The slide begun above is not counted because last
        // starts with its direction, so one slide gives 0.
        if (view->Direction() != last && view->Direction() == Direction::LeftOut) ++outs;
        last = view->Direction();
    }
    EXPECT_EQ(outs, 0) << "one slide out";
    EXPECT_EQ(changes, std::vector<int>{3});
    EXPECT_EQ(view->Page(), 3);

    view->SetPage(5, 5);
    changes.clear();
    // -1 asks for the neighbouring page. There is none after 5, while the previous one below is 4.
    view->GoNextPage(-1);
    EXPECT_EQ(view->Direction(), Direction::None) << "no page after the last";
    view->GoPrevPage(-1);
    Settle();
    EXPECT_EQ(changes, std::vector<int>{4});
}

TEST_F(UIPageViewTest, ASmallReleaseResetsAtOnceAndSetPageClamps) {
    view->SetPage(2, 1);
    view->Press(true);
    // A movement this small is reset at the release instead of starting a slide, so no frames are
    // needed before the checks.
    view->Drag({-0.05f, 0.0f});
    for (int i = 0; i < 60; ++i) view->Advance(1.0f / 30.0f);
    view->Press(false);
    EXPECT_EQ(view->Direction(), Direction::None);
    EXPECT_EQ(Offset(), 0.0f);

    // A negative last page becomes 0, and the requested page 2 is then clamped to it.
    view->SetPage(-4, 2);
    EXPECT_EQ(view->MaxPage(), 0);
    EXPECT_EQ(view->Page(), 0);
}

TEST_F(UIPageViewTest, TheFadeStaysFiniteWithoutAnExtentToFadeOver) {
    // The fade runs from the threshold to a whole page. At 1.0 that stretch has no length, and
    // dividing by it would not give a finite alpha.
    view->nextPageThreshold = 1.0f;
    view->SetPage(2, 1);
    view->Press(true);
    view->Drag({-100.0f, 0.0f});
    EXPECT_EQ(panel->Alpha(), 1.0f) << "below a whole page it shows";
    for (int i = 0; i < 60; ++i) view->Advance(1.0f / 30.0f);
    view->Press(false);
    ASSERT_EQ(view->Direction(), Direction::LeftIn);
    // A page without width makes any drag count as a whole page, so the panel is fully faded
    // instead of dividing by 0.
    panel->SetBaseClipRegion({0, 0, 0, 0});
    view->Press(true);
    view->Drag({-10.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(panel->Alpha()));
    EXPECT_EQ(panel->Alpha(), 0.0f);
}

TEST_F(UIPageViewTest, ATouchableInsideAPageDrivesTheNearestPageView) {
    view->SetPage(2, 0);
    engine::GameObject* holder = engine::GameObject::Create("holder", &object->GetTransform());
    // The holder in between has no page view, so the relay must search further up than its direct
    // parent.
    engine::GameObject* item = engine::GameObject::Create("item", &holder->GetTransform());
    auto* relay = item->AddComponent<game::UIDragPageView>();
    Run(1);
    EXPECT_EQ(relay->pageView.Get(), view);
    relay->OnPress(true);
    EXPECT_TRUE(view->Pressed());
    relay->OnDrag({-50.0f, 0.0f});
    // The relay passes the drag on unchanged: 50 units left give an offset of 50.
    EXPECT_FLOAT_EQ(Offset(), 50.0f);
    relay->OnPress(false);
    EXPECT_FALSE(view->Pressed());
}

} // namespace
