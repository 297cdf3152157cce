/*
 * Checks how the list stacks items of different heights, scrolls them and reacts when they grow,
 * shrink, hide or are cloned. The fixture puts a clipping panel, a scroll view and the list on one
 * object, and its helpers hang items below that object and add them to the list. A test then
 * forces a layout pass with Reposition or runs frames so that the list makes its own pass, and
 * reads local positions, maxSize and visibility. Expandable items add an animated height on top of
 * this. The last test covers VerticalLayout, which works without the list.
 */
#include "PanelTestWorld.h"

#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "panels/UIVariableHeightItemList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::IVariableHeightItem;
using game::UIExpandableItem;
using game::UIVariableHeightItemList;
using game::VerticalLayout;

// An item of a fixed height and pivot.
class FixedItem : public engine::Component, public IVariableHeightItem, public engine::UICloneable {
public:
    // Tests write height and pivot directly, and the new values show only after the next layout
    // pass.
    float height = 100.0f;
    float pivot = 1.0f;
    int index = -1;
    // Counts layout passes: the list calls OnLateUpdate once on an active item in each pass, so a
    // difference of one means exactly one pass.
    int lateUpdates = 0;

    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    bool IsActive() const override { return IsActiveAndEnabled(); }
    engine::UIWidget* Widget() const override { return GetComponent<engine::UISprite>(); }
    engine::Transform& Trans() const override { return GetTransform(); }
    float Height() const override { return height; }
    float Pivot() const override { return pivot; }
    // A fixed item never asks for a pass itself, so passes seen in these tests come from
    // Reposition or from movement of the list.
    bool IsDirty() const override { return false; }
    void OnLateUpdate() override { ++lateUpdates; }
    void SetActive(bool active) override { GetGameObject().SetActive(active); }
    // Leaves index and lateUpdates at their defaults, so a clone shows -1 until a setter has
    // filled it.
    engine::Component* CloneOnto(engine::GameObject& object) const override {
        auto* copy = object.AddComponent<FixedItem>();
        copy->height = height;
        copy->pivot = pivot;
        return copy;
    }
};

// A vertical scroll view on a 400 x 300 hard clip with the list next to it.
class VariableHeightListTest : public panel_testing::PanelTestWorld {
protected:
    VariableHeightListTest() {
        object = engine::GameObject::Create("list", &root->GetTransform());
        object->SetLayer(UILayer);
        panel = object->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIClipping::Hard);
        panel->SetBaseClipRegion({0, 0, 400, 300});
        view = object->AddComponent<engine::UIScrollView>();
        view->movement = engine::UIScrollView::Movement::Vertical;
        list = object->AddComponent<UIVariableHeightItemList>();
    }

    FixedItem* AddFixed(float height, float pivot = 1.0f) {
        engine::GameObject* o = engine::GameObject::Create("item" + std::to_string(list->items.size()), &object->GetTransform());
        o->SetLayer(UILayer);
        // The sprite gets its size only here. Changing the item's height later moves its
        // neighbours but does not resize the sprite.
        o->AddComponent<engine::UISprite>()->SetDimensions(400, static_cast<int>(height));
        auto* item = o->AddComponent<FixedItem>();
        item->height = height;
        item->pivot = pivot;
        list->Add(*item);
        return item;
    }

    // An expandable item (outline pivot top) woken with its settings.
    UIExpandableItem* AddExpandable(const std::string& name, int normal = 100, int expand = 300) {
        engine::GameObject* o = engine::GameObject::Create(name, &object->GetTransform());
        o->SetLayer(UILayer);
        // The object stays inactive while it is put together, so the item wakes at SetActive(true)
        // with its heights, area and marker already set. Waking earlier would fold it with default
        // settings.
        o->SetActive(false);
        auto* outline = o->AddComponent<engine::UISprite>();
        outline->SetPivot(engine::UIPivot::Top);
        outline->SetDimensions(400, normal);
        engine::GameObject* area = engine::GameObject::Create("spread", &o->GetTransform());
        auto* areaPanel = area->AddComponent<engine::UIPanel>();
        areaPanel->SetAlpha(0.0f);
        engine::GameObject* selected = engine::GameObject::Create("selected", &o->GetTransform());
        // The outline field is not assigned here although tests read it later: the item finds the
        // sprite on its own object.
        auto* item = o->AddComponent<UIExpandableItem>();
        item->normalHeight = normal;
        item->expandHeight = expand;
        item->margin = 0;
        item->spreadArea = areaPanel;
        item->selected = selected;
        o->SetActive(true);
        list->Add(*item);
        return item;
    }

    // Position relative to the list's object, so scrolling, which moves that object, does not
    // change it.
    float Y(const IVariableHeightItem& item) const { return item.Trans().LocalPosition().y; }

    engine::GameObject* object = nullptr;
    engine::UIPanel* panel = nullptr;
    engine::UIScrollView* view = nullptr;
    UIVariableHeightItemList* list = nullptr;
};

TEST_F(VariableHeightListTest, ItemsStackDownwardWithoutGapsAndInactiveOnesTakeNoRoom) {
    FixedItem* a = AddFixed(50);
    FixedItem* hidden = AddFixed(70);
    FixedItem* b = AddFixed(100);
    FixedItem* c = AddFixed(30);
    // The hidden 70 must drop out of both the places and the total: 50 + 100 + 30 = 180, and b
    // starts at -50 directly below a.
    hidden->SetActive(false);
    list->Reposition();
    EXPECT_FLOAT_EQ(Y(*a), 0.0f);
    EXPECT_FLOAT_EQ(Y(*b), -50.0f);
    EXPECT_FLOAT_EQ(Y(*c), -150.0f);
    EXPECT_FLOAT_EQ(list->maxSize, 180.0f);
    // Adding items makes no pass, so the single Reposition is the only one counted.
    EXPECT_EQ(a->lateUpdates, 1);

    // Pivot 0 puts the origin at the bottom edge, 0.5 in the middle.
    a->pivot = 0.0f;
    // An item's place is its top edge minus (1 - pivot) times its height: a gives 0 - 50 = -50, b
    // gives -50 - 0.5 * 100 = -100. The edges themselves do not move, so c stays at -150.
    b->pivot = 0.5f;
    list->Reposition();
    EXPECT_FLOAT_EQ(Y(*a), -50.0f);
    EXPECT_FLOAT_EQ(Y(*b), -100.0f);
    EXPECT_FLOAT_EQ(Y(*c), -150.0f);
}

TEST_F(VariableHeightListTest, AHeightChangeMovesOnlyTheItemsBelowIt) {
    std::vector<FixedItem*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(AddFixed(60));
    list->Reposition();
    std::vector<std::uint64_t> versions;
    // A transform's version changes when it is written, so an equal version later proves that the
    // pass skipped the row, not merely that it wrote the same value.
    for (const FixedItem* row : rows) versions.push_back(row->GetTransform().Version());

    // 40 units more make the total 5 * 60 + 40 = 340 and push row 3 from -180 to -220 and row 4
    // from -240 to -280.
    rows[2]->height = 100;
    list->Reposition();
    EXPECT_FLOAT_EQ(list->maxSize, 340.0f);
    const float expected[] = {0, -60, -120, -220, -280};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(Y(*rows[i]), expected[i]) << i;
        // The items above the change and the changed one (its top edge
        // stays) are not touched: their widgets keep their world matrices.
        if (i <= 2) EXPECT_EQ(rows[i]->GetTransform().Version(), versions[i]) << i;
        else EXPECT_NE(rows[i]->GetTransform().Version(), versions[i]) << i;
    }

    // Shrinking it again brings the rest back up, and the list (now exactly
    // the view's height) rests at its start.
    rows[2]->height = 60;
    list->Reposition();
    EXPECT_FLOAT_EQ(Y(*rows[4]), -240.0f);
    EXPECT_FLOAT_EQ(list->maxSize, 300.0f);
    EXPECT_FLOAT_EQ(view->Bounds().top, panel->FinalClipRegion().top);
}

TEST_F(VariableHeightListTest, AListShorterThanTheViewRestsAtItsStartWhereverItWasScrolled) {
    std::vector<FixedItem*> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(AddFixed(100));
    list->Reposition();
    // An amount of 1 is the far end: 600 units of rows in a 300-high view are scrolled by 300.
    view->SetDragAmount(0.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(view->Bounds().bottom, panel->FinalClipRegion().bottom) << "scrolled to the end";

    // Four of six rows go: what is left (200) is shorter than the view (300).
    for (int i = 2; i < 6; ++i) rows[static_cast<std::size_t>(i)]->SetActive(false);
    list->Reposition();
    EXPECT_FLOAT_EQ(list->maxSize, 200.0f);
    EXPECT_FLOAT_EQ(view->Bounds().top, panel->FinalClipRegion().top) << "back at the start";
    EXPECT_TRUE(list->IsVisible(*rows[0]));
    EXPECT_TRUE(list->IsVisible(*rows[1]));
    // From here on the position must stay exactly the same, whether scrolling is asked for by
    // amount or by item.
    const glm::vec3 resting = object->GetTransform().LocalPosition();
    list->SetDragAmount(0.0f, 1.0f, false);
    EXPECT_EQ(object->GetTransform().LocalPosition(), resting) << "nothing to scroll";
    list->ScrollTo(*rows[1]);
    EXPECT_EQ(object->GetTransform().LocalPosition(), resting);

    // Rows coming back make it scrollable again; a row scrolled to is shown.
    for (int i = 2; i < 6; ++i) rows[static_cast<std::size_t>(i)]->SetActive(true);
    list->Reposition();
    // All six rows make 600 units again and the list still rests at its start, so the last row
    // lies below the view.
    EXPECT_FALSE(list->IsVisible(*rows[5]));
    list->ScrollTo(*rows[5]);
    EXPECT_TRUE(list->IsBottomVisible(*rows[5]));
    EXPECT_FALSE(list->IsVisible(*rows[0])) << "the first row left the view";
}

TEST_F(VariableHeightListTest, RowsEnterAndLeaveTheViewAsItScrollsAndKeepTheirPlaces) {
    std::vector<FixedItem*> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(AddFixed(100));
    list->Reposition();
    Run(1);
    // Collects the indexes of the rows the list reports as visible. A row cut by the edge of the
    // view does not count.
    auto shown = [&] {
        std::vector<int> seen;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (list->IsVisible(*rows[i])) seen.push_back(static_cast<int>(i));
        return seen;
    };
    struct Case {
        float amount;
        int first, last;  // the rows wholly in the 300-high view
    };
    // The rows' outlines are centred on their places (0, -100, ... -500),
    // so the content spans 50 .. -550 and each sixth scrolls 50.
    for (const Case& c : {Case{3.0f / 6, 2, 3}, Case{5.0f / 6, 3, 4}, Case{1.0f / 6, 1, 2}}) {
        // Taken anew for each case, because every scroll adds a pass to the count.
        const int before = rows[0]->lateUpdates;
        list->SetDragAmount(0.0f, c.amount, false);
        Run(1);
        EXPECT_EQ(rows[0]->lateUpdates, before + 1) << "the list moved: one pass";
        std::vector<int> expected;
        for (int i = c.first; i <= c.last; ++i) expected.push_back(i);
        EXPECT_EQ(shown(), expected) << c.amount;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_FLOAT_EQ(Y(*rows[i]), -100.0f * static_cast<float>(i)) << "scrolling moves the list, not its rows";
    }
}

TEST_F(VariableHeightListTest, AnUnforcedPassWaitsForMovementOrADirtyItem) {
    FixedItem* a = AddFixed(50);
    Run(2);  // start and the first late pass
    // The baseline is read after the first frames, since the list makes a pass of its own while
    // starting.
    const int passes = a->lateUpdates;
    Run(3);
    EXPECT_EQ(a->lateUpdates, passes) << "nothing moved, nothing dirty";
    object->GetTransform().SetLocalPosition({0, 10, 0});
    Run(1);
    EXPECT_EQ(a->lateUpdates, passes + 1);
    // recentPos holds the list's position at its last pass; a difference from the current position
    // is what sets off the next one.
    EXPECT_EQ(list->recentPos, glm::vec3(0, 10, 0));
}

TEST_F(VariableHeightListTest, SetContentClonesFillsAndHidesTheRest) {
    for (int i = 0; i < 5; ++i) AddFixed(60);
    // The template is the list's own first item, so it is filled as row 0 and also serves as the
    // source for clones.
    engine::GameObject* templ = &list->ItemAt(0)->ItemObject();
    std::vector<int> filled;
    // Five items exist and two are wanted: the first two are filled in order, the other three are
    // switched off but kept for reuse.
    list->SetContent<FixedItem>(*templ, 2, [&](FixedItem& item, int i) {
        item.index = i;
        filled.push_back(i);
    });
    EXPECT_EQ(filled, (std::vector<int>{0, 1}));
    ASSERT_EQ(list->items.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list->ItemAt(i)->ItemObject().ActiveSelf(), i < 2) << i;
    // No Reposition is called here, so SetContent has to lay out the list itself: 2 * 60 = 120.
    EXPECT_FLOAT_EQ(list->maxSize, 120.0f);

    // Growing clones the template under the list; a setter that throws
    // leaves its item as it was and the others go on.
    list->SetContent<FixedItem>(*templ, 7, [&](FixedItem& item, int i) {
        if (i == 3) throw std::runtime_error("bad row");
        item.index = i;
    });
    ASSERT_EQ(list->items.size(), 7u);
    EXPECT_EQ(list->ItemAt(6)->ItemObject().GetTransform().Parent(), &object->GetTransform());
    // The cast holds because each item in this test is a FixedItem; index 6 shows that the setter
    // ran on the clone itself.
    EXPECT_EQ(static_cast<FixedItem*>(list->items[6].Get())->index, 6);
    EXPECT_FALSE(list->ItemAt(3)->ItemObject().ActiveSelf());
    EXPECT_TRUE(list->ItemAt(5)->ItemObject().ActiveSelf());
    EXPECT_FLOAT_EQ(list->maxSize, 6 * 60.0f);

    // Items of another type are left alone.
    int calls = 0;
    // The list holds only FixedItem objects, so no item matches the requested type and the setter
    // is not called.
    list->SetContent<UIExpandableItem>(*templ, 1, [&](UIExpandableItem&, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(VariableHeightListTest, ClickingExpandsOneItemAndFoldsItsExpandedSibling) {
    UIExpandableItem* a = AddExpandable("a");
    UIExpandableItem* b = AddExpandable("b");
    EXPECT_FALSE(a->IsExpanded());
    EXPECT_FLOAT_EQ(a->Height(), 100.0f) << "folded when it wakes";
    EXPECT_FLOAT_EQ(a->Pivot(), 1.0f);
    // A click toggles the item. No frames run in this test, so the state, the marker and the
    // reported height must change within the click.
    a->OnClickItem(nullptr);
    EXPECT_TRUE(a->IsExpanded());
    EXPECT_FLOAT_EQ(a->Height(), 300.0f) << "the list makes room for the target at once";
    EXPECT_TRUE(a->selected->ActiveSelf());
    // Opening b has to fold a as well, while the second click on b leaves the list with nothing
    // expanded.
    b->OnClickItem(nullptr);
    EXPECT_TRUE(b->IsExpanded());
    EXPECT_FALSE(a->IsExpanded()) << "accordion";
    EXPECT_FALSE(a->selected->ActiveSelf());
    b->OnClickItem(nullptr);
    EXPECT_FALSE(b->IsExpanded());
}

TEST_F(VariableHeightListTest, TheOutlineGrowsToItsTargetWhileTheAreaFadesIn) {
    UIExpandableItem* a = AddExpandable("a");
    Run(1);
    a->Expand(true);
    Run(1);
    // The outline's height is the animated one and lies between 100 and 300 after one frame,
    // whereas the item's own Height() already reports the target.
    const int first = a->outline->Height();
    EXPECT_GT(first, 100);
    EXPECT_LT(first, 300);
    // An item is dirty while its outline moves, which keeps the list making passes until it
    // arrives.
    EXPECT_TRUE(a->IsDirty());
    Run(60);
    EXPECT_EQ(a->outline->Height(), 300);
    EXPECT_FALSE(a->IsDirty()) << "arrived: no layout every frame";
    // The area fades only while the height moves (2 a second here).
    const float alpha = a->spreadArea->Alpha();
    EXPECT_GT(alpha, 0.5f);
    EXPECT_LE(alpha, 1.0f);
    a->Expand(false);
    Run(60);
    EXPECT_EQ(a->outline->Height(), 100);
    // After folding, the area's object is switched off and not just transparent.
    EXPECT_FALSE(a->spreadArea->GetGameObject().ActiveSelf());
}

TEST_F(VariableHeightListTest, AStepThatRoundsToNothingStillArrives) {
    // 200 * (1/30 * 0.01) rounds to 0 every frame: one unit a frame instead.
    UIExpandableItem* a = AddExpandable("a", 100, 103);
    a->expandSpeed = 0.01f;
    Run(1);
    a->Expand(true);
    Run(4);
    EXPECT_EQ(a->outline->Height(), 103);
    EXPECT_FALSE(a->IsDirty());
}

TEST_F(VariableHeightListTest, AnExpandingItemScrollsIntoViewUnlessTheUserDrags) {
    std::vector<UIExpandableItem*> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(AddExpandable("row" + std::to_string(i)));
    list->Reposition();
    Run(1);
    // Six folded rows of 100 in a 300-high view: row 4 starts at -400, below the visible part.
    EXPECT_FLOAT_EQ(list->maxSize, 600.0f);
    EXPECT_FALSE(list->IsVisible(*rows[4]));

    // Calls the scroll view's callback directly to stand for a user's drag. The flag stays set
    // until onDragFinished clears it.
    view->onDragStarted();
    EXPECT_TRUE(list->StopScrollingTo);
    rows[4]->OnClickItem(nullptr);
    Run(30);
    EXPECT_FALSE(list->IsVisible(*rows[4])) << "a drag stops the scroll";
    // The request is dropped and not put off, so the scroll does not start once the drag is over.
    EXPECT_FALSE(rows[4]->beginScroll);
    view->onDragFinished();
    EXPECT_FALSE(list->StopScrollingTo);

    rows[4]->OnClickItem(nullptr);  // fold
    Run(30);
    rows[4]->OnClickItem(nullptr);  // expand again, no drag
    Run(30);
    // The expanded row is 300 high, as much as the view, so the test asks for its bottom edge.
    EXPECT_TRUE(list->IsBottomVisible(*rows[4]));
}

TEST_F(VariableHeightListTest, ScrollToDoesNothingWhenTheListFits) {
    FixedItem* a = AddFixed(50);
    AddFixed(50);
    list->Reposition();
    const glm::vec3 before = object->GetTransform().LocalPosition();
    list->ScrollTo(*a);
    EXPECT_EQ(object->GetTransform().LocalPosition(), before);
    EXPECT_TRUE(std::isfinite(object->GetTransform().LocalPosition().y));
    // With a length of zero, a scroll position worked out as a share of the length would divide by
    // zero, so ScrollTo has to leave before that.
    list->maxSize = 0.0f;
    list->ScrollTo(*a);
    EXPECT_EQ(object->GetTransform().LocalPosition(), before);
}

TEST_F(VariableHeightListTest, VerticalLayoutSpreadsElementsWithEqualGapsOnce) {
    // With a manual height of 1000 the screen spans 500 to -500, which is where top comes from
    // below.
    uiRoot->SetManualHeight(1000);
    uiRoot->SetScreenSize({720, 1000});
    Run(1);
    engine::GameObject* holder = engine::GameObject::Create("layout", &root->GetTransform());
    // Inactive until the elements are filled in, because the layout runs once after enabling and
    // would otherwise find an empty list.
    holder->SetActive(false);
    auto* layout = holder->AddComponent<VerticalLayout>();
    std::vector<engine::Transform*> parts;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* part = engine::GameObject::Create("part" + std::to_string(i), &holder->GetTransform());
        // The x of 7 is there to show that only y is changed.
        part->GetTransform().SetLocalPosition({7, 0, 0});
        parts.push_back(&part->GetTransform());
        layout->elements.push_back({&part->GetTransform(), {100, 100}, {0, 0}});
    }
    layout->elements[1].offset = {0, 20};
    holder->SetActive(true);
    Run(1);
    const float top = 500.0f;
    // Four elements of 100 leave 1000 - 400 = 600, shared by five equal gaps of 120, including
    // those above the first and below the last. Places follow at 120, 340, 560 and 780 below the
    // top.
    EXPECT_FLOAT_EQ(parts[0]->LocalPosition().y, top - 120);
    // The offset of 20 is subtracted from this element's y only; the gaps and the later elements
    // ignore it.
    EXPECT_FLOAT_EQ(parts[1]->LocalPosition().y, top - 340 - 20) << "the offset lifts the top edge";
    EXPECT_FLOAT_EQ(parts[2]->LocalPosition().y, top - 560);
    EXPECT_FLOAT_EQ(parts[3]->LocalPosition().y, top - 780);
    EXPECT_FLOAT_EQ(parts[3]->LocalPosition().x, 7.0f);
    EXPECT_FALSE(layout->Enabled()) << "lays out once per enabling";

    // The layout is disabled by now, so a part moved by hand stays there until the component is
    // enabled again.
    parts[0]->SetLocalPosition({0, 0, 0});
    Run(1);
    EXPECT_FLOAT_EQ(parts[0]->LocalPosition().y, 0.0f);
    layout->SetEnabled(true);
    Run(1);
    EXPECT_FLOAT_EQ(parts[0]->LocalPosition().y, top - 120);
}

} // namespace
