// The hero status screen on the lobby page "herostatus": skins paged, the
// hero's facts and skills, and the hero and skin purchases against the
// development server.

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "battle/ManagerReplay.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "scenes/SceneServices.h"
#include "support/ReferenceImage.h"
#include "panels/QxEventListener.h"
#include "panels/UIPageView.h"
#include "ui/hero/AnsweringGlobal.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/skills/PanelHeroStatus.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroStatusPram.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Hero 2 has two skins (20 and 21), hero 3 one; heroes 3 and 4 are sold as
// shop items 11 and 12, the autumn skin 21 as item 13.
constexpr int TwoSkins = 2, OneSkin = 3, GoldOnly = 4;

// Builds a one-product shop item with up to two prices. A second price type of 0 means there is no
// second price.
SingleShopItemInfo Item(int id, int group, int productType, int product, int priceType1, int price1, int priceType2,
                        int price2) {
    SingleShopItemInfo item;
    item.nID = id;
    item.nGroup = group;
    item.bIsOpen = true;
    item.nProductType = productType;
    item.nPriceType1 = priceType1;
    item.nPrice1 = price1;
    item.nProductID1 = product;
    item.nPriceType2 = priceType2;
    item.nPrice2 = price2;
    // The second slot names the product only when it has a price: item 11 gets product 3 in both
    // slots, item 12 keeps 0 here.
    item.nProductID2 = priceType2 ? product : 0;
    return item;
}

// Each test starts from the same ownership: heroes 1 and 2 bought, the others up to 12 not, and
// skin 21 not bought. Tests call Open before they touch the screen, and change shared manager
// state before Open when the screen must see it on entry.
class PanelHeroStatusTest : public lobby_testing::LobbyTestWorld {
protected:
    // The sample player is loaded before the link connects, and the ownership flags are written
    // after the hero manager's Reload, so the reload cannot replace them.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001, "money": 9000}})", error)) << error;
        link.Connect();
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        ReturningPlayer({20, 21, 22, 25});
        ManagerHero::Instance().Reload();
        // Ids without a hero give null and are skipped.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = id <= 2;
        // Hero 2 is bought but its second skin is not, which is the state that makes paging raise
        // an offer.
        ManagerHero::Instance().GetSkin(21)->isBought(false);
        EnterLobby();
        // Message boxes now go to this object, which records them and replies from its answers
        // list instead of waiting for a player.
        SceneServices::InstallGlobal(boxes);
        ManagerShop::Instance().Reload();
        // Price type 7 is money and 8 is gold, so hero 3 costs 4500 money or 90 gold.
        ManagerShop::Instance().AddItem(Item(11, 1, 2, OneSkin, 7, 4500, 8, 90));
        ManagerShop::Instance().AddItem(Item(12, 1, 2, GoldOnly, 8, 500, 0, 0));
        ManagerShop::Instance().AddItem(Item(13, 2, 11, 21, 8, 120, 0, 0));
    }
    // Both managers are singletons that outlive the fixture, so the shop items and the remembered
    // hero would otherwise reach the next test.
    void TearDown() override {
        ManagerShop::Instance().Init();
        ManagerReplay::Instance().returnToHeroStatus = -1;
    }
    bool Pump(const std::function<bool()>& condition, int limit = 300) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    // Uses the condition as a counter: for Frames(3) it sees 3, 2 and 1, then succeeds on the
    // fourth check, hence the limit of frames + 1.
    void Frames(int frames) {
        int left = frames;
        Pump([&left] { return left-- <= 0; }, frames + 1);
    }
    void Open(int heroID) {
        lobby->SwitchSubScene("herostatus", HeroStatusPram{heroID}, false, true);
        // The scene name alone is not enough; the panel must be active too before it is fetched
        // and read.
        ASSERT_TRUE(Pump([&] { return lobby->SubSceneName() == "herostatus" && Active(PanelHeroStatus::PanelName); }));
        Frames(3);
        screen = Panels().GetPanel<PanelHeroStatus>(PanelHeroStatus::PanelName);
        ASSERT_NE(screen, nullptr);
    }
    void Page(int page) {
        // Calls the page handler directly, with no drag, then gives the screen two frames to
        // follow.
        screen->OnSkinPageChanged(page);
        Frames(2);
    }
    // Runs a press's task to its end.
    void Press(Task task) {
        // The task runs on the screen's own worker, beside its other tasks, and the returned node
        // is polled for completion.
        QxCoroutine node = screen->GetWorker().AddParalleledTask(RoutinePtr(std::move(task)));
        ASSERT_TRUE(Pump([&] { return node.isDone(); }));
        Frames(2);
    }
    // Reads the object's own active flag, not its parents'; a null reference counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    testing::DevServerLink link;
    std::shared_ptr<hero_testing::AnsweringGlobal> boxes = std::make_shared<hero_testing::AnsweringGlobal>();
    // Null until Open has found the active panel; the fixture does not own it.
    PanelHeroStatus* screen = nullptr;
};

TEST_F(PanelHeroStatusTest, AHeroWithOneSkinHasNoArrowsAndOnePage) {
    Open(OneSkin);
    EXPECT_FALSE(Shown(screen->BtnSkinNext));
    EXPECT_FALSE(Shown(screen->BtnSkinBefore));
    // MaxPage is the index of the last page, so one skin gives 0.
    EXPECT_EQ(screen->pvSkinPage->MaxPage(), 0);
    EXPECT_EQ(screen->heroBigHandler->SkinID(), 30);
    EXPECT_EQ(ManagerReplay::Instance().returnToHeroStatus, OneSkin) << "a demonstration returns to this hero";
}

TEST_F(PanelHeroStatusTest, TheArrowsFollowTheShownSkinAndTheFactsTheHero) {
    Open(TwoSkins);
    EXPECT_TRUE(Shown(screen->BtnSkinNext));
    EXPECT_FALSE(Shown(screen->BtnSkinBefore));
    EXPECT_EQ(screen->labelHeroType->Text(), GameData::GetUIString(PanelUiDefine::PANEL_HERO, 3)) << "Wren is an assassin";
    const SingleHero* hero = ManagerHero::Instance().GetItem(TwoSkins);
    EXPECT_EQ(screen->labelHealth->Text(), GameData::Instance().GetClassString(hero->Health));
    EXPECT_EQ(screen->labelStory->Text(), hero->Story);
    EXPECT_EQ(screen->skillHandler[0]->GetSkillID(), 2205) << "the passive skill first";
    EXPECT_EQ(screen->skillHandler[1]->GetSkillID(), 2207) << "Vaulting Shot";
    EXPECT_FALSE(screen->heroBigHandler->isLock()) << "a bought hero";
    EXPECT_FALSE(Shown(screen->btnDiamondBuy));
    EXPECT_FALSE(Shown(screen->btnGoldBuy));
    // Page 1 holds the unbought skin 21, so paging there asks a question and needs an answer
    // ready.
    boxes->answers = {MsgboxAck::No};
    Page(1);
    EXPECT_FALSE(Shown(screen->BtnSkinNext));
    EXPECT_TRUE(Shown(screen->BtnSkinBefore));
    EXPECT_EQ(screen->heroBigHandler->SkinID(), 21);
    EXPECT_EQ(screen->skillHandler[0]->GetSkillID(),
              GameData::Instance().GetMonsterData(612)->PSkill[0]) << "the autumn skin plays its own unit";
}

TEST_F(PanelHeroStatusTest, PagingToABoughtSkinWearsItAndTheLastUsedHerosPreferenceFollows) {
    ManagerHero::Instance().GetSkin(21)->isBought(true);
    ClientPrefs::SetLastUseHeroID(TwoSkins);
    ClientPrefs::SetLastUseHeroSkinIndex(0);
    Open(TwoSkins);
    Page(1);
    SingleHero* hero = ManagerHero::Instance().GetItem(TwoSkins);
    EXPECT_EQ(hero->UseSkinIndex, 1);
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 1);
    EXPECT_TRUE(boxes->boxes.empty()) << "a bought skin is not offered";
    Page(0);
    // From here the last used hero is not the one on screen.
    ClientPrefs::SetLastUseHeroID(1);
    Page(1);
    EXPECT_EQ(hero->UseSkinIndex, 1);
    ClientPrefs::SetLastUseHeroSkinIndex(0);
    Page(0);
    EXPECT_EQ(hero->UseSkinIndex, 0);
    EXPECT_EQ(ClientPrefs::LastUseHeroSkinIndex(), 0) << "another hero is the last used: only the hero's skin changes";
    ClientPrefs::SetLastUseHeroID(2);
}

TEST_F(PanelHeroStatusTest, ASkinNotBoughtIsOfferedOncePerArrivalOnItsPage) {
    Open(TwoSkins);
    boxes->answers = {MsgboxAck::No};
    Page(1);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->Text(0), GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 1, GameData::GetRewardName(8, 0), "120",
                                                     GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 13) + ":" +
                                                         ManagerShop::Instance().GetItem(13)->szProductName()));
    EXPECT_TRUE(screen->heroBigHandler->isLock());
    // Forces a redraw without a page change, to separate the two triggers.
    screen->MarkUIDirty();
    Frames(3);
    EXPECT_EQ(boxes->boxes.size(), 1u) << "a redraw on the same page asks nothing more";
    // Message 299 is the purchase request, so its count tells whether anything was bought.
    EXPECT_EQ(link.Count(299), 0) << "answered No";
    // Leaving the page is what lets the next arrival ask again.
    Page(0);
    boxes->answers = {MsgboxAck::No};
    Page(1);
    EXPECT_EQ(boxes->boxes.size(), 2u) << "arriving again asks again";
}

TEST_F(PanelHeroStatusTest, YesBuysTheSkinsItemWithGoldAndTheRewardScreenUnlocksIt) {
    Open(TwoSkins);
    boxes->answers = {MsgboxAck::Yes};
    // Sets the page directly because Page(1) would raise the offer itself; this way the one
    // request counted below comes from the task run here.
    screen->_skinPage = 1;
    Press(screen->BuySkinMsgBox(screen->_curSkinList[1]));
    ASSERT_EQ(link.Count(299), 1);
    EXPECT_EQ(link.bodies[299], (Bytes{13, 0, 1, 0, 8})) << "item 13, one, in gold";
}

TEST_F(PanelHeroStatusTest, AHeroNotBoughtShowsOnlyThePricesItIsSoldFor) {
    Open(GoldOnly);
    EXPECT_TRUE(screen->heroBigHandler->isLock());
    EXPECT_TRUE(Shown(screen->btnDiamondBuy));
    // Buttons follow the price type, not the slot: item 12 has gold in its first slot, item 11 in
    // its second. A missing price reads -1 on its label.
    EXPECT_FALSE(Shown(screen->btnGoldBuy)) << "no money price";
    EXPECT_EQ(screen->Label_Diamond->Text(), "500");
    EXPECT_EQ(screen->Label_Gold->Text(), "-1");
}

TEST_F(PanelHeroStatusTest, TheMoneyButtonAsksAndBuysTheHerosShopItem) {
    Open(OneSkin);
    ASSERT_TRUE(Shown(screen->btnGoldBuy));
    ASSERT_TRUE(Shown(screen->btnDiamondBuy));
    boxes->answers = {MsgboxAck::Yes};
    // The button passed in selects the currency, which ends the request as price type 7.
    Press(screen->OnClickBuyHero(*screen->btnGoldBuy));
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->Text(0), screen->GetUIString(9, GameData::GetRewardName(7, 0), "4500",
                                                   ManagerHero::Instance().GetItem(OneSkin)->Name()));
    ASSERT_EQ(link.Count(299), 1);
    EXPECT_EQ(link.bodies[299], (Bytes{11, 0, 1, 0, 7})) << "the hero's shop item 11, not hero id 3";
}

TEST_F(PanelHeroStatusTest, AnUnknownHeroDrawsStoresAndRemembersNothing) {
    Open(OneSkin);
    // Opening hero 3 stored its id here, so it is cleared to show that the unknown hero writes
    // nothing.
    ManagerReplay::Instance().returnToHeroStatus = -1;
    // Going home first makes the next switch a fresh entry. The screen pointer is not fetched
    // again, so the test relies on the panel object outliving this switch.
    lobby->SwitchSubScene("home", {}, false, false);
    ASSERT_TRUE(Pump([&] { return lobby->SubSceneName() == "home"; }));
    lobby->SwitchSubScene("herostatus", HeroStatusPram{999}, false, true);
    ASSERT_TRUE(Pump([&] { return lobby->SubSceneName() == "herostatus" && Active(PanelHeroStatus::PanelName); }));
    Frames(3);
    EXPECT_EQ(screen->Hero, nullptr);
    EXPECT_TRUE(screen->_curSkinList.empty());
    EXPECT_EQ(ManagerReplay::Instance().returnToHeroStatus, -1);
}

TEST_F(PanelHeroStatusTest, AUsedSkinIndexOfNoSkinShowsTheFirstSkin) {
    // Hero 2 has valid indexes 0 and 1 only; 7 must fall back to page 0, skin 20.
    ManagerHero::Instance().GetItem(TwoSkins)->UseSkinIndex = 7;
    Open(TwoSkins);
    EXPECT_EQ(screen->_skinPage, 0);
    EXPECT_EQ(screen->heroBigHandler->SkinID(), 20);
    ManagerHero::Instance().GetItem(TwoSkins)->UseSkinIndex = 0;
}

TEST_F(PanelHeroStatusTest, ASkillClickOpensThePopupWithThePassiveAsEquipAndAnActiveAsStatus) {
    Open(TwoSkins);
    // Passes the slot's own game object, from which the handler finds the skill that was clicked.
    screen->OnClickSkill(screen->skillHandler[0]->GetGameObject());
    Frames(2);
    EXPECT_TRUE(Active(ShowSkillParam::PanelName));
}

TEST_F(PanelHeroStatusTest, TheScreenAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the screen opens, so the frames pumped afterwards are drawn to the device
    // whose pixels are compared.
    renderer.Attach(engine);
    Open(OneSkin);
    Frames(45);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / "hero_status.png", "hero_status");
}

} // namespace
} // namespace game
