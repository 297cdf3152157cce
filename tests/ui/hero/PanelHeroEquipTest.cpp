// The hero equipment screen in the lobby, opened by its page "heroequip":
// page choice, the buy tab's prices, the back button's ways out, and the
// weapon page's slots, swaps, automatic fill and strip.

#include "ui/hero/HeroEquipWorld.h"

#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/AutoWeaponDataPacket.h"
#include "design/GameData.h"
#include "design/HeroDataPacket.h"
#include "design/RunesDataPacket.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/HeroLoadoutRecord.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "panels/UIPageView.h"
#include "ui/hero/AnsweringGlobal.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/SkillOffer.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/PanelSkillInfo.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/RuneEquipParm.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/lobby/home/PanelLobbyScreen.h"
#include "panels/PanelTutorial.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <type_traits>

namespace game {
namespace {

using hero_testing::HeroId;
using hero_testing::IronSword;
using hero_testing::OakBow;
using hero_testing::Staff;
using hero_testing::Blade;

// Opens the screen through the lobby, calls its drag, tap and tutorial handlers as the widgets
// would, and compares the hero's page data, the drawn slots and the stored record. A handler
// changes the hero's pages first; a redraw then updates the slots and writes the record, so checks
// on those come after Run. Further fixtures build on this one in a chain for runes, tabs and
// skills, and their SetUp methods call the parent's first. Handlers that may ask the player are
// coroutines, started on the screen's worker and moved on by Run.
class PanelHeroEquipTest : public hero_testing::HeroEquipWorld {};

// The order of the openings matters: None is first tried on a screen that has shown no page yet,
// where Weapon is the fallback, and again after Rune has been shown.
TEST_F(PanelHeroEquipTest, ThePageOnANewScreenIsWeaponsAndNoneKeepsTheLastPage) {
    ASSERT_NE(Open(Pram()), nullptr);
    EXPECT_TRUE(Active(PanelHeroEquip::PanelName));
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);
    EXPECT_EQ(screen->WeaponPageSlotLight->GetTransform().LocalPosition(), glm::vec3(-385.0f, 271.0f, 0.0f));
    Go("home");
    EXPECT_FALSE(Active(PanelHeroEquip::PanelName)) << "leaving the page hides the screen";
    Open(Pram(eheroEqMode::Rune));
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Rune);
    Go("home");
    Open(Pram());
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Rune) << "None keeps the page shown last";
}

// The lobby home opens the screen from its hero carousel: a tap on the
// centred hero on the hero's weapons when the hero can be used, else on its
// story; a long press on the story.
TEST_F(PanelHeroEquipTest, TheLobbysHeroOpensTheScreenOnItsWeaponsOrItsStory) {
    auto* home = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
    ASSERT_NE(home, nullptr);
    // Waits for the lobby to change its sub-scene and then gives the screen three more updates to
    // appear. It fetches the screen itself, since these entries do not go through Open, and it
    // returns false for a missing screen, a hidden one or one that shows another hero.
    const auto opened = [this] {
        Run(3);
        RunUntil([&] { return lobby->SubSceneName() == "heroequip"; });
        Run(3);
        screen = Panels().GetPanel<PanelHeroEquip>(PanelHeroEquip::PanelName);
        return screen && Active(PanelHeroEquip::PanelName) && screen->HeroID == HeroId;
    };
    home->OnClickHero(HeroId);
    ASSERT_TRUE(opened());
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Equipment);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);
    EXPECT_EQ(SlotId(0), IronSword);
    EXPECT_EQ(SlotId(2), Staff);

    Go("home");
    home->OnPressHero(HeroId);
    ASSERT_TRUE(opened());
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Story);

    Go("home");
    // Purchase and free use are both taken away, so that no way to use the hero is left.
    hero->isBought = false;
    hero->isFreeUse = 0;
    home->OnClickHero(HeroId);
    ASSERT_TRUE(opened());
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Story) << "a hero the player cannot use shows its story";
}

TEST_F(PanelHeroEquipTest, TheFramesBannerHidesAndItsBottomBarGivesWayToTheStoryFace) {
    // The frame starts in states the screen does not want, so the two checks after Open cannot
    // pass by leaving things as they were.
    PanelFrame::bannerTopActive(true);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::ShowHeroBtn);
    Open(Pram(eheroEqMode::Weapon, eEntranceMode::Equipment));
    EXPECT_FALSE(PanelFrame::bannerTopActive());
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Show);

    // The face is switched behind the screen's back, so the bar follows at the redraw. Switching
    // back afterwards shows that the bar is set anew at redraws and not just once on opening.
    screen->_entranceMode = eEntranceMode::Story;
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Hide) << "the Story face reaches over the bar";
    screen->_entranceMode = eEntranceMode::Equipment;
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(PanelFrame::bannerBottomMode(), PanelFrame::eFrameBottom::Show);

}

TEST_F(PanelHeroEquipTest, SlotsShowTheWeaponsThenEmptySlotsThenLockedOnesAndTheBuyTabShowsPrices) {
    Open(Pram(eheroEqMode::Weapon));
    ASSERT_EQ(screen->btnOnWeapon().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // Page 0 holds three weapons and has eight usable slots out of twelve. Slot 2 therefore
        // shows the third weapon, slots 3 to 7 show 0 for empty, and slots 8 to 11 show -1 for
        // locked.
        const int expected = i < 3 ? Page0()[static_cast<std::size_t>(i)] : i < 8 ? 0 : -1;
        EXPECT_EQ(SlotId(i), expected) << "slot " << i;
    }
    // The argument true makes the search include inactive children.
    EXPECT_EQ(screen->spEditPageWeapon[0]->GetComponentInChildren<engine::UILabel>(true)->Text(),
              hero->GetWeaponPage(0)->PageName);

    // Pages 0 and 1 belong to the hero, so index 2 is the tab that sells the next page.
    screen->SetSelectPage(2);
    BuyingComponet& price = *screen->BuyingInfo;
    EXPECT_TRUE(price.GetGameObject().ActiveSelf());
    EXPECT_EQ(price.MoneyPrice(), GameData::GetUseNumValue(7, 0));
    EXPECT_EQ(price.GoldPrice(), GameData::GetUseNumValue(8, 0));
    EXPECT_FALSE(screen->Group_wear->ActiveSelf());
    // Called directly, so the slots can be read without waiting for an update.
    screen->UpdateWeaponPage();
    EXPECT_EQ(SlotId(0), -1) << "the buy tab shows every slot locked";

    screen->SetSelectPage(0);
    EXPECT_FALSE(price.GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->Group_wear->ActiveSelf()) << "a bought page brings the wear group back";
    EXPECT_TRUE(screen->isShowGroupWear);
}

TEST_F(PanelHeroEquipTest, ExtraCopiesGoAtTheRedrawAndASwapIsStoredByTheNextRedraw) {
    // Staff stands in the list twice while one is owned. The redraw that comes with opening drops
    // the second copy and keeps the first in its place.
    hero->GetWeaponPage(0)->EquipList = {IronSword, OakBow, Staff, Staff};
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff})) << "one Staff owned: the extra goes";

    // Slot 5 lies behind the three weapons of the page. The list has no gaps, so a weapon cannot
    // be parked there.
    Drag(0, 5);
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff})) << "an empty slot takes nothing";
    Run(2);
    EXPECT_EQ(SlotId(0), IronSword) << "the drag end put the weapon back";

    // Slots 0 and 2 trade places and OakBow stays in the middle. The hero's page and the slot have
    // the new order at once, while the stored copy gets it at the redraw forced below.
    Drag(0, 2);
    EXPECT_EQ(Page0(), (std::vector<int>{Staff, OakBow, IronSword}));
    EXPECT_EQ(SlotId(0), Staff);
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(StoredPage0(), (std::vector<int>{Staff, OakBow, IronSword}));
}

TEST_F(PanelHeroEquipTest, ADropAfterTheDragHasBeenHandledSwapsNothing) {
    Open(Pram(eheroEqMode::Weapon));
    // Start and end without a drop: the two updates that follow handle the release and reset the
    // drag index to -1. The late drop then has no source index, although it still names slot 1 as
    // the dragged object.
    screen->OnDragEquipStart(Slot(0));
    screen->OnDragEquipEnd(Slot(0));
    Run(2);
    EXPECT_EQ(screen->dragEquipIndex, -1) << "the fields go once the release is handled";
    screen->OnDropEquip(Slot(2), &Slot(1));
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff}));

    screen->OnDragEquipStart(Slot(0));
    // The screen has not been redrawn, so slot 2 still looks filled while the list has one entry
    // left. Index 2 now lies past its end, and the drop has to check the list as it is now.
    hero->GetWeaponPage(0)->EquipList = {IronSword};  // a push pruned the page meanwhile
    screen->OnDropEquip(Slot(2), &Slot(0));
    EXPECT_EQ(Page0(), std::vector<int>{IronSword});
}

TEST_F(PanelHeroEquipTest, AutoEquipOnAnEmptyPageAsksNothingAndOnAFullOneAsksFirst) {
    Open(Pram(eheroEqMode::Weapon));
    engine::GameObject& firstCase = *screen->btnEquipCase[0];
    // Emptied so that the count below covers this click alone.
    global->boxes.clear();
    // The handler is a coroutine: handing it to the worker starts it, and the question and its
    // outcome come with the updates of Run. No answer is prepared, so the box counts as closed.
    screen->GetWorker() / RoutinePtr(screen->OnClickEquipCase(firstCase));
    Run(2);
    EXPECT_EQ(global->boxes.size(), 1u) << "a filled page asks";
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff})) << "closed: nothing changes";

    // With no weapons on the page there is nothing to lose, so the fill goes ahead without a
    // question.
    hero->GetWeaponPage(0)->EquipList.clear();
    global->boxes.clear();
    screen->GetWorker() / RoutinePtr(screen->OnClickEquipCase(firstCase));
    Run(3);
    EXPECT_TRUE(global->boxes.empty());
    EXPECT_FALSE(Page0().empty()) << "filled from the owned weapons";
    EXPECT_FALSE(screen->PopAutoEquip->ActiveSelf());
}

TEST_F(PanelHeroEquipTest, TheStripSlidesOncePerPageKindChange) {
    Open(Pram(eheroEqMode::Rune));
    // Code 2 asks for the weapon page. The mode changes within one update, while the strip needs
    // several more to arrive.
    screen->onPanelTutorial({2});
    Run(1);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);
    Run(12);
    // The strip's resting places are 770 apart: 0 for weapons, -770 for runes and -1540 for
    // skills. EquipPage is ordered otherwise, with skills at 0, weapons at 1 and runes at 2.
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(screen->EquipPage[1]->ActiveSelf());
    EXPECT_FALSE(screen->EquipPage[0]->ActiveSelf()) << "only the weapon page stays once the strip stands";
    // The last mode has caught up with the current one, so no slide is pending.
    EXPECT_EQ(screen->_lastHeroEqMode, eheroEqMode::Weapon);
}

TEST_F(PanelHeroEquipTest, BackLeavesByTheShopTheHomeOrTurnsTheStoryFaceToWeapons) {
    Open(Pram(eheroEqMode::Weapon, eEntranceMode::Story));
    screen->OnBack(*screen->btnBack);
    Run(2);
    EXPECT_EQ(lobby->SubSceneName(), "heroequip") << "a bought hero entered from home turns to its weapons";
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Equipment);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);

    // Set by hand to take the second way out, since the first press turned the face to weapons and
    // stayed on the screen.
    screen->_isBackToHome = true;
    screen->OnBack(*screen->btnBack);
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "home"; }));
    // Leaving also records the shown hero as the one used last.
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), HeroId);

    Open(Pram(eheroEqMode::Weapon));
    // These two statics imitate an arrival from the shop. On the way back the shop mode must
    // survive, the from-shop mark must be used up, and the from-hero mark must be set for the shop
    // to find.
    SubSceneShop::shopMode = SubSceneShop::eShopMode::Skin;
    PanelShopStatics::isFromPanelShop = true;
    screen->OnBack(*screen->btnBack);
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "shop"; }));
    EXPECT_EQ(SubSceneShop::shopMode, SubSceneShop::eShopMode::Skin);
    EXPECT_TRUE(PanelHeroStatusStatics::isFromHeroStatus);
    EXPECT_FALSE(PanelShopStatics::isFromPanelShop);
}

TEST_F(PanelHeroEquipTest, ClearingEmptiesTheShownPageAndTheRedrawStoresIt) {
    // Nothing in the template raises it: the function area takes single items off.
    Open(Pram(eheroEqMode::Weapon));
    // The back button merely fills the sender argument. No redraw is requested here, so the
    // handler has to bring about the one that stores the empty page.
    screen->OnClickClearWear(*screen->btnBack);
    Run(2);
    EXPECT_TRUE(Page0().empty());
    EXPECT_TRUE(StoredPage0().empty());
    // 0 stands for an empty slot that can be used, as opposed to -1 for a locked one.
    EXPECT_EQ(SlotId(0), 0);
}

// The rune page: the selected page's slots, points, unique rune text and
// ability summary, and moving runes by drag.
class PanelHeroEquipRuneTest : public PanelHeroEquipTest {
protected:
    static constexpr int Might = 1, Dawn = 10;  // Dawn: unique, bound to hero 1
    // Ids of the rows that SetUpTestSuite adds to the rune table.
    static constexpr int Heavy = 11, Keen = 12, Wild = 13;
    // Runs once for each suite built on this fixture, derived ones included, and after the base
    // suite's setup because it extends the table found then. The new table starts from a copy of
    // the present rows, so the runes known so far remain beside the added ones.
    static void SetUpTestSuite() {
        PanelHeroEquipTest::SetUpTestSuite();
        // Two dear runes (costs 10 and 12) and a unique rune bound to no hero.
        std::vector<RunesGameData> rows = RunesDataPacket::Instance()->DataList;
        RunesGameData heavy;
        heavy.id = Heavy;
        heavy.Shape = 1;
        heavy.Rarity = 2;
        heavy.Name = "Heavy Rune";
        heavy.Cost = 10;
        heavy.vAttackDamage = 20;
        // Copied from Heavy, so fields that should differ must be overwritten. The flat damage
        // goes back to 0 to leave Keen with its 5 percent alone, which keeps the two parts of the
        // ability text apart.
        RunesGameData keen = heavy;
        keen.id = Keen;
        keen.Name = "Keen Rune";
        keen.Rarity = 3;
        keen.Cost = 12;
        keen.vAttackDamage = 0;
        keen.pAttackDamage = 5;
        // Also a copy of Heavy, with the flat damage cleared so that Wild adds hit points and does
        // not disturb the damage line.
        RunesGameData wild = heavy;
        wild.id = Wild;
        wild.Name = "Wild Heart";
        wild.Rarity = 4;
        wild.Cost = 2;
        wild.vAttackDamage = 0;
        wild.vHp = 10;
        wild.Description = "Wild at heart.";
        rows.insert(rows.end(), {heavy, keen, wild});
        auto table = std::make_shared<RunesDataPacket>();
        table->DataList = rows;
        table->Init();
        table->Touch();
    }
    void SetUp() override {
        PanelHeroEquipTest::SetUp();
        hero_testing::UnlockEveryRuneSlot();
        // One copy of each rune is owned. A test that puts the same rune on a page twice therefore
        // has one too many.
        for (int id : {Might, Dawn, Heavy, Keen, Wild}) ManagerRune::Instance().GetItem(id)->Count = 1;
        // Two pages make tab 2 the buy tab. The first page is fetched after the count is set and
        // emptied, so a test starts with all 26 points free.
        hero->RunePageCount(2);
        hero->UseRunePage = 0;
        page = hero->GetRunePage(0);
        page->ClearAllEquip();
    }
    RuneListHandler& Rune(int i) { return *screen->btnPickRune()[static_cast<std::size_t>(i)]; }
    int RuneAt(int i) { return Rune(i).RuneID(); }
    std::string Ability(int i) { return screen->Label_Rune_Num[static_cast<std::size_t>(i)]->Text(); }
    // The order and the missing update in between matter. The drop arrives after the drag end but
    // before the next update, which would reset the drag index and turn the drop into a no-op.
    // Target comes first in OnDropEquip, source second.
    void DragRune(int from, int to) {
        screen->OnDragEquipStart(Rune(from).GetGameObject());
        screen->OnDragEquipEnd(Rune(from).GetGameObject());
        screen->OnDropEquip(Rune(to).GetGameObject(), &Rune(from).GetGameObject());
        Run(2);
    }

    // The hero's first rune page, owned by the hero and set in SetUp, so edits through it are
    // edits to what the screen draws.
    SingleEquipRune* page = nullptr;
};

TEST_F(PanelHeroEquipRuneTest, ThePageShowsItsRunesFreePointsUniqueTextAndAbilities) {
    // Wild is unique and goes into slot 1, one of the gold slots 0 to 2. Heavy and Keen are
    // ordinary runes and take slots behind them.
    ASSERT_TRUE(page->SetRuneID(3, Heavy));
    ASSERT_TRUE(page->SetRuneID(4, Keen));
    ASSERT_TRUE(page->SetRuneID(1, Wild));
    Open(Pram(eheroEqMode::Rune));
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    ASSERT_EQ(screen->btnPickRune().size(), 13u);
    EXPECT_EQ(RuneAt(3), Heavy);
    EXPECT_EQ(RuneAt(4), Keen);
    EXPECT_EQ(RuneAt(0), 0);
    EXPECT_EQ(Rune(0).spRuneBack->SpriteName(), RuneListHandler::SlotSprite(3)) << "an open gold slot";
    EXPECT_EQ(Rune(5).spRuneBack->SpriteName(), RuneListHandler::SlotSprite(1));
    EXPECT_EQ(screen->RestPoint->Text(), screen->GetUIString(14, "2")) << "26 - 10 - 12 - 2";
    EXPECT_EQ(screen->LabelRuneInfo->Text(), "Wild at heart.");
    // Heavy gives the flat 20 and Keen the 5 percent, each on its own line. The first check ties
    // the text to its string entries, and the second pins what the player reads.
    EXPECT_EQ(Ability(0), screen->GetUIString(38, "20") + "\n" + screen->GetUIString(39, "5"));
    EXPECT_EQ(Ability(0), "+20\n+5%");
    EXPECT_FALSE(screen->lockedRunePageBG->ActiveSelf());

    // Wild gives back 2 points and Heavy 10, so Keen's 12 leave 14 of 26. With no unique rune left
    // on the page the info text falls back to string 22.
    page->RemoveRune(1);
    page->RemoveRune(3);
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(screen->RestPoint->Text(), screen->GetUIString(14, "14"));
    EXPECT_EQ(Ability(0), "+5%") << "the percent alone: one line";
    EXPECT_EQ(screen->LabelRuneInfo->Text(), screen->GetUIString(22));

    page->SetRuneID(3, Heavy);
    // Computed from the page itself, so it is right without a redraw: 26 - 10 - 12 = 4.
    EXPECT_EQ(page->EquipPonit(), 4) << "costs 10 and 12 leave 4 points";
}

TEST_F(PanelHeroEquipRuneTest, ACopyThePlayerNoLongerOwnsLeavesAtTheRedrawAndLockedSlotsShowLocked) {
    ASSERT_TRUE(page->SetRuneID(3, Might));
    // SetRuneID accepts the second copy although one is owned. Ownership is enforced later, when
    // the screen redraws the page.
    ASSERT_TRUE(page->SetRuneID(5, Might));
    // One bit stands for each of the 13 slots. Clearing bit 12 of 0x1FFF gives 0x0FFF, which
    // leaves slots 0 to 11 open and locks the last one.
    ManagerHero::Instance().RuneSlotLimit(0x1FFF & ~(1 << 12));
    Open(Pram(eheroEqMode::Rune));
    EXPECT_EQ(page->GetEquipCountByRuneID(Might, 13), 1) << "one owned: one copy stays";
    // The remaining Might costs 1 point, so 26 becomes 25. Had both copies stayed, the label would
    // show 24.
    EXPECT_EQ(screen->RestPoint->Text(), screen->GetUIString(14, "25"));
    EXPECT_EQ(Rune(12).spRuneBack->SpriteName(), RuneListHandler::SlotSprite(0)) << "not bought";

    screen->onPanelTutorial({7});
    // Index 2 lies behind the two rune pages and is the buy tab. It has no runes, so the points go
    // back to the full 26 and the slots are hidden under the cover.
    screen->SetSelectPage(2);
    screen->UpdateRunePage();
    EXPECT_TRUE(screen->lockedRunePageBG->ActiveSelf()) << "the buy tab is covered";
    EXPECT_FALSE(Rune(3).GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->RestPoint->Text(), screen->GetUIString(14, "26"));
    EXPECT_TRUE(screen->spEditPageRuneLock[2]->ActiveSelf());
    EXPECT_FALSE(screen->spEditPageRuneLock[1]->ActiveSelf());
}

TEST_F(PanelHeroEquipRuneTest, TheHerosOwnUniqueRuneStaysAndOtherRunesMoveSwapOrLeave) {
    // The three runes stand for the three cases: Dawn is unique and bound to the hero, Wild is
    // unique but bound to nobody, and Might is ordinary.
    ASSERT_TRUE(page->SetRuneID(0, Dawn));
    ASSERT_TRUE(page->SetRuneID(1, Wild));
    ASSERT_TRUE(page->SetRuneID(3, Might));
    Open(Pram(eheroEqMode::Rune));
    DragRune(0, 4);
    EXPECT_EQ(page->GetRuneID(0), Dawn) << "the bound rune does not move";
    EXPECT_EQ(RuneAt(0), Dawn) << "and is drawn back in its slot";
    // The same pair of rules seen from the other side: a drop onto the bound rune must leave the
    // source in its slot as well.
    DragRune(3, 0);
    EXPECT_EQ(page->GetRuneID(0), Dawn) << "nor is it displaced";
    EXPECT_EQ(page->GetRuneID(3), Might);

    // Unlike weapons, runes keep their slot numbers, so an empty slot is a valid target and the
    // old slot becomes empty.
    DragRune(3, 6);
    EXPECT_EQ(page->GetRuneID(3), 0);
    EXPECT_EQ(page->GetRuneID(6), Might) << "moved onto an empty slot";
    EXPECT_EQ(RuneAt(6), Might);
    DragRune(1, 2);
    EXPECT_EQ(page->GetRuneID(2), Wild) << "a unique rune moves between gold slots";
    // Slot 5 is an ordinary slot and cannot hold a unique rune. The drop neither places Wild nor
    // returns it to slot 2, and the drag's index and carried picture are cleared as after other
    // drops.
    DragRune(2, 5);
    EXPECT_EQ(page->GetRuneID(5), 0);
    EXPECT_EQ(page->GetRuneID(2), 0) << "a unique rune on a normal slot leaves the page, unasked";
    EXPECT_EQ(screen->dragEquipIndex, -1);
    EXPECT_FALSE(screen->dragEquip_rune->ActiveSelf());
}

TEST_F(PanelHeroEquipRuneTest, TheStripSlidesToTheRunePageAndTheWeaponPageBack) {
    Open(Pram(eheroEqMode::Weapon));
    // Code 7 asks for the rune page and code 2, further down, for the weapon page. Twelve updates
    // cover one slide.
    screen->onPanelTutorial({7});
    Run(12);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, -770.0f);
    EXPECT_TRUE(screen->EquipPage[2]->ActiveSelf());
    EXPECT_FALSE(screen->EquipPage[1]->ActiveSelf());
    // The same place as the weapon page's light when its first page is selected.
    EXPECT_EQ(screen->RunePageSlotLight->GetTransform().LocalPosition(), glm::vec3(-385.0f, 271.0f, 0.0f));
    EXPECT_EQ(screen->btnGoWear->GetComponentInChildren<engine::UILabel>(true)->Text(), screen->GetUIString(11));
    screen->onPanelTutorial({2});
    Run(12);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(PanelHeroEquipRuneTest, TheRunePageAtItsDesignSizeMatchesItsReference) {
    // One bound, two dear and one cheap rune fill the page, 23 points for the last three, so the
    // picture covers gold and ordinary slots.
    page->SetRuneID(0, Dawn);
    page->SetRuneID(3, Heavy);
    page->SetRuneID(4, Keen);
    page->SetRuneID(5, Might);
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    Open(Pram(eheroEqMode::Rune));
    // Long enough for the strip and the opening to come to rest, since a picture taken in motion
    // would not be repeatable.
    Run(45);
    testing_support::ExpectMatchesReferenceImage(
        device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_rune_page.png", "hero_equip_rune_page");
    renderer.Detach();
}

// The page tabs: copying a page by dragging its tab onto another, emptying
// a page or taking an item off on the function area, renaming, and the page
// kinds' feature gates.
class PanelHeroEquipTabsTest : public PanelHeroEquipRuneTest {
protected:
    // The answering global is installed last, after the base setup, so that message boxes reach
    // it. Tests on this fixture look at boxes for what was asked.
    void SetUp() override {
        PanelHeroEquipRuneTest::SetUp();
        SceneServices::InstallGlobal(boxes);
    }
    engine::GameObject& WeaponTab(int i) { return *screen->spEditPageWeapon[static_cast<std::size_t>(i)]; }
    engine::GameObject& RuneTab(int i) { return *screen->btnEditPageRune[static_cast<std::size_t>(i)]; }
    // As with items, the drop must follow the drag end without an update in between. The drop
    // handler may ask a question, so it runs on the worker, and the two updates bring it through
    // the box and its answer.
    void DropTab(engine::GameObject& from, engine::GameObject& to) {
        screen->OnDragTabStart(from);
        screen->OnDragTabEnd(from);
        screen->GetWorker() / RoutinePtr(screen->OnDropTab(to, &from));
        Run(2);
    }
    // Test fixtures are built anew for each test, so the recorded requests and prepared answers
    // start empty.
    std::shared_ptr<hero_testing::AnsweringGlobal> boxes = std::make_shared<hero_testing::AnsweringGlobal>();
};

TEST_F(PanelHeroEquipTabsTest, ARunePageCopiedOntoAnEmptyPageComesUnaskedOntoAFilledOneAfterAQuestion) {
    ASSERT_TRUE(page->SetRuneID(1, Wild));
    ASSERT_TRUE(page->SetRuneID(3, Might));
    Open(Pram(eheroEqMode::Rune));
    SingleEquipRune* target = hero->GetRunePage(1);
    // The copy does not keep slot numbers: the runes from slots 1 and 3 land in slots 0 and 1 of
    // the target.
    DropTab(RuneTab(0), RuneTab(1));
    EXPECT_TRUE(boxes->requests.empty());
    EXPECT_EQ(target->GetRuneID(0), Wild) << "packed from the first usable slot";
    EXPECT_EQ(target->GetRuneID(1), Might);
    EXPECT_EQ(target->EquipCount(), 2);
    EXPECT_EQ(screen->dragTabIndex, -1);

    // The target now holds something the source page lacks. Heavy in slot 5 shows after No that
    // nothing was touched, and after Yes that the old runes were cleared and not merged with the
    // new ones.
    target->ClearAllEquip();
    target->SetRuneID(5, Heavy);
    boxes->answers = {MsgboxAck::No};
    DropTab(RuneTab(0), RuneTab(1));
    ASSERT_EQ(boxes->requests.size(), 1u);
    EXPECT_EQ(boxes->Text(0), screen->GetUIString(20, page->PageName));
    EXPECT_EQ(target->GetRuneID(5), Heavy) << "No leaves the page";
    EXPECT_EQ(target->EquipCount(), 1);

    boxes->answers = {MsgboxAck::Yes};
    DropTab(RuneTab(0), RuneTab(1));
    EXPECT_EQ(target->GetRuneID(5), 0);
    EXPECT_EQ(target->GetRuneID(0), Wild);
}

TEST_F(PanelHeroEquipTabsTest, TenWeaponsCopiedOntoAPageOfEightSlotsKeepTheFirstEight) {
    Open(Pram(eheroEqMode::Weapon));
    const std::vector<int> ten{IronSword, OakBow, Staff, Blade, IronSword, OakBow, Staff, Blade, IronSword, OakBow};
    // Assigned after opening, because the redraw that comes with Open would drop the copies beyond
    // the owned ones. The target page has eight usable slots, so the entries at index 8 and 9 are
    // cut off.
    hero->GetWeaponPage(0)->EquipList = ten;
    hero->GetWeaponPage(1)->SlotLimit(8);
    hero->GetWeaponPage(1)->EquipList.clear();
    DropTab(WeaponTab(0), WeaponTab(1));
    EXPECT_TRUE(boxes->requests.empty()) << "an empty page asks nothing";
    EXPECT_EQ(hero->GetWeaponPage(1)->EquipList, std::vector<int>(ten.begin(), ten.begin() + 8));

    // The buy tab has no page behind it. Dropping it must leave the target as it was, and the drag
    // start below must refuse it outright.
    DropTab(WeaponTab(2), WeaponTab(1));
    EXPECT_EQ(hero->GetWeaponPage(1)->EquipList.size(), 8u) << "the buy tab copies nothing";
    screen->OnDragTabStart(WeaponTab(2));
    EXPECT_EQ(screen->dragTabIndex, -1) << "nor is it dragged";
}

TEST_F(PanelHeroEquipTabsTest, AnItemDroppedOnTheRisenFunctionAreaComesOffAndATabDroppedThereEmptiesItsPage) {
    hero->GetWeaponPage(0)->EquipList = {IronSword, OakBow, Staff, Blade};
    Open(Pram(eheroEqMode::Weapon));
    engine::GameObject& remove = *screen->funcArea_remove;
    EXPECT_FALSE(screen->funcArea->ActiveSelf()) << "closed at rest";
    EXPECT_FLOAT_EQ(remove.GetTransform().LocalPosition().y, PanelHeroEquip::FuncAreaRestY);
    // At rest the button is shrunk in its plane, with z left at 1.
    EXPECT_EQ(remove.GetTransform().LocalScale(), glm::vec3(0.0f, 0.0f, 1.0f));

    screen->OnDragEquipStart(Slot(1));
    EXPECT_TRUE(screen->funcArea->ActiveSelf());
    // After four updates the button is between its rest height and 0; five more finish the 0.25 s.
    Run(4);
    EXPECT_GT(remove.GetTransform().LocalPosition().y, PanelHeroEquip::FuncAreaRestY);
    EXPECT_LT(remove.GetTransform().LocalPosition().y, 0.0f) << "still rising";
    Run(5);
    EXPECT_FLOAT_EQ(remove.GetTransform().LocalPosition().y, 0.0f) << "risen in 0.25 s";
    EXPECT_EQ(remove.GetTransform().LocalScale(), glm::vec3(1.0f));
    screen->OnDragOverFuncArea(remove);
    EXPECT_TRUE(screen->inFuncArea);
    // End and drop again come without an update in between, as the drop still needs the index of
    // the dragged slot.
    screen->OnDragEquipEnd(Slot(1));
    screen->GetWorker() / RoutinePtr(screen->OnDropFuncArea(remove, &Slot(1)));
    Run(2);
    // The page was IronSword, OakBow, Staff, Blade. Taking out index 1 closes the gap, so slot 1
    // now shows Staff.
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, Staff, Blade})) << "the weapons behind move up";
    EXPECT_EQ(SlotId(1), Staff);
    Run(10);
    EXPECT_FALSE(screen->funcArea->ActiveSelf()) << "closed again after the drag";
    EXPECT_FALSE(screen->inFuncArea);

    // The same drop handler empties a whole page when a tab was dragged. That asks first, and the
    // single request counted below also shows that taking off one weapon asked nothing.
    boxes->answers = {MsgboxAck::Yes};
    screen->OnDragTabStart(WeaponTab(0));
    screen->OnDragTabEnd(WeaponTab(0));
    screen->GetWorker() / RoutinePtr(screen->OnDropFuncArea(remove, &WeaponTab(0)));
    Run(2);
    ASSERT_EQ(boxes->requests.size(), 1u);
    EXPECT_EQ(boxes->Text(0), screen->GetUIString(19, hero->GetWeaponPage(0)->PageName));
    EXPECT_TRUE(Page0().empty());
}

TEST_F(PanelHeroEquipTabsTest, ARenameAsksAtMostEightLettersStoresTheTextAsTypedAndShowsItEscaped) {
    Open(Pram(eheroEqMode::Weapon));
    const std::string before = hero->GetWeaponPage(1)->PageName;
    // Nine characters that contain a colour tag. The limit of 8 is handed to the box, and the
    // screen stores what comes back as it is, so this text is kept whole.
    boxes->typed = "[ff0000]x";
    // The first round has no prepared answer, so the box is closed. The name must stay, yet the
    // long press has already selected the page.
    screen->GetWorker() / RoutinePtr(screen->OnLongPressInputName(WeaponTab(1)));
    Run(2);
    ASSERT_EQ(boxes->requests.size(), 1u);
    const auto& box = *boxes->requests[0];
    EXPECT_EQ(box.title, screen->GetUIString(3));
    EXPECT_EQ(box.content, GameData::GetCommonString(18));
    EXPECT_EQ(box.itemValue_1, 8);
    EXPECT_EQ(box.itemValue_2, 12);
    EXPECT_EQ(box.parm1, before);
    EXPECT_EQ(hero->GetWeaponPage(1)->PageName, before) << "closed: the old name stays";
    EXPECT_EQ(screen->WeaponPageID, 1) << "the pressed page is selected";

    boxes->answers = {MsgboxAck::Yes};
    screen->GetWorker() / RoutinePtr(screen->OnLongPressInputName(WeaponTab(1)));
    Run(3);
    EXPECT_EQ(hero->GetWeaponPage(1)->PageName, "[ff0000]x");
    // The stored name is raw, so the label needs the escaped form; otherwise the tag would colour
    // the text instead of being shown.
    EXPECT_EQ(WeaponTab(1).GetComponentInChildren<engine::UILabel>(true)->Text(), engine::TextMarkup::Escape("[ff0000]x"));
    // Makes sure that Escape changes this text at all, without which the label check would prove
    // nothing.
    EXPECT_NE(engine::TextMarkup::Escape("[ff0000]x"), "[ff0000]x");
}

TEST_F(PanelHeroEquipTabsTest, ThePageKindTabsWaitForTheirFeatures) {
    Open(Pram(eheroEqMode::Weapon));
    // An empty bit array locks the features again after the screen is open. FunctionStateEnd
    // closes the group of changes.
    ServerBitArray none;
    PlayerApply::FunctionStateUnlocks(none);
    PlayerApply::FunctionStateEnd();
    // The tab buttons have the order of EquipPage: 0 for skills, 1 for weapons and 2 for runes.
    screen->OnPageCmd(*screen->btnPageCmd[2]);
    Run(2);
    ASSERT_EQ(boxes->requests.size(), 1u);
    EXPECT_EQ(boxes->Text(0), FunctionStateManager::Instance().GetFunctionComment(1));
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);

    ServerBitArray rune;
    // Bit 1 is the rune page's feature, the same number whose comment was shown in the refusal
    // above. It is set among the unlocks and among the tutorials.
    rune.SetBit(1, true);
    PlayerApply::FunctionStateUnlocks(rune);
    PlayerApply::FunctionStateTutorials(rune);
    PlayerApply::FunctionStateEnd();
    screen->OnPageCmd(*screen->btnPageCmd[2]);
    Run(2);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Rune);
    // Only bit 1 was set, so the skill tab still refuses. The refusal is counted without an
    // update, and the page stays on runes.
    screen->OnPageCmd(*screen->btnPageCmd[0]);
    EXPECT_EQ(boxes->requests.size(), 2u) << "the summon skills are not unlocked";
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Rune);
}

// The tutorial's steps on the hero screen, by their codes: the step opens,
// fills or leaves what it names.
TEST_F(PanelHeroEquipTabsTest, EachTutorialCodeDoesItsStep) {
    using T = std::remove_reference_t<decltype(*this)>;
    // One row per step: the page to open, what to prepare after opening, and what to check one
    // update after the code was sent. Rows share the hero and the screen, so a row that needs a
    // certain state sets it in arrange.
    struct TutorialCase {
        int code;
        eheroEqMode page;
        std::function<void(T&)> arrange;
        std::function<void(T&)> check;
    };
    const auto nothing = [](T&) {};
    const std::vector<TutorialCase> cases{
        {1, eheroEqMode::Weapon, nothing,
         [](T& t) {
             EXPECT_TRUE(t.screen->PopAutoEquip->ActiveSelf());
             // Hero 2 has the equip cases 2 and 3 and no third one.
             for (int i : {0, 1}) {
                 engine::GameObject& button = *t.screen->btnEquipCase[static_cast<std::size_t>(i)];
                 EXPECT_TRUE(button.ActiveSelf()) << "case " << i;
                 EXPECT_EQ(button.GetComponentInChildren<engine::UILabel>(true)->Text(),
                           std::string(GameData::Instance().GetAutoWeaponData(2 + i)->EquipCase));
             }
             EXPECT_FALSE(t.screen->btnEquipCase[2]->ActiveSelf());
         }},
        {5, eheroEqMode::Rune, [](T& t) { t.screen->RunePageID = 1; },
         [](T& t) {
             // Loading the other sub-scene takes an open number of updates, so the check waits for
             // its name.
             ASSERT_TRUE(t.RunUntil([&] { return t.lobby->SubSceneName() == "equip_rune"; }));
             // The pointer form of any_cast yields null for another type, which the assertion
             // reports, where the value form would throw. The page number 1 set above shows that
             // the selected page is passed on and not just the first.
             const auto* pram = std::any_cast<RuneEquipParm>(&t.lobby->GetSubScene("equip_rune")->paramValue());
             ASSERT_NE(pram, nullptr);
             EXPECT_EQ(pram->HeroID, HeroId);
             EXPECT_EQ(pram->RunePageID, 1);
         }},
        {9, eheroEqMode::Weapon,
         [](T& t) {
             // Page 1 is selected beforehand so that the step's return to page 0 can be seen.
             // Answer and text must be ready before the code is sent.
             t.screen->SetSelectPage(1);
             t.boxes->answers = {MsgboxAck::Yes};
             t.boxes->typed = "First";
         },
         [](T& t) {
             t.Run(3);
             EXPECT_EQ(t.screen->WeaponPageID, 0) << "the first page is selected";
             ASSERT_EQ(t.boxes->requests.size(), 1u);
             EXPECT_EQ(t.boxes->requests[0]->title, t.screen->GetUIString(3));
             EXPECT_EQ(t.hero->GetWeaponPage(0)->PageName, "First");
         }},
        {10, eheroEqMode::Weapon, nothing,
         [](T& t) {
             t.Run(12);
             EXPECT_TRUE(t.screen->funcArea->ActiveSelf());
             EXPECT_FLOAT_EQ(t.screen->funcArea_remove->GetTransform().LocalPosition().y, 0.0f);
         }},
        {11, eheroEqMode::Weapon,
         [](T& t) {
             // Code 10 opens the area first, which gives code 11 something to close.
             t.screen->onPanelTutorial({10});
             t.Run(12);
         },
         [](T& t) {
             t.Run(12);
             EXPECT_FALSE(t.screen->funcArea->ActiveSelf());
             EXPECT_FLOAT_EQ(t.screen->funcArea_remove->GetTransform().LocalPosition().y, PanelHeroEquip::FuncAreaRestY);
         }},
        // A filled page is filled anew, the pop-up closes and the effect plays.
        {12, eheroEqMode::Weapon, [](T& t) { t.screen->onPanelTutorial({1}); },
         [](T& t) {
             EXPECT_FALSE(t.Page0().empty());
             EXPECT_FALSE(t.screen->PopAutoEquip->ActiveSelf());
             EXPECT_TRUE(t.screen->fxAutoEquipWeapon->ActiveSelf());
         }},
        // An empty page is filled, but the pop-up stays and nothing plays.
        {12, eheroEqMode::Weapon,
         [](T& t) {
             // Emptied before the pop-up opens, so that code 12 meets a page without weapons.
             t.hero->GetWeaponPage(0)->EquipList.clear();
             t.screen->onPanelTutorial({1});
         },
         [](T& t) {
             EXPECT_FALSE(t.Page0().empty());
             EXPECT_TRUE(t.screen->PopAutoEquip->ActiveSelf());
             EXPECT_FALSE(t.screen->fxAutoEquipWeapon->ActiveSelf());
         }},
        {12, eheroEqMode::Rune,
         [](T& t) {
             // One rune makes this a filled page. The page kind decides which of the two effects
             // plays, so the weapon effect must stay off.
             t.page->SetRuneID(3, Might);
             t.screen->onPanelTutorial({1});
         },
         [](T& t) {
             EXPECT_GE(t.page->EquipCount(), 1);
             EXPECT_FALSE(t.screen->PopAutoEquip->ActiveSelf());
             EXPECT_TRUE(t.screen->fxAutoEquipRune->ActiveSelf());
             EXPECT_FALSE(t.screen->fxAutoEquipWeapon->ActiveSelf());
         }},
    };
    for (const TutorialCase& step : cases) {
        SCOPED_TRACE("code " + std::to_string(step.code));
        // Requests and answers of the row before would otherwise count here or answer this row's
        // box.
        boxes->requests.clear();
        boxes->answers.clear();
        Open(Pram(step.page));
        // The effects stay as the last step left them.
        screen->fxAutoEquipWeapon->SetActive(false);
        screen->fxAutoEquipRune->SetActive(false);
        step.arrange(*this);
        screen->onPanelTutorial({step.code});
        // One update is enough for the steps that act at once; checks of slides and boxes add
        // their own.
        Run(1);
        step.check(*this);
        Go("home");
    }
}

// The summon-skill page: the list of owned and sold skills a page at a time,
// the two slots filled and exchanged by drag, the skill popup with its
// purchase, and the tutorial's skill steps.
class PanelHeroEquipSkillTest : public PanelHeroEquipTabsTest {
protected:
    static constexpr int SecondWind = 9, Blink = 15, Rally = hero_testing::Rally;
    // Init sets the skills back to not owned, after which two are granted and put into the slots.
    // Rally stays unowned, for the tests that sell it. The loose icon plays the part of the copy
    // that a drag carries.
    void SetUp() override {
        PanelHeroEquipTabsTest::SetUp();
        ManagerSkill::Instance().Init();
        ManagerSkill::Instance().GetItem(SecondWind)->State = true;
        ManagerSkill::Instance().GetItem(Blink)->State = true;
        hero->SetSummonSkill(0, SecondWind);
        hero->SetSummonSkill(1, Blink);
        copy = engine::GameObject::Create("dragged skill");
        dragged = copy->AddComponent<SkillListHandler>();
    }
    // The static current container points into the screen and is cleared first. The loose icon is
    // destroyed here because this fixture made it, and money and the offer go back since later
    // tests share them.
    void TearDown() override {
        engine::UIDragDropContainer::current = nullptr;
        engine::Object::Destroy(copy);
        PlayerGlobal::Instance()->Money(0);
        hero_testing::OfferRally(false);
        PanelHeroEquipTabsTest::TearDown();
    }
    SkillListHandler& Icon(int i) { return *screen->btnSkill[static_cast<std::size_t>(i)]; }
    // Hides the Slot of the weapon tests, which returns a game object. Within this fixture the
    // name means a skill slot's drop container.
    engine::UIDragDropContainer* Slot(int i) {
        return engine::UIDragDropContainer::Get(*screen->dropSummonSkill[static_cast<std::size_t>(i)]);
    }
    // A skill icon dragged out of slot `from`: the slot's container fires.
    void DragOut(int from) {
        // OnDragSkill receives just the icon and learns the slot from this static, so it must be
        // set before the call. It is cleared afterwards so that a later call cannot take it for
        // its own.
        engine::UIDragDropContainer::current = Slot(from);
        screen->OnDragSkill(*copy);
        engine::UIDragDropContainer::current = nullptr;
    }
    // A skill icon showing `skill` dropped on slot `to`.
    void DropOn(int to, int skill) {
        // The icon must show the skill before the drop, as the drop handler gets nothing but the
        // icon and the current container.
        dragged->SetInfo(skill, true);
        engine::UIDragDropContainer::current = Slot(to);
        screen->OnDropSkill(*copy);
        engine::UIDragDropContainer::current = nullptr;
    }
    std::pair<int, int> Slots() const { return {hero->GetSummonSkill(0), hero->GetSummonSkill(1)}; }
    // Null when the pop-up is missing, hidden or without a parameter. The pointer leads into the
    // pop-up's own parameter, so fetch it again after another skill is shown.
    const ShowSkillParam* ShownSkill() {
        auto* popup = Panels().GetPanel<PanelSkillInfo>(PanelSkillInfo::PanelName);
        return popup && popup->IsActive() && popup->CurrentParam() ? &*popup->CurrentParam() : nullptr;
    }

    engine::GameObject* copy = nullptr;
    SkillListHandler* dragged = nullptr;
};

TEST_F(PanelHeroEquipSkillTest, ThePageListsTheOwnedAndSoldSkillsAndTheStripSlidesToIt) {
    hero_testing::OfferRally(true);
    Open(Pram(eheroEqMode::Skill));
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    Run(12);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, -1540.0f);
    EXPECT_TRUE(screen->EquipPage[0]->ActiveSelf());
    EXPECT_FALSE(screen->EquipPage[1]->ActiveSelf());
    EXPECT_EQ(screen->_lastHeroEqMode, eheroEqMode::Skill);
    ASSERT_EQ(screen->btnSkill.size(), 8u);
    // The highest page index, not a count: three skills fit on the eight icons of page 0, so both
    // arrows stay hidden.
    EXPECT_EQ(screen->_curMaxPage, 0);
    EXPECT_FALSE(screen->BtnNext->ActiveSelf());
    EXPECT_FALSE(screen->BtnBefore->ActiveSelf());
    // Owned skills and the sold one share the list; the second value is the usable state expected
    // of the icon.
    const std::vector<std::pair<int, bool>> shown{{SecondWind, true}, {Blink, true}, {Rally, false}};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Icon(static_cast<int>(i)).GetGameObject().ActiveSelf(), i < shown.size());
        if (i >= shown.size()) continue;
        EXPECT_EQ(Icon(static_cast<int>(i)).GetSkillID(), shown[i].first);
        EXPECT_EQ(Icon(static_cast<int>(i)).GetSkillState(), shown[i].second) << "sold, not owned: not usable";
    }
    EXPECT_EQ(screen->btnSummonSkill[0]->GetSkillID(), SecondWind);
    EXPECT_EQ(screen->btnSummonSkill[1]->GetSkillID(), Blink);
    EXPECT_FALSE(screen->BuyingInfo->GetGameObject().ActiveSelf()) << "no skill in focus";
    EXPECT_FALSE(screen->Group_wear->ActiveSelf());
}

TEST_F(PanelHeroEquipSkillTest, NoSkillsLeaveOnePageWithoutArrowsAndTwoFullPagesHaveTwo) {
    // Takes back the two skills that SetUp granted, and the slots are emptied to match.
    ManagerSkill::Instance().Init();
    hero->SetSummonSkill(0, 0);
    hero->SetSummonSkill(1, 0);
    Open(Pram(eheroEqMode::Skill));
    EXPECT_EQ(screen->_curMaxPage, 0);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Icon(i).GetGameObject().ActiveSelf()) << i;
    EXPECT_FALSE(screen->BtnNext->ActiveSelf());
    EXPECT_FALSE(screen->BtnBefore->ActiveSelf());
    EXPECT_FALSE(screen->btnSummonSkill[0]->GetGameObject().ActiveSelf()) << "an empty slot shows no skill";

    // Sixteen owned skills: the three of the table and thirteen the server named.
    for (int id : {SecondWind, Blink, Rally}) ManagerSkill::Instance().GetItem(id)->State = true;
    // Ids 101 to 113 are thirteen skills, sixteen with the three of the table. That fills two
    // pages of eight exactly, so the highest index is 1 and no empty third page may appear.
    for (int id = 101; id <= 113; ++id) {
        const SingleSkill owned(id, true);
        ManagerSkill::Instance().AddItem(&owned);
    }
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(screen->_curMaxPage, 1);
    EXPECT_TRUE(screen->BtnNext->ActiveSelf());
    EXPECT_FALSE(screen->BtnBefore->ActiveSelf());
    screen->NextPage(*screen->BtnNext);
    Run(30);
    EXPECT_EQ(screen->pvSkillPage->Page(), 1);
    EXPECT_FALSE(screen->BtnNext->ActiveSelf());
    EXPECT_TRUE(screen->BtnBefore->ActiveSelf());
    // The first page takes the three table skills and 101 to 105. The second runs from 106 to 113,
    // which fills the last icon too.
    EXPECT_EQ(Icon(0).GetSkillID(), 106) << "the second page starts with the ninth skill";
    EXPECT_TRUE(Icon(7).GetGameObject().ActiveSelf());
    // The skill manager outlives the test, so the added skills are marked as not owned again.
    for (int id = 101; id <= 113; ++id) ManagerSkill::Instance().GetItem(id)->State = false;
}

TEST_F(PanelHeroEquipSkillTest, DragsExchangeTheSlotsReplaceASkillAndTheRedrawStoresThem) {
    Open(Pram(eheroEqMode::Skill));
    // Starts from 9 in slot 0 and 15 in slot 1. Dragging out leaves (0, 15), and the drop on slot
    // 1 sends the displaced 15 to the slot the drag came from, giving (15, 9).
    DragOut(0);
    EXPECT_EQ(Slots(), std::make_pair(0, Blink)) << "the slot is empty while the skill is carried";
    EXPECT_EQ(dragged->GetSkillID(), SecondWind);
    DropOn(1, SecondWind);
    EXPECT_EQ(Slots(), std::make_pair(Blink, SecondWind)) << "slot 0 onto slot 1 exchanges";
    DragOut(1);
    DropOn(1, SecondWind);
    EXPECT_EQ(Slots(), std::make_pair(Blink, SecondWind)) << "dropped back where it came from";

    // A drag from the list has no slot of origin. Skill 9 sits in slot 1 already, so dropping it
    // on slot 0 must not leave it in both; the slots trade instead.
    screen->OnDragSkillInfo(Icon(0).GetGameObject());
    DropOn(0, SecondWind);
    EXPECT_EQ(Slots(), std::make_pair(SecondWind, Blink)) << "a list skill the other slot holds: the slots exchange";
    screen->OnDragSkillInfo(Icon(2).GetGameObject());
    DropOn(1, Rally);
    EXPECT_EQ(Slots(), std::make_pair(SecondWind, Rally)) << "a list skill replaces the slot's";

    DragOut(0);  // and dropped nowhere
    EXPECT_EQ(Slots(), std::make_pair(0, Rally));
    // If slot 0 still counted as the origin, the displaced Rally would move there. The expected
    // (0, Blink) shows that the lost drag is not carried on.
    DropOn(1, Blink);
    EXPECT_EQ(Slots(), std::make_pair(0, Blink)) << "the slot left empty takes nothing later";

    DragOut(0);
    EXPECT_EQ(Slots(), std::make_pair(0, Blink)) << "an empty slot has nothing to drag";
    screen->MarkUIDirty();
    Run(2);
    EXPECT_FALSE(screen->btnSummonSkill[0]->GetGameObject().ActiveSelf());
    // A separate hero object is filled from the record, so the checks see what was stored and not
    // the live hero. It gets the same page counts before reading, to match the pages the record
    // was written for.
    SingleHero stored(HeroId);
    stored.SetWeaponPageCount(hero->GetWeaponPageCount());
    stored.RunePageCount(hero->RunePageCount());
    const auto record = SyncValueSystem::GetHeroEquip(HeroId);
    ASSERT_TRUE(record);
    ASSERT_EQ(HeroLoadoutRecord::Read(stored, *record), HeroLoadoutRecord::ReadResult::Done);
    EXPECT_EQ(stored.GetSummonSkill(0), 0);
    EXPECT_EQ(stored.GetSummonSkill(1), Blink) << "the redraw stores the slots";
}

TEST_F(PanelHeroEquipSkillTest, ATappedSkillOpensItsPopupAndAnUnownedOneShowsItsPrice) {
    hero_testing::OfferRally(true);
    Open(Pram(eheroEqMode::Skill));
    screen->OnClickSkillInfo(Icon(0).GetGameObject());
    Run(4);
    const ShowSkillParam* shown = ShownSkill();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ID, SecondWind);
    EXPECT_EQ(shown->showType, SkillShowMode::Equip);
    EXPECT_EQ(shown->title, GameData::Instance().GetSkillName(SecondWind));
    EXPECT_TRUE(static_cast<bool>(shown->callBack));
    EXPECT_FALSE(screen->BuyingInfo->GetGameObject().ActiveSelf()) << "owned: no price";
    // Closed by hand so that the next check sees the pop-up opened by the next tap.
    Panels().SetPanelActive(PanelSkillInfo::PanelName, false);

    screen->OnClickSkillInfo(Icon(2).GetGameObject());
    Run(4);
    EXPECT_EQ(screen->_selectSkillID, Rally);
    BuyingComponet& price = *screen->BuyingInfo;
    EXPECT_TRUE(price.GetGameObject().ActiveSelf());
    // Rally is offered for 2000 in money; -1 stands for no price in gold.
    EXPECT_EQ(price.MoneyPrice(), 2000);
    EXPECT_EQ(price.GoldPrice(), -1);
    // The button carries the price as its click parameter, which must agree with the number shown.
    // The cast throws if it holds another type than int.
    EXPECT_EQ(std::any_cast<int>(QxEventListener::Get(*price._btnMoney)->parameter), 2000);
    Panels().SetPanelActive(PanelSkillInfo::PanelName, false);

    // The second slot is emptied to have one slot without a skill and one with skill 9 for the two
    // taps below.
    hero->SetSummonSkill(1, 0);
    Run(2);
    screen->OnClickEquipSkill(*screen->dropSummonSkill[1]);
    Run(2);
    EXPECT_EQ(ShownSkill(), nullptr) << "an empty slot opens nothing";
    screen->OnClickEquipSkill(*screen->dropSummonSkill[0]);
    Run(4);
    ASSERT_NE(ShownSkill(), nullptr);
    EXPECT_EQ(ShownSkill()->ID, SecondWind);
}

TEST_F(PanelHeroEquipSkillTest, ThePopupsPurchaseChecksTheMoneyAsksAndOnlyThenBuys) {
    hero_testing::OfferRally(true);
    Open(Pram(eheroEqMode::Skill));
    screen->OnClickSkillInfo(Icon(2).GetGameObject());
    Run(2);
    // One below the price of 2000. The round after it has exactly 2000, which must be enough to
    // reach the question.
    PlayerGlobal::Instance()->Money(1999);
    screen->GetWorker() / RoutinePtr(screen->cbBuySkill(MsgboxAck::MoneyBuy));
    Run(3);
    EXPECT_EQ(boxes->shortOf, std::vector<int>{7}) << "one coin short: the not-enough message, no question";
    EXPECT_TRUE(boxes->requests.empty());

    PlayerGlobal::Instance()->Money(2000);
    boxes->answers = {MsgboxAck::No};
    screen->GetWorker() / RoutinePtr(screen->cbBuySkill(MsgboxAck::MoneyBuy));
    Run(3);
    ASSERT_EQ(boxes->requests.size(), 1u);
    // The question names the currency, the price and the skill, in that order.
    EXPECT_EQ(boxes->Text(0), GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 1, GameData::GetRewardName(7, 0), "2000",
                                                    GameData::Instance().GetSkillName(Rally)));
    EXPECT_EQ(boxes->requests[0]->itemValue_1, 1) << "asked in the buy style";

    // Yes is an answer of the question, not one of the pop-up's buy buttons, so the callback has
    // to ignore it.
    screen->GetWorker() / RoutinePtr(screen->cbBuySkill(MsgboxAck::Yes));
    Run(3);
    EXPECT_EQ(boxes->requests.size(), 1u) << "only the buy answers act";

    // An id with neither record nor offer has no price to check. The money is still 2000, so the
    // message that appears comes from the missing offer and not from a shortage.
    screen->_selectSkillID = 424242;
    screen->GetWorker() / RoutinePtr(screen->cbBuySkill(MsgboxAck::GoldBuy));
    Run(3);
    ASSERT_EQ(boxes->requests.size(), 2u);
    EXPECT_EQ(boxes->Text(1), screen->GetUIString(18)) << "a skill without record or offer";
}

TEST_F(PanelHeroEquipSkillTest, TheTutorialOpensSkillNineAndItsWaitEndsOnceASlotHoldsIt) {
    Open(Pram(eheroEqMode::Weapon));
    // Sent from the weapon page, so the step has to change the page, select skill 9 and open its
    // pop-up.
    screen->onPanelTutorial({6});
    Run(4);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Skill);
    EXPECT_EQ(screen->_selectSkillID, SecondWind);
    ASSERT_NE(ShownSkill(), nullptr);
    EXPECT_EQ(ShownSkill()->ID, SecondWind);
    EXPECT_EQ(ShownSkill()->content, GameData::Instance().GetSkillFormatDes(SecondWind, nullptr));
    Run(12);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, -1540.0f);

    auto* tutorial = Panels().GetPanel<PanelTutorial>("Panel_tutorial");
    ASSERT_NE(tutorial, nullptr);
    Panels().SetPanelActive("Panel_tutorial", true);
    // Tutorial group 7 is started by hand, since the wait needs a playing tutorial that it can
    // end.
    tutorial->GetWorker() + tutorial->coPlayTutorial(7);
    Run(2);
    ASSERT_EQ(tutorial->PlayingGroup(), 7);
    // The two conditions are tested one at a time: code 4 without skill 9 in a slot, then skill 9
    // with code 3. Only both together bring the playing group to 0, which means none.
    hero->SetSummonSkill(0, Blink);
    hero->SetSummonSkill(1, Rally);
    screen->onPanelWaitTutorial({4});
    Run(2);
    EXPECT_EQ(tutorial->PlayingGroup(), 7) << "no slot holds skill 9";
    hero->SetSummonSkill(1, SecondWind);
    screen->onPanelWaitTutorial({3});
    Run(2);
    EXPECT_EQ(tutorial->PlayingGroup(), 7) << "another code";
    screen->onPanelWaitTutorial({4});
    Run(2);
    EXPECT_EQ(tutorial->PlayingGroup(), 0);
}

TEST_F(PanelHeroEquipSkillTest, TheSkillPageAndItsPopupAtTheirDesignSizeMatchTheirReferences) {
    hero_testing::OfferRally(true);
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    Open(Pram(eheroEqMode::Skill));
    Run(45);
    testing_support::ExpectMatchesReferenceImage(
        device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_skill_page.png", "hero_equip_skill_page");
    // Code 6 opens the pop-up over the page already pictured, so the second image depends on the
    // first part of the test.
    screen->onPanelTutorial({6});
    Run(30);
    testing_support::ExpectMatchesReferenceImage(
        device->ReadPixels(), testing_support::testDataDir() / "ui" / "skill_info_popup.png", "skill_info_popup");
    renderer.Detach();
}

// A skin index the hero lacks shows the used skin, else the first; a hero
// without skins shows no name.
class PanelHeroEquipSkinTest : public PanelHeroEquipTest {
protected:
    // Id of the hero row without skins that SetUpTestSuite adds.
    static constexpr int Skinless = 90;
    // Extends a copy of the present hero rows, after the base suite's setup, so that hero 2 and
    // its skins remain known beside the new hero.
    static void SetUpTestSuite() {
        PanelHeroEquipTest::SetUpTestSuite();
        std::vector<HeroGameData> rows = HeroDataPacket::Instance()->DataList;
        HeroGameData skinless;
        skinless.id = Skinless;
        skinless.LocalTitle = "Nobody";
        rows.push_back(skinless);
        auto table = std::make_shared<HeroDataPacket>();
        table->DataList = rows;
        table->Init();
        table->Touch();
    }
    // Takes the usual weapon page parameters and replaces the hero and the requested skin index,
    // which may be one the hero lacks.
    HeroEquipPram SkinPram(int heroId, int skinIndex) {
        HeroEquipPram pram = Pram(eheroEqMode::Weapon);
        pram.HeroID = heroId;
        pram.skinIndex = skinIndex;
        return pram;
    }
};

TEST_F(PanelHeroEquipSkinTest, AnUnknownSkinIndexShowsTheUsedSkinElseTheFirstAndNoSkinsShowNoName) {
    // Hero 2 has skin 20 at place 0 and skin 21 at place 1.
    hero->UseSkinIndex = 1;
    Open(SkinPram(HeroId, 7));
    EXPECT_EQ(screen->_currentSkinPage, 1) << "the used skin";
    // With two skins the preview wraps round to the other one: shown 1 gives 0 here, and shown 0
    // gives 1 below.
    EXPECT_EQ(screen->_backSkinPage, 0) << "the last skin's preview is the first";
    EXPECT_EQ(screen->lbHeroName->Text(), ManagerHero::Instance().GetSkin(21)->name()) << "the shown skin's name";
    Go("home");

    // Both indexes lie outside the two skins, -1 as requested and 5 as used, so the fallback has
    // to go through to place 0.
    hero->UseSkinIndex = 5;
    Open(SkinPram(HeroId, -1));
    EXPECT_EQ(screen->_currentSkinPage, 0) << "neither known: the first skin";
    EXPECT_EQ(screen->_backSkinPage, 1);
    Go("home");

    Open(SkinPram(HeroId, 0));
    EXPECT_EQ(screen->_currentSkinPage, 0) << "a known index is shown as asked";
    Go("home");

    SingleHero* nobody = ManagerHero::Instance().GetItem(Skinless);
    ASSERT_NE(nobody, nullptr);
    ASSERT_TRUE(nobody->SkinList().empty());
    nobody->isBought = true;
    // With no skins at all even index 0 is unknown. The page becomes -1, and reading a skin's name
    // at that place has to be avoided, hence the empty label.
    Open(SkinPram(Skinless, 0));
    EXPECT_EQ(screen->HeroID, Skinless);
    EXPECT_EQ(screen->_currentSkinPage, -1);
    EXPECT_EQ(screen->lbHeroName->Text(), "");
}

TEST_F(PanelHeroEquipTest, TheWeaponPageAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    Open(Pram(eheroEqMode::Weapon));
    // As on the other pages, the picture is taken after the opening motions have ended.
    Run(45);
    testing_support::ExpectMatchesReferenceImage(
        device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_weapon_page.png", "hero_equip_weapon_page");
    renderer.Detach();
}

} // namespace
} // namespace game
