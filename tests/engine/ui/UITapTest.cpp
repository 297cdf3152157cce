// Where a scripted finger lands on an object and what it reaches there: the
// drawn centre of a touch rectangle (cut by the screen, the viewport and the
// clip regions), the hit test of the cameras that take touches, and a tap
// pushed through the engine's input into a letterboxed window.

#include "EventRecorder.h"
#include "UITestScene.h"

#include "engine/core/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITap.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using engine::UICamera;
using engine::UISprite;
namespace UITap = engine::UITap;
using testing::ElementsAre;
using ui_testing::EventRecorder;

// The screen is 720 x 1280; UI (0, 0) is screen (360, 640).
class UITapTest : public ui_testing::UITestScene {
protected:
    UITapTest() {
        camera = rootObject->AddComponent<UICamera>();
        camera->eventReceiverMask = 1u << 0;
    }

    UISprite* Button(const std::string& name, float x, float y, int depth, int w = 100, int h = 100,
                     engine::GameObject* parent = nullptr) {
        UISprite* sprite = ColliderSprite(name, x, y, depth, w, h, parent);
        sprite->GetGameObject().AddComponent<EventRecorder>(&log);
        return sprite;
    }
    // The frame lays the tree out, as a drawn frame would have.
    void Frame() { engine.StepFrames(1, 1.0 / 30.0); }

    UICamera* camera;
    std::vector<std::string> log;
};

TEST_F(UITapTest, TheDrawnCentreIsTheMiddleOfWhatIsOnTheScreenOfTheTouchRectangle) {
    const struct {
        const char* name;
        float x, y;
        int w, h;
        engine::UIPivot pivot;
        std::optional<glm::vec2> centre;
    } cases[] = {
        {"in the middle", 0, 0, 100, 60, engine::UIPivot::Center, glm::vec2(360, 640)},
        {"pivot at the top left", 0, 0, 100, 60, engine::UIPivot::TopLeft, glm::vec2(410, 610)},
        // Half of it past the left edge: the finger lands on the drawn half.
        {"half off the left", -360, 100, 200, 50, engine::UIPivot::Center, glm::vec2(50, 740)},
        {"past the top", 0, 640, 100, 100, engine::UIPivot::Bottom, std::nullopt},
        {"beyond the right", 500, 0, 100, 100, engine::UIPivot::Center, std::nullopt},
    };
    for (const auto& c : cases) {
        UISprite* sprite = Button(c.name, c.x, c.y, 1, c.w, c.h);
        sprite->SetPivot(c.pivot);
        Frame();
        const auto centre = UITap::DrawnCentre(sprite->GetGameObject());
        EXPECT_EQ(centre.has_value(), c.centre.has_value()) << c.name;
        if (centre && c.centre) {
            EXPECT_FLOAT_EQ(centre->x, c.centre->x) << c.name;
            EXPECT_FLOAT_EQ(centre->y, c.centre->y) << c.name;
        }
        sprite->GetGameObject().SetActive(false);
    }
    // Hidden objects, and objects with nothing to draw, have no centre.
    UISprite* hidden = Button("hidden", 0, 0, 1);
    hidden->GetGameObject().SetActive(false);
    EXPECT_FALSE(UITap::DrawnCentre(hidden->GetGameObject()));
    EXPECT_FALSE(UITap::DrawnCentre(*Make("plain")));
}

TEST_F(UITapTest, TheCollidersRectangleIsTheOneTouchedAndAClipRegionCutsIt) {
    // A row of a list whose view shows the band from y -50 to 50: the row
    // reaching from 0 to 200 is touched in its shown part, one below the band not at all.
    engine::GameObject* list = Make("list");
    auto* view = list->AddComponent<engine::UIPanel>();
    view->SetClipping(engine::UIClipping::Hard);
    view->SetBaseClipRegion({0, 0, 400, 100});
    UISprite* row = Button("row", 0, 100, 1, 300, 200, list);
    UISprite* below = Button("below", 0, -200, 1, 300, 100, list);
    // The row's picture is wider than its collider; the collider counts.
    auto* picture = row->GetGameObject().AddComponent<UISprite>();
    picture->SetDimensions(700, 700);
    Frame();
    const auto centre = UITap::DrawnCentre(row->GetGameObject());
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 360);
    EXPECT_FLOAT_EQ(centre->y, 640 + 25);
    EXPECT_FALSE(UITap::DrawnCentre(below->GetGameObject()));
    EXPECT_EQ(UITap::Reached(*centre), &row->GetGameObject());
}

TEST_F(UITapTest, WhatIsDrawnOnTopTakesTheTouchAndAMaskedLayerTakesNothing) {
    UISprite* button = Button("button", 0, 0, 1);
    UISprite* cover = Button("cover", 40, 0, 5, 100, 100);
    Frame();
    const glm::vec2 centre = *UITap::DrawnCentre(button->GetGameObject());
    EXPECT_EQ(UITap::Reached(centre), &cover->GetGameObject());
    EXPECT_EQ(UITap::Reached({360 - 45, 640}), &button->GetGameObject()) << "the button's own uncovered edge";
    EXPECT_EQ(UITap::Reached({10, 10}), nullptr) << "no collider there";
    // A scene that locks its input hands the touch to no one.
    camera->eventReceiverMask = 0;
    EXPECT_EQ(UITap::Reached(centre), nullptr);
}

TEST_F(UITapTest, ATapPushedAtTheDrawnCentreThroughALetterboxedWindowsInputClicksTheButton) {
    // A 1280 x 720 window shows the 720 x 1280 screen at 0.5625 in a band
    // with borders left and right.
    engine::Input& input = engine.GetInput();
    input.SetScreenSize({1280, 720});
    const glm::vec2 window(1280, 720);
    for (const glm::vec2 screen : {glm::vec2(0, 0), glm::vec2(360, 640), glm::vec2(720, 1280), glm::vec2(5, 1000)}) {
        const glm::vec2 there = camera->WindowToScreen(camera->ScreenToWindow(screen, window), window);
        EXPECT_NEAR(there.x, screen.x, 1e-3f);
        EXPECT_NEAR(there.y, screen.y, 1e-3f);
    }
    const glm::vec2 corner = camera->ScreenToWindow({0, 0}, window);
    EXPECT_FLOAT_EQ(corner.x, (1280 - 720 * 0.5625f) / 2);
    EXPECT_FLOAT_EQ(corner.y, 0);

    UISprite* button = Button("button", 200, -300, 1, 80, 40);
    Button("elsewhere", 0, 0, 1);
    Frame();
    const glm::vec2 at = UITap::ToInput(*UITap::DrawnCentre(button->GetGameObject()));
    input.Push(engine::InputEvent::TouchDown(3, at));
    Frame();
    EXPECT_EQ(UITap::PressedBy(3), &button->GetGameObject());
    EXPECT_EQ(UITap::PressedBy(4), nullptr);
    input.Push(engine::InputEvent::TouchUp(3, at));
    Frame();
    EXPECT_THAT(log, ElementsAre("button:press", "button:select", "button:release", "button:click"));
    EXPECT_EQ(UITap::PressedBy(3), nullptr) << "the finger is up";
}

TEST_F(UITapTest, APathNamesTheObjectFromTheAncestorThatEndsItOrFromTheRoot) {
    engine::GameObject* panel = Make("Panel_lobby");
    engine::GameObject* group = Make("subMenu", panel);
    engine::GameObject* button = Make("btnFight", group);
    EXPECT_EQ(UITap::Path(*button), "UI Root/Panel_lobby/subMenu/btnFight");
    EXPECT_EQ(UITap::Path(*button, [](const engine::GameObject& o) { return o.Name().starts_with("Panel_"); }),
              "Panel_lobby/subMenu/btnFight");
    EXPECT_EQ(UITap::Path(*panel, [](const engine::GameObject& o) { return o.Name().starts_with("Panel_"); }),
              "Panel_lobby");
}

} // namespace
