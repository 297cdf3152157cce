// The hero equipment screen's header: HP, shield and stats of the shown
// skin's unit with the rune page's bonuses, the skill icons, stepping
// through the skins on the sliding cards, the reward reveal's skin change,
// and the Story face's price of the hero or of a skin.

#include "ui/hero/HeroEquipWorld.h"
#include "ui/hero/AnsweringGlobal.h"

#include "core/ClientPrefs.h"
#include "design/MonsterDataPacket.h"
#include "design/RunesDataPacket.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/commerce/ManagerShop.h"
#include "player/profile/FunctionStateApply.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "support/ReferenceImage.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/QxEventListener.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/SkillListHandler.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

using hero_testing::HeroId;

// Hero 2's skins: Wren (skin 20, unit 602) at place 0 and Wren (Autumn)
// (skin 21, unit 612) at place 1.
constexpr int AutumnSkin = 21;
// Rune ids. Sturdy has the same number as AutumnSkin, but the two belong to different tables and
// never meet.
constexpr int Sturdy = 21, Hearty = 22, Aegis = 23, Echo = 24;
// The unit's two passives in order: the header shows the first unless a rune swaps in the second.
constexpr int Passive = 2205, OtherPassive = 2201;
// The sample shop's hero item 12 and skin item 13, offered by the server for
// hero 2 and its Autumn skin.
constexpr int HeroItem = 12, SkinItem = 13;

// The design tables are changed once for the whole suite, while the hero, its page, the shop and
// the stored preferences are put back before each test. The tests then work out the header's
// numbers by hand from unit 602 and the four runes.
class PanelHeroEquipHeaderTest : public hero_testing::HeroEquipWorld {
protected:
    static void SetUpTestSuite() {
        // The base suite comes first, because the rows copied below are the ones it leaves in the
        // tables. A table is installed as a whole, so the full list is copied and changed;
        // installing just the new rows would drop the others.
        HeroEquipWorld::SetUpTestSuite();
        // Unit 602 has HP 100 and two passive skills; unit 612 no HP.
        std::vector<MonsterGameData> units = MonsterDataPacket::Instance()->DataList;
        for (MonsterGameData& unit : units) {
            if (unit.id == 602) {
                unit.Hp = 100;
                // The order counts: the Echo rune picks the replacement by its place in this list.
                unit.PSkill = {Passive, OtherPassive};
            }
            if (unit.id == 612) unit.Hp = 0;
        }
        hero_testing::InstallTable<MonsterDataPacket>(units);
        // +20 HP, +10 % HP, a shield of 50, and hero 2's own rune that swaps
        // its passive for the second.
        std::vector<RunesGameData> rows = RunesDataPacket::Instance()->DataList;
        // The other three runes start as copies of this one, so each has to set vHp back to 0 or
        // it would bring 20 HP of its own. vHp is a flat amount and pHp a percentage of the sum.
        RunesGameData sturdy;
        sturdy.id = Sturdy;
        sturdy.Shape = 1;
        sturdy.Rarity = 1;
        sturdy.Name = "Sturdy";
        sturdy.Cost = 1;
        sturdy.vHp = 20;
        RunesGameData hearty = sturdy;
        hearty.id = Hearty;
        hearty.vHp = 0;
        hearty.pHp = 10;
        RunesGameData aegis = sturdy;
        aegis.id = Aegis;
        aegis.vHp = 0;
        aegis.vShield = 50;
        RunesGameData echo = sturdy;
        echo.id = Echo;
        echo.vHp = 0;
        echo.HeroID = HeroId;
        // Places count from 1, so 2 means the second entry of PSkill, 2201. The hero id limits the
        // swap to hero 2.
        echo.InsteadSpot = 2;
        rows.insert(rows.end(), {sturdy, hearty, aegis, echo});
        hero_testing::InstallTable<RunesDataPacket>(rows);
    }
    void SetUp() override {
        HeroEquipWorld::SetUp();
        hero_testing::UnlockEveryRuneSlot();
        // One of each is enough even where two pages carry the same rune, as after the page copy
        // further down.
        for (int id : {Sturdy, Hearty, Aegis, Echo}) ManagerRune::Instance().GetItem(id)->Count = 1;
        hero->RunePageCount(1);
        hero->UseRunePage = 0;
        hero->UseSkinIndex = 0;
        page = hero->GetRunePage(0);
        page->ClearAllEquip();
        ManagerShop::Instance().Reload();
        // Makes this the last used hero, which is the condition for a worn skin to be written to
        // the preferences too. A test that needs the other case sets a different hero.
        ClientPrefs::SetLastUseHeroID(HeroId);
        ClientPrefs::SetLastUseHeroSkinIndex(0);
    }
    void TearDown() override {
        // The skin's record and the shop are shared with other tests, so they are put back while
        // the base world still stands.
        Skin(AutumnSkin).isBought(false);
        ManagerShop::Instance().Reload();
        HeroEquipWorld::TearDown();
    }
    SingleSkin& Skin(int id) { return *ManagerHero::Instance().GetSkin(id); }
    // A negative price means not sold in that currency and sets its type to 0. Offer(13, 11, 21,
    // -1, 120) is therefore a skin sold for gold alone. A price of 0 would still count as on
    // offer.
    static void Offer(int item, int type, int product, int money, int gold) {
        SingleShopItemInfo info;
        info.nID = item;
        info.bIsOpen = true;
        info.nProductType = type;
        info.nProductID1 = product;
        info.nProductID2 = product;
        info.nPriceType1 = money >= 0 ? 7 : 0;
        info.nPrice1 = money;
        info.nPriceType2 = gold >= 0 ? 8 : 0;
        info.nPrice2 = gold;
        ManagerShop::Instance().AddItem(info);
    }
    // The slide moves the card along x, so this one number tells whether it is in, out or on its
    // way.
    float CardX(const engine::Ref<HeroBigHandler>& card) { return card->GetGameObject().GetTransform().LocalPosition().x; }
    // The skin carousel shows a skin by the card's pictures and leaves its data object alone.
    static std::string Picture(const engine::Ref<HeroBigHandler>& card) { return card->_spHero2DIcon->SpriteName(); }
    // The place of the shown skin in the hero's list, counted from 0. It changes as soon as the
    // step is taken, before the cards have finished moving.
    int Stepped() { return screen->_currentSkinPage; }
    BuyingComponet& HeroPrice() { return *screen->BuyingHero; }
    bool PriceShown() { return HeroPrice().GetGameObject().ActiveSelf(); }

    SingleEquipRune* page = nullptr;
};

TEST_F(PanelHeroEquipHeaderTest, HpShieldStatsAndSkillsComeFromTheSkinsUnitAndTheRunePage) {
    // Put on before opening, since the header works out its numbers when the screen shows a skin.
    ASSERT_TRUE(page->SetRuneID(3, Sturdy));
    ASSERT_TRUE(page->SetRuneID(4, Hearty));
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(screen->lbHpText->Text(), screen->GetUIString(36, "100", "100") + " " + screen->GetUIString(38, "32"));
    // The flat bonus is added before the percentage: (100 + 20) x 1.1 = 132, shown as the unit's
    // own 100 and a bonus of 32. Taking the percentage of the 100 alone would give 130.
    EXPECT_EQ(screen->lbHpText->Text(), "HP 100/100 +32") << "(100 + 20) x 1.1";
    EXPECT_EQ(screen->tempHp, 132);
    EXPECT_FALSE(screen->lbShieldText->GetGameObject().ActiveSelf()) << "no shield: no shield text";
    EXPECT_EQ(screen->spHpBar->Width(), screen->spShieldBar->Width()) << "HP fills the whole bar";
    const MonsterGameData& unit = *GameData::Instance().GetMonsterData(602);
    EXPECT_EQ(screen->Label_Hero_Num[0]->Text(), std::to_string(unit.VAttackDamage));
    EXPECT_EQ(screen->Label_Hero_Num[9]->Text(), std::to_string(unit.Speed));
    EXPECT_EQ(screen->Label_Hero_Num[10]->Text(), "0");
    EXPECT_EQ(screen->skillHandler[0]->GetSkillID(), Passive);
    // Icon 0 is the passive, so icons 1 to 3 show the unit's skills 0 to 2.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(screen->skillHandler[static_cast<std::size_t>(i)]->GetSkillID(), unit.Skill[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(std::any_cast<int>(QxEventListener::Get(screen->skillHandler[1]->GetGameObject())->parameter), unit.Skill[0])
        << "the icon's tap reads the skill it shows";

    // The page changes behind the screen's back here, without one of its own handlers. A plain
    // redraw keeps the old numbers, and leaving and reopening the screen brings in the new ones.
    ASSERT_TRUE(page->SetRuneID(5, Aegis));
    ASSERT_TRUE(page->SetRuneID(6, Echo));
    screen->MarkUIDirty();
    Run(2);
    EXPECT_FALSE(screen->lbShieldText->GetGameObject().ActiveSelf()) << "a redraw that moves no skin keeps the numbers";
    Go("home");
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_TRUE(screen->lbShieldText->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->lbShieldText->Text(), screen->GetUIString(37, "50"));
    // The bar is shared out between HP and shield: 132 of 132 + 50 = 182. Multiplying before
    // dividing matters with whole numbers, as 132 / 182 on its own would be 0.
    EXPECT_EQ(screen->spHpBar->Width(), screen->spShieldBar->Width() * 132 / 182);
    EXPECT_EQ(screen->skillHandler[0]->GetSkillID(), OtherPassive) << "hero 2's rune swaps in its second passive";
}

TEST_F(PanelHeroEquipHeaderTest, EveryRedrawOfTheRunePageBringsTheHeaderToTheShownPage) {
    // Page 0: +20 HP and a shield of 50; page 1 empty; slot 12 not bought.
    hero->RunePageCount(2);
    page = hero->GetRunePage(0);
    hero->GetRunePage(1)->ClearAllEquip();
    ASSERT_TRUE(page->SetRuneID(3, Sturdy));
    ASSERT_TRUE(page->SetRuneID(5, Aegis));
    // Bits 0 to 11 are set, so slot 12 alone is closed. This undoes part of SetUp, which opened
    // every slot, and gives the drag below a target that cannot take a rune.
    ManagerHero::Instance().RuneSlotLimit(0x0FFF);
    auto boxes = std::make_shared<hero_testing::AnsweringGlobal>();
    SceneServices::InstallGlobal(boxes);
    Open(Pram(eheroEqMode::Rune));
    auto tab = [&](int i) -> engine::GameObject& { return *screen->btnEditPageRune[static_cast<std::size_t>(i)]; };
    auto slot = [&](int i) -> engine::GameObject& { return screen->btnPickRune()[static_cast<std::size_t>(i)]->GetGameObject(); };
    // Looks a rune up on the page being shown, so the steps need not know which slot the copy put
    // it in. The tab that buys has no page behind it, hence the null test. The steps call it only
    // for a rune that is on the page, since -1 is no index for slot().
    auto slotOf = [&](int rune) {
        const SingleEquipRune* shown = hero->GetRunePage(screen->RunePageID);
        for (int i = 0; shown && i < SingleEquipRune::SLOT_COUNT; ++i)
            if (shown->GetRuneID(i) == rune) return i;
        return -1;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int hpBonus;
        int shield;
    };
    // The steps build on each other and cannot be reordered. Page 1 goes from empty to 20 and 50
    // by the copy, loses the shield, then the HP rune. Going back to page 0 must show 20 and 50
    // again, which proves that the removals touched the copy alone.
    const Step steps[] = {
        {"the page opened", [] {}, 20, 50},
        {"the tab of the empty page", [&] { screen->OnClickPageBtn(tab(1)); }, 0, 0},
        {"page 0 copied onto it",
         [&] {
             // The drag ends before the drop is handled, so the drop cannot rely on state that the
             // end of the drag clears; the dragged tab is handed to it as an argument.
             screen->OnDragTabStart(tab(0));
             screen->OnDragTabEnd(tab(0));
             // The drop handler is a coroutine, started here on the screen's worker and not
             // awaited. The three frames after each step give it time to end and the header time
             // to redraw.
             screen->GetWorker() / RoutinePtr(screen->OnDropTab(tab(1), &tab(0)));
         },
         20, 50},
        {"the shield dragged onto a slot not bought",
         [&] {
             // The slot is looked up once and kept, because the same object has to go through the
             // start, the end and the drop.
             engine::GameObject& from = slot(slotOf(Aegis));
             screen->OnDragEquipStart(from);
             screen->OnDragEquipEnd(from);
             screen->OnDropEquip(slot(12), &from);
         },
         20, 0},
        {"the HP rune dropped on the function area",
         [&] {
             engine::GameObject& from = slot(slotOf(Sturdy));
             screen->OnDragEquipStart(from);
             // The pointer passes over the area before the drag ends, as it would in a real
             // gesture, and the drop follows.
             screen->OnDragOverFuncArea(*screen->funcArea_remove);
             screen->OnDragEquipEnd(from);
             screen->GetWorker() / RoutinePtr(screen->OnDropFuncArea(*screen->funcArea_remove, &from));
         },
         0, 0},
        {"the tab of page 0", [&] { screen->OnClickPageBtn(tab(0)); }, 20, 50},
        {"the tab that buys a page", [&] { screen->OnClickPageBtn(tab(2)); }, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Run(3);
        // The first part always shows the unit's own 100. Runes appear in the second part, which
        // is left out altogether when the bonus is 0.
        std::string hp = screen->GetUIString(36, "100", "100");
        if (step.hpBonus != 0) hp += " " + screen->GetUIString(38, std::to_string(step.hpBonus));
        EXPECT_EQ(screen->lbHpText->Text(), hp);
        EXPECT_EQ(screen->lbShieldText->GetGameObject().ActiveSelf(), step.shield != 0);
        if (step.shield != 0) {
            EXPECT_EQ(screen->lbShieldText->Text(), screen->GetUIString(37, std::to_string(step.shield)));
        }
        // Checked apart from the label, which is hidden at 0 and so would not reveal a stale
        // number.
        EXPECT_EQ(screen->tempShield, step.shield);
    }
    EXPECT_TRUE(boxes->requests.empty()) << "nothing asked: the copy went onto an empty page";
}

TEST_F(PanelHeroEquipHeaderTest, NoHpAndNoShieldLeaveTheBarEmpty) {
    Open(Pram(eheroEqMode::Weapon));
    // The second skin's unit has 0 HP and SetUp left the page empty, so HP and shield add up to 0
    // and there is nothing to share the bar between. The step back shows that the hidden bar
    // returns.
    screen->NextSkin(*screen->BtnSkinNext);
    Run(2);
    EXPECT_EQ(screen->lbHpText->Text(), screen->GetUIString(36, "0", "0"));
    EXPECT_FALSE(screen->spHpBar->GetGameObject().ActiveSelf()) << "unit 612 has no HP, and the page no shield";
    screen->BeforeSkin(*screen->BtnSkinBefore);
    Run(2);
    EXPECT_TRUE(screen->spHpBar->GetGameObject().ActiveSelf());
}

TEST_F(PanelHeroEquipHeaderTest, SteppingToAnOwnedSkinWearsItAndTheCardsSlideOutAndBack) {
    // Ownership is set before opening; with it a step puts the skin on, and without it the step
    // just shows the skin.
    Skin(AutumnSkin).isBought(true);
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_EQ(Stepped(), 0);
    EXPECT_FLOAT_EQ(CardX(screen->BigHero), PanelHeroEquip::SkinCardInX) << "set at once on showing";
    EXPECT_EQ(screen->BigHeroSkin->SkinID(), AutumnSkin) << "the preview is the next skin";
    const std::string firstPicture = Picture(screen->BigHero);
    const std::string autumnPicture = Picture(screen->BigHeroSkin);
    // The later checks tell the skins apart by picture, so they would prove nothing if both had
    // the same one.
    ASSERT_NE(firstPicture, autumnPicture);

    screen->NextSkin(*screen->BtnSkinNext);
    // Three frames leave the cards in mid-slide. The place, the worn skin, the stored preference
    // and the name have changed already, while the card still carries the old picture.
    Run(3);
    EXPECT_EQ(Stepped(), 1);
    EXPECT_EQ(hero->UseSkinIndex, 1) << "an owned skin is worn at once";
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 1) << "for the last used hero, also stored";
    EXPECT_EQ(screen->lbHeroName->Text(), Skin(AutumnSkin).name());
    EXPECT_GT(CardX(screen->BigHero), PanelHeroEquip::SkinCardInX) << "sliding out";
    EXPECT_LT(CardX(screen->BigHero), PanelHeroEquip::SkinCardOutX);
    EXPECT_EQ(Picture(screen->BigHero), firstPicture) << "the new skin comes once the card is out";
    // With the three frames above this makes 17, enough for the card to go out, take the new
    // picture and come back in.
    Run(14);
    EXPECT_FLOAT_EQ(CardX(screen->BigHero), PanelHeroEquip::SkinCardInX);
    EXPECT_FLOAT_EQ(CardX(screen->BigHeroSkin), PanelHeroEquip::SkinPreviewInX);
    EXPECT_EQ(Picture(screen->BigHero), autumnPicture);
    EXPECT_EQ(Picture(screen->BigHeroSkin), firstPicture) << "after the last, the first";

    // With two skins the steps wrap round: from place 1 forward to 0, and from 0 back to 1. The
    // slide is run to its end before the next step.
    screen->NextSkin(*screen->BtnSkinNext);
    Run(16);
    EXPECT_EQ(Stepped(), 0) << "past the last skin: the first";
    screen->BeforeSkin(*screen->BtnSkinBefore);
    Run(16);
    EXPECT_EQ(Stepped(), 1) << "before the first: the last";
}

TEST_F(PanelHeroEquipHeaderTest, SteppingToASkinNotOwnedShowsItLockedAndWearsNothing) {
    // Any hero but this one will do. The skin is still worn on the hero's record, but the stored
    // index keeps the 0 from SetUp.
    ClientPrefs::SetLastUseHeroID(HeroId + 1);
    Skin(AutumnSkin).isBought(true);
    Open(Pram(eheroEqMode::Weapon));
    screen->NextSkin(*screen->BtnSkinNext);
    Run(16);
    EXPECT_EQ(hero->UseSkinIndex, 1);
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 0) << "another hero is the last used one";

    // The second half needs the skin locked and the first one worn again, and the screen reopened
    // so that it starts from these records.
    Skin(AutumnSkin).isBought(false);
    hero->UseSkinIndex = 0;
    Go("home");
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_FALSE(screen->btnModelBackGround->ActiveSelf());
    // The tutorial takes the same step as the arrow, so the rules for a skin not owned hold on
    // this road as well.
    screen->onPanelTutorial({8});
    Run(16);
    EXPECT_EQ(Stepped(), 1) << "the tutorial's step";
    EXPECT_EQ(hero->UseSkinIndex, 0);
    EXPECT_TRUE(screen->BigHero->isLock());
    EXPECT_TRUE(screen->btnModelBackGround->ActiveSelf()) << "a skin not owned opens the model viewer";
}

TEST_F(PanelHeroEquipHeaderTest, TheRevealsSkinChangeMovesTheStripOnlyForThisScreensHero) {
    Skin(AutumnSkin).isBought(true);
    Open(Pram(eheroEqMode::Weapon));
    // The preview card shows the autumn skin on opening.
    const std::string autumnPicture = Picture(screen->BigHeroSkin);
    ASSERT_NE(autumnPicture, Picture(screen->BigHero));
    // The reveal reaches the screen through this interface, so the test calls it the same way. The
    // arguments are the hero's id and the index of the skin, not the skin's id.
    IHeroSkinScreen& reveal = *screen;
    SingleHero* other = ManagerHero::Instance().GetItem(1);
    ASSERT_NE(other, nullptr);
    reveal.ChangeBuySkin(1, 1);
    Run(2);
    EXPECT_EQ(other->UseSkinIndex, 1) << "the record takes the change";
    EXPECT_EQ(Stepped(), 0) << "another hero's skin leaves this strip";

    reveal.ChangeBuySkin(HeroId, 1);
    // A single frame is enough because this change sets the cards directly. A slide would still be
    // under way here and would show the old picture.
    Run(1);
    EXPECT_EQ(hero->UseSkinIndex, 1);
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 1);
    EXPECT_EQ(Stepped(), 1);
    EXPECT_EQ(Picture(screen->BigHero), autumnPicture) << "set at once, no slide";
    EXPECT_FLOAT_EQ(CardX(screen->BigHero), PanelHeroEquip::SkinCardInX);

    // The hero has skins 0 and 1, so index 7 names none and the strip must not move to a place
    // without a skin.
    reveal.ChangeBuySkin(HeroId, 7);
    Run(1);
    EXPECT_EQ(Stepped(), 1) << "no skin of that index: the strip stays";
    // Hero 1's record outlives the test and was changed by the first call.
    other->UseSkinIndex = 0;
}

TEST_F(PanelHeroEquipHeaderTest, TheStoryFaceOffersTheHeroOrTheShownSkin) {
    // The hero has to be unowned for its own price to appear. Both offers are in place before the
    // screen opens, and the skin's -1 leaves it without a money price.
    hero->isBought = false;
    Offer(HeroItem, 2, HeroId, 4500, 90);
    Offer(SkinItem, 11, AutumnSkin, -1, 120);
    ASSERT_NE(ManagerShop::Instance().GetItemByHero(HeroId), nullptr);
    Open(Pram(eheroEqMode::None, eEntranceMode::Story));
    ASSERT_EQ(screen->_entranceMode, eEntranceMode::Story);
    ASSERT_EQ(screen->_currentSkinPage, 0);
    ASSERT_TRUE(PriceShown()) << "the hero's first skin: the hero's prices";
    EXPECT_EQ(HeroPrice().MoneyPrice(), 4500);
    EXPECT_EQ(HeroPrice().GoldPrice(), 90);
    // The block's place is part of what the Story face sets, so it is checked along with the
    // prices.
    EXPECT_EQ(HeroPrice().GetGameObject().GetTransform().LocalPosition(), glm::vec3(0.0f, -516.0f, 0.0f));
    EXPECT_EQ(std::any_cast<int>(QxEventListener::Get(*HeroPrice()._btnMoney)->parameter), 4500);

    screen->NextSkin(*screen->BtnSkinNext);
    Run(2);
    ASSERT_TRUE(PriceShown());
    EXPECT_EQ(HeroPrice().MoneyPrice(), -1) << "a skin costs gold only";
    EXPECT_EQ(HeroPrice().GoldPrice(), 120);
    EXPECT_FALSE(HeroPrice()._btnMoney->ActiveSelf());

    // Closing the item is enough for the shop to stop offering the skin; the redraw has to be
    // asked for, as the change is made outside the screen.
    ManagerShop::Instance().GetItem(SkinItem)->bIsOpen = false;
    screen->MarkUIDirty();
    Run(2);
    EXPECT_FALSE(PriceShown()) << "no skin item: no price";
    Offer(HeroItem, 2, HeroId, 4500, 90);
    // The flag blocks the sale even though the item is open and has both prices, a different way
    // to lose the price than the closed item above.
    ManagerShop::Instance().GetItem(HeroItem)->nFlag |= SingleShopItemInfo::SHOP_FLAG_NO_SALE;
    screen->BeforeSkin(*screen->BtnSkinBefore);
    Run(2);
    EXPECT_FALSE(PriceShown()) << "a hero not for sale";

    hero->isBought = true;
    screen->_entranceMode = eEntranceMode::Equipment;
    screen->MarkUIDirty();
    Run(2);
    EXPECT_FALSE(PriceShown()) << "never on the Equipment face";
}

TEST_F(PanelHeroEquipHeaderTest, TheHeaderAtItsDesignSizeMatchesItsReference) {
    // Headless and at the design size, so no window is needed and one design unit is one pixel of
    // the picture.
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the screen opens, so that its frames are drawn on this device.
    renderer.Attach(engine);
    // These two runes give 120 HP and a shield of 50, so the picture has both parts of the bar and
    // both texts in it.
    ASSERT_TRUE(page->SetRuneID(3, Sturdy));
    ASSERT_TRUE(page->SetRuneID(5, Aegis));
    Open(Pram(eheroEqMode::Weapon));
    // Gives the opening time to settle, so that the pixels do not depend on the moment at which
    // they are read.
    Run(45);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_header.png",
                                                 "hero_equip_header");
    // The engine belongs to the fixture and outlives the local renderer and device, so the link is
    // cut before they are destroyed.
    renderer.Detach();
}

} // namespace
} // namespace game
