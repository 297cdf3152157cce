/*
 * Drives a clipped vertical list with touches, the mouse wheel, a spring and a scroll bar, and
 * checks how far its content has moved. The fixture builds the scene; a test then feeds input to
 * the camera or engine, or calls the view directly, and steps frames where motion goes on after
 * the input. Two numbers belong together: the view's local y, which grows as the list scrolls
 * towards its end, and the panel's clip offset, which has to be its opposite. The content is 1000
 * units high and the window 300, so the list comes to rest between 0 and 700.
 */
#include "UITestScene.h"

#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace {

using engine::UIScrollView;
using engine::UISprite;

// A vertical list of ten 100-unit rows in a 300 x 300 window at the screen's
// centre; the first row's top touches the window's top.
class ScrollView : public ui_testing::UITestScene {
protected:
    ScrollView() {
        camera = Make("camera")->AddComponent<engine::UICamera>();
        engine::GameObject* viewObject = Make("list");
        panel = viewObject->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIClipping::Hard);
        panel->SetBaseClipRegion({0, 0, 300, 300});
        // The view shares its object with the panel. Scrolling moves that object, which would
        // carry the clip window along if the clip offset did not take the movement back.
        view = viewObject->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        for (int i = 0; i < 10; ++i) {
            auto* row = MakeWith<UISprite>("row" + std::to_string(i), viewObject);
            row->SetDimensions(280, 100);
            row->SetCollider(true);
            row->GetGameObject().AddComponent<engine::UIDragScrollView>();
            // Row 0 is centred at 100 and reaches up to 150, half the window's height; row 9 is
            // centred at -800.
            Place(row, 0, 100 - 100.0f * float(i));
        }
    }
    // Turns UI coordinates, with their origin at the screen's centre, into the camera's touch
    // coordinates: (0, 0) becomes (360, 640), a point on row 1.
    static glm::vec2 Screen(float uiX, float uiY) { return {uiX + 360, uiY + 640}; }
    float Scrolled() const { return view->GetTransform().LocalPosition().y; }

    engine::UICamera* camera;
    engine::UIPanel* panel;
    UIScrollView* view;
};

TEST_F(ScrollView, ADragAcrossItsRowsScrollsTheContentWithTheFinger) {
    camera->TouchDown(0, Screen(0, 0));
    for (int step = 1; step <= 10; ++step) camera->TouchMove(0, Screen(0, 20.0f * float(step)));
    // Ten moves of 20 units add up to 200, so inside the limits the content follows the finger one
    // to one.
    EXPECT_NEAR(Scrolled(), 200.0f, 0.01f);
    EXPECT_NEAR(panel->ClipOffset().y, -200.0f, 0.01f) << "the window stays where it is on screen";
    EXPECT_TRUE(view->IsDragging());
    camera->TouchUp(0, Screen(0, 200));
    engine.StepFrames(60, 1.0 / 30);
    // Momentum carried it further, but never beyond the end of the list.
    EXPECT_GT(Scrolled(), 200.0f);
    // 700 is the 1000 units of rows less the 300 of the window.
    EXPECT_LE(Scrolled(), 700.0f + 0.01f);
}

TEST_F(ScrollView, AReleaseBeyondTheStartSpringsBack) {
    int finished = 0;
    view->onDragFinished = [&] { ++finished; };
    camera->TouchDown(0, Screen(0, 0));
    for (int step = 1; step <= 10; ++step) camera->TouchMove(0, Screen(0, -16.0f * float(step)));
    // Pulled 160 units past the start at half speed (after the first step
    // that is still inside).
    EXPECT_LT(Scrolled(), -70.0f);
    // Ten halved steps of 16 give -80, and a full first step followed by nine halved ones gives
    // -88. The bounds admit both but rule out the undamped -160.
    EXPECT_GT(Scrolled(), -160.0f);
    camera->TouchUp(0, Screen(0, -160));
    // The callback is due at the release itself: no frame has run yet, so it does not wait for the
    // spring.
    EXPECT_EQ(finished, 1);
    engine.StepFrames(90, 1.0 / 30);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
    EXPECT_NEAR(panel->ClipOffset().y, 0.0f, 0.01f);
}

TEST_F(ScrollView, AReleaseBeyondTheEndSpringsBackToTheLastRow) {
    camera->TouchDown(0, Screen(0, 0));
    // The finger travels 1000 units, 300 more than the list can scroll.
    for (int step = 1; step <= 50; ++step) camera->TouchMove(0, Screen(0, 20.0f * float(step)));
    camera->TouchUp(0, Screen(0, 1000));
    engine.StepFrames(120, 1.0 / 30);
    EXPECT_NEAR(Scrolled(), 700.0f, 0.01f);
}

TEST_F(ScrollView, TheBoundsCoverTheActiveWidgetsBelowTheViewInItsOwnSpace) {
    // Ten rows of 280 x 100 centred at y = 100 .. -800.
    const engine::UIRect& rows = view->Bounds();
    EXPECT_FLOAT_EQ(rows.left, -140.0f);
    EXPECT_FLOAT_EQ(rows.right, 140.0f);
    EXPECT_FLOAT_EQ(rows.top, 150.0f);
    EXPECT_FLOAT_EQ(rows.bottom, -850.0f);

    // A widget on the view itself is no content; a widget below an inactive
    // row is not either, one below an active row's child is.
    engine::GameObject& viewObject = view->GetGameObject();
    // If this sprite counted, the edges would lie at 1000 on every side.
    viewObject.AddComponent<UISprite>()->SetDimensions(2000, 2000);
    viewObject.ChildAt(9)->SetActive(false);
    engine::GameObject* holder = Make("holder", viewObject.ChildAt(0));
    auto* badge = MakeWith<UISprite>("badge", holder);
    badge->SetDimensions(40, 40);
    // Row 0 is at y = 100, so the badge is centred at (200, 120). Its right edge is 200 + 20 =
    // 220, while its top, 140, stays below the row's 150.
    Place(badge, 200, 20);
    // The view moved and scaled: its own space follows it.
    viewObject.GetTransform().SetLocalPosition({30, -50, 0});
    viewObject.GetTransform().SetLocalScale({2, 2, 1});
    // The bounds were already read once, so they are invalidated before the changed content is
    // measured.
    view->InvalidateBounds();
    const engine::UIRect& seen = view->Bounds();
    EXPECT_FLOAT_EQ(seen.right, 220.0f) << "the badge, at 200 in its row";
    EXPECT_FLOAT_EQ(seen.left, -140.0f);
    EXPECT_FLOAT_EQ(seen.top, 150.0f);
    EXPECT_FLOAT_EQ(seen.bottom, -750.0f) << "the inactive last row is left out";

    // No active content: an empty rectangle.
    for (std::size_t i = 0; i < viewObject.ChildCount(); ++i) viewObject.ChildAt(i)->SetActive(false);
    view->InvalidateBounds();
    const engine::UIRect& none = view->Bounds();
    EXPECT_FLOAT_EQ(none.Width(), 0.0f);
    EXPECT_FLOAT_EQ(none.Height(), 0.0f);
}

TEST_F(ScrollView, ScrollBarsFollowTheContent) {
    engine::GameObject* barObject = Make("bar");
    auto* back = barObject->AddComponent<UISprite>();
    back->SetDimensions(10, 300);
    auto* thumb = MakeWith<UISprite>("thumb");
    thumb->SetDimensions(10, 10);
    auto* bar = barObject->AddComponent<engine::UIScrollBar>();
    bar->background = back;
    bar->foreground = thumb;
    bar->direction = engine::UIProgressBar::Direction::TopToBottom;
    view->verticalScrollBar = bar;
    view->UpdateScrollbars(true);
    // The bar's size is the visible share, 300 of 1000, which makes the thumb 0.3 * 300 = 90 units
    // high in place of its initial 10.
    EXPECT_FLOAT_EQ(bar->BarSize(), 0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(thumb->Height(), 90);
    view->SetDragAmount(0.0f, 1.0f, true);
    EXPECT_NEAR(Scrolled(), 700.0f, 0.01f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_NEAR(thumb->WorldCorners()[0].y, -150.0f, 0.01f) << "the thumb reached the bottom";
}

TEST_F(ScrollView, ASpringReachesItsTargetAndReportsIt) {
    bool done = false;
    auto* spring = engine::SpringPanel::Begin(view->GetGameObject(), {0, 120, 0}, 13);
    spring->onFinished = [&] { done = true; };
    engine.StepFrames(60, 1.0 / 30);
    EXPECT_TRUE(done);
    // Compared exactly: the spring has to land on its target, not just come close to it.
    EXPECT_EQ(view->GetTransform().LocalPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, -120.0f);
}

} // namespace

#include "engine/core/Input.h"

namespace {

TEST_F(ScrollView, TheMouseWheelScrollsTheListUnderThePointer) {
    engine::Input& input = engine.GetInput();
    input.Push(engine::InputEvent::MouseMove(Screen(0, 0)));
    // A frame runs between the two events so that the pointer's position is processed before the
    // wheel turns.
    engine.Frame(1.0 / 30);
    input.Push(engine::InputEvent::MouseWheel({0, -1}));  // towards the user: further down the list
    engine.StepFrames(20, 1.0 / 30);
    EXPECT_GT(Scrolled(), 10.0f);
}

} // namespace
