// The in-battle store opened from its template over a running battle:
// selection, buying by touch and by drop, replacing, throwing away, the
// confirmation that looks again when answered, and the redraw after an echo.

#include "HeroTurnFixture.h"
#include "battle/TutorialState.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "support/WidgetBox.h"
#include "scenes/MsgboxAck.h"
#include "ui/battle/store/PanelBattleStore.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Plays the in-battle store against a running hero turn by calling its touch, drag and drop
// handlers with the icons it shows. A purchase goes out as a request, and the hero's weapons
// change only when the echo comes back, so tests count sent requests at once and then run frames
// until the state follows. OpenStore must come first, as the other helpers reach icons through the
// store pointer it sets. Offers, equipment slots and the rented weapon share one selection number:
// offers use their slot, equipment adds its slot to EquipSelection, and the rented weapon has
// RentSelection.
class PanelBattleStoreTest : public HeroTurnTest {
protected:
    PanelBattleStoreTest()
    {
        weapons.Add(Part, 40);
        // The blade is crafted from the part, which the drop test relies on to replace without
        // asking.
        weapons.Add(Blade, 60).Units = {Part};
    }

    // Loads the panel once, then hides and shows it on every call, so the value arrives with a new
    // opening even when the store is already up. An empty value asks for no particular weapon.
    PanelBattleStore* OpenStore(std::any value = {})
    {
        PanelManager& panels = *PanelManager::Instance();
        if (!panels.GetPanel(BattleStoreScreen::PanelName))
            Open<PanelBattleStore>(BattleStoreScreen::PanelName);
        panels.SetPanelActive(BattleStoreScreen::PanelName, false);
        Frame();
        panels.SetPanelActive(BattleStoreScreen::PanelName, true, value);
        Frame();
        Frame();
        store = panels.GetPanel<PanelBattleStore>(BattleStoreScreen::PanelName);
        return store;
    }
    // The shown store icon of an offer.
    engine::GameObject& OfferIcon(int slot)
    {
        if (slot == PanelBattleStore::RentSelection)
            return store->rentWeaponHandler->GetGameObject();
        // Icons are matched by the slot they carry and not by their position in the list, since
        // bought offers have no icon. Inactive handlers are passed over.
        for (auto& handler : store->weaponNormalHandler)
            if (handler && handler->GetGameObject().ActiveSelf() &&
                PanelBattleStore::ParameterOf(handler->GetGameObject()) == slot)
                return handler->GetGameObject();
        // The function must return a reference, so it records the failure and hands back the
        // rented weapon's icon; the test goes on from there.
        ADD_FAILURE() << "no icon shows store slot " << slot;
        return store->rentWeaponHandler->GetGameObject();
    }
    // The slot must be a valid index; the -1 of DropOn never comes through here.
    engine::GameObject& EquipIcon(int slot) { return store->equipHandler[static_cast<std::size_t>(slot)]->GetGameObject(); }
    // Drops the selected offer's icon on an equipment slot (-1: the area).
    void DropOn(int slot, engine::GameObject& icon)
    {
        // The drop handler is given only the icon, so the target travels in this static. It is
        // cleared afterwards so that a later drop does not inherit it.
        engine::UIDragDropContainer::current =
            slot < 0 ? store->equipContainer.Get() : engine::UIDragDropContainer::Get(EquipIcon(slot));
        store->OnDropBuyEquip(icon);
        engine::UIDragDropContainer::current = nullptr;
        Frame();
    }
    // Answers the newest box, then runs two frames so that the waiting code can act. A failed
    // assertion here leaves this helper only, not the calling test.
    void Answer(MsgboxAck ack)
    {
        ASSERT_FALSE(global->boxes.empty());
        global->boxes.back()->Answer(ack);
        Frame();
        Frame();
    }
    std::size_t ThrowsSent() const
    {
        std::size_t throws = 0;
        // The size is tested first, so a short request is never read past its end. Each match adds
        // true, which counts as 1.
        for (const std::vector<std::uint8_t>& request : sender.sent)
            throws += request.size() > FightPassLayout::SentTypeOffset && request[0] == 13 &&
                      request[FightPassLayout::SentTypeOffset] == static_cast<std::uint8_t>(FightPassType::ThrowWeapon);
        return throws;
    }

    PanelBattleStore* store = nullptr;
};

TEST_F(PanelBattleStoreTest, TheTemplateHasEveryPartAndShowsTheHerosOffersAndMoney)
{
    ASSERT_TRUE(ReachHeroTurn());
    ASSERT_NE(OpenStore(), nullptr);
    EXPECT_EQ(store->MissingParts(), std::vector<std::string>{});
    ASSERT_EQ(store->weaponNormalHandler.size(), 12u);
    EXPECT_EQ(store->lbMoney->Text(), "1000");
    int shown = 0;
    for (auto& handler : store->weaponNormalHandler)
        shown += handler->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5) << "one icon per unbought offer";
    EXPECT_TRUE(store->rentWeaponHandler->GetGameObject().ActiveSelf());
    EXPECT_EQ(store->Selection(), 0) << "nothing chosen: the first entry";
    EXPECT_TRUE(store->WeaponPage->GetGameObject().ActiveSelf());
    EXPECT_EQ(store->WeaponPage->GetWeaponID(), Sword);
}

// The store is a page of its own over the battle screen: under its title,
// money and countdown the battle screen's labels (the round's clock, the
// hero's numbers) lie hidden behind its opaque backdrop, not shown through.
TEST_F(PanelBattleStoreTest, TheBattleScreensLabelsDoNotShowThroughTheStoresOwn)
{
    ASSERT_TRUE(ReachHeroTurn());
    ASSERT_NE(OpenStore(), nullptr);
    // Thirty frames let the opening settle before positions and alpha are measured.
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    engine::GameObject& page = store->GetGameObject();
    const engine::UISprite* back = nullptr;
    const engine::UIWidget* title = nullptr;
    for (std::size_t i = 0; i < page.ChildCount(); ++i) {
        const engine::GameObject* child = page.ChildAt(i);
        if (child->Name() == "back") back = child->GetComponent<engine::UISprite>();
        if (child->Name() == "title") title = child->GetComponent<engine::UIWidget>();
    }
    ASSERT_TRUE(back && title && store->lbMoney && store->lbCountDown);
    const testing_support::WidgetBox backdrop = testing_support::WidgetBox::Of(*back);
    const engine::UIWidget* own[] = {title, store->lbMoney.Get(), store->lbCountDown.Get()};
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(back->Panel(), nullptr);
    ASSERT_NE(hud->GetGameObject().GetComponent<engine::UIPanel>(), nullptr);
    // The panel with the higher depth is drawn on top, so an opaque backdrop hides what lies below
    // it.
    EXPECT_GT(back->Panel()->Depth(), hud->GetGameObject().GetComponent<engine::UIPanel>()->Depth());
    int under = 0;
    for (const engine::UILabel* label : hud->GetGameObject().GetComponentsInChildren<engine::UILabel>()) {
        // Labels that are switched off cannot show through and would only distort the count.
        if (!label->GetGameObject().ActiveInHierarchy()) continue;
        const testing_support::WidgetBox box = testing_support::WidgetBox::Of(*label);
        for (const engine::UIWidget* mine : own) {
            if (!testing_support::WidgetBox::Of(*mine).Overlaps(box)) continue;
            ++under;
            // An overlapping label must lie wholly inside the backdrop; a part sticking out would
            // stay visible beside the store.
            EXPECT_TRUE(backdrop.left <= box.left && backdrop.right >= box.right && backdrop.bottom <= box.bottom &&
                        backdrop.top >= box.top)
                << label->GetGameObject().Name() << " lies outside the store's backdrop";
            EXPECT_FLOAT_EQ(back->FinalAlpha(), 1.0f)
                << label->GetGameObject().Name() << " shows through under " << mine->GetGameObject().Name();
        }
    }
    // Without an overlap the checks inside the loops would never run, so at least one is demanded.
    EXPECT_GT(under, 0) << "the battle screen's top labels lie under the store's";
}

TEST_F(PanelBattleStoreTest, TheCardsWeaponPreselectsTheFirstUnboughtSlotElseTheRentedWeapon)
{
    ASSERT_TRUE(ReachHeroTurn());
    // The axe now stands in slots 1 and 5, so choosing 1 proves that the lower slot wins.
    hero->storeWeapon[5].weaponID = Axe;
    // std::any gives its content back only as the exact stored type, hence the cast to int.
    OpenStore(static_cast<int>(Axe));
    EXPECT_EQ(store->Selection(), 1);
    OpenStore(static_cast<int>(Sword));
    EXPECT_EQ(store->Selection(), 0) << "a store slot wins over the rented weapon";
    // With slot 0 bought, the rented weapon is the remaining match for the sword.
    hero->storeWeapon[0].isBuy = true;
    OpenStore(static_cast<int>(Sword));
    EXPECT_EQ(store->Selection(), PanelBattleStore::RentSelection);
}

TEST_F(PanelBattleStoreTest, AFirstTouchSelectsASecondBuysAndTheSelectionFollowsIntoSlotZero)
{
    ASSERT_TRUE(ReachHeroTurn());
    OpenStore();
    store->OnClickWeapon(OfferIcon(1));
    Frame();
    EXPECT_EQ(store->Selection(), 1);
    EXPECT_EQ(BuysSent(), 0u) << "the first touch only selects";
    store->OnClickWeapon(OfferIcon(1));
    Frame();
    EXPECT_EQ(BuysSent(), 1u);
    // Sending the request buys nothing yet; the offer counts as bought when the echo is applied,
    // within the limit given here.
    ASSERT_TRUE(RunUntil([&] { return hero->storeWeapon[1].isBuy; }, 60));
    Frame();
    EXPECT_EQ(hero->equipWeapon[0], Axe);
    EXPECT_EQ(store->Selection(), PanelBattleStore::EquipSelection) << "the bought weapon in slot 0 is selected";
    EXPECT_EQ(store->WeaponPage->GetWeaponID(), Axe);
    EXPECT_EQ(store->lbMoney->Text(), "900") << "redrawn after the echo";

    store->OnClickWeapon(OfferIcon(0));
    store->OnClickWeapon(OfferIcon(0));
    ASSERT_TRUE(RunUntil([&] { return hero->storeWeapon[0].isBuy; }, 60));
    Frame();
    // The axe already fills slot 0, so the sword lands in slot 1 and the selection follows it
    // there.
    EXPECT_EQ(store->Selection(), PanelBattleStore::EquipSelection + 1);
}

TEST_F(PanelBattleStoreTest, ADropOnAUsedSlotAsksUnlessItHoldsACraftingUnit)
{
    ASSERT_TRUE(ReachHeroTurn());
    hero->storeWeapon[6].weaponID = Blade;
    // Slot 0 holds a finished weapon, slot 1 a crafting unit, and 0 marks the empty slots: one
    // slot for each of the three drops below.
    hero->equipWeapon = {Axe, Part, 0, 0, 0, 0};
    OpenStore();
    store->OnDragWeapon(OfferIcon(0));
    EXPECT_EQ(store->Selection(), 0);
    DropOn(0, OfferIcon(0));
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, "store 3");
    EXPECT_EQ(BuysSent(), 0u);
    Answer(MsgboxAck::No);
    EXPECT_EQ(BuysSent(), 0u);

    store->OnDragWeapon(OfferIcon(6));
    DropOn(1, OfferIcon(6));
    // The list is not cleared, so a count still at 1 means that no second question was asked.
    EXPECT_EQ(global->boxes.size(), 1u) << "the blade is made of the part in slot 1";
    EXPECT_EQ(BuysSent(), 1u);
    ASSERT_TRUE(RunUntil([&] { return hero->storeWeapon[6].isBuy; }, 60));
    EXPECT_EQ(hero->equipWeapon[1], Blade);
    ASSERT_TRUE(Settle());

    store->OnDragWeapon(OfferIcon(0));
    DropOn(2, OfferIcon(0));
    EXPECT_EQ(global->boxes.size(), 1u) << "an empty slot takes the weapon at once";
    EXPECT_EQ(BuysSent(), 2u);
}

TEST_F(PanelBattleStoreTest, AReplaceConfirmedAfterTheStoreChangedSendsNothing)
{
    ASSERT_TRUE(ReachHeroTurn());
    hero->equipWeapon = {Axe, 0, 0, 0, 0, 0};
    OpenStore();
    store->OnDragWeapon(OfferIcon(0));
    DropOn(0, OfferIcon(0));
    // The weapon changes while the question is open, so Yes now refers to something that is no
    // longer there.
    hero->equipWeapon[0] = Relic;
    Answer(MsgboxAck::Yes);
    EXPECT_EQ(BuysSent(), 0u) << "the slot no longer holds the weapon the player agreed to replace";

    // The agreed weapon is put back, so the next refusal can come only from the offer having been
    // bought.
    hero->equipWeapon[0] = Axe;
    store->OnDragWeapon(OfferIcon(0));
    DropOn(0, OfferIcon(0));
    hero->storeWeapon[0].isBuy = true;
    Answer(MsgboxAck::Yes);
    EXPECT_EQ(BuysSent(), 0u) << "the offer went meanwhile";

    hero->storeWeapon[0].isBuy = false;
    // A bought offer has no icon, so the store needs a frame to show slot 0 again before OfferIcon
    // looks for it.
    Frame();
    store->OnDragWeapon(OfferIcon(0));
    DropOn(0, OfferIcon(0));
    Answer(MsgboxAck::Yes);
    EXPECT_EQ(BuysSent(), 1u);
    ASSERT_TRUE(RunUntil([&] { return hero->storeWeapon[0].isBuy; }, 60));
    EXPECT_EQ(hero->equipWeapon[0], Sword) << "replaced";
}

TEST_F(PanelBattleStoreTest, AFullEquipmentWarnsAndAnEquippedWeaponDroppedOnTheStoreIsThrownAfterAsking)
{
    ASSERT_TRUE(ReachHeroTurn());
    // All six slots are filled, so a weapon dropped on the open area has nowhere to go.
    hero->equipWeapon = {Axe, Axe, Axe, Axe, Axe, Relic};
    OpenStore();
    store->OnDragWeapon(OfferIcon(0));
    DropOn(-1, OfferIcon(0));
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, "store 8");
    EXPECT_EQ(global->boxes[0]->itemValue_3, 3);
    store->OnDragWeapon(OfferIcon(3));
    DropOn(-1, OfferIcon(3));
    EXPECT_EQ(BuysSent(), 1u) << "a consumable needs no slot";
    // Emptied so that the next check for no box speaks about the following drop alone.
    global->boxes.clear();
    ASSERT_TRUE(Settle());

    store->OnDropEquip(OfferIcon(0));
    EXPECT_TRUE(global->boxes.empty()) << "an offer dropped on the store does nothing";
    store->OnSelectWeapon(EquipIcon(5));
    EXPECT_EQ(store->Selection(), PanelBattleStore::EquipSelection + 5);
    store->OnDropEquip(EquipIcon(5));
    Frame();
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0]->title, "throw 201?");
    Answer(MsgboxAck::Yes);
    EXPECT_EQ(ThrowsSent(), 1u);
    // The slot empties when the echo arrives, not when the throw is sent.
    ASSERT_TRUE(RunUntil([&] { return hero->equipWeapon[5] == 0; }, 60));
}

TEST_F(PanelBattleStoreTest, DraggingAnEmptySlotIsStoppedAndANegativeSlotClearsTheSelection)
{
    ASSERT_TRUE(ReachHeroTurn());
    OpenStore();
    store->OnClickWeapon(OfferIcon(1));
    // Offer 1 was selected beforehand, so a drag that wrongly took hold would move the selection.
    store->OnDragWeapon(EquipIcon(2));
    EXPECT_EQ(store->Selection(), 1) << "an empty slot cannot be picked up";
    store->SetSelectEquip(-1);
    EXPECT_EQ(store->Selection(), -1);
}

TEST_F(PanelBattleStoreTest, InTheLessonsBuyingStepOnlySlotZeroSellsAndTheStoreClosesOnlyAtItsStep)
{
    ASSERT_TRUE(ReachHeroTurn());
    // The lesson's flags are set before the store opens, so it opens already in the buying step.
    match.tutorial = true;
    PanelBattleTutorial::isBuyMode = true;
    TutorialState& lesson = TutorialState::Instance();
    lesson.eMessageStep = TutorialStep::T2Buy02;
    lesson.tutorialMessageOn = true;
    OpenStore();
    store->OnClickWeapon(OfferIcon(1));
    // Outside the lesson this second touch would buy, as the touch test shows.
    store->OnClickWeapon(OfferIcon(1));
    Frame();
    EXPECT_EQ(BuysSent(), 0u) << "only the first offer in the buying step";
    store->OnClickWeapon(OfferIcon(0));
    store->OnClickWeapon(OfferIcon(0));
    Frame();
    EXPECT_EQ(BuysSent(), 1u);
    EXPECT_TRUE(PanelBattleTutorial::_isClick) << "the purchase reports the step";

    store->OnClickBack(*store->btnBack);
    Frame();
    EXPECT_TRUE(store->IsActive()) << "before its closing step the store stays";
    // The back button is the same as before; the changed step alone lets the store close, and
    // closing ends the buying mode.
    lesson.eMessageStep = TutorialStep::T2Buy03;
    store->OnClickBack(*store->btnBack);
    Frame();
    EXPECT_FALSE(store->IsActive());
    EXPECT_FALSE(PanelBattleTutorial::isBuyMode);
    // TutorialState is a shared instance that outlives the test, so its steps are reset for the
    // tests after it.
    lesson.ResetSteps();
}

} // namespace
} // namespace game::testing
