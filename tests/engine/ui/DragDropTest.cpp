/*
 * Drives drag and drop through the touch camera: presses, moves and releases go in as screen
 * points, and the results are read from object parents, positions and the slot's event log. The
 * first fixture builds an item in a list, a slot and a drag layer. Its tests cover cloning,
 * cancelling, press-and-hold and a disabled item. The last test puts an item in a scrolling list,
 * where the direction of the first move decides between scrolling and lifting. A drag lasts until
 * TouchUp, so checks made before it see the item in flight.
 */
#include "EventRecorder.h"
#include "UITestScene.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIDragDropRoot.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace {

using engine::GameObject;
using engine::UIDragDropItem;
using engine::UISprite;

// A list on the left with one item (a sprite with a label), a slot on the
// right with a drop container, and a drag layer.
class DragDrop : public ui_testing::UITestScene {
protected:
    DragDrop() {
        camera = Make("camera")->AddComponent<engine::UICamera>();
        layer = Make("drag layer");
        layer->AddComponent<engine::UIDragDropRoot>();
        list = Make("list");
        auto* itemSprite = MakeWith<UISprite>("item", list);
        itemSprite->SetCollider(true);
        itemSprite->SetDepth(3);
        Place(itemSprite, -200, 0);
        item = itemSprite->GetGameObject().AddComponent<UIDragDropItem>();
        MakeWith<engine::UILabel>("caption", &itemSprite->GetGameObject())->SetText("Sword");
        auto* slotSprite = MakeWith<UISprite>("slot");
        slotSprite->SetCollider(true);
        slot = &slotSprite->GetGameObject();
        Place(slotSprite, 200, 0);
        slot->AddComponent<engine::UIDragDropContainer>();
        // The recorder keeps the address of log, so the tests read events straight from the
        // fixture.
        slot->AddComponent<ui_testing::EventRecorder>(&log);
    }
    // Turns root units, with the origin in the middle, into pixels of a 720 x 1280 screen at scale
    // 1: (-200, 0) becomes (160, 640).
    static glm::vec2 Screen(float uiX, float uiY) { return {uiX + 360, uiY + 640}; }
    // Presses at fromX and moves in eight equal steps, leaving the finger down so that the caller
    // can look at the drag before releasing. From -200 to 200 each step is 50 units, and the
    // eighth lands exactly on toX.
    void DragTo(float fromX, float toX) {
        camera->TouchDown(0, Screen(fromX, 0));
        for (int step = 1; step <= 8; ++step) camera->TouchMove(0, Screen(fromX + (toX - fromX) * float(step) / 8, 0));
    }
    std::vector<GameObject*> Children(GameObject* parent) {
        std::vector<GameObject*> children;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->ChildAt(i));
        return children;
    }

    engine::UICamera* camera;
    GameObject* layer;
    GameObject* list;
    GameObject* slot;
    UIDragDropItem* item;
    std::vector<std::string> log;
};

TEST_F(DragDrop, ACloneTravelsUnderTheDragLayerAndDropsIntoTheContainerUnderIt) {
    item->cloneOnDrag = true;
    DragTo(-200, 200);
    ASSERT_EQ(UIDragDropItem::DraggedItems().size(), 1u);
    UIDragDropItem* clone = UIDragDropItem::DraggedItems()[0];
    EXPECT_NE(clone, item);
    EXPECT_EQ(clone->Source(), item);
    EXPECT_EQ(clone->GetTransform().Parent(), &layer->GetTransform());
    EXPECT_NEAR(clone->GetTransform().Position().x, 200.0f, 0.01f) << "the clone follows the finger";
    ASSERT_EQ(clone->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(clone->GetGameObject().ChildAt(0)->GetComponent<engine::UILabel>()->Text(), "Sword");
    // The count is exact: an over event repeated by later moves on the slot would fail here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "slot:over(item)"), 1);

    camera->TouchUp(0, Screen(200, 0));
    EXPECT_EQ(std::count(log.begin(), log.end(), "slot:drop(item)"), 1);
    EXPECT_TRUE(UIDragDropItem::DraggedItems().empty());
    // The landed object is the travelling clone itself under a new parent, not another copy.
    EXPECT_EQ(Children(slot), std::vector<GameObject*>{&clone->GetGameObject()});
    EXPECT_EQ(Children(list), std::vector<GameObject*>{&item->GetGameObject()}) << "the original stays in its list";
    EXPECT_TRUE(clone->GetGameObject().GetComponent<UISprite>()->HasCollider()) << "the landed item takes touches again";
}

TEST_F(DragDrop, AnItemDroppedNowhereReturnsToItsListAndADroppedCloneIsDestroyed) {
    DragTo(-200, 0);
    // The middle of the screen is away from the slot at x = 200, so the log must stay empty,
    // without even an over event.
    camera->TouchUp(0, Screen(0, 0));
    EXPECT_EQ(item->GetTransform().Parent(), &list->GetTransform());
    EXPECT_EQ(item->GetTransform().LocalPosition(), glm::vec3(-200, 0, 0)) << "back in its place";
    EXPECT_TRUE(log.empty());

    item->cloneOnDrag = true;
    DragTo(-200, 0);
    // at() throws when no drag began, which fails the test before the pointer is used.
    UIDragDropItem* clone = UIDragDropItem::DraggedItems().at(0);
    camera->TouchUp(0, Screen(0, 0));
    // Destruction is only marked at this point. No frame runs between the release and this line,
    // so the clone can still be read.
    EXPECT_TRUE(clone->GetGameObject().IsDestroying());
}

TEST_F(DragDrop, PressAndHoldStartsTheDragOnlyAfterTheDelay) {
    item->restriction = UIDragDropItem::Restriction::PressAndHold;
    item->pressAndHoldDelay = 0.8f;
    camera->TouchDown(0, Screen(-200, 0));
    engine.StepFrames(20, 1.0 / 30);  // 0.67 s
    EXPECT_FALSE(item->IsDragging());
    // 25 frames make 0.83 s, just past the 0.8 s delay.
    engine.StepFrames(5, 1.0 / 30);
    EXPECT_TRUE(item->IsDragging());
    camera->TouchMove(0, Screen(200, 0));
    camera->TouchUp(0, Screen(200, 0));
    EXPECT_EQ(item->GetTransform().Parent(), &slot->GetTransform());
}

TEST_F(DragDrop, ANonInteractableItemStaysPut) {
    item->interactable = false;
    DragTo(-200, 200);
    EXPECT_TRUE(UIDragDropItem::DraggedItems().empty());
    // The finger is released over the slot, so staying in the list comes from the flag and not
    // from a missed target.
    camera->TouchUp(0, Screen(200, 0));
    EXPECT_EQ(item->GetTransform().Parent(), &list->GetTransform());
}

} // namespace

#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollView.h"

namespace {

class DragFromList : public ui_testing::UITestScene {};

TEST_F(DragFromList, AnItemInAScrollingListScrollsAlongItsAxisAndLiftsAcrossIt) {
    auto* camera = Make("camera")->AddComponent<engine::UICamera>();
    engine::GameObject* list = Make("list");
    auto* panel = list->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::Hard);
    panel->SetBaseClipRegion({0, 0, 300, 300});
    auto* view = list->AddComponent<engine::UIScrollView>();
    view->movement = engine::UIScrollView::Movement::Vertical;
    view->restrictWithinPanel = false;
    auto* sprite = MakeWith<UISprite>("item", list);
    sprite->SetCollider(true);
    sprite->GetGameObject().AddComponent<engine::UIDragScrollView>();
    auto* item = sprite->GetGameObject().AddComponent<UIDragDropItem>();
    item->restriction = UIDragDropItem::Restriction::Horizontal;

    camera->TouchDown(0, {360, 640});
    camera->TouchMove(0, {362, 700});  // mostly vertical: the list scrolls
    EXPECT_FALSE(item->IsDragging());
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 60.0f, 0.01f);
    camera->TouchUp(0, {362, 700});
    // Momentum left by the first swipe could move the list further and spoil the position saved
    // below.
    view->currentMomentum = glm::vec3(0.0f);

    const float scrolled = view->GetTransform().LocalPosition().y;
    // The list has moved up by 60, so the second press starts at y = 700 to land on the item
    // again.
    camera->TouchDown(0, {360, 700});
    camera->TouchMove(0, {420, 702});  // mostly horizontal: the item lifts
    EXPECT_TRUE(item->IsDragging());
    // This move goes up 58 pixels, which would scroll the list if it still followed the finger
    // after the lift.
    camera->TouchMove(0, {460, 760});
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, scrolled, 0.01f) << "the list holds still under the item";
    camera->TouchUp(0, {460, 760});
    EXPECT_TRUE(sprite->GetGameObject().GetComponent<engine::UIDragScrollView>()->Enabled());
}

} // namespace
