// The weapon equip screen: the page's slots, placing and taking weapons off
// by the page's rules and refusals, the list's counts and the rent slot.

#include "../HeroEquipWorld.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/profile/PlayerGlobal.h"
#include "support/ReferenceImage.h"
#include "panels/UIDragDropItems.h"
#include "panels/UIPageView.h"
#include "ui/hero/cards/PanelEquipWeapon.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponEquipParm.h"

#include <gtest/gtest.h>

#include <tuple>

namespace game {
namespace {

using hero_testing::HeroId;
using Result = PanelEquipWeapon::DropResult;
using List = std::vector<std::int32_t>;

// The first four fill the page at the start of each test, and W is the owned weapon that is not
// yet on it.
constexpr int A = 5001, B = 5002, C = 5003, D = 5013, W = 5021;
constexpr int Shoes = 7001;
// Two variants of one weapon: a page takes only one of them, though one may replace the other in
// its slot.
constexpr int Unique1 = 8001, Unique2 = 8002;

// Opens the screen on a page with four weapons and a limit of six, owning two copies of each
// weapon used. Drags are played by calling the screen's handlers with a chosen container.
class PanelEquipWeaponTest : public hero_testing::HeroEquipWorld {
protected:
    void SetUp() override {
        HeroEquipWorld::SetUp();
        PlayerGlobal::Instance()->Crafting(100);
        for (int id : {A, B, C, D, W, Shoes, Unique1, Unique2}) ManagerWeapon::Instance().GetItem(id)->Count(2);
        page = hero->GetWeaponPage(0);
        page->SlotLimit(6);
        page->EquipList = {A, B, C, D};
        Go("equip_weapon", WeaponEquipParm{HeroId, 0});
        screen = Panels().GetPanel<PanelEquipWeapon>(PanelEquipWeapon::PanelName);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->MissingParts().empty());
        // Whatever opening the screen sent is dropped, so a test can compare the whole list with
        // what its own action sent.
        sender->sent.clear();
    }
    // The weapon manager outlives a test, so a support weapon set by one would still be there for
    // the next.
    void TearDown() override {
        ManagerWeapon::Instance().SupportWeaponID(0);
        HeroEquipWorld::TearDown();
    }
    // Reads what the slots show and not what the page holds: 0 is an empty slot and -1 a locked
    // one.
    std::vector<int> SlotIds() {
        std::vector<int> ids;
        for (const auto& slot : screen->Slots()) ids.push_back(slot->GetWeaponID());
        return ids;
    }
    // A drag object as the drag layer makes it: a small icon and a card under a weapon drag item.
    engine::GameObject& Dragged(int id) {
        // Built on the first call and then reused. Later calls only change the weapon on the icon.
        if (!drag) {
            drag = engine::GameObject::Create("drag", &screen->GetTransform());
            drag->AddComponent<UIDragDropWeapon>();
            engine::GameObject* icon = engine::GameObject::Create("small", &drag->GetTransform());
            small = icon->AddComponent<WeaponSmallHandler>();
        }
        small->SetInfo(id, true);
        return *drag;
    }
    // Drops weapon `id` on slot `slot` (-1: the slot area).
    void Drop(int id, int slot) {
        engine::GameObject* target = slot < 0 ? screen->dropEquip.Get() : &screen->Slots()[std::size_t(slot)]->GetGameObject();
        // The screen finds the drop target through this shared pointer, so it has to be set before
        // the handler runs and cleared after it.
        engine::UIDragDropContainer::current = target->GetComponent<engine::UIDragDropContainer>();
        screen->OnDropEquip(Dragged(id));
        engine::UIDragDropContainer::current = nullptr;
        Run(2);
    }
    // Runs no frames, so a test sees what the handler itself did to the page and the slots.
    void DragOff(int slot) {
        engine::UIDragDropContainer::current =
            screen->Slots()[std::size_t(slot)]->GetGameObject().GetComponent<engine::UIDragDropContainer>();
        screen->OnDragEquip(Dragged(0));
        engine::UIDragDropContainer::current = nullptr;
    }

    SingleEquipWeapon* page = nullptr;
    PanelEquipWeapon* screen = nullptr;
    engine::GameObject* drag = nullptr;
    WeaponSmallHandler* small = nullptr;
};

TEST_F(PanelEquipWeaponTest, APageShowsItsWeaponsThenEmptySlotsUpToItsLimitThenLockedOnes) {
    // Four weapons, then 6 - 4 = 2 empty slots, then six locked ones, which makes the twelve slots
    // of the screen.
    EXPECT_EQ(SlotIds(), (std::vector<int>{A, B, C, D, 0, 0, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(screen->pageTitle->Text(), engine::TextMarkup::Escape(page->PageName));
}

TEST_F(PanelEquipWeaponTest, TheRulesOfAPagePlaceAWeaponOrRefuseIt) {
    struct Case {
        const char* what;
        List before;
        int limit;
        int weapon;
        int target;
        Result result;
        List after;
    };
    // The target is a slot index, or -1 for the area. A target past the last weapon does not leave
    // a gap: slot 5 on a page of four puts the weapon at index 4.
    const Case cases[] = {
        {"onto a filled slot: inserted", {A, B, C, D}, 6, W, 1, Result::Placed, {A, W, B, C, D}},
        {"onto an empty slot: appended", {A, B, C, D}, 6, W, 5, Result::Placed, {A, B, C, D, W}},
        {"onto the area: appended", {A, B, C, D}, 6, W, -1, Result::Placed, {A, B, C, D, W}},
        {"full: replaces", {A, B, C}, 3, W, 1, Result::Placed, {A, W, C}},
        {"full, the area: nothing", {A, B, C}, 3, W, -1, Result::Ignored, {A, B, C}},
        {"full, the same weapon: nothing", {A, B, C}, 3, B, 1, Result::Ignored, {A, B, C}},
        {"a third copy", {A, A, C}, 6, A, -1, Result::Ignored, {A, A, C}},
        {"second shoes", {Shoes, A}, 6, Shoes, -1, Result::ShoesOnPage, {Shoes, A}},
        {"a unique variant beside its weapon", {Unique1, A}, 6, Unique2, -1, Result::UniqueOnPage, {Unique1, A}},
        {"a unique variant on its weapon's slot", {Unique1, A}, 6, Unique2, 0, Result::Placed, {Unique2, A}},
        {"a weapon not owned", {A}, 6, 5022, -1, Result::Ignored, {A}},
    };
    for (const Case& c : cases) {
        // The limit and the list are both set again for each case, so no case depends on the one
        // before.
        page->SlotLimit(c.limit);
        page->EquipList = c.before;
        // The rule works on a page alone, without the screen or a drag object, and its result says
        // whether a message is due.
        EXPECT_EQ(PanelEquipWeapon::PlaceWeapon(*page, c.weapon, c.target), c.result) << c.what;
        EXPECT_EQ(page->EquipList, c.after) << c.what;
    }
    // One copy owned less one on the page leaves none to place. In the table a third copy is
    // refused in the same way, with two owned.
    ManagerWeapon::Instance().GetItem(W)->Count(1);
    page->SlotLimit(6);
    page->EquipList = {W};
    EXPECT_EQ(PanelEquipWeapon::PlaceWeapon(*page, W, -1), Result::Ignored) << "owned once, on the page once";
}

TEST_F(PanelEquipWeaponTest, ARefusedDropShowsItsMessageAndAnAcceptedOneRedrawsTheSlots) {
    // The page is changed behind the screen's back, which is enough here because the drop reads
    // the page and not the drawn slots.
    page->EquipList = {Shoes, A};
    global->boxes.clear();
    Drop(Shoes, -1);
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0], GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, PanelEquipWeapon::TextShoesOnPage));
    page->EquipList = {Unique1};
    Drop(Unique2, -1);
    ASSERT_EQ(global->boxes.size(), 2u);
    EXPECT_EQ(global->boxes[1], GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, PanelEquipWeapon::TextUniqueOnPage));
    // The page holds one weapon, so slot 1 is its first empty slot and the weapon is appended
    // there.
    Drop(W, 1);
    EXPECT_EQ(page->EquipList, (List{Unique1, W}));
    EXPECT_EQ(SlotIds()[1], W);
}

TEST_F(PanelEquipWeaponTest, AWeaponDraggedOffASlotLeavesThePageAndGoesBackWhereItIsDropped) {
    DragOff(0);
    EXPECT_EQ(page->EquipList, (List{B, C, D}));
    // Three weapons are left and they close up, so slot 3, which showed D before, is now the empty
    // one.
    EXPECT_EQ(SlotIds()[3], 0) << "the slots show the page without it at once";
    // Slot 2 is filled by D at this point, so the weapon goes in before it and D moves one on.
    Drop(A, 2);
    EXPECT_EQ(page->EquipList, (List{B, C, A, D}));
    DragOff(2);
    // After the drag off only B, C and D are left. Slot 3 is therefore empty, and the weapon is
    // appended.
    Drop(A, 3);
    EXPECT_EQ(page->EquipList, (List{B, C, D, A}));
    DragOff(0);
    EXPECT_EQ(page->EquipList, (List{C, D, A})) << "released elsewhere it stays off";
}

TEST_F(PanelEquipWeaponTest, TheListShowsTheCopiesLeftAndNeverAUniqueWeaponOfAnotherHero) {
    const WeaponCardHandler* cardA = nullptr;
    for (const auto& card : screen->Cards())
        if (card->GetGameObject().ActiveSelf() && card->GetWeaponID() == A) cardA = card.Get();
    ASSERT_NE(cardA, nullptr);
    EXPECT_EQ(cardA->GetWeaponCount(), 1) << "owned twice, on the page once";
    EXPECT_TRUE(cardA->IsTmpWeaponCount);

    SingleWeapon* bound = ManagerWeapon::Instance().GetItem(Unique1);
    ASSERT_NE(bound, nullptr);
    const auto& list = screen->CurrentList();
    // The expected number follows from the design data: listed once if the weapon belongs to no
    // hero or to this one, otherwise not at all.
    EXPECT_EQ(std::count(list.begin(), list.end(), Unique1), bound->Hero() == 0 || bound->Hero() == HeroId ? 1 : 0);
}

TEST_F(PanelEquipWeaponTest, TheFusionModeListsWeaponsNotOwnedThatCannotBePlaced) {
    screen->OnSwitchMode();
    Run(10);
    EXPECT_TRUE(screen->FusionMode());
    EXPECT_EQ(screen->pageTitle->Text(), GameData::GetUIString(PanelUiDefine::PANEL_WEAPON, PanelEquipWeapon::TextFusionTitle));
    ASSERT_FALSE(screen->CurrentList().empty());
    // The first entry of this mode's list is a weapon with no copy owned, so the drop below is
    // ignored and the page stays as it was.
    const int notOwned = screen->CurrentList().front();
    EXPECT_LT(ManagerWeapon::Instance().GetItem(notOwned)->Count(), 1);
    Drop(notOwned, -1);
    EXPECT_EQ(page->EquipList, (List{A, B, C, D}));
}

TEST_F(PanelEquipWeaponTest, ARentDropSetsTheSupportWeaponAndSendsItAtOnce) {
    screen->OnDropRent(Dragged(B));
    Run(2);
    EXPECT_EQ(ManagerWeapon::Instance().SupportWeaponID(), B);
    EXPECT_EQ(screen->btnRent->GetWeaponID(), B);
    using Command = lobby_testing::RecordingSender::Command;
    // Compares everything sent since the set-up, so this also fails if the drop sends anything
    // besides the one command.
    EXPECT_EQ(sender->sent, (std::vector<Command>{Command{7u, 3, B}})) << "the next login's 366 key 5 keeps it";
    // A redraw sets the rent slot again from the manager, and that must not count as a new choice
    // and send it once more.
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(PanelEquipWeaponTest, AParameterWithoutAPageShowsLockedSlotsAndTakesNoDrop) {
    Go("home");
    // The hero has no page 5, so the screen holds no page, shows all twelve slots as locked and
    // has nothing for a drop to edit.
    Go("equip_weapon", WeaponEquipParm{HeroId, 5});
    EXPECT_EQ(screen->Page(), nullptr);
    EXPECT_EQ(SlotIds(), std::vector<int>(12, -1));
    Drop(W, -1);
    EXPECT_EQ(hero->GetWeaponPage(0)->EquipList, (List{A, B, C, D})) << "the last page is not edited";
}

TEST_F(PanelEquipWeaponTest, TheScreenAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // Set directly on the manager instead of by a drop, so the screen has to be marked for a
    // redraw before the rent slot shows it.
    ManagerWeapon::Instance().SupportWeaponID(C);
    screen->MarkUIDirty();
    // The frames run before the pixels are read, so the picture compared is the one after the
    // redraw.
    Run(45);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "equip_weapon.png",
                                                 "equip_weapon");
}

} // namespace
} // namespace game
