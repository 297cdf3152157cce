// The hero equipment screen's purchases against the development server:
// what each sends, the balance checks before any box, and what the screen
// shows after the server's answer (pages, slots and summon skills). (The hero message that follows is read by
// the client's receivers: tests/client has that road.)

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "player/DevServerSession.h"
#include "design/PanelUiDefine.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/ManagerReward.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "scenes/ShopScreenStatics.h"
#include "panels/PanelManager.h"
#include "ui/shop/PanelReward.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"
#include "ui/hero/AnsweringGlobal.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/SkillOffer.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/RuneListHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace game {
namespace {

// The same id stands in the "owned" list of the save that SetUp loads and in the third field of
// the 171 commands, so the two have to change together.
constexpr int HeroId = 2;

using Bytes = std::vector<std::uint8_t>;

// Builds the body expected for a 171 command: four 32-bit fields in the machine's byte order. The
// last field often packs two numbers, the page in the low byte and a second value times 256. So
// 258 is page 2 with 1 (gold), 514 is page 2 with 2 (money), 257 is page 1 with 1, and 2050 is
// page 2 with a slot limit of 8.
Bytes Command(std::uint32_t type, std::int32_t a, std::int32_t b, std::int32_t c) {
    Bytes bytes(16);
    const std::int32_t fields[] = {static_cast<std::int32_t>(type), a, b, c};
    std::memcpy(bytes.data(), fields, sizeof fields);
    return bytes;
}

// A one-way command's body: the string table's count byte, then the fields.
Bytes Tail(const Bytes& body) { return body.size() >= 16 ? Bytes(body.end() - 16, body.end()) : body; }

// Runs the real screen against an in-process server. A test sets the client's balances, queues the
// box answers, runs a press handler to its end, and then compares the bytes the server received
// with the state of the screen. The client's balances are separate from those in the save, which
// is how a test can put the client exactly at a price or one below it.
class PanelHeroEquipBuyTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        // The server keeps hero 2 as the screen starts with it: two weapon
        // pages, one rune page, every rune slot but 2, 7 and 12 open.
        std::string error;
        // Loaded before the connection is made, so the session starts from this save. Items 12 and
        // 13 must agree with OfferHeroAndSkin below: the client shows its own copy of the offer,
        // while the server sells from this one.
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001, "money": 4000}, "payStore": {"storePoints": 0, "freePoints": 500},
            "heroes": {"runeSlotMask": 3963, "owned": [{"id": 2, "wins": 0, "weaponPages": 2, "runePages": 1}]},
            "shop": [{"id": 14, "group": 5, "open": 1, "productType": 14, "productCount": 1, "productID1": 16,
                      "priceType1": 7, "price1": 2000, "priceType2": 0, "price2": 0, "productID2": 0},
                     {"id": 12, "group": 1, "open": 1, "productType": 2, "productCount": 1, "productID1": 3,
                      "priceType1": 7, "price1": 3500, "priceType2": 8, "price2": 90, "productID2": 3},
                     {"id": 13, "group": 2, "open": 1, "productType": 11, "productCount": 1, "productID1": 21,
                      "priceType1": 0, "price1": 0, "priceType2": 8, "price2": 120, "productID2": 21}]})",
                                                          error))
            << error;
        link.Connect();
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        ReturningPlayer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
        ManagerHero::Instance().Reload();
        // Fetched and filled in after the reloads, so that the pointer and the values belong to
        // the records the screen will read. The two weapon pages and one rune page repeat the
        // counts in the server's save.
        hero = ManagerHero::Instance().GetItem(HeroId);
        ASSERT_NE(hero, nullptr);
        hero->isBought = true;
        hero->SetWeaponPageCount(2);
        hero->RunePageCount(1);
        hero->UseWeaponPage = 0;
        EnterLobby();
        SceneServices::InstallGlobal(boxes);
    }
    // The managers are singletons that outlive a test. Without this reset a balance would carry
    // over, and the rune slot test counts on starting with no money.
    void TearDown() override {
        ManagerPayStore::Instance().nFreePoint = 0;
        PlayerGlobal::Instance()->Money(0);
    }
    // The order matters: a request sent during the frame can be picked up by the server's poll,
    // and its answer by the client's update, in the same round. Tasks waiting in the screen then
    // see the answer at the next frame.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0 / 30.0);
            link.server.Poll();
            link.manager.Update();
        }
    }
    // Tests the condition before each frame, so one that already holds costs no frames. The
    // default limit of 300 frames is 10 seconds of game time at 1/30 second each. The condition is
    // evaluated once more for the result, so it must have no side effects.
    bool PumpUntil(const std::function<bool()>& condition, int limit = 300) {
        for (int i = 0; i < limit && !condition(); ++i) Pump(1);
        return condition();
    }
    // Waits for both the sub-screen's name and the active panel, then gives it three more frames
    // before taking the pointer. Whatever the screen reads while opening, such as page counts,
    // slot limits or shop offers, has to be set before this call.
    void Open(eheroEqMode mode, int heroID = HeroId, eEntranceMode face = eEntranceMode::Equipment) {
        HeroEquipPram pram;
        pram.HeroID = heroID;
        pram.heroEqMode = mode;
        pram.entranceMode = face;
        lobby->SwitchSubScene("heroequip", pram, false, true);
        ASSERT_TRUE(PumpUntil([&] { return lobby->SubSceneName() == "heroequip" && Active(PanelHeroEquip::PanelName); }));
        Pump(3);
        screen = Panels().GetPanel<PanelHeroEquip>(PanelHeroEquip::PanelName);
        ASSERT_NE(screen, nullptr);
    }
    // Runs a press's task to its end.
    void Press(Task task) {
        // The handler is a coroutine that waits for boxes and server answers, so it runs on the
        // screen's own worker while the frames go on. The two frames after its end let the redraw
        // it asked for take place before anything is checked.
        QxCoroutine node = screen->GetWorker().AddParalleledTask(RoutinePtr(std::move(task)));
        ASSERT_TRUE(PumpUntil([&] { return node.isDone(); }));
        Pump(2);
    }
    // The shop's offers as the server sends them: hero 3 as item 12, hero 2's
    // Autumn skin as item 13.
    void OfferHeroAndSkin() {
        ManagerShop& shop = ManagerShop::Instance();
        shop.Reload();
        // Each row is item, product type, product, money price and gold price. A money price of 0
        // also sets the price type to 0, which makes the skin (0, 120) a gold-only offer, while
        // the hero (3500, 90) is sold for type 7, money, or type 8, gold.
        for (const auto& [item, type, product, money, gold] :
             {std::tuple{12, 2, 3, 3500, 90}, std::tuple{13, 11, 21, 0, 120}}) {
            SingleShopItemInfo info;
            info.nID = item;
            info.bIsOpen = true;
            info.nProductType = type;
            info.nProductID1 = info.nProductID2 = product;
            info.nPriceType1 = money > 0 ? 7 : 0;
            info.nPrice1 = money;
            info.nPriceType2 = 8;
            info.nPrice2 = gold;
            shop.AddItem(info);
        }
    }
    engine::GameObject& MoneyButton() { return *screen->BuyingInfo->_btnMoney; }
    engine::GameObject& GoldButton() { return *screen->BuyingInfo->_btnGold; }
    // The press handlers take the price from this same parameter, so a test can read it to set a
    // matching balance or overwrite it to set a price of its own. It must hold an int, or the cast
    // throws.
    static int Price(engine::GameObject& button) { return std::any_cast<int>(QxEventListener::Get(button)->parameter); }

    // Keeps a count for each message number and the body of the last one. The tests tell the
    // messages apart by number: 331 is the request whose answer is awaited, 328 the one-way
    // command and 299 the shop purchase.
    testing::DevServerLink link;
    std::shared_ptr<hero_testing::AnsweringGlobal> boxes = std::make_shared<hero_testing::AnsweringGlobal>();
    // Both pointers are borrowed: the record belongs to ManagerHero and the panel to the panel
    // manager.
    SingleHero* hero = nullptr;
    PanelHeroEquip* screen = nullptr;
};

TEST_F(PanelHeroEquipBuyTest, TheThirdWeaponPageBoughtWithGoldOrMoneyIsAskedOfTheServerAndUnlocksItsTab) {
    Open(eheroEqMode::Weapon);
    // Pages count from 0 and the hero has two, so index 2 is the first page not owned: the tab
    // that buys.
    screen->SetSelectPage(2);
    ASSERT_TRUE(screen->BuyingInfo->GetGameObject().ActiveSelf());
    const int gold = Price(GoldButton());
    EXPECT_EQ(gold, GameData::GetUseNumValue(8, 0));
    // A balance equal to the price is the edge of the check. One less is refused in the next test,
    // so the two together pin the comparison.
    ManagerPayStore::Instance().nFreePoint = gold;
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->OnClickPayGold(GoldButton()));
    ASSERT_EQ(link.Count(331), 1) << "exactly the price in gold proceeds";
    // Subcommand 3 buys a weapon page. 258 is 2 + 1 x 256: page index 2, paid in gold.
    EXPECT_EQ(link.bodies[331], Command(171, 3, HeroId, 258));
    EXPECT_EQ(boxes->boxes.front(),
              GameData::GetCommonString(12, GameData::GetRewardName(8, 0) + " x " + std::to_string(gold), screen->GetUIString(32)));
    // These changes come from the answer alone. The client's own page count has not moved, because
    // the hero message that raises it is not read here.
    EXPECT_FALSE(screen->BuyingInfo->GetGameObject().ActiveSelf()) << "answered 0: the price goes";
    EXPECT_TRUE(screen->fxUnlockTab->ActiveSelf());
    EXPECT_TRUE(screen->fxUnlockTabEdges[2]->ActiveSelf());
    EXPECT_TRUE(boxes->refusals.empty());
    EXPECT_EQ(screen->WeaponPageID, 2) << "the new page's tab stays selected for the hero message";

    // The client's record still says two pages, so selecting the tab again brings the price back.
    // That lets the test ask for a page the server has already given and see the refusal code 4
    // reach the player.
    screen->SetSelectPage(2);
    PlayerGlobal::Instance()->Money(Price(MoneyButton()));
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->OnClickPayMoney(MoneyButton()));
    ASSERT_EQ(link.Count(331), 2) << "money buys a page through the awaited request too";
    EXPECT_EQ(link.bodies[331], Command(171, 3, HeroId, 514));
    EXPECT_EQ(boxes->refusals, std::vector<int>{4}) << "the server has three pages now: the page asked for is gone";
    EXPECT_EQ(link.Count(328), 0);
}

TEST_F(PanelHeroEquipBuyTest, OneGoldShortStartsTheNotEnoughFlowAndARefusalKeepsTheBuyTab) {
    Open(eheroEqMode::Weapon);
    screen->SetSelectPage(2);
    // One below the price: the check has to stop before the question box, so no answer is queued
    // for this press.
    ManagerPayStore::Instance().nFreePoint = Price(GoldButton()) - 1;
    Press(screen->OnClickPayGold(GoldButton()));
    EXPECT_EQ(boxes->goldShort, 1);
    EXPECT_TRUE(boxes->boxes.empty()) << "no question";
    EXPECT_EQ(link.Count(331), 0);

    // Money has its own check and its own flow: the price type 7 is handed to the box that reports
    // the shortage.
    PlayerGlobal::Instance()->Money(Price(MoneyButton()) - 1);
    Press(screen->OnClickPayMoney(MoneyButton()));
    EXPECT_EQ(boxes->shortOf, std::vector<int>{7});

    ManagerPayStore::Instance().nFreePoint = Price(GoldButton());
    // Makes the server answer command 171 with code 9 whatever it asks for. The balance now covers
    // the price, so the refusal can only come from the server.
    link.server.Logic().SetSimpleCommandCode(171, 9);
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->OnClickPayGold(GoldButton()));
    ASSERT_EQ(link.Count(331), 1);
    EXPECT_EQ(boxes->refusals, std::vector<int>{9});
    EXPECT_TRUE(screen->BuyingInfo->GetGameObject().ActiveSelf()) << "refused: the price stays";
    EXPECT_EQ(screen->WeaponPageID, 2) << "and the buy tab";
    EXPECT_FALSE(screen->fxUnlockTab->ActiveSelf());

    // The balance still covers the price, so it is the answer No that stops the request.
    boxes->answers = {MsgboxAck::No};
    Press(screen->OnClickPayGold(GoldButton()));
    EXPECT_EQ(link.Count(331), 1) << "No sends nothing";
}

TEST_F(PanelHeroEquipBuyTest, TheNextSlotOfAnOwnedPageGoesOneWayWithThePageAndItsSlotLimit) {
    // Set on the client's record before opening, so that the screen takes page 2 as owned and its
    // price block is free to sell a slot instead of a page.
    hero->SetWeaponPageCount(3);
    hero->GetWeaponPage(2)->SlotLimit(8);
    Open(eheroEqMode::Weapon);
    screen->SetSelectPage(2);
    EXPECT_FALSE(screen->BuyingInfo->GetGameObject().ActiveSelf()) << "an owned page";
    // The price block names the slot's price when it offers one.
    QxEventListener::Get(MoneyButton())->parameter = 100;
    QxEventListener::Get(GoldButton())->parameter = 10;
    PlayerGlobal::Instance()->Money(100);
    ManagerPayStore::Instance().nFreePoint = 10;
    // For slots the currency is in the subcommand, 5 for money and 6 for gold, since the high byte
    // of the last field is taken by the slot limit: 2 + 8 x 256 = 2050. Both rounds send the same
    // 2050 because nothing here changes the client's limit of 8.
    for (const auto& [gold, subCommand] : {std::pair{false, 5}, std::pair{true, 6}}) {
        boxes->answers = {MsgboxAck::Yes};
        // A one-way command has no answer for the press to wait on, so its arrival at the server
        // is awaited by the count. Comparing with the count from before keeps the second round
        // from being satisfied by the first one's message.
        const int before = link.Count(328);
        Press(gold ? screen->OnClickPayGold(GoldButton()) : screen->OnClickPayMoney(MoneyButton()));
        ASSERT_TRUE(PumpUntil([&] { return link.Count(328) == before + 1; }));
        EXPECT_EQ(Tail(link.bodies[328]), Command(171, subCommand, HeroId, 2050));
        EXPECT_EQ(boxes->boxes.back(),
                  GameData::GetCommonString(12, GameData::GetRewardName(gold ? 8 : 7, 0) + (gold ? " x 10" : " x 100"),
                                            screen->GetUIString(15)));
    }
    EXPECT_EQ(link.Count(331), 0);
}

TEST_F(PanelHeroEquipBuyTest, ALockedRuneSlotIsOfferedInItsOrderWithoutAMoneyCheck) {
    // One bit per slot, 0 to 12, set when the slot is open: 8191 - 128 - 4 - 4096 = 3963. It has
    // to equal the runeSlotMask of the server's save, or the two sides would disagree about which
    // slot comes next.
    ManagerHero::Instance().RuneSlotLimit(0x1FFF & ~((1 << 7) | (1 << 2) | (1 << 12)));
    ASSERT_EQ(0x1FFF & ~((1 << 7) | (1 << 2) | (1 << 12)), 3963);
    Open(eheroEqMode::Rune);
    auto& slots = screen->btnPickRune();
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->ShowEquipRune(slots[7]->GetGameObject()));
    ASSERT_EQ(link.Count(331), 1) << "money 0: the server judges the price";
    // Subcommand 8 buys a rune slot, and the last field is the plain slot number with no currency
    // packed in.
    EXPECT_EQ(link.bodies[331], Command(171, 8, HeroId, 7));
    EXPECT_EQ(boxes->boxes.back(),
              GameData::GetCommonString(12, GameData::GetRewardName(7, 0) + " x " +
                                                std::to_string(ManagerHero::Instance().GetSlotPrice(7)),
                                        screen->GetUIString(16)));

    // Slot 2 has to wait until slot 12 is bought, so this press ends in a notice instead of a
    // price question. The request count stays at the one made for slot 7.
    Press(screen->ShowEquipRune(slots[2]->GetGameObject()));
    EXPECT_EQ(boxes->boxes.back(), screen->GetUIString(42)) << "slot 11 bought, 12 not";
    EXPECT_EQ(link.Count(331), 1) << "nothing sent";
}

TEST_F(PanelHeroEquipBuyTest, OneRuneSlotPurchaseRunsAtATime) {
    ManagerHero::Instance().RuneSlotLimit(3963);
    Open(eheroEqMode::Rune);
    auto& slots = screen->btnPickRune();
    // The first box stays open: taps on it and on another slot start nothing.
    boxes->hold = true;
    // Started without Press, which would wait for a task that cannot end while its box is held
    // open.
    QxCoroutine first = screen->GetWorker().AddParalleledTask(RoutinePtr(screen->ShowEquipRune(slots[7]->GetGameObject())));
    Pump(2);
    EXPECT_TRUE(screen->BuyingRuneSlot());
    // The same slot and then another one: the guard covers the whole screen and not just the slot
    // being bought. Both tasks have to finish while the first box is still open, which shows that
    // they give up at once and do not queue behind it.
    for (int slot : {7, 12}) {
        QxCoroutine again = screen->GetWorker().AddParalleledTask(RoutinePtr(screen->ShowEquipRune(slots[slot]->GetGameObject())));
        ASSERT_TRUE(PumpUntil([&] { return again.isDone(); })) << slot;
    }
    EXPECT_EQ(boxes->requests.size(), 1u);
    boxes->ReleaseHeld(MsgboxAck::Yes);
    ASSERT_TRUE(PumpUntil([&] { return first.isDone(); }));
    // The guard has to be released when the purchase ends, or no further slot could be bought on
    // this screen.
    EXPECT_FALSE(screen->BuyingRuneSlot());
    EXPECT_EQ(link.Count(331), 1) << "bought once";
    EXPECT_EQ(link.bodies[331], Command(171, 8, HeroId, 7));
}

TEST_F(PanelHeroEquipBuyTest, ThePayBoxOfTheRunePageCoverBuysWithTheChosenCurrency) {
    Open(eheroEqMode::Rune);
    // The hero has one rune page, so index 1 is the first one not owned and gets the cover. The
    // direct update draws it without waiting for a frame.
    screen->SetSelectPage(1);
    screen->UpdateRunePage();
    ASSERT_TRUE(screen->lockedRunePageBG->ActiveSelf());
    // Rune pages take their gold price from entry 14, where weapon pages use entry 8.
    ManagerPayStore::Instance().nFreePoint = GameData::GetUseNumValue(14, 0);
    // This box offers both currencies itself, so its answer names the currency and no second
    // question follows. Gold gives 1 + 1 x 256 = 257 for page index 1.
    boxes->answers = {MsgboxAck::GoldBuy};
    Press(screen->OnClickRuneLock(*screen->lockedRunePageBG));
    EXPECT_EQ(boxes->boxes.back(), screen->GetUIString(28));
    ASSERT_EQ(link.Count(331), 1);
    EXPECT_EQ(link.bodies[331], Command(171, 4, HeroId, 257));
    EXPECT_TRUE(screen->fxUnlockTabEdges[1]->ActiveSelf());

    // The one queued answer has been used, so this box ends without a choice.
    Press(screen->OnClickRuneLock(*screen->lockedRunePageBG));
    EXPECT_EQ(link.Count(331), 1) << "the box closed: nothing sent";
}

// A summon skill on sale for money, bought from its popup and from the
// skill page's price block: the shop purchase 299 for the skill's offer,
// then the shop's confirmation.
TEST_F(PanelHeroEquipBuyTest, ASkillIsBoughtFromItsPopupOrThePriceBlockThroughTheShopPurchase) {
    using hero_testing::RallyItem;
    ManagerSkill::Instance().Init();
    // Puts the client's offer for the skill in place before the screen opens. It has to match item
    // 14 of the server's save, which sells the skill for 2000 money.
    hero_testing::OfferRally(true);
    Open(eheroEqMode::Skill);
    // The focus is set directly, without a tap on the skill's icon, so the redraw that shows its
    // price has to be asked for by hand.
    screen->_selectSkillID = hero_testing::Rally;
    screen->MarkUIDirty();
    Pump(2);
    ASSERT_TRUE(screen->BuyingInfo->GetGameObject().ActiveSelf()) << "the focused skill's price";
    EXPECT_EQ(Price(MoneyButton()), 2000);

    PlayerGlobal::Instance()->Money(2000);
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->cbBuySkill(MsgboxAck::MoneyBuy));
    ASSERT_EQ(link.Count(299), 1);
    // The item and the count take two bytes each, low byte first, and the last byte is the
    // currency: 7 for money, 8 for gold.
    EXPECT_EQ(link.bodies[299], (Bytes{RallyItem, 0, 1, 0, 7})) << "item 14, one, paid in money";
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes.back(), GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 3, "[FF0000]Rally[-]"))
        << "the shop confirms the purchase";

    // The save's 4000 money covers two purchases at 2000, so the second can be sent with the same
    // offer.
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->OnClickPayMoney(MoneyButton()));
    EXPECT_EQ(link.Count(299), 2) << "the price block buys the focused skill the same way";
    EXPECT_EQ(link.Count(331), 0);
    // The offer would otherwise stay in the shared shop for the tests that follow.
    hero_testing::OfferRally(false);
}

TEST_F(PanelHeroEquipBuyTest, TheHeroIsBoughtByItsShopItemAndShownOnTheRewardScreen) {
    OfferHeroAndSkin();
    SingleHero* other = ManagerHero::Instance().GetItem(3);
    ASSERT_NE(other, nullptr);
    other->isBought = false;
    // The lobby shows hero 2 while the screen opens on hero 3. That difference is what the check
    // of the way back at the end depends on.
    PanelLobby::ChooseHeroID = HeroId;
    Open(eheroEqMode::None, 3, eEntranceMode::Story);
    ASSERT_TRUE(screen->BuyingHero->GetGameObject().ActiveSelf());
    engine::GameObject& money = *screen->BuyingHero->_btnMoney;
    EXPECT_EQ(Price(money), 3500);

    boxes->answers = {MsgboxAck::No};
    Press(screen->OnBuyHeroMoney(money));
    EXPECT_EQ(link.Count(299), 0) << "No sends nothing";

    // Emptied first, so that the front of the reveal's list can only be this purchase.
    ManagerReward::Instance().ClearRewardAll();
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->OnBuyHeroMoney(money));
    ASSERT_EQ(link.Count(299), 1);
    EXPECT_EQ(link.bodies[299], (Bytes{12, 0, 1, 0, 7})) << "the hero's shop item, not the hero's id";
    // The reward screen opens on messages that can come after the press has ended, so it is
    // awaited separately.
    ASSERT_TRUE(PumpUntil([&] { return Active(PanelRewardStatics::PanelName); }));
    const auto* reveal = Panels().GetPanel<PanelReward>(PanelRewardStatics::PanelName);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->rewardMode, PanelRewardStatics::eRewardMode::UnlockSkin);
    ASSERT_FALSE(reveal->ShowRewardList.empty());
    // The reward uses the shop's product type, 2 for a hero, and here the id is the hero's own: 3,
    // not item 12.
    EXPECT_EQ(reveal->ShowRewardList.front().RewardType, 2);
    EXPECT_EQ(reveal->ShowRewardList.front().RewardID, 3);
    EXPECT_TRUE(screen->_isBackToHome) << "not the lobby's hero: Back goes home";
    // The reveal, the reward list and the lobby's hero are shared state, so they are put back for
    // the next test.
    PanelManager::Instance()->SetPanelActive(PanelRewardStatics::PanelName, false);
    ManagerReward::Instance().ClearRewardAll();
    PanelLobby::ChooseHeroID = 1;
}

TEST_F(PanelHeroEquipBuyTest, ASkinIsBoughtForGoldAndTheLobbysHeroKeepsTheWayBack) {
    OfferHeroAndSkin();
    ManagerPayStore::Instance().nFreePoint = 500;
    // Here the lobby's hero and the hero on the screen are the same, the opposite of the test
    // before.
    PanelLobby::ChooseHeroID = HeroId;
    Open(eheroEqMode::None, HeroId, eEntranceMode::Story);
    // Steps from the hero's first skin to Autumn, which is not owned, so the block changes from
    // the hero's prices to the skin's.
    screen->NextSkin(*screen->BtnSkinNext);
    Pump(3);
    ASSERT_TRUE(screen->BuyingHero->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->BuyingHero->_btnMoney->ActiveSelf()) << "a skin costs gold only";
    engine::GameObject& gold = *screen->BuyingHero->_btnGold;
    EXPECT_EQ(Price(gold), 120);

    ManagerReward::Instance().ClearRewardAll();
    boxes->answers = {MsgboxAck::Yes};
    Press(screen->OnBuySkin(gold));
    ASSERT_EQ(link.Count(299), 1);
    EXPECT_EQ(link.bodies[299], (Bytes{13, 0, 1, 0, 8}));
    ASSERT_TRUE(PumpUntil([&] { return Active(PanelRewardStatics::PanelName); }));
    const auto* reveal = Panels().GetPanel<PanelReward>(PanelRewardStatics::PanelName);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->rewardMode, PanelRewardStatics::eRewardMode::UnlockSkin);
    ASSERT_FALSE(reveal->ShowRewardList.empty());
    // The reveal shows a skin as its hero and the skin's index there.
    EXPECT_EQ(reveal->ShowRewardList.front().RewardType, 11);
    EXPECT_EQ(reveal->ShowRewardList.front().RewardID, HeroId);
    // For a skin this field holds its index in the hero's list, not an amount: skin 21 is at index
    // 1 of hero 2.
    EXPECT_EQ(reveal->ShowRewardList.front().RewardCount, 1);
    EXPECT_FALSE(screen->_isBackToHome) << "the lobby's own hero: Back stays as it was";
    PanelManager::Instance()->SetPanelActive(PanelRewardStatics::PanelName, false);
    ManagerReward::Instance().ClearRewardAll();
    PanelLobby::ChooseHeroID = 1;
}

} // namespace
} // namespace game
