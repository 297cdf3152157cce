/*
 * Drives a UICamera with touches and mouse moves in screen points and checks which widgets hear of
 * them, and in what order. Buttons are collider sprites whose EventRecorder components share one
 * log, so events of different widgets land in a single sequence. Tests call the camera directly,
 * except one that pushes events through the engine's input. Long presses and double clicks depend
 * on time, which passes as a test steps frames.
 */
#include "EventRecorder.h"
#include "UITestScene.h"

#include "engine/core/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"

#include <gmock/gmock.h>

namespace {

using engine::UICamera;
using engine::UISprite;
using testing::ElementsAre;
using ui_testing::EventRecorder;

// Screen points are pixels from the bottom-left of the 720 x 1280 screen;
// the UI's origin is the screen's centre, so (360, 640) is UI (0, 0).
class TouchDispatch : public ui_testing::UITestScene {
protected:
    TouchDispatch() { camera = Make("camera")->AddComponent<UICamera>(); }

    // The name becomes the prefix of the widget's log lines, as in "front:press". The position is
    // the widget's centre in UI units, and a higher depth lies in front.
    UISprite* Button(const std::string& name, float x, float y, int depth, int w = 100, int h = 100) {
        UISprite* sprite = ColliderSprite(name, x, y, depth, w, h);
        sprite->GetGameObject().AddComponent<EventRecorder>(&log);
        return sprite;
    }
    static glm::vec2 Screen(float uiX, float uiY) { return {uiX + 360, uiY + 640}; }

    UICamera* camera;
    std::vector<std::string> log;
};

TEST_F(TouchDispatch, ATapOverOverlappingWidgetsReachesTheFrontOneOnly) {
    Button("back", 0, 0, 1, 200, 200);
    Button("front", 30, 0, 5);
    // UI (40, 10) is inside both widgets: back spans -100 to 100 and front -20 to 80 across. Depth
    // 5 beats depth 1, so back hears nothing.
    camera->TouchDown(0, Screen(40, 10));
    camera->TouchUp(0, Screen(40, 10));
    EXPECT_THAT(log, ElementsAre("front:press", "front:select", "front:release", "front:click"));
    log.clear();
    camera->TouchDown(0, Screen(-90, 0));  // only the back widget is there
    camera->TouchUp(0, Screen(-90, 0));
    // Selection outlives the first tap's release, so front is deselected only now, between back's
    // press and back's select.
    EXPECT_THAT(log, ElementsAre("back:press", "front:deselect", "back:select", "back:release", "back:click"));
}

TEST_F(TouchDispatch, AReleaseAwayFromThePressedWidgetDoesNotClick) {
    Button("a", -200, 0, 1);
    Button("b", 200, 0, 1);
    camera->TouchDown(0, Screen(-200, 0));
    // UI (0, 0) lies in the gap between a (-250 to -150) and b (150 to 250), so the drag starts
    // without an over event; b's comes with the next move.
    camera->TouchMove(0, Screen(0, 0));
    camera->TouchMove(0, Screen(200, 0));
    camera->TouchUp(0, Screen(200, 0));
    EXPECT_THAT(log, ElementsAre("a:press", "a:select", "a:dragstart", "a:drag", "b:over(a)", "a:drag", "b:out(a)",
                                 "a:dragend", "b:drop(a)", "a:release"));
}

TEST_F(TouchDispatch, ADragReportsStartMovesOverOutEndAndDrop) {
    Button("item", -200, 0, 1);
    Button("slot", 200, 0, 1);
    camera->TouchDown(0, Screen(-200, 0));
    camera->TouchMove(0, Screen(-195, 0));  // within the threshold: no drag yet
    EXPECT_THAT(log, ElementsAre("item:press", "item:select"));
    log.clear();
    // 50 pixels from the press is enough to start the drag. The point is exactly on item's right
    // edge (-200 + 50), which still counts as inside, hence over(item).
    camera->TouchMove(0, Screen(-150, 0));
    EXPECT_THAT(log, ElementsAre("item:dragstart", "item:over(item)", "item:drag"));
    EXPECT_EQ(camera->DragCount(), 1);
    log.clear();
    camera->TouchMove(0, Screen(190, 0));
    EXPECT_THAT(log, ElementsAre("item:out(item)", "slot:over(item)", "item:drag"));
    log.clear();
    camera->TouchUp(0, Screen(190, 0));
    // Slot is left before the drag ends and only then receives the drop. The release goes to item,
    // the widget pressed, and no click follows.
    EXPECT_THAT(log, ElementsAre("slot:out(item)", "item:dragend", "slot:drop(item)", "item:release"));
    EXPECT_EQ(camera->TouchCount(), 0);
}

TEST_F(TouchDispatch, ALongPressFiresOnceAfterItsDelayAndSuppressesTheClick) {
    Button("hold", 0, 0, 1);
    camera->longPressDelay = 0.5f;
    camera->TouchDown(3, Screen(0, 0));
    engine.StepFrames(14, 1.0 / 30);  // 0.47 s
    EXPECT_THAT(log, ElementsAre("hold:press", "hold:select"));
    // 16 frames make 0.53 s, past the 0.5 s delay, so the long press fires here. Holding for
    // another second must not add a second one.
    engine.StepFrames(2, 1.0 / 30);
    engine.StepFrames(30, 1.0 / 30);
    camera->TouchUp(3, Screen(0, 0));
    EXPECT_THAT(log, ElementsAre("hold:press", "hold:select", "hold:long", "hold:release"));
}

TEST_F(TouchDispatch, TwoQuickClicksMakeADoubleClick) {
    Button("icon", 0, 0, 1);
    camera->TouchDown(0, Screen(0, 0));
    camera->TouchUp(0, Screen(0, 0));
    // Three frames are 0.1 s, close enough to pair the clicks. The 30 frames further down are 1 s,
    // so the third click stands alone.
    engine.StepFrames(3, 1.0 / 30);
    camera->TouchDown(0, Screen(0, 0));
    camera->TouchUp(0, Screen(0, 0));
    engine.StepFrames(30, 1.0 / 30);
    camera->TouchDown(0, Screen(0, 0));
    camera->TouchUp(0, Screen(0, 0));
    EXPECT_EQ(std::count(log.begin(), log.end(), "icon:click"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "icon:double"), 1);
}

TEST_F(TouchDispatch, TwoFingersAreCountedAndTrackedApart) {
    Button("left", -200, 0, 1);
    Button("right", 200, 0, 1);
    camera->TouchDown(0, Screen(-200, 0));
    camera->TouchDown(1, Screen(200, 0));
    EXPECT_EQ(camera->TouchCount(), 2);
    ASSERT_NE(camera->GetTouch(1), nullptr);
    EXPECT_EQ(camera->GetTouch(0)->pressed.Get()->Name(), "left");
    EXPECT_EQ(camera->GetTouch(1)->pressed.Get()->Name(), "right");
    camera->TouchUp(0, Screen(-200, 0));
    EXPECT_EQ(camera->TouchCount(), 1);
    camera->TouchUp(1, Screen(200, 0));
    EXPECT_EQ(camera->TouchCount(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "left:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "right:click"), 1);
}

TEST_F(TouchDispatch, TheEngineInputSnapshotDrivesTheCamera) {
    Button("button", 0, 0, 1);
    engine::Input& input = engine.GetInput();
    input.Push(engine::InputEvent::TouchDown(0, Screen(0, 0)));
    engine.Frame(1.0 / 30);
    input.Push(engine::InputEvent::TouchUp(0, Screen(0, 0)));
    engine.Frame(1.0 / 30);
    EXPECT_THAT(log, ElementsAre("button:press", "button:select", "button:release", "button:click"));
    EXPECT_EQ(camera->CurrentScheme(), UICamera::ControlScheme::Touch);
    EXPECT_EQ(camera->LastEventPosition(), Screen(0, 0));
    EXPECT_EQ(camera->LastWorldPosition(), glm::vec3(0, 0, 0)) << "the screen's centre is the UI's origin";
    camera->SetLastWorldPosition({5, 6, 0});
    EXPECT_EQ(camera->LastWorldPosition(), glm::vec3(5, 6, 0));
}

TEST_F(TouchDispatch, AMouseHoversInAndOut) {
    Button("tip", 0, 0, 1);
    camera->MouseMove(Screen(0, 0));
    camera->MouseMove(Screen(300, 300));
    EXPECT_THAT(log, ElementsAre("tip:hover", "tip:unhover"));
    EXPECT_EQ(camera->CurrentScheme(), UICamera::ControlScheme::Mouse);
}

TEST_F(TouchDispatch, ClippedPartsOfAWidgetTakeNoTouches) {
    engine::GameObject* list = Make("list");
    auto* panel = list->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::Hard);
    // The region is a centre and a size, so x from -50 to 50 is visible. The sprite spans -200 to
    // 200: x = 150 is within its rectangle but clipped away.
    panel->SetBaseClipRegion({0, 0, 100, 100});
    auto* wide = MakeWith<UISprite>("wide", list);
    wide->SetDimensions(400, 50);
    wide->SetCollider(true);
    EXPECT_EQ(camera->Raycast(Screen(0, 0)), &wide->GetGameObject());
    EXPECT_EQ(camera->Raycast(Screen(150, 0)), nullptr);
}

TEST_F(TouchDispatch, ListenersCarryCallbacksAndAParameter) {
    auto* sprite = Button("row", 0, 0, 1);
    auto* listener = engine::UIEventListener::Get(sprite->GetGameObject());
    EXPECT_EQ(engine::UIEventListener::Get(sprite->GetGameObject()), listener);
    listener->parameter = 7;
    int clicked = -1, alsoClicked = 0, longPressed = 0;
    listener->onClick.Add([&](engine::GameObject& object) {
        // any_cast needs the exact stored type: the literal 7 is held as an int, and asking for
        // another type would throw.
        clicked = std::any_cast<int>(engine::UIEventListener::Get(object)->parameter);
    });
    // Add returns a handle for Remove, so this callback can be taken off while the other one on
    // the event stays.
    const auto second = listener->onClick.Add([&](engine::GameObject&) { ++alsoClicked; });
    listener->onLongPress.Add([&](engine::GameObject&) { ++longPressed; });
    camera->TouchDown(0, Screen(0, 0));
    camera->TouchUp(0, Screen(0, 0));
    EXPECT_EQ(clicked, 7);
    EXPECT_EQ(alsoClicked, 1) << "several callbacks listen to one event";
    listener->onClick.Remove(second);

    // A press whose collider is switched off before the long press fires
    // reports nothing.
    camera->TouchDown(0, Screen(0, 0));
    sprite->SetCollider(false);
    engine.StepFrames(20, 1.0 / 30);
    camera->TouchUp(0, Screen(0, 0));
    EXPECT_EQ(longPressed, 0);
    EXPECT_EQ(alsoClicked, 1);
}

} // namespace

namespace {

class WindowMapping : public ui_testing::UITestScene {};

TEST_F(WindowMapping, WindowPointsMapThroughTheLetterboxOntoTheLogicalScreen) {
    auto* camera = Make("camera")->AddComponent<engine::UICamera>();
    // A landscape window 1600 x 800 shows the 720 x 1280 screen at 0.625,
    // 450 wide, with 575-pixel bars on each side.
    const glm::vec2 window(1600, 800);
    EXPECT_EQ(camera->WindowToScreen({575, 0}, window), glm::vec2(0, 0));
    // (800 - 575) / 0.625 = 360 and 400 / 0.625 = 640. The scale, 800 / 1280, is exact in binary,
    // so comparing for equality works.
    EXPECT_EQ(camera->WindowToScreen({800, 400}, window), glm::vec2(360, 640));
    EXPECT_EQ(camera->WindowToScreen({1025, 800}, window), glm::vec2(720, 1280));
    // Window and screen have the same size, so the scale is 1, there are no bars and the point is
    // unchanged.
    EXPECT_EQ(camera->WindowToScreen({10, 20}, glm::vec2(720, 1280)), glm::vec2(10, 20));
}

} // namespace
