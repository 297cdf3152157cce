// The home page's purchase button against the development server: the buy
// request its click sends and the celebration of the hero pack answered.

#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"
#include "ui/lobby/LobbyServerFrames.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIWidget.h"
#include "player/DevServerSession.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "panels/AnimateList.h"
#include "ui/lobby/home/HeroScroll.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using Bytes = std::vector<std::uint8_t>;

// Runs the lobby with a link to a development server. Server data, connection, player and centred
// hero are set up in that order, and the client's shop row goes in last, once the page has
// settled.
class LobbyHeroPurchaseTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        std::string error;
        // The server's item 11 sells product 2 at price 0, while the client's row of the same id,
        // added below, asks 4500 or 90; the request carries the id and a price type, not a price.
        ASSERT_TRUE(link.server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001},
            "shop": [{"id": 11, "group": 1, "open": 1, "productType": 2, "productID1": 2, "productCount": 1,
                      "priceType1": 0, "price1": 0, "priceType2": 0, "price2": 0, "productID2": 0}]})",
                                                          error))
            << error;
        link.Connect();
        ReturningPlayer({20, 21, 22, 25});
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        // Hero 2, in the centre, is free for adventures only and on sale.
        SingleHero* hero = ManagerHero::Instance().GetItem(2);
        ASSERT_NE(hero, nullptr);
        hero->isBought = false;
        hero->isFreeUse = SingleHero::HERO_FREE_STATE_PVE;
        // The lobby's static choice and the stored preference name the same hero, so the two
        // cannot disagree about who stands in the centre.
        PanelLobby::ChooseHeroID = 2;
        ClientPrefs::SetLastUseHeroID(2);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Pump([this] { return page->GetWorker().isDone() && !page->HeroScroller->IsSwipeing(); }));
        ASSERT_EQ(page->HeroScroller->GetCurHeroID(), 2);
        ManagerShop::Instance().Reload();
        SingleShopItemInfo item;
        item.nID = 11;
        item.nGroup = 1;
        item.bIsOpen = true;
        item.nProductType = 2;
        item.nPriceType1 = 7;
        item.nPrice1 = 4500;
        item.nProductID1 = 2;
        item.nPriceType2 = 8;
        item.nPrice2 = 90;
        item.nProductID2 = 2;
        ManagerShop::Instance().AddItem(item);
    }
    // The shop is a singleton that outlives the test, so it is initialised again after SetUp has
    // added a row to it.
    void TearDown() override { ManagerShop::Instance().Init(); }
    bool Pump(const std::function<bool()>& condition, int limit = 600) {
        return lobby_testing::PumpUntil(engine, link, condition, limit);
    }
    // A group with no elements counts as hidden; without that check the loop would find nothing
    // unshown and return true.
    bool GroupShown(int group) const {
        const auto elements = page->HeroButtonAnim->GetGroupElements(group);
        if (elements.empty()) return false;
        for (AnimateList::Element* element : elements)
            if (!element->shown) return false;
        return true;
    }

    testing::DevServerLink link;
    PanelLobbyScreen* page = nullptr;
};

TEST_F(LobbyHeroPurchaseTest, TheGoldButtonSendsTheBuyRequestAndTheHeroPackCelebrates) {
    // Both prices: group 1 holds both buttons.
    ASSERT_TRUE(Pump([this] { return GroupShown(1); }, 120));
    engine::GameObject* gold = page->btnBuyHeroGold.front().Get();
    ASSERT_NE(gold, nullptr);
    // It takes touches once its group has faded fully in.
    ASSERT_TRUE(Pump([gold] { return gold->GetComponent<engine::UIWidget>()->HasCollider(); }, 60));
    engine::UICamera::Notify(gold, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    // The request is awaited, as the click need not reach the server in the same frame. Its body
    // is low byte first: 11, 0 is 11 + 0 * 256 and 1, 0 is 1. The last byte, 7, is the row's
    // nPriceType1, so the gold button chose the first price and not type 8.
    ASSERT_TRUE(Pump([this] { return link.Count(299) == 1; }));
    EXPECT_EQ(link.bodies[299], (Bytes{11, 0, 1, 0, 7})) << "u16 shop id, u16 1, u8 price type 7";
    ASSERT_TRUE(Pump([this] { return page->Celebrating(); }, 120)) << "the server's hero pack";
}

} // namespace
} // namespace game
