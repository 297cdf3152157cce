// The weapon inventory: its pages of owned weapons, the two filters held
// alike, the magnifier, the fusion mode and its show, and the rent slot.

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ServerBitArray.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "support/ReferenceImage.h"
#include "panels/ItemFilter.h"
#include "panels/UIPageView.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/cards/PanelWeapon.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace game {
namespace {

// The one is widened to 64 bits before the shift, as the filters' flags are compared as 64-bit
// values. The index must stay within 0 to 63.
constexpr std::uint64_t Bit(int i) { return std::uint64_t{1} << i; }
// Shown on the chip label and compared with each weapon's fusion cost; a cost of exactly 100 is
// still reached.
constexpr int Chips = 100;

// Each test starts on the open weapon inventory with eight weapons owned twice, 100 chips and 7
// refine stones. The tests drive the panel through its handlers and filters, run frames for
// redraws and slides, and compare its list with one worked out from the manager's records. Boxes
// and sent commands are caught by the lobby world's doubles.
class PanelWeaponTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        // Fusion and the rent slot each wait for their function, so both are unlocked here; the
        // test of the locked fusion takes them away again.
        ReturningPlayer({FunctionStateManager::FUNCTION_TYPE_MARK, FunctionStateManager::FUNCTION_TYPE_RENT_WEAPON});
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        PlayerGlobal::Instance()->Crafting(Chips);
        PlayerGlobal::Instance()->UpgradeStone(7);
        ManagerWeapon& weapons = ManagerWeapon::Instance();
        weapons.Reload();
        // Eight owned weapons: more than one page of six.
        for (int id : {5001, 5002, 5003, 5013, 5021, 5022, 5051, 7001}) weapons.GetItem(id)->Count(2);
        EnterLobby();
        lobby->SwitchSubScene("weapon", {}, false, true);
        ASSERT_TRUE(RunUntil([this] { return Active(PanelWeapon::PanelName); }));
        Run(3);
        screen = Panels().GetPanel<PanelWeapon>(PanelWeapon::PanelName);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->MissingParts().empty());
        // Drops what was sent while the lobby and the panel opened, so that the rent test can
        // compare the whole list of commands.
        sender->sent.clear();
    }
    // The support weapon lives in the shared manager and would otherwise fill the next test's rent
    // slot.
    void TearDown() override { ManagerWeapon::Instance().SupportWeaponID(0); }

    // 30 frames to the second, rounded: 0.4 s gives 12 frames, 0.5 s gives 15.
    void Seconds(float seconds) { Run(static_cast<int>(seconds * 30.0f + 0.5f)); }
    int Shown() const {
        int shown = 0;
        for (const auto& card : screen->Cards()) shown += card->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    void Click(ItemFilter& filter, int index) {
        filter.SelectItem(index, true);
        Run(2);
    }
    std::string Magnifier() const {
        return screen->btnPopSearch->GetComponent<engine::UISprite>()->SpriteName();
    }
    // Works out the expected list from the records, in the manager's order. A weapon must have all
    // bits of the mask; a mask of 0 lets every owned weapon through.
    static std::vector<std::int32_t> Owned(std::uint32_t mask) {
        std::vector<std::int32_t> ids;
        for (const SingleWeapon& weapon : ManagerWeapon::Instance().GetItems())
            if (weapon.Count() >= 1 && (weapon.AbilityFlag() & mask) == mask) ids.push_back(weapon.ID());
        return ids;
    }

    PanelWeapon* screen = nullptr;
};

TEST_F(PanelWeaponTest, OwnedWeaponsFillPagesOfSixInIdOrder) {
    EXPECT_EQ(screen->CurrentList(), Owned(0));
    EXPECT_EQ(screen->LastPage(), 1) << "(8 - 1) / 6";
    EXPECT_EQ(Shown(), 6);
    EXPECT_TRUE(screen->btnNextPage->ActiveSelf());
    EXPECT_FALSE(screen->btnBackPage->ActiveSelf());
    EXPECT_EQ(screen->Cards()[0]->GetWeaponID(), 5001);
    EXPECT_EQ(screen->Cards()[0]->GetWeaponCount(), 2);
    EXPECT_EQ(screen->txtChip->Text(), std::to_string(Chips));
    EXPECT_EQ(screen->txtRefineStone->Text(), "7");
    // Eight weapons less the six of the first page leave two. The next button goes on the last
    // page and the back button comes.
    screen->pageView->SetPage(screen->LastPage(), 1);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(screen->btnNextPage->ActiveSelf());
    EXPECT_TRUE(screen->btnBackPage->ActiveSelf());

    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(screen->pageView->Page(), 1) << "a redraw from outside keeps the page";
}

TEST_F(PanelWeaponTest, NoWeaponPassingTheFilterShowsNoCardAndNoPageButton) {
    screen->searchInput->SetValue("nothing-is-called-this");
    Run(2);
    EXPECT_TRUE(screen->CurrentList().empty());
    // An empty weapon list has last page 0, unlike the rune inventory, which expects 1 for its
    // empty list.
    EXPECT_EQ(screen->LastPage(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(screen->btnNextPage->ActiveSelf());
    EXPECT_FALSE(screen->btnBackPage->ActiveSelf());
}

TEST_F(PanelWeaponTest, ARaritySwitchReplacesTheOtherAndBothFiltersHoldTheSameSelection) {
    ItemFilter& compact = *screen->itemFilterCompact;
    ItemFilter& full = *screen->itemFilterFull;
    Click(compact, 1);
    // Rarities exclude each other: switch 2 puts out switch 1, so the flags hold a single bit.
    Click(compact, 2);
    EXPECT_EQ(compact.Flags(), Bit(2));
    EXPECT_EQ(full.Flags(), Bit(2)) << "mirrored without callbacks";
    EXPECT_EQ(screen->CurrentList(), Owned(EnumSearchWeaponFlags::zEpic));
    Click(compact, 2);
    EXPECT_EQ(compact.Flags(), 0u) << "the selected rarity clicked again leaves none";
    EXPECT_EQ(full.Flags(), 0u);

    // Bonus switches add up instead: after 4 and 6 both bits are set, and a weapon needs both
    // bonuses to stay listed.
    Click(full, 4);
    Click(full, 6);
    EXPECT_EQ(compact.Flags(), Bit(4) | Bit(6));
    const std::uint32_t both = EnumSearchWeaponFlags::vAttackDamage | EnumSearchWeaponFlags::vAttackPenetration;
    EXPECT_EQ(screen->CurrentList(), Owned(both)) << "every selected bonus is needed";
    // Makes sure that the second bonus really narrows the list. Were the two lists equal, the
    // comparison above could pass with that switch ignored.
    EXPECT_LT(screen->CurrentList().size(), Owned(EnumSearchWeaponFlags::vAttackDamage).size());
}

TEST_F(PanelWeaponTest, AFilterChangeOrSearchTextGoesBackToTheFirstPage) {
    screen->pageView->SetPage(screen->LastPage(), 1);
    // Setting the text is enough to go back to page 0, even when it is empty and filters nothing
    // out.
    screen->searchInput->SetValue("");
    Run(2);
    EXPECT_EQ(screen->pageView->Page(), 0);
    screen->pageView->SetPage(screen->LastPage(), 1);
    Click(*screen->itemFilterCompact, 0);
    EXPECT_EQ(screen->pageView->Page(), 0);
}

TEST_F(PanelWeaponTest, TheMagnifierTellsOfHiddenFiltersAndIgnoresPressesWhileThePopupSlides) {
    // The sprite tells the state: -1 for a closed popup without filters, -5 for a closed popup
    // with a filter in force, -3 once the popup is opening.
    EXPECT_EQ(Magnifier(), "magnifier -1");
    EXPECT_FALSE(screen->fxFilteredHiddenTip->ActiveSelf());
    screen->searchInput->SetValue("Sword");
    Run(2);
    screen->SetPopSearchButton(false);
    EXPECT_EQ(Magnifier(), "magnifier -5") << "a search text alone counts";
    EXPECT_TRUE(screen->fxFilteredHiddenTip->ActiveSelf());

    screen->OnPressMagnifier();
    EXPECT_EQ(Magnifier(), "magnifier -3");
    EXPECT_TRUE(screen->itemFilterCompact->GetGameObject().ActiveSelf()) << "both shown while it slides";
    EXPECT_TRUE(screen->itemFilterFull->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->btnBack->ActiveSelf()) << "the inventories hide their back button";
    // Pressed in the middle of the slide. Had this press counted, the popup would be closing again
    // and PopupOpen would be false after the wait.
    screen->OnPressMagnifier();
    Seconds(0.4f);
    EXPECT_FALSE(screen->itemFilterCompact->GetGameObject().ActiveSelf()) << "the second press changed nothing";
    EXPECT_TRUE(screen->PopupOpen());

    // The slide is over by now, so this press counts and closes the popup. The search text is
    // still set, which brings back -5 and not -1.
    screen->OnPressMagnifier();
    Seconds(0.4f);
    EXPECT_FALSE(screen->PopupOpen());
    EXPECT_EQ(Magnifier(), "magnifier -5");
    EXPECT_TRUE(screen->btnBack->ActiveSelf());
}

TEST_F(PanelWeaponTest, TheRaritySwitchesAreCopiedIntoThePopupAndBack) {
    Click(*screen->itemFilterCompact, 3);
    screen->OnPressMagnifier();
    Seconds(0.4f);
    EXPECT_EQ(screen->itemFilterFull->Flags(), Bit(3));
    // Replaces rarity 3 by 1 inside the popup, so bit 1 in the compact filter after closing can
    // only come from the popup.
    Click(*screen->itemFilterFull, 1);
    screen->OnPressMagnifier();
    Seconds(0.4f);
    EXPECT_EQ(screen->itemFilterCompact->Flags(), Bit(1));
}

TEST_F(PanelWeaponTest, TheFusionModeListsFusibleWeaponsNotOwnedByWhetherTheChipsReach) {
    screen->OnSwitchMode();
    // The change happens in stages: after 0.2 s the mode, the list and the cards are checked, and
    // the title and button texts after 0.3 s more.
    Seconds(0.2f);
    ASSERT_TRUE(screen->FusionMode());
    std::vector<std::int32_t> expected;
    for (const SingleWeapon& weapon : ManagerWeapon::Instance().GetItems())
        if (weapon.isFusible() && weapon.Count() < 1) expected.push_back(weapon.ID());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(screen->CurrentList(), expected);
    EXPECT_EQ(screen->pageView->Page(), 0);
    for (const auto& card : screen->Cards()) {
        if (!card->GetGameObject().ActiveSelf()) continue;
        const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(card->GetWeaponID());
        ASSERT_NE(weapon, nullptr);
        // A weapon offered for fusion is not owned; its card is given -1 in place of a count.
        EXPECT_EQ(card->GetWeaponCount(), -1);
        EXPECT_EQ(card->GetDisplayMode(),
                  Chips >= weapon->Fusion() ? EnumWeaponDisplayMode::Enabled : EnumWeaponDisplayMode::Disabled)
            << weapon->ID();
    }
    Seconds(0.3f);
    EXPECT_EQ(screen->pageTitle->Text(), screen->GetUIString(PanelWeapon::TextFusionTitle));
    EXPECT_EQ(screen->lbCraft->Text(), screen->GetUIString(PanelWeapon::TextFusionOn));
    EXPECT_TRUE(screen->craftOnBtnFx->ActiveSelf());
    EXPECT_FALSE(screen->craftOffBtnFx->ActiveSelf());
}

TEST_F(PanelWeaponTest, TwoModeClicksHalfASecondApartSwitchOnceAndALaterOneSwitchesBack) {
    screen->OnSwitchMode();
    Seconds(0.5f);
    screen->OnSwitchMode();
    EXPECT_TRUE(screen->FusionMode()) << "inside the 0.75 s lock";
    // 0.5 s and 0.3 s make 0.8 s since the first click, just past the 0.75 s lock, so the third
    // click counts. Shorter waits here would fall back inside the lock.
    Seconds(0.3f);
    screen->OnSwitchMode();
    EXPECT_FALSE(screen->FusionMode());
    Seconds(0.5f);
    EXPECT_EQ(screen->CurrentList(), Owned(0));
}

TEST_F(PanelWeaponTest, ALockedFusionShowsTheFunctionsCommentAndKeepsTheMode) {
    ServerBitArray none;
    // The two calls go together: the first hands over the unlock bits, here none, and the second
    // ends the update.
    PlayerApply::FunctionStateUnlocks(none);
    PlayerApply::FunctionStateEnd();
    // Boxes raised while the lobby opened must not count, as exactly one is expected.
    global->boxes.clear();
    // The redraw is what hides the rent slot after the unlocks changed; the refused mode switch is
    // not relied on for that.
    screen->MarkUIDirty();
    screen->OnSwitchMode();
    Run(2);
    EXPECT_FALSE(screen->FusionMode());
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0],
              FunctionStateManager::Instance().GetFunctionComment(FunctionStateManager::FUNCTION_TYPE_MARK));
    EXPECT_FALSE(screen->dropRent->ActiveSelf()) << "the rent slot waits for its function too";
}

TEST_F(PanelWeaponTest, TheCardsFlyOffAsClonesThatAreGoneOnceTheyLanded) {
    engine::Transform& layer = screen->cardsFlyoutParent->GetTransform();
    screen->OnSwitchMode();
    EXPECT_EQ(layer.ChildCount(), 6u) << "one clone per shown card";
    for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
        engine::GameObject& clone = layer.GetChild(i)->GetGameObject();
        // The clones fly across the live cards, so none of their widgets may have a collider that
        // could catch a click.
        for (auto* widget : clone.GetComponentsInChildren<engine::UIWidget>(true)) EXPECT_FALSE(widget->HasCollider());
    }
    // Card 5 starts 0.1 s late, turns 0.01 s later still and flies 0.3 s.
    Seconds(0.5f);
    EXPECT_EQ(layer.ChildCount(), 0u);
    // The real cards must be showing again once the clones are gone.
    for (const auto& card : screen->Cards()) EXPECT_TRUE(card->GetGameObject().ActiveSelf());
}

TEST_F(PanelWeaponTest, ACardDroppedOnTheRentSlotIsLentAndSentOnce) {
    EXPECT_FALSE(screen->btnRent->GetGameObject().ActiveSelf()) << "no support weapon: no icon";
    // The drag object carries the small icon of the dragged weapon as a child.
    engine::GameObject* drag = engine::GameObject::Create("drag", &screen->GetTransform());
    engine::GameObject* icon = engine::GameObject::Create("icon", &drag->GetTransform());
    auto* small = icon->AddComponent<WeaponSmallHandler>();
    small->SetInfo(5022, true);
    // The handler gets the dragged object itself and finds the weapon through the small icon below
    // it, so the icon has to be a child of that object.
    screen->OnDropRent(*drag);
    Run(2);
    EXPECT_EQ(ManagerWeapon::Instance().SupportWeaponID(), 5022);
    EXPECT_EQ(screen->btnRent->GetWeaponID(), 5022);
    EXPECT_TRUE(screen->btnRent->GetGameObject().ActiveSelf());
    using Command = lobby_testing::RecordingSender::Command;
    // One drop sends one command, whose last value is the lent weapon's id.
    EXPECT_EQ(sender->sent, (std::vector<Command>{Command{7u, 3, 5022}}));
    Click(*screen->itemFilterCompact, 1);
    EXPECT_EQ(sender->sent.size(), 1u) << "a redraw sends only what the server lacks";

    // 9013 is not among the weapons SetUp owns. The drop must leave the earlier loan in place and
    // send nothing more.
    small->SetInfo(9013, true);
    screen->OnDropRent(*drag);
    Run(2);
    EXPECT_EQ(ManagerWeapon::Instance().SupportWeaponID(), 5022) << "a weapon not owned is not lent";
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(PanelWeaponTest, TheRentSlotClickedWithoutAWeaponExplainsItAndWithOneOpensTheDetail) {
    global->boxes.clear();
    screen->OnClickRent();
    Run(2);
    ASSERT_EQ(global->boxes.size(), 1u);
    EXPECT_EQ(global->boxes[0], screen->GetUIString(PanelWeapon::TextNoSupportWeapon));
    // Sets the loan directly in the manager, so this click test does not depend on the drop.
    ManagerWeapon::Instance().SupportWeaponID(5002);
    screen->OnClickRent();
    ASSERT_TRUE(RunUntil([this] { return Active(ShowWeaponPram::PanelName); }));
}

TEST_F(PanelWeaponTest, TheHeroButtonOpensTheHeroListForTheWeaponPagesAndBackReturns) {
    screen->OnHero();
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero"; }));
    // Goes back through the lobby's own history, which must lead to the weapon inventory; the
    // panel's back button is tried afterwards and leads home.
    lobby->BackLastSubScene(false);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "weapon" && Active(PanelWeapon::PanelName); }));
    Run(3);
    screen->OnBack();
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
}

TEST_F(PanelWeaponTest, TheScreenAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // Fills the rent slot for the picture. TearDown clears it again.
    ManagerWeapon::Instance().SupportWeaponID(5013);
    screen->MarkUIDirty();
    Click(*screen->itemFilterCompact, 0);
    // One and a half seconds at 30 frames each, so the picture is taken at the same point of the
    // effects on each run.
    Run(45);
    ASSERT_TRUE(UntilTheFrameHasComeIn());
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "weapon_inventory.png",
                                                 "weapon_inventory");
}

} // namespace
} // namespace game
