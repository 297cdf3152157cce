/*
 * Drives QxScrollView through its pool of reused items: Reposition sizes and names the pool,
 * SetContent binds data to it, and moving the view rebinds the places that come into range. The
 * tests write the data index into an item's label, so the label texts show which data a pool slot
 * holds. Layout fields such as the cell size must be set before Reposition, and Reposition must
 * come before SetContent.
 */
#include "PanelTestWorld.h"

#include "engine/ui/SpringPanel.h"
#include "engine/ui/UILabel.h"
#include "panels/QxScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::QxScrollView;

// A vertical view on a 400 x 300 clip with 200 x 100 cells and a template item.
class QxScrollViewTest : public panel_testing::PanelTestWorld {
protected:
    // The sizes fix the numbers used below: 400 / 200 gives 2 columns, and 300 / 100 gives 3
    // visible rows plus one spare, so the pool has 4 * 2 = 8 places. Reposition is left to the
    // tests, so that they can change fields first.
    QxScrollViewTest() {
        object = engine::GameObject::Create("list", &root->GetTransform());
        object->SetLayer(UILayer);
        panel = object->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIClipping::Hard);
        panel->SetBaseClipRegion({0, 0, 400, 300});
        view = object->AddComponent<QxScrollView>();
        view->movement = engine::UIScrollView::Movement::Vertical;
        view->cellWidth = 200;
        view->cellHeight = 100;
        item = engine::GameObject::Create("template", &object->GetTransform());
        item->AddComponent<engine::UILabel>();
        view->templateObject = item;
    }
    // The data index each active pool item shows, by pool slot (-1: inactive).
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < view->GetActualTransformCount(); ++i) {
            engine::Transform* t = view->GetActualTransform(i);
            // The text is parsed as a number, so this works only after content was set with
            // Numbering or a callback that calls it; an active item with other text would make
            // stoi throw.
            shown.push_back(t->GetGameObject().ActiveSelf() ? std::stoi(t->GetGameObject().GetComponent<engine::UILabel>()->Text()) : -1);
        }
        return shown;
    }
    QxScrollView::OnItemUpdate Numbering() {
        return [](engine::Transform& item, int index) {
            item.GetGameObject().GetComponent<engine::UILabel>()->SetText(std::to_string(index));
        };
    }

    engine::GameObject* object = nullptr;
    engine::UIPanel* panel = nullptr;
    QxScrollView* view = nullptr;
    engine::GameObject* item = nullptr;
};

TEST_F(QxScrollViewTest, ThePoolHoldsTheVisibleRowsPlusOneNamedInOrder) {
    std::vector<int> initialised;
    // While the pool is built the callback receives -1 in place of a data index, because no data
    // is bound yet.
    view->Reposition([&](engine::Transform&, int index) { initialised.push_back(index); });
    EXPECT_EQ(view->Rows(), 4);
    EXPECT_EQ(view->Columns(), 2);
    ASSERT_EQ(view->GetActualTransformCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(view->GetActualTransform(i)->GetGameObject().Name(), "svi0" + std::to_string(i));
    EXPECT_EQ(initialised, std::vector<int>(8, -1));
    EXPECT_EQ(view->GetActualTransform(8), nullptr);
    EXPECT_FALSE(item->ActiveSelf()) << "the template is put away";

    // Caps the line at one item although two would fit, so 4 rows * 1 column leaves 4 places.
    view->maxPerLine = 1;
    view->Reposition();
    EXPECT_EQ(view->Columns(), 1);
    EXPECT_EQ(view->GetActualTransformCount(), 4) << "the pool shrinks";
}

TEST_F(QxScrollViewTest, ContentFillsRowsAndHidesThePlacesBeyondTheData) {
    view->Reposition();
    view->SetContent(3, Numbering());
    // Three items on two columns need two rows, the second half filled; the five pool places
    // without data are switched off.
    EXPECT_EQ(view->TotalRows(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1}));
    // Row 0 flush with the top of the clip, each row centred across it.
    EXPECT_EQ(view->GetActualTransform(0)->LocalPosition(), glm::vec3(-100, 100, 0));
    // Slot 2 is the first cell of row 1. The clip's top is at 150 and half a cell is 50, so row 0
    // lies at y = 100 and row 1 one cell lower at 0. Two cells of 200 centred on the clip put the
    // first column at x = -100.
    EXPECT_EQ(view->GetActualTransform(2)->LocalPosition(), glm::vec3(-100, 0, 0));
}

TEST_F(QxScrollViewTest, ALoopingListStartsItsFirstItemOnTheMiddleScreen) {
    view->looping = true;
    view->cellWidth = 130; // three columns: a pool of 12 places
    view->Reposition();
    view->SetContent(5, Numbering());
    EXPECT_EQ(view->LoopIndex(), 3);
    // Three screens of the 12 place pool, 3 * 12 = 36, whatever the 5 data items would need.
    EXPECT_EQ(view->ItemCount(), 36);
    EXPECT_EQ(view->CurrentRow(), 3);
    // Layout index 12 (row 4, the middle screen's first) shows data item 0.
    EXPECT_EQ(Shown()[0], 0);
    EXPECT_EQ(Shown()[1], 1);
    // Row 4 times the cell height of 100; the clip offset falls as the list scrolls on.
    EXPECT_EQ(panel->ClipOffset(), glm::vec2(0, -400));
}

TEST_F(QxScrollViewTest, ScrollingRefillsOnlyTheRowsThatComeIntoRange) {
    view->Reposition();
    view->SetContent(40, Numbering());
    std::vector<int> filled;
    // Binds a recording callback in place of the plain one. Setting content fills the places at
    // once, so the record is cleared below to leave just what the scrolling adds.
    view->SetContent(40, [&](engine::Transform& t, int index) {
        filled.push_back(index);
        Numbering()(t, index);
    });
    filled.clear();
    view->MoveRelative({0, 250, 0}); // the content up by 2.5 rows
    view->UpdateScrollbars(false);
    // 250 / 100 = 2.5, so row 2 is the first in view. The pool goes from rows 0 to 3 to rows 2 to
    // 5; rows 2 and 3 keep their items, and rows 4 and 5 at two columns are the indices 8 to 11.
    EXPECT_EQ(view->CurrentRow(), 2);
    EXPECT_EQ(filled, (std::vector<int>{8, 9, 10, 11})) << "rows 4 and 5 enter";
}

TEST_F(QxScrollViewTest, ADragSnapsOnPastTheThresholdAndBackBelowIt) {
    struct Case {
        float threshold;
        int row;
    };
    // The drag covers 0.3 of a row: more than 0.2, so it snaps on to row 1, but less than 0.4, so
    // it falls back to row 0.
    for (const Case c : {Case{0.2f, 1}, Case{0.4f, 0}}) {
        SCOPED_TRACE(c.threshold);
        view->alignThreshold = c.threshold;
        view->Reposition();
        view->SetContent(40, Numbering());
        // The second case runs on the same object, where the first has left a spring; it must not
        // pull on the view during the new drag.
        engine::SpringPanel::Stop(*object);
        view->MoveRelative({0, 30, 0}); // 0.3 rows on
        // Without momentum the snap depends on the dragged distance alone.
        view->currentMomentum = glm::vec3(0.0f);
        view->OnContentDragged();
        EXPECT_EQ(view->LastDraggedRow(), c.row);
        auto* spring = object->GetComponent<engine::SpringPanel>();
        ASSERT_NE(spring, nullptr);
        // Solved for the target, this is the position plus the clip offset plus the row times the
        // cell height, so row 1 ends 100 further than row 0.
        EXPECT_FLOAT_EQ(spring->target.y + panel->ClipOffset().y + 0.0f,
                        object->GetTransform().LocalPosition().y + 2 * panel->ClipOffset().y + c.row * 100.0f);
        EXPECT_EQ(spring->strength, view->alignStrength);
        view->SetContent(40, Numbering());
    }
}

TEST_F(QxScrollViewTest, AShrunkListKeptInPositionSpringsBackToItsEnd) {
    view->Reposition();
    view->SetContent(40, Numbering());
    view->MoveRelative({0, 1000, 0}); // ten rows down
    // The last argument keeps the scroll position. Six items make three rows, so the view is now
    // far beyond its end and has to spring back.
    view->SetContent(6, Numbering(), true);
    auto* spring = object->GetComponent<engine::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->strength, 13.0f);
    // Three rows in a 300 high clip: all fits, back to the start.
    EXPECT_FLOAT_EQ(spring->target.y, 0.0f);
    // No frame has run since SetContent, so the row is already 0 before the spring has moved the
    // view.
    EXPECT_EQ(view->CurrentRow(), 0);
}

TEST_F(QxScrollViewTest, WithoutATemplateTheChildrenAreTheItemsInNameOrder) {
    view->templateObject = nullptr;
    item->SetActive(false);
    for (const char* name : {"b", "_skip", "a10", "a2", "C"})
        engine::GameObject::Create(name, &object->GetTransform());
    std::vector<std::string> order;
    // Pool set-up calls come with -1, as in the first test, so the filter keeps the calls that
    // carry a real place in the order.
    view->Reposition([&](engine::Transform& t, int index) {
        if (index >= 0) order.push_back(t.GetGameObject().Name());
    });
    ASSERT_EQ(order.size(), 4u) << "the inactive template and the '_' child stay out";
    // The order is checked with the view's own comparison, so the test does not fix how a2 and a10
    // sort against each other.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), QxScrollView::NameBefore));
    EXPECT_TRUE(QxScrollView::NameBefore("a10", "b"));
    // A name must not come before itself, as sorting needs a strict order.
    EXPECT_FALSE(QxScrollView::NameBefore("b", "b"));
}

TEST_F(QxScrollViewTest, AnEmptyViewClonesAnEmptyZeroScaleItem) {
    view->templateObject = nullptr;
    engine::Object::Destroy(item);
    item = nullptr;
    // Destruction takes effect with the frame. Without this step Reposition could still find the
    // old child and use it as an item.
    Run(1);
    view->Reposition();
    ASSERT_EQ(view->GetActualTransformCount(), 8);
    EXPECT_EQ(view->GetActualTransform(0)->GetGameObject().Name(), "svi00");
    // The clones still fill the whole pool of 8, but at zero scale they take up no space on
    // screen.
    EXPECT_EQ(view->GetActualTransform(7)->LocalScale(), glm::vec3(0.0f));
}

} // namespace
