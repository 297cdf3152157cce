// The shop screen: its pages and badges, the hero-type filter, the rows of
// each page, the buy buttons under the selected item and the purchases they
// send to the development server.
#include "ShopTestWorld.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "player/DevServerSession.h"
#include "receiver/NetReceiverGlobal.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerReward.h"
#include "player/social/SingleActivity.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "support/LogCapture.h"
#include "panels/ListRowBases.h"
#include "panels/PanelSceneServices.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/shop/GashaHandler.h"
#include "ui/shop/PanelShop.h"
#include "ui/shop/ShopItemHandler.h"
#include "ui/shop/SkillListShopHandler.h"
#include "ui/items/PanelSkillInfo.h"
#include "ui/items/ShowSkillParam.h"
#include "player/equip/ManagerSkill.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fstream>
#include <sstream>

namespace {

using game::ManagerGashapon;
using game::ManagerShop;
using game::PanelShop;
using Page = PanelShop::eShopMode;
using Bytes = std::vector<std::uint8_t>;

// Looks up a shop text by its number in the design data, so the expected texts in the tests come
// from the same table and are not typed in twice.
std::string ShopString(int number) { return game::GameData::GetUIString(game::PanelUiDefine::PANEL_SHOP, number); }

// The boxes the shop asks for, answered with `answer`, and the standard
// shortage flows it starts.
class ShopBoxes final : public game::ISceneGlobal {
public:
    explicit ShopBoxes(game::SceneBase* scene) : scene_(scene) {}
    // The parameter is turned round on the way: enabling the colliders releases the scene's panel
    // event lock, and disabling them takes it.
    void DoSetColliderEnable(bool enable) override { scene_->SetPanelEventLock(!enable); }
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    // Records the title and answers within the call, so no test has to press a box button. The
    // order of `texts` is therefore the order in which the boxes were asked for.
    void RequestMsgbox(const MsgboxPtr& request) override {
        texts.push_back(request->title);
        request->Answer(answer);
    }
    // Counts the call and hands back no routine. A test learns of a shortage of gold from
    // `goldShort`, and of any other currency from `shortOf`.
    game::RoutinePtr coGoldNotEnough() override {
        ++goldShort;
        return nullptr;
    }
    game::RoutinePtr coRewardNotEnough(int rewardType) override {
        shortOf.push_back(rewardType);
        return nullptr;
    }
    // With Yes as the default, a purchase that reaches its question goes on to the server without
    // further setup.
    game::MsgboxAck answer = game::MsgboxAck::Yes;
    std::vector<std::string> texts;
    // Holds reward types in call order. Money is type 7 here, so a purchase that lacks money
    // leaves {7}.
    std::vector<int> shortOf;
    int goldShort = 0;

private:
    game::SceneBase* scene_;
};

class PanelShopTest : public shop_testing::ShopTestWorld {
protected:
    // The managers and the panel statics are process-wide and outlive a test, so the constructor
    // puts them into a known state. The order counts: the viewed info is cleared before the viewed
    // lists are built, and the test's own gachas and offers are added after the managers have been
    // initialised and reloaded.
    PanelShopTest() {
        services = game::PanelSceneServices::Install(root);
        boxes = std::make_shared<ShopBoxes>(scene);
        game::SceneServices::InstallGlobal(boxes);
        game::ManagerReward::Instance().ClearRewardAll();
        game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::None;
        ManagerShop& shop = ManagerShop::Instance();
        // Nothing seen yet: the pages' seen lists start empty.
        game::ClientPrefs::ClearNewProductsViewedInfo();
        shop.Init();
        shop.Reload();
        shop.InitNewItemsViewedList();
        ManagerGashapon& gacha = ManagerGashapon::Instance();
        gacha.Init();
        gacha.InitNewGashsViewedList();
        gacha.lastBuyGashaID = 0;
        game::PanelShopStatics::selectItemID = -1;
        game::PanelShopStatics::isFromPanelShop = false;
        game::PanelHeroStatusStatics::isFromHeroStatus = false;
        // A recording panel takes the place of the reveal. The purchase tests read from it whether
        // it was activated and with which value.
        reveal = MakePanel("Panel_reward", {60});
        // Hero summon 1 (300 gold, not an item pack), weapon forge 3 (120
        // gold or 1200 money), the tutorial's pack 9 (free).
        Gacha(1, 8, 300, 0, 0);
        // Gold stands in the first price slot here and money in the second, while offer 11 below
        // has them the other way round. Code that took the currency from the slot instead of from
        // the type would fail on one of the two.
        Gacha(3, 8, 120, 7, 1200);
        Gacha(9, 0, 0, 0, 0);
        // Heroes 3 and 4, the skin and the summon skill of the sample.
        Offer(11, 1, 2, 7, 4500, 3, 8, 90);
        // Hero 4 has a money price alone: type 0 with price 0 leaves the second slot empty.
        Offer(12, 1, 2, 7, 6300, 4, 0, 0);
        // Enough for either hero, so a test about a shortage has to set its own lower amount.
        game::PlayerGlobal::Instance()->Money(12500);
        // Both heroes are marked as not bought, because an earlier test may have changed these
        // shared records. A missing record is skipped.
        for (int hero : {3, 4})
            if (game::SingleHero* record = game::ManagerHero::Instance().GetItem(hero)) record->isBought = false;
    }
    // Rewards and the shop mode live in statics, so they are cleared again for whichever test runs
    // next.
    ~PanelShopTest() override {
        game::ManagerReward::Instance().ClearRewardAll();
        game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::None;
    }
    // Adds an open gacha with up to two prices. A type of 0 with a price of 0 stands for no price
    // in that slot, so pack 9, with zeros in both, has none at all.
    static void Gacha(int id, int type1, int price1, int type2, int price2) {
        game::SingleGashaponInfo info;
        info.nID = id;
        info.nPriceType1 = type1;
        info.nPrice1 = price1;
        info.nPriceType2 = type2;
        info.nPrice2 = price2;
        info.bIsOpen = true;
        ManagerGashapon::Instance().AddItem(info);
    }
    // Adds an open shop item. The product is repeated in the second slot when that slot has a
    // price: offer 11 gets product 3 in both, while offer 12 gets product 4 in the first and 0 in
    // the second.
    static void Offer(int id, int group, int productType, int type1, int price1, int product, int type2, int price2) {
        game::SingleShopItemInfo info;
        info.nID = id;
        info.nGroup = group;
        info.bIsOpen = true;
        info.nProductType = productType;
        info.nPriceType1 = type1;
        info.nPrice1 = price1;
        info.nProductID1 = product;
        info.nPriceType2 = type2;
        info.nPrice2 = price2;
        info.nProductID2 = type2 > 0 ? product : 0;
        ManagerShop::Instance().AddItem(info);
    }
    // Loads the panel on the first call and merely activates it again later, then runs a few
    // frames so that the loading routine can finish. It also sets `panel`, which the other helpers
    // use without a check, so a test has to call it first and assert that the result is not null.
    PanelShop* Open() {
        if (!manager->PanelIsExist(PanelShop::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelShop::PanelName, root, std::vector<int>{1});
        else
            manager->SetPanelActive(PanelShop::PanelName, true);
        Run(3);
        panel = manager->GetPanel<PanelShop>(PanelShop::PanelName);
        return panel;
    }
    // Changes the page and gives it two frames, so that rows, texts and badges can be read as soon
    // as this returns.
    void Turn(Page page) {
        panel->ChangeShopPage(page);
        Run(2);
    }
    std::string Info() const { return panel->lbItemInfo->Text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // Returns an empty string for a missing badge and for a hidden one alike. It asks for activity
    // in the hierarchy, so a badge under an inactive parent counts as hidden too. Index 0 is the
    // card pack page and 2 the hero page.
    std::string Badge(int menu) const {
        engine::UILabel* badge = panel->btnMenu[std::size_t(menu)]->lbShopNotice.Get();
        return badge && badge->GetGameObject().ActiveInHierarchy() ? badge->Text() : std::string();
    }
    // Collects the visible rows of a list in list order. Inactive items are passed over, as are
    // items without a `Row` component, so the size is the number of rows a player would see.
    template <class Row>
    std::vector<Row*> Rows(game::QxScrollView& list) {
        std::vector<Row*> rows;
        for (int i = 0; i < list.GetActualTransformCount(); ++i)
            if (engine::Transform* item = list.GetActualTransform(i); item && item->GetGameObject().ActiveSelf())
                if (auto* row = item->GetGameObject().GetComponent<Row>()) rows.push_back(row);
        return rows;
    }
    // Starts the click routine on the panel's own worker and does not wait for it. A purchase goes
    // on over later frames, so the caller has to run frames before it checks the outcome.
    void Press(const engine::Ref<engine::GameObject>& button) {
        game::QxEventListener* listener = panel->UIEvent(*button);
        ASSERT_TRUE(listener->runClick);
        panel->GetWorker() / listener->runClick(*button);
    }

    // The skill popup the Skill page opens, loaded as the lobby loads it.
    game::PanelSkillInfo* SkillInfo() {
        // The popup is loaded without being activated. The tests rely on that, since they check
        // that it stays closed until a tap opens it.
        if (!manager->PanelIsExist(game::ShowSkillParam::PanelName)) {
            manager->CoroutineWorker() + game::RoutinePtr(manager->LoadPanel(game::ShowSkillParam::PanelName, root));
            Run(3);
        }
        return manager->GetPanel<game::PanelSkillInfo>(game::ShowSkillParam::PanelName);
    }
    // Finds a row by the skill it shows, not by the shop item: item 14 sells skill 16, so its row
    // is found with 16.
    game::SkillListShopHandler* SkillRow(int skillID) {
        for (auto* row : Rows<game::SkillListShopHandler>(*panel->scvSkillList))
            if (row->GetSkillID() == skillID) return row;
        // A null result means the page does not list the skill, which the purchase test uses to
        // show that an owned skill has gone.
        return nullptr;
    }
    // The summon skills 16 (2000 money, no gold) and 15 (30 gold, no money,
    // new), neither owned.
    static void OfferSkills() {
        for (int id : {15, 16})
            if (game::SingleSkill* skill = game::ManagerSkill::Instance().GetItem(id)) skill->State = false;
        // Item 14 has its price in the first slot and item 18 in the second, with the other slot
        // empty, so a row has to look at both slots to find its currency.
        Offer(14, 5, 14, 7, 2000, 16, 0, 0);
        Offer(18, 5, 14, 0, 0, 15, 8, 30);
        // The flag goes onto the stored record, so the item must have been added first. Joining it
        // with `|=` keeps the flags that are already there.
        ManagerShop::Instance().GetItem(18)->nFlag |= game::SingleShopItemBase::SHOP_FLAG_NEW;
    }

    std::shared_ptr<game::PanelSceneServices> services;
    std::shared_ptr<ShopBoxes> boxes;
    panel_testing::RecordingPanel* reveal = nullptr;
    // Null until `Open` has run.
    PanelShop* panel = nullptr;
};

TEST_F(PanelShopTest, TheShopOpensOnItsCardPackPageAndEachPageShowsItsListOrItsEmptyText) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_EQ(PanelShop::CurrentPage(), Page::Cardpack);
    EXPECT_TRUE(Shown(panel->CardpackPage));
    EXPECT_FALSE(Shown(panel->HeroPage));
    // The three packs are gachas 1, 3 and 9 from the constructor.
    const auto packs = Rows<game::GashaHandler>(*panel->scvPackList);
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(panel->CurChoiceShopItemID(), packs.front()->nID()) << "the first listed pack is selected";
    // The constructor adds no offer for these three pages, so each has to show its empty text. The
    // skin page uses the hero page's text.
    const std::pair<Page, int> empty[] = {{Page::Skill, PanelShop::EmptySkillString},
                                          {Page::Skin, PanelShop::EmptyHeroString},
                                          {Page::Popular, PanelShop::EmptyPopularString}};
    for (const auto& [page, text] : empty) {
        Turn(page);
        EXPECT_EQ(Info(), ShopString(text)) << int(page);
    }
    Turn(Page::Hero);
    // These are offers 11 and 12, whose heroes are both marked as not bought.
    EXPECT_EQ(Rows<game::ShopItemHandler>(*panel->scvHeroList).size(), 2u);
    EXPECT_TRUE(Shown(panel->PopWindow)) << "the hero page filters";
    Turn(Page::Hero);
    EXPECT_EQ(PanelShop::CurrentPage(), Page::Hero) << "the current page's button does nothing";
}

TEST_F(PanelShopTest, TheSkillPageShowsPricesAndRibbonsAndASecondTapOffersOnlyTheCurrenciesItSellsFor) {
    OfferSkills();
    // The popup is loaded before the shop is used, because the second tap below activates a panel
    // that has to exist by then.
    ASSERT_NE(SkillInfo(), nullptr);
    ASSERT_NE(Open(), nullptr);
    Turn(Page::Skill);
    game::SkillListShopHandler* rally = SkillRow(16);
    game::SkillListShopHandler* blink = SkillRow(15);
    ASSERT_TRUE(rally && blink);
    EXPECT_EQ(rally->_lbPriceMoney->Text(), "2000");
    EXPECT_FALSE(rally->_lbPriceDiamond->GetGameObject().ActiveSelf()) << "not sold for gold";
    EXPECT_EQ(blink->_lbPriceDiamond->Text(), "30");
    EXPECT_FALSE(blink->_lbPriceMoney->GetGameObject().ActiveSelf()) << "not sold for money";
    EXPECT_FALSE(rally->_ribbons->ActiveSelf()) << "neither new nor hot";
    ASSERT_TRUE(blink->_ribbons->ActiveSelf());
    // Passing true includes inactive children in the search.
    const auto* ribbon = blink->_ribbons->GetComponentInChildren<engine::UILabel>(true);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->Text(), ShopString(23)) << "the new ribbon";

    // Ties a row to its shop item and to the buy buttons expected in the popup. Skill 16 is sold
    // as item 14 for 2000 money, so its case expects the money button and no gold button.
    struct Case {
        game::SkillListShopHandler* row;
        int item;
        bool money, gold;
    };
    for (const Case& c : {Case{rally, 14, true, false}, Case{blink, 18, false, true}}) {
        SCOPED_TRACE(c.item);
        const int skill = c.row->GetSkillID();
        // The page may already have selected one of the rows by itself. A tap on that row would
        // open the popup at once, so the selecting tap and its checks are skipped for it.
        if (panel->CurChoiceShopItemID() != c.item) {
            panel->OnClickSkill(c.row->GetGameObject());
            Run(2);
            EXPECT_EQ(panel->CurChoiceShopItemID(), c.item) << "the first tap selects";
            EXPECT_FALSE(manager->PanelIsActive(game::ShowSkillParam::PanelName));
        }
        panel->OnClickSkill(c.row->GetGameObject());
        Run(3);
        game::PanelSkillInfo* info = SkillInfo();
        ASSERT_TRUE(manager->PanelIsActive(game::ShowSkillParam::PanelName)) << "the second tap opens the popup";
        EXPECT_EQ(info->lbSkillName->Text(), game::ManagerSkill::Instance().GetItem(skill)->SkillName());
        EXPECT_EQ(info->btnMoneyBuy->ActiveSelf(), c.money);
        EXPECT_EQ(info->btnBuy->ActiveSelf(), c.gold);
        // Closes the popup again, since the next case expects it to be closed after its first tap.
        manager->SetPanelActive(game::ShowSkillParam::PanelName, false);
        Run(2);
    }
}

TEST_F(PanelShopTest, APagesBadgeCountsItsUnseenNewItemsUntilItIsShown) {
    // The flags are set before the shop opens, so the hero page's badge has two unseen items, 11
    // and 12, to count from the start.
    ManagerShop::Instance().GetItem(11)->nFlag |= game::SingleShopItemBase::SHOP_FLAG_NEW;
    ManagerShop::Instance().GetItem(12)->nFlag |= game::SingleShopItemBase::SHOP_FLAG_NEW;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Badge(2), "2");
    EXPECT_EQ(Badge(0), "") << "the page shown has seen its items";
    Turn(Page::Hero);
    EXPECT_EQ(Badge(2), "");
    Turn(Page::Cardpack);
    EXPECT_EQ(Badge(2), "") << "seen once, seen for good";
}

TEST_F(PanelShopTest, TheFilterKeepsOneRoleAndAnyDamageTypes) {
    ASSERT_NE(Open(), nullptr);
    Turn(Page::Hero);
    // Buttons: 0 eAssassin, 1 zAttack, 2 zMix, 3 eTank, 4 eMarksman, 5 eMages, 6 zMagic.
    struct Case {
        // Each case needs at least two presses, because the failure message below reads the first
        // two.
        std::vector<int> presses;
        std::uint32_t mask;
    };
    // A second role replaces the first, so 3 then 5 leaves eMages. Damage types add up, so 1 then
    // 6 leaves both. A damage type after a role drops the role, so 3 then 1 leaves zAttack. The
    // same button twice switches itself off, and the numbers 7 and -1, outside the seven buttons,
    // change nothing.
    const Case cases[] = {
        {{3, 5}, PanelShop::eMages},
        {{1, 6}, PanelShop::zAttack | PanelShop::zMagic},
        {{3, 1}, PanelShop::zAttack},
        {{3, 3}, PanelShop::None},
        {{7, -1}, PanelShop::None},
    };
    for (const Case& c : cases) {
        // Empties the filter between cases by pressing the buttons whose flags are still set. The
        // loop ends because pressing a set button clears its flag.
        while (panel->SearchHeroMask() != PanelShop::None)
            for (int i = 0; i < 7; ++i)
                if (panel->SearchHeroMask() & PanelShop::SearchFlags[std::size_t(i)]) panel->OnClickSearch(i);
        for (int press : c.presses) panel->OnClickSearch(press);
        EXPECT_EQ(panel->SearchHeroMask(), c.mask) << c.presses[0] << " then " << c.presses[1];
    }
    // The last case leaves the filter empty, so this press sets it and gives the page change
    // something to reset.
    panel->OnClickSearch(3);
    Run(2);
    Turn(Page::Popular);
    EXPECT_EQ(panel->SearchHeroMask(), PanelShop::None) << "leaving the hero page resets the filter";
}

TEST_F(PanelShopTest, TheBuyButtonsFitTheSelectedItem) {
    ASSERT_NE(Open(), nullptr);
    panel->SetSelectItem(3);
    // `btnGoldbuy` is the button for money, type 7, and `btnDiamondbuy` the one for gold, type 8.
    // Their places are taken while item 3 shows both, as the reference for the checks below.
    const glm::vec3 money = panel->btnGoldbuy->GetTransform().Position();
    const glm::vec3 gold = panel->btnDiamondbuy->GetTransform().Position();
    EXPECT_TRUE(Shown(panel->btnGoldbuy));
    EXPECT_TRUE(Shown(panel->btnDiamondbuy));
    EXPECT_FALSE(Shown(panel->btnForFree));
    panel->SetSelectItem(1);
    EXPECT_FALSE(Shown(panel->btnGoldbuy));
    ASSERT_TRUE(Shown(panel->btnDiamondbuy));
    // Gacha 1 costs 300 gold and no money, so its one button moves to the middle between the two
    // places. The small tolerance allows for rounding in the positions.
    EXPECT_LT(glm::distance(panel->btnDiamondbuy->GetTransform().Position(), (money + gold) * 0.5f), 1e-3f)
        << "one price stands midway";
    panel->SetSelectItem(3);
    EXPECT_LT(glm::distance(panel->btnDiamondbuy->GetTransform().Position(), gold), 1e-3f)
        << "and back at its place with both";

    ManagerGashapon::Instance().GetItem(9)->nFlag |= 0x400;
    panel->SetSelectItem(9);
    EXPECT_TRUE(Shown(panel->btnForFree)) << "a text item";
    EXPECT_FALSE(Shown(panel->btnGoldbuy));
    EXPECT_FALSE(Shown(panel->btnDiamondbuy));
    // Both flags are now set on the pack, and not being for sale wins over being a text item.
    ManagerGashapon::Instance().GetItem(9)->nFlag |= 0x800;
    panel->SetSelectItem(9);
    EXPECT_FALSE(Shown(panel->btnForFree)) << "not for sale";
    // A number that belongs to no item must clear the selection's text and buttons instead of
    // keeping those of the item before.
    panel->SetSelectItem(424242);
    EXPECT_FALSE(Shown(panel->btnGoldbuy));
    EXPECT_EQ(Info(), "");
}

TEST_F(PanelShopTest, AGachaRowShowsItsPricesRibbonsAndPulsesOnceWhileSelected) {
    ManagerGashapon::Instance().GetItem(3)->nFlag = 0x1 | 0x4;
    ManagerGashapon::Instance().GetItem(1)->nFlag = 0x4 | 0x1000;
    // This is the regular price, which the row shows struck through while the item is on sale. The
    // label is therefore expected to read 400, and not the 300 that the gacha costs now.
    ManagerGashapon::Instance().GetItem(1)->nDataPrice1 = 400;
    ASSERT_NE(Open(), nullptr);
    game::GashaHandler* goldOnly = nullptr;
    game::GashaHandler* both = nullptr;
    for (auto* row : Rows<game::GashaHandler>(*panel->scvPackList)) {
        if (row->nID() == 1) goldOnly = row;
        if (row->nID() == 3) both = row;
    }
    ASSERT_TRUE(goldOnly && both);
    EXPECT_FALSE(goldOnly->_lbPriceMoney->GetGameObject().ActiveSelf());
    // A lone price sits at the centre of its parent. With two prices the gold label is moved
    // aside, as the next check shows for gacha 3.
    EXPECT_EQ(goldOnly->_lbPriceDiamond->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_NE(both->_lbPriceDiamond->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(goldOnly->_ribbonsLong->ActiveSelf()) << "on sale";
    EXPECT_EQ(goldOnly->_lbPriceDiamond->Text(), "[s][FCE225]400[-][/s]");
    EXPECT_TRUE(both->_ribbons->ActiveSelf()) << "new and on sale: new";
    EXPECT_FALSE(both->_ribbonsLong->ActiveSelf());

    engine::Transform& icon = both->_spShopItemIcon->GetTransform();
    // The resting scale is taken before the row is selected, as the value the icon has to return
    // to.
    const glm::vec3 rest = both->Pulse().RestScale();
    panel->SetSelectItem(3);
    // Stops partway through the pulse, so that a restarted or doubled tween and a scale away from
    // rest can both be seen.
    RunFor(0.4);
    panel->SetSelectItem(3);
    EXPECT_EQ(engine::TweenManager::Default().PlayingTargetCount(&icon), 1) << "not restarted";
    EXPECT_NE(icon.LocalScale(), rest);
    panel->SetSelectItem(1);
    // The comparison is exact on purpose: a small remainder left after each deselection could add
    // up over many selections.
    EXPECT_EQ(icon.LocalScale(), rest) << "reset exactly";
}

TEST_F(PanelShopTest, ATimedSaleRowCountsDownWhileItsActivityRunsAndATextRowOffersOnlyItsDescription) {
    // The forge sale (gacha 10, on sale for a limited time) at 90 gold
    // instead of 150; the welcome gift (8), a text item.
    for (int id : {10, 8}) ManagerGashapon::Instance().GetItem(id)->Reload();
    Gacha(10, 8, 90, 0, 0);
    Gacha(8, 0, 0, 0, 0);
    // The activity is tied to the sale through `ThenType` and `ThenID`, which point to gacha 10.
    // It is added before the shop opens, so the row finds it when it is filled.
    auto sale = std::make_shared<game::SingleActivity>(401);
    sale->ThenType = game::SingleActivity::THENTYPE_GASHA_SALE;
    sale->ThenID = 10;
    sale->InActivityTime = true;
    sale->SetEndTime(86400);
    game::ManagerActivity::Instance().AddItem(sale);
    ASSERT_NE(Open(), nullptr);
    game::GashaHandler* timed = nullptr;
    game::GashaHandler* text = nullptr;
    for (auto* row : Rows<game::GashaHandler>(*panel->scvPackList)) {
        if (row->nID() == 10) timed = row;
        if (row->nID() == 8) text = row;
    }
    ASSERT_TRUE(timed && text);
    EXPECT_TRUE(timed->_ribbonsLong->ActiveSelf());
    EXPECT_EQ(timed->_lbSalePrice->Text(), "90");
    // The struck-through 150 is the regular price from the design data, since the helper above
    // sets just the sale price of 90.
    EXPECT_EQ(timed->_lbPriceDiamond->Text(), "[s][FCE225]150[-][/s]");
    ASSERT_TRUE(timed->_lbEndTime->GetGameObject().ActiveSelf());
    EXPECT_FALSE(timed->_lbEndTime->Text().empty());
    EXPECT_EQ(timed->_lbEndTime->Text(), ManagerGashapon::Instance().GetItem(10)->szEndTimeTimeString());
    // Ends the sale without touching the row, so the row has to notice it through its own refresh.
    sale->InActivityTime = false;
    Run(4);
    EXPECT_FALSE(timed->_lbEndTime->GetGameObject().ActiveSelf()) << "the 0.1 s refresh hides an ended sale's time";

    ASSERT_TRUE(text->_lbText->GetGameObject().ActiveSelf());
    EXPECT_EQ(text->_lbText->Text(), "Claim your gift");
    EXPECT_FALSE(text->_lbPriceMoney->GetGameObject().ActiveSelf());
    EXPECT_FALSE(text->_lbPriceDiamond->GetGameObject().ActiveSelf());
    panel->SetSelectItem(8);
    ASSERT_TRUE(Shown(panel->btnForFree));
    EXPECT_FALSE(Shown(panel->btnGoldbuy));
    EXPECT_FALSE(Shown(panel->btnDiamondbuy));
    EXPECT_EQ(panel->btnForFree->GetComponentInChildren<engine::UILabel>()->Text(), "Claim your gift");
    // The activity manager is shared between tests, so the added activity is taken out again.
    game::ManagerActivity::Instance().RemoveItem(401);
}

// Whether the weapon widget of a card answers touches.
bool WeaponTouchable(const game::RewardItemHandler& card) {
    // The search includes inactive children. A card without a weapon widget gives false, the same
    // result as one whose widget has no collider.
    const auto* weapon = card.GetGameObject().GetComponentInChildren<game::WeaponSmallHandler>(true);
    if (!weapon) return false;
    const auto* widget = weapon->GetGameObject().GetComponent<engine::UIWidget>();
    return widget && widget->HasCollider();
}

TEST_F(PanelShopTest, ABundleRowShowsItsCardsAndTheSkinsHeroCardOnlyWhileSelected) {
    // Maren's bundle (drop 1018): hero 5, her Storm skin 51, then money,
    // crafting material and a weapon.
    Offer(16, 4, 10, 8, 250, 1018, 0, 0);
    ASSERT_NE(Open(), nullptr);
    Turn(Page::Popular);
    const auto rows = Rows<game::ShopItemHandler>(*panel->scvHotList);
    ASSERT_EQ(rows.size(), 1u);
    game::ShopItemHandler& row = *rows[0];
    ASSERT_TRUE(row._hero) << "the list's copy of the row keeps its hero card";
    EXPECT_EQ(row.nSkinID(), 51) << "the skin wins over the hero";
    EXPECT_EQ(row.nHeroID(), 5);
    ASSERT_EQ(row._rewards.size(), 3u);
    // The bundle's hero and skin are shown by the row itself, so the cards hold the three
    // remaining rewards as pairs of type and number. A number of 0 is expected for money and
    // material, and 5002 for the weapon.
    const std::pair<int, int> cards[] = {{7, 0}, {5, 0}, {3, 5002}};
    for (std::size_t i = 0; i < 3; ++i) {
        game::RewardItemHandler* card = row._rewards[i].Get();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(card->RewardType(), cards[i].first) << i;
        EXPECT_EQ(card->RewardID(), cards[i].second) << i;
    }
    // A separate sprite receives the icon of skin 51 through the panel's shared helper, and the
    // row is compared with it. The test thus needs no sprite name of its own.
    engine::GameObject* scratch = engine::GameObject::Create("scratch", &root->GetTransform());
    auto* skinIcon = scratch->AddComponent<engine::UISprite>();
    game::PanelBase::SetRewardIcon(skinIcon, 11, 51);
    EXPECT_EQ(row._spShopItemIcon->SpriteName(), skinIcon->SpriteName()) << "the skin's icon";

    // The only row is selected: the hero card stands in for the icon and
    // the cards answer touches.
    ASSERT_TRUE(row.IsSelect());
    EXPECT_TRUE(row._hero->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row._spShopItemIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(row._hero->SkinID(), 51);
    EXPECT_TRUE(WeaponTouchable(*row._rewards[2])) << "the weapon card answers touches";
    // Selecting an unknown number deselects the row without selecting another, which is the one
    // way to see an unselected row in a list of one.
    panel->SetSelectItem(424242);
    EXPECT_FALSE(row.IsSelect());
    EXPECT_FALSE(row._hero->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row._spShopItemIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(WeaponTouchable(*row._rewards[2])) << "touches only on the selected row";
    panel->SetSelectItem(16);
    EXPECT_TRUE(WeaponTouchable(*row._rewards[2]));
}

// The server's messages to the receiver of the player data.
class Received final : public game::NetConnectionEvents {
public:
    // The connection callbacks are left empty because the test needs nothing but the messages.
    void OnNetConneted() override {}
    void OnNetDisconnected(int) override {}
    // Hands the message to the receiver together with the number it carries.
    void OnNetMessage(game::FlashResponseBase& message) override { receiver->OnSvrNetEvent(message.prt(), message); }
    std::unique_ptr<game::NetReceiverGlobal> receiver = game::NetReceiverGlobal::Create();
};

// Purchases against the development server in-process.
class PanelShopServerTest : public PanelShopTest, public game::testing::DevServerLink {
protected:
    // Fills the server's player from the sample file. A failure is reported with the server's own
    // error text, and the test goes on.
    void LoadSample() {
        std::ifstream in(testing_support::resourceDir() / "devserver" / "sample-player.json");
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(text.str(), error)) << error;
    }
    // Runs the network and the engine in turn until the condition holds or the frames run out; 600
    // frames of 1/30 s are 20 s of game time. The condition is checked before each frame, so one
    // that already holds costs none. A condition that stays false just lets the given frames pass,
    // which the tests use to show that nothing more happens.
    bool Play(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            NetFrame();
            engine.Frame(1.0 / 30.0);
        }
        return done();
    }
};

TEST_F(PanelShopServerTest, AMoneyPurchaseIsAskedForOnlyWhenThePriceIsHeldAndSends299) {
    ASSERT_NE(Open(), nullptr);
    LoadSample();
    Connect();
    Turn(Page::Hero);
    panel->SetSelectItem(11);
    // One less than the price of 4500, so the shortage has to show at the very edge.
    game::PlayerGlobal::Instance()->Money(4499);
    Press(panel->btnGoldbuy);
    ASSERT_TRUE(Play([&] { return !boxes->shortOf.empty(); }));
    Play([] { return false; }, 10);
    EXPECT_EQ(boxes->shortOf, std::vector<int>{7});
    EXPECT_TRUE(boxes->texts.empty());
    EXPECT_EQ(Count(ManagerShop::BUY_REQUEST), 0);

    // Exactly the price: holding the full amount and nothing more must be enough.
    game::PlayerGlobal::Instance()->Money(4500);
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    // Silences earlier effects, so that the count below is that of the purchase alone.
    audio.StopAllEffects();
    Press(panel->btnGoldbuy);
    ASSERT_TRUE(Play([&] { return Count(ManagerShop::BUY_REQUEST) == 1 && reveal->IsActive(); }));
    // The pointer form of the cast gives null for a value of another type, so the assertion can
    // report it instead of an exception ending the test.
    const auto* mode = std::any_cast<game::PanelRewardStatics::eRewardMode>(&reveal->lastValue);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(*mode, game::PanelRewardStatics::eRewardMode::Default) << "the reveal in its Default mode";
    Play([&] { return audio.PlayingEffectCount() > 0; }, 10);
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "the hero's choose sound";
    ASSERT_EQ(boxes->texts.size(), 1u);
    EXPECT_EQ(boxes->texts[0], game::GameData::GetUIString(game::PanelUiDefine::PANEL_SHOP, PanelShop::BuyQuestionString,
                                                           game::GameData::GetRewardName(7, 0), "4500", "Ember Mage"));
    EXPECT_NE(boxes->texts[0].find("Ember Mage"), std::string::npos);
    // The first byte is the shop item and the last the type of the currency, 7 for money. The
    // other purchase tests differ in the same two places.
    EXPECT_EQ(bodies[ManagerShop::BUY_REQUEST], (Bytes{11, 0, 1, 0, 7}));
    const auto list = game::ManagerReward::Instance().GetRewardList(game::ManagerReward::TOTAL_REWARD_SHOP);
    ASSERT_EQ(list.size(), 1u);
    // Type 2 with number 3 is hero 3, the product that offer 11 sells.
    EXPECT_EQ(list[0].RewardType, 2);
    EXPECT_EQ(list[0].RewardID, 3);
}

TEST_F(PanelShopServerTest, ASkillIsBoughtThroughItsPopupOnlyWithEnoughOfItsCurrencyAndLeavesThePageWhenOwned) {
    OfferSkills();
    // A skill item of the shop whose product is no skill of the player's.
    Offer(19, 5, 14, 7, 100, 25, 0, 0);
    ASSERT_NE(SkillInfo(), nullptr);
    ASSERT_NE(Open(), nullptr);
    LoadSample();
    Connect();
    // The server's messages reach the player data, as the global scene hands them on.
    Received received;
    // The name is qualified because both base classes of the fixture have a member called
    // `manager`.
    DevServerLink::manager.SetEvents(&received);
    Turn(Page::Skill);
    game::SkillListShopHandler* rally = SkillRow(16);
    ASSERT_NE(rally, nullptr);
    // Selects the item first, so that the click on its row counts as the second tap and opens the
    // popup. Without the selection the click would merely select the row.
    auto openPopup = [&](int item, game::SkillListShopHandler& row) {
        // The last press closes the popup with its animation first.
        Play([&] { return !PanelShopTest::manager->PanelIsActive(game::ShowSkillParam::PanelName); });
        panel->SetSelectItem(item);
        panel->OnClickSkill(row.GetGameObject());
        Run(3);
        return SkillInfo();
    };
    // Works like `Press`, but through the popup's own listener and worker, since its buttons do
    // not belong to the shop panel.
    auto press = [&](game::PanelSkillInfo& info, engine::GameObject& button) {
        game::QxEventListener* listener = info.UIEvent(button);
        ASSERT_TRUE(listener->runClick);
        info.GetWorker() / listener->runClick(button);
    };

    // Short of money or of gold: the shortage flows, nothing sent, nothing asked.
    game::PlayerGlobal::Instance()->Money(1999);
    game::PanelSkillInfo* info = openPopup(14, *rally);
    press(*info, *info->btnMoneyBuy);
    ASSERT_TRUE(Play([&] { return !boxes->shortOf.empty(); }));
    EXPECT_EQ(boxes->shortOf, std::vector<int>{7});
    game::SkillListShopHandler* blink = SkillRow(15);
    ASSERT_NE(blink, nullptr);
    // Both point counts are set, so 29 is all the gold there is, one less than the price of 30.
    game::ManagerPayStore::Instance().nStorePoint = 29;
    game::ManagerPayStore::Instance().nFreePoint = 0;
    info = openPopup(18, *blink);
    press(*info, *info->btnBuy);
    ASSERT_TRUE(Play([&] { return boxes->goldShort == 1; }));
    Play([] { return false; }, 10);
    EXPECT_TRUE(boxes->texts.empty()) << "no question";
    EXPECT_EQ(Count(ManagerShop::BUY_REQUEST), 0);

    // A shop item without the player's skill record.
    panel->SetSelectItem(19);
    // Calls the purchase callback directly with the money answer, because the item's skill has no
    // record from which a row or popup could be used.
    panel->GetWorker() / game::RoutinePtr(panel->cbBuySkill(game::MsgboxAck::MoneyBuy));
    ASSERT_TRUE(Play([&] { return !boxes->texts.empty(); }));
    EXPECT_EQ(boxes->texts, std::vector<std::string>{ShopString(PanelShop::NoSkillString)});
    // Emptied so that the next purchase's question is at index 0 and its confirmation at index 1.
    boxes->texts.clear();

    // Enough money and Yes: 299 without a result screen, the manager's
    // confirmation, and once message 507 owns the skill the page lists it no more.
    game::PlayerGlobal::Instance()->Money(2000);
    info = openPopup(14, *rally);
    press(*info, *info->btnMoneyBuy);
    ASSERT_TRUE(Play([&] { return Count(ManagerShop::BUY_REQUEST) == 1 && boxes->texts.size() >= 2; }));
    EXPECT_EQ(bodies[ManagerShop::BUY_REQUEST], (Bytes{14, 0, 1, 0, 7}));
    ASSERT_EQ(boxes->texts.size(), 2u);
    EXPECT_EQ(boxes->texts[0], game::GameData::GetUIString(game::PanelUiDefine::PANEL_SHOP, PanelShop::BuyQuestionString,
                                                           game::GameData::GetRewardName(7, 0), "2000",
                                                           game::ManagerSkill::Instance().GetItem(16)->SkillName()));
    EXPECT_EQ(boxes->texts[1], game::GameData::GetUIString(game::PanelUiDefine::PANEL_SHOP, 3,
                                                           "[FF0000]" + ManagerShop::Instance().GetItem(14)->szName + "[-]"))
        << "the purchase confirmed, naming the item";
    // Ownership comes with a message of its own after the purchase, so the test waits for it
    // before it reads the page.
    ASSERT_TRUE(Play([&] { return game::ManagerSkill::Instance().GetItem(16)->State; }));
    Play([] { return false; }, 10);
    EXPECT_FALSE(reveal->IsActive()) << "a skill opens no reveal";
    // The row is looked up afresh instead of through `rally`, as the list has changed since that
    // pointer was taken.
    EXPECT_EQ(SkillRow(16), nullptr) << "owned: no longer sold";
    EXPECT_NE(SkillRow(15), nullptr);
}

TEST_F(PanelShopServerTest, AGoldPurchaseOfANonItemPackGachaSends306AndGoesToTheReveal) {
    ASSERT_NE(Open(), nullptr);
    LoadSample();
    Connect();
    ManagerGashapon::Instance().GetItem(1)->nFlag |= 0x1000;
    // 330 covers the price of 300 by itself, so the purchase can go through.
    game::ManagerPayStore::Instance().nStorePoint = 330;
    game::ManagerPayStore::Instance().nFreePoint = 120;
    panel->SetSelectItem(1);
    Press(panel->btnDiamondbuy);
    ASSERT_TRUE(Play([&] { return reveal->IsActive(); }));
    EXPECT_EQ(bodies[ManagerGashapon::BuyRequest], (Bytes{1, 0, 1, 0, 8}));
    EXPECT_EQ(game::ManagerReward::Instance().GetRewardCount(game::ManagerReward::TOTAL_REWARD_SHOP), 3)
        << "the sample's three packs of one card";

    // With no free points left, 299 is one less than the price of 300.
    game::ManagerPayStore::Instance().nFreePoint = 0;
    game::ManagerPayStore::Instance().nStorePoint = 299;
    Press(panel->btnDiamondbuy);
    ASSERT_TRUE(Play([&] { return boxes->goldShort > 0; }));
    Play([] { return false; }, 10);
    EXPECT_EQ(boxes->goldShort, 1) << "short of gold: the question whether to buy some";
    // The count is still that of the first purchase, so the second press sent nothing.
    EXPECT_EQ(Count(ManagerGashapon::BuyRequest), 1);
}

TEST_F(PanelShopServerTest, TheTutorialBuysItsPackWithMoneyUnasked) {
    ASSERT_NE(Open(), nullptr);
    LoadSample();
    Connect();
    // The tutorial steps are given in order. After the second one pack 9 must be selected, and the
    // third buys it.
    panel->onPanelTutorial({1});
    panel->onPanelTutorial({2});
    Run(2);
    EXPECT_EQ(panel->CurChoiceShopItemID(), 9);
    panel->onPanelTutorial({3});
    ASSERT_TRUE(Play([&] { return Count(ManagerGashapon::BuyRequest) == 1; }));
    // The last byte is 7 although pack 9 was added without any price type, so the tutorial's
    // purchase names money by itself.
    EXPECT_EQ(bodies[ManagerGashapon::BuyRequest], (Bytes{9, 0, 1, 0, 7}));
    EXPECT_TRUE(boxes->texts.empty());
}

} // namespace
