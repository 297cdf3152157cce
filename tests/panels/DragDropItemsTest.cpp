/*
 * Exercises dragging runes and weapons out of a paged list by sending simulated touches through
 * the scene's camera. The fixture builds a drag layer, a page view and one slot; tests add list
 * items and an inactive copy under the layer, then press, move and release. The copy's active
 * state shows whether a drag runs, the item's count shows whether the source gave one up, and the
 * slot's callbacks write an event list that tells drags out from drops in. Time counts too, since
 * holding still starts a drag, so frames are run between touches.
 */
#include "WidgetTestScene.h"

#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropRoot.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/LogCapture.h"
#include "panels/EquipmentWidgets.h"
#include "panels/UIDragDropItems.h"
#include "panels/UIPageView.h"

#include <any>

namespace {

using engine::UIDragDropContainer;
using game::UIDragDropRune;
using game::UIDragDropWeapon;

// The list items as the drag components see them (the item library above
// this one fills them in): values kept, drags allowed while the count is
// above 0.
class RuneListHandler : public game::RuneItemView {
public:
    int RuneID() const override { return id_; }
    int RuneCount() const override { return count_; }
    // A negative count is ignored and the last one stays. Reaching 0 also switches the item's drag
    // component off, and a count above 0 switches it on again: taking the last rune (1 to 0)
    // blocks another pickup until it is given back.
    void SetRuneCount(int count) override {
        if (count < 0) return;
        count_ = count;
        if (auto* drag = GetGameObject().GetComponent<UIDragDropRune>()) drag->interactable = count > 0;
    }
    // Clamps a negative count to 0 and, unlike SetRuneCount, leaves the drag component alone, so
    // it can fill an item before UIDragDropRune is added, as Rune does.
    void SetRuneID(int id, int count, game::EnumRuneDisplayMode, game::eShowType) override {
        id_ = id;
        count_ = count < 0 ? 0 : count;
    }

private:
    int id_ = 0, count_ = 0;
};

class WeaponCardHandler : public game::WeaponCardView {
public:
    int GetWeaponID() const override { return id_; }
    int GetWeaponCount() const override { return count_; }
    game::EnumWeaponDisplayMode GetDisplayMode() const override { return mode_; }
    // Stores the count unclamped, which lets a test read back the -1 that the dragged copy's card
    // receives.
    void SetInfo(int id, int count, game::EnumWeaponDisplayMode mode, game::eShowType) override {
        id_ = id;
        count_ = count;
        mode_ = mode;
    }
    void SetWeaponCount(int count) override {
        count_ = count;
        if (auto* drag = GetGameObject().GetComponent<UIDragDropWeapon>()) drag->interactable = count > 0;
    }

private:
    int id_ = 0, count_ = 0;
    game::EnumWeaponDisplayMode mode_ = game::EnumWeaponDisplayMode::Normal;
};

class WeaponSmallHandler : public game::WeaponSmallView {
public:
    int GetWeaponID() const override { return id_; }
    void SetInfo(int id, bool) override { id_ = id; }

private:
    int id_ = 0;
};

class DragDropTest : public widget_testing::WidgetScene {
protected:
    DragDropTest() {
        layer = Make("drag layer");
        layer->AddComponent<engine::UIDragDropRoot>();
        engine::GameObject* pagesObject = Make("pages");
        pagesObject->AddComponent<engine::UIPanel>()->SetBaseClipRegion({0.0f, 0.0f, 700.0f, 500.0f});
        pages = pagesObject->AddComponent<game::UIPageView>();
        pages->SetPage(2, 1);  // a middle page: the content follows the finger
        slot = Box("slot1", nullptr, 0.0f, 300.0f);
        // Get adds the container on first use. The parameter must hold an int, because Note reads
        // it with any_cast<int>, which throws for another type.
        slotContainer = UIDragDropContainer::Get(*slot);
        slotContainer->parameter = 1;
        slotContainer->onDragged = [this](engine::GameObject& copy) { Note("dragged", copy); };
        slotContainer->onDropped = [this](engine::GameObject& copy) { Note("dropped", copy); };
    }

    // The collider lets the camera's touches hit the sprite. The position is local to the parent,
    // so a box at (0, 0) below the slot lies at the slot's height of 300.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, float x, float y) {
        engine::GameObject* object = Make(name, parent);
        auto* sprite = object->AddComponent<engine::UISprite>();
        sprite->SetCollider(true);
        object->GetTransform().SetLocalPosition({x, y, 0.0f});
        return object;
    }
    // Runs inside a container's callback, where current must point to the container being
    // notified. An entry joins the verb, that container's parameter and the copy's name, such as
    // "dropped 1 rune copy". ASSERT_NE leaves the method before a null pointer is read.
    void Note(const char* what, engine::GameObject& copy) {
        const UIDragDropContainer* current = UIDragDropContainer::current;
        ASSERT_NE(current, nullptr);
        events.push_back(std::string(what) + " " + std::to_string(std::any_cast<int>(current->parameter)) + " " +
                         copy.Name());
    }
    // A rune of the list (inside the page view) and its copy under the drag layer.
    RuneListHandler* Rune(const std::string& name, float x, int count) {
        // One copy serves all runes of a test, so a second call adds a list item but no copy. It
        // starts inactive because the tests read its active state as the sign of a running drag.
        if (!runeCopy) {
            runeCopy = Make("rune copy", layer);
            runeCopy->AddComponent<RuneListHandler>();
            runeCopy->SetActive(false);
        }
        engine::GameObject* object = Box(name, &pages->GetGameObject(), x, 0.0f);
        auto* rune = object->AddComponent<RuneListHandler>();
        rune->SetRuneID(7, count, game::EnumRuneDisplayMode::Normal, game::eShowType::EQUIP);
        object->AddComponent<UIDragDropRune>();
        // The list area gets a container of its own, marked -1 against the slot's 1. It has no
        // callbacks, so a drag that starts in the list adds nothing to events.
        UIDragDropContainer::Get(pages->GetGameObject())->parameter = -1;
        return rune;
    }
    // Starts touch 1 and remembers where, since MoveBy adds to that position and Up releases at
    // the last one. Down must therefore come first in a gesture.
    void Down(glm::vec2 at) {
        camera->TouchDown(1, Screen(at.x, at.y));
        position = at;
    }
    void MoveBy(glm::vec2 by) {
        position += by;
        camera->TouchMove(1, Screen(position.x, position.y));
    }
    void Up() { camera->TouchUp(1, Screen(position.x, position.y)); }

    engine::GameObject* layer = nullptr;
    game::UIPageView* pages = nullptr;
    glm::vec2 Offset() const { return pages->GetGameObject().GetComponent<engine::UIPanel>()->ClipOffset(); }
    engine::GameObject* slot = nullptr;
    UIDragDropContainer* slotContainer = nullptr;
    engine::GameObject* runeCopy = nullptr;
    std::vector<std::string> events;
    glm::vec2 position{0.0f};
};

TEST_F(DragDropTest, SmallMovesNeverDragAndHoldingStillDoes) {
    RuneListHandler* rune = Rune("rune", 0.0f, 3);
    Run(1);
    Down({0, 0});
    MoveBy({10, 6});  // 136: within 12 units
    Run(20);          // 0.67 s
    EXPECT_FALSE(runeCopy->ActiveSelf());
    EXPECT_FALSE(pages->Pressed()) << "neither picked up nor paged";
    // 25 frames at about 1/30 s make 0.83 s, so the hold passes 0.8 s between the two checks, and
    // the pickup takes one rune from the count, 3 to 2.
    Run(5);  // past 0.8 s
    EXPECT_TRUE(runeCopy->ActiveSelf());
    EXPECT_EQ(rune->RuneCount(), 2);
    Up();
    EXPECT_FALSE(runeCopy->ActiveSelf());
    EXPECT_EQ(rune->RuneCount(), 3);
    Down({0, 0});
    // Ten frames are about 0.33 s. The 30 frames after the release would carry a forgotten press
    // past 0.8 s, so the inactive copy shows that Up ended the hold.
    Run(10);
    Up();  // released before 0.8 s
    Run(30);
    EXPECT_FALSE(runeCopy->ActiveSelf());
}

TEST_F(DragDropTest, AGestureAcrossThePagesPicksUpAndAlongThemTurnsThePageFromTheFirstContact) {
    struct Case {
        glm::vec2 move;
        bool vertical, picked;
    };
    // A pickup needs the movement across the pages to exceed half of the movement along them: 11
    // against 20 picks up, exactly 10 against 20 turns the page. The vertical cases swap the axes.
    // Each move is longer than 12 units, so direction alone decides.
    for (const Case& c : {Case{{20, 11}, false, true}, Case{{20, 10}, false, false}, Case{{11, 20}, true, true},
                          Case{{10, 20}, true, false}}) {
        SCOPED_TRACE(std::to_string(c.move.x) + ", " + std::to_string(c.move.y) + (c.vertical ? " vertical" : ""));
        pages->movement = c.vertical ? game::UIPageView::Movement::Vertical : game::UIPageView::Movement::Horizontal;
        pages->ResetPosition();
        Rune("rune", 0.0f, 3);
        Run(1);
        Down({0, 0});
        MoveBy(c.move);
        EXPECT_EQ(runeCopy->ActiveSelf(), c.picked);
        if (!c.picked) {
            EXPECT_TRUE(pages->Pressed());
            // The content moved by the whole gesture from the first contact, not 12 units less.
            const float along = c.vertical ? Offset().y : Offset().x;
            EXPECT_FLOAT_EQ(std::abs(along), 20.0f);
            Up();
            EXPECT_FALSE(pages->Pressed()) << "the release goes to the page view";
        } else {
            Up();
        }
        // The ray finds the rune at the centre. It is removed, and a frame run, because the next
        // pass puts another rune in the same place.
        engine::Object::Destroy(camera->Raycast(Screen(0, 0)));
        Run(1);
    }
}

TEST_F(DragDropTest, ARuneCopyTravelsBelowTheFingerAndTheCountReturnsAfterAnyRelease) {
    RuneListHandler* rune = Rune("rune", 0.0f, 1);
    Run(1);
    EXPECT_EQ(UIDragDropContainer::current, nullptr);
    Down({0, 0});
    // All 40 units go across the pages and exceed 12, so the pickup comes at once without waiting
    // for the hold.
    MoveBy({0, 40});  // across a horizontal page view
    ASSERT_TRUE(runeCopy->ActiveSelf());
    EXPECT_EQ(rune->RuneCount(), 0);
    EXPECT_EQ(runeCopy->GetComponent<RuneListHandler>()->RuneID(), 7);
    EXPECT_EQ(runeCopy->GetComponent<RuneListHandler>()->RuneCount(), 1);
    EXPECT_NEAR(runeCopy->GetTransform().Position().y, 40.0f - 60.0f, 1e-3) << "60 units below the finger";
    EXPECT_EQ(events, std::vector<std::string>{}) << "the drag came out of the list area, not the slot";
    EXPECT_FALSE(rune->GetGameObject().GetComponent<UIDragDropRune>()->interactable) << "count 0";
    // 40 + 260 = 300 puts the finger on the slot's centre, while the copy stays 60 lower at 240.
    MoveBy({0, 260});  // over slot 1
    EXPECT_NEAR(runeCopy->GetTransform().Position().y, 300.0f - 60.0f, 1e-3);
    Up();
    EXPECT_EQ(events, std::vector<std::string>{"dropped 1 rune copy"});
    // The count returns from 0 to 1 even though a slot took the drop; the drag itself never spends
    // a rune.
    EXPECT_EQ(rune->RuneCount(), 1);
    EXPECT_FALSE(runeCopy->ActiveSelf());
    EXPECT_EQ(UIDragDropContainer::current, nullptr);
    EXPECT_EQ(runeCopy->GetTransform().Parent(), &layer->GetTransform()) << "nothing is re-parented";
}

TEST_F(DragDropTest, AnOnDraggedThatStopsTheDragHidesTheCopyWithoutADrop) {
    // A rune lying in the slot itself: the drag comes out of slot 1.
    RuneListHandler* inSlot = nullptr;
    {
        // Built by hand because Rune places its item in the page view, and this one must lie below
        // the slot for the slot's container to report the drag.
        runeCopy = Make("rune copy", layer);
        runeCopy->AddComponent<RuneListHandler>();
        runeCopy->SetActive(false);
        engine::GameObject* object = Box("slotted", slot, 0.0f, 0.0f);
        inSlot = object->AddComponent<RuneListHandler>();
        inSlot->SetRuneID(9, 2, game::EnumRuneDisplayMode::Normal, game::eShowType::EQUIP);
        object->AddComponent<UIDragDropRune>();
    }
    // Ends the drag from inside the callback that announces it. All must be at rest before the
    // finger lifts: the copy hidden, the count back at 2, and no "dropped" entry from the later
    // Up.
    slotContainer->onDragged = [this](engine::GameObject& copy) {
        Note("dragged", copy);
        // The copy was made without a UIDragDropRune, so this relies on the pickup having added
        // one before onDragged runs.
        copy.GetComponent<UIDragDropRune>()->StopDragging(nullptr);
    };
    Run(1);
    Down({0, 300});
    MoveBy({0, 40});
    EXPECT_EQ(events, std::vector<std::string>{"dragged 1 rune copy"});
    EXPECT_FALSE(runeCopy->ActiveSelf());
    EXPECT_EQ(inSlot->RuneCount(), 2);
    Up();
    EXPECT_EQ(events.size(), 1u) << "no drop";
}

TEST_F(DragDropTest, PressingASecondRuneReleasesTheFirstCopyWithoutADrop) {
    RuneListHandler* first = Rune("first", -150.0f, 2);
    RuneListHandler* second = Rune("second", 150.0f, 2);
    Run(1);
    Down({-150, 0});
    MoveBy({0, 300});  // dragged over the slot, still held
    ASSERT_TRUE(runeCopy->ActiveSelf());
    EXPECT_EQ(first->RuneCount(), 1);
    // A second touch ID presses while touch 1 is still down. Both runes share one copy, so the
    // first drag must end and give its rune back, 1 to 2; the second rune is only pressed and
    // keeps its 2.
    camera->TouchDown(2, Screen(150, 0));
    EXPECT_FALSE(runeCopy->ActiveSelf());
    EXPECT_EQ(first->RuneCount(), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(second->RuneCount(), 2);
}

TEST_F(DragDropTest, ASmallWeaponWithoutACopyLogsAndDropsThePress) {
    // Has to exist before the gesture to catch its error. No copy is put under the drag layer, so
    // the pickup has nothing to show and must leave the item neither pressed nor dragging.
    testing_support::LogCapture log;
    engine::GameObject* object = Box("small", &pages->GetGameObject(), 0.0f, 0.0f);
    object->AddComponent<WeaponSmallHandler>()->SetInfo(12, true);
    auto* item = object->AddComponent<game::UIDragDropWeaponSmall>();
    Run(1);
    Down({0, 0});
    MoveBy({0, 40});
    Up();
    bool logged = false;
    for (const std::string& line : log.Lines(engine::LogType::Error))
        logged = logged || line.find("WeaponSmallHandler is NULL!!! ") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(item->IsPressed());
    EXPECT_FALSE(item->IsDragging());
}

class WeaponDragTest : public DragDropTest {
protected:
    // A weapon card in the list and the combined copy (card and small icon).
    WeaponCardHandler* Weapon(bool changeCount) {
        copy = Make("weapon copy", layer);
        copy->AddComponent<UIDragDropWeapon>();
        // The icon and the card are children of one copy, so the drag can swap them by activating
        // one and hiding the other.
        copySmall = Make("small", copy)->AddComponent<WeaponSmallHandler>();
        copyCard = Make("card", copy)->AddComponent<WeaponCardHandler>();
        copy->SetActive(false);
        engine::GameObject* object = Box("weapon", &pages->GetGameObject(), 0.0f, 0.0f);
        auto* card = object->AddComponent<WeaponCardHandler>();
        card->SetInfo(31, 4, game::EnumWeaponDisplayMode::Enabled, game::eShowType::INFO);
        object->AddComponent<UIDragDropWeapon>()->changeWeaponCount = changeCount;
        Run(1);
        return card;
    }
    float CardScale() const { return copyCard->GetTransform().LocalScale().x; }
    engine::GameObject* copy = nullptr;
    WeaponSmallHandler* copySmall = nullptr;
    WeaponCardHandler* copyCard = nullptr;
};

TEST_F(WeaponDragTest, TheCardCopyShrinksIntoItsIconOverASlotAndGrowsBackAway) {
    WeaponCardHandler* source = Weapon(true);
    Down({0, 0});
    MoveBy({0, 40});
    ASSERT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(source->GetWeaponCount(), 3);
    EXPECT_EQ(copyCard->GetWeaponID(), 31);
    // The copy's card gets -1 instead of the source's count, but takes over its ID and display
    // mode.
    EXPECT_EQ(copyCard->GetWeaponCount(), -1);
    EXPECT_EQ(copyCard->GetDisplayMode(), game::EnumWeaponDisplayMode::Enabled);
    EXPECT_EQ(copySmall->GetWeaponID(), 31);
    EXPECT_FLOAT_EQ(CardScale(), 0.5f);
    MoveBy({0, 260});  // over the slot
    EXPECT_TRUE(copy->GetComponent<UIDragDropWeapon>()->dropArea);
    // Exact frame times make the steps checkable. The scale falls by 4 per second, so 0.03 s takes
    // off 0.12: 0.5 goes to 0.38, then 0.26. Another 0.01 s would give 0.22 but stops at 0.25, and
    // there the card is hidden and the icon shown.
    engine.Frame(0.03);
    EXPECT_NEAR(CardScale(), 0.38f, 1e-4);
    engine.Frame(0.03);
    EXPECT_NEAR(CardScale(), 0.26f, 1e-4);
    EXPECT_TRUE(copyCard->GetGameObject().ActiveSelf());
    engine.Frame(0.01);
    EXPECT_FLOAT_EQ(CardScale(), 0.25f) << "0.5 to 0.25 in about 0.06 s";
    EXPECT_FALSE(copyCard->GetGameObject().ActiveSelf());
    EXPECT_TRUE(copySmall->GetGameObject().ActiveSelf());
    MoveBy({0, -260});  // away from slots
    EXPECT_FALSE(copy->GetComponent<UIDragDropWeapon>()->dropArea);
    // Ten frames, about 0.33 s, are enough to grow back. The limit of 0.6 lies above the 0.5 the
    // copy started with.
    Run(10);
    EXPECT_FLOAT_EQ(CardScale(), 0.6f) << "at most 0.6";
    EXPECT_TRUE(copyCard->GetGameObject().ActiveSelf());
    EXPECT_FALSE(copySmall->GetGameObject().ActiveSelf());
    Up();
    EXPECT_EQ(source->GetWeaponCount(), 4);
}

TEST_F(WeaponDragTest, WithoutChangeWeaponCountTheCountStays) {
    WeaponCardHandler* source = Weapon(false);
    Down({0, 0});
    MoveBy({0, 40});
    ASSERT_TRUE(copy->ActiveSelf());
    // With the flag off nothing is taken at the pickup, so the release must not add one either: 4,
    // not 5.
    EXPECT_EQ(source->GetWeaponCount(), 4);
    Up();
    EXPECT_EQ(source->GetWeaponCount(), 4);
}

// Get accepts an object or a component on it and returns the same container each time, so callers
// need not check whether one exists. reparentTarget is read only after a frame has run.
TEST_F(DragDropTest, GetAddsAContainerOnceAndItsTargetIsItself) {
    engine::GameObject* object = Make("area");
    UIDragDropContainer* container = UIDragDropContainer::Get(*object);
    EXPECT_EQ(UIDragDropContainer::Get(*object), container);
    EXPECT_EQ(UIDragDropContainer::Get(*container), container);
    Run(1);
    EXPECT_EQ(container->reparentTarget.Get(), &object->GetTransform());
}

} // namespace
