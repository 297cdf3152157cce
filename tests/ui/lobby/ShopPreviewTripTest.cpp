// The shop's preview trip through the hero screen: a second tap on the
// selected skin or hero row opens the hero screen on that skin (or on the
// hero) in its story face, and the hero screen's back button returns to the
// same shop page with the same item selected, brought into view when it
// stood far down the list. And the filter window those two pages show stands
// between the frame's banner and the page's list.

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "scenes/ShopScreenStatics.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "panels/QxScrollView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/HeroEquipPram.h"
#include "ui/shop/PanelShop.h"
#include "ui/shop/ShopItemHandler.h"
#include "support/WidgetBox.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Page = PanelShop::eShopMode;

// Heroes 1 to 12 on sale as items 201 to 212, and two of hero 5's skins as
// items 301 (index 1) and 302 (index 2).
constexpr int FirstHeroItem = 201;
constexpr int HeroCount = 12;
constexpr int StormSkinItem = 301, PearlSkinItem = 302;
constexpr int Maren = 5, PearlSkin = 52, PearlIndex = 2;

class ShopPreviewTripTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        SubSceneShop::shopMode = SubSceneShop::eShopMode::None;
        PanelShopStatics::selectItemID = -1;
        PanelShopStatics::isFromPanelShop = false;
        PanelHeroStatusStatics::isFromHeroStatus = false;
        ReturningPlayer();
        EnterLobby();
        for (int id = 1; id <= HeroCount; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = false;
        ManagerShop& shop = ManagerShop::Instance();
        shop.Init();
        for (int i = 0; i < HeroCount; ++i) Offer(FirstHeroItem + i, 1, 2, i + 1);
        Offer(StormSkinItem, 2, 11, 51);
        Offer(PearlSkinItem, 2, 11, PearlSkin);
    }
    void TearDown() override {
        ManagerShop::Instance().Init();
        SubSceneShop::shopMode = SubSceneShop::eShopMode::None;
        PanelShopStatics::selectItemID = -1;
        PanelShopStatics::isFromPanelShop = false;
        PanelHeroStatusStatics::isFromHeroStatus = false;
        PanelFrame::BackHomeMode();
    }
    static void Offer(int id, int group, int productType, int product) {
        SingleShopItemInfo info;
        info.nID = id;
        info.nGroup = group;
        info.bIsOpen = true;
        info.nProductType = productType;
        info.nPriceType1 = 8;
        info.nPrice1 = 100;
        info.nProductID1 = product;
        ManagerShop::Instance().AddItem(info);
    }
    // The shop shown on `page`, through the lobby as the frame opens it.
    PanelShop* OpenShop(Page page) {
        lobby->SwitchSubScene("shop", std::vector<int>{static_cast<int>(page)}, false, true);
        EXPECT_TRUE(RunUntil([this] { return Active(PanelShop::PanelName) && lobby->SubSceneName() == "shop"; }));
        Run(3);
        return Panels().GetPanel<PanelShop>(PanelShop::PanelName);
    }
    // The pooled row showing `item`; null when it is not in the pool.
    static ShopItemHandler* Row(QxScrollView& list, int item) {
        for (int i = 0; i < list.GetActualTransformCount(); ++i)
            if (engine::Transform* row = list.GetActualTransform(i); row && row->GetGameObject().ActiveSelf())
                if (auto* handler = row->GetGameObject().GetComponent<ShopItemHandler>(); handler && handler->nID() == item)
                    return handler;
        return nullptr;
    }
    // Two taps on the row: the first selects it, the second previews it.
    PanelHeroEquip* Preview(PanelShop& shop, ShopItemHandler& row) {
        shop.OnClickShopItem(row.GetGameObject());
        EXPECT_EQ(shop.CurChoiceShopItemID(), row.nID());
        EXPECT_FALSE(PanelShopStatics::isFromPanelShop) << "the first tap only selects";
        shop.OnClickShopItem(row.GetGameObject());
        EXPECT_TRUE(PanelShopStatics::isFromPanelShop);
        EXPECT_EQ(PanelShopStatics::selectItemID, row.nID()) << "remembered for the way back";
        EXPECT_EQ(PanelFrame::panelFrameMode(), PanelFrame::eFrameMode::None);
        EXPECT_TRUE(RunUntil([this] { return Active(PanelHeroEquip::PanelName) && !Active(PanelShop::PanelName); }));
        Run(3);
        return Panels().GetPanel<PanelHeroEquip>(PanelHeroEquip::PanelName);
    }
    // The hero screen's back button, then the shop up again.
    PanelShop* Back(PanelHeroEquip& equip) {
        equip.OnBack(*equip.btnBack);
        EXPECT_TRUE(RunUntil([this] { return Active(PanelShop::PanelName) && !Active(PanelHeroEquip::PanelName); }));
        Run(3);
        return Panels().GetPanel<PanelShop>(PanelShop::PanelName);
    }
};

TEST_F(ShopPreviewTripTest, ASkinRowsSecondTapShowsItsSkinInTheStoryFaceAndBackSelectsItAgain) {
    PanelShop* shop = OpenShop(Page::Skin);
    ASSERT_NE(shop, nullptr);
    ShopItemHandler* row = Row(*shop->scvSkinList, PearlSkinItem);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nSkinID(), PearlSkin);
    EXPECT_EQ(row->nHeroID(), Maren);

    PanelHeroEquip* equip = Preview(*shop, *row);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->HeroID, Maren);
    EXPECT_EQ(equip->SkinPageIndex, PearlIndex) << "the skin's index within its hero";
    EXPECT_EQ(equip->_entranceMode, PanelHeroEquip::eEntranceMode::Story);
    // What the hero page was opened with: the viewer shown at once.
    const SceneBase* page = lobby->GetSubScene("heroequip");
    ASSERT_NE(page, nullptr);
    const auto* opened = std::any_cast<HeroEquipPram>(&page->paramValue());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->HeroID, Maren);
    EXPECT_EQ(opened->skinIndex, PearlIndex);
    EXPECT_EQ(opened->entranceMode, eEntranceMode::Story);
    EXPECT_EQ(opened->skinMode, eSkinShowMode::ForceShow);
    EXPECT_EQ(opened->heroEqMode, eheroEqMode::None);

    shop = Back(*equip);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PanelShop::CurrentPage(), Page::Skin);
    EXPECT_EQ(shop->CurChoiceShopItemID(), PearlSkinItem) << "not the first listed skin";
    EXPECT_FALSE(PanelShopStatics::isFromPanelShop);
    EXPECT_TRUE(PanelHeroStatusStatics::isFromHeroStatus);
    EXPECT_EQ(PanelShopStatics::selectItemID, -1);
    ShopItemHandler* again = Row(*shop->scvSkinList, PearlSkinItem);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsSelect());
}

TEST_F(ShopPreviewTripTest, AHeroFarDownTheListIsPreviewedWithItsOwnSkinAndScrolledBackIntoView) {
    PanelShop* shop = OpenShop(Page::Hero);
    ASSERT_NE(shop, nullptr);
    QxScrollView& list = *shop->scvHeroList;
    // Row 10 of 12 comes into the pool once the list is scrolled down.
    const int item = FirstHeroItem + 10;
    list.SetDragAmount(0.0f, 1.0f, false);
    Run(3);
    ShopItemHandler* row = Row(list, item);
    ASSERT_NE(row, nullptr);
    PanelHeroEquip* equip = Preview(*shop, *row);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->HeroID, 11);
    const auto* opened = std::any_cast<HeroEquipPram>(&lobby->GetSubScene("heroequip")->paramValue());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->skinIndex, -1) << "a hero item shows the hero's own skin";
    EXPECT_EQ(equip->_entranceMode, PanelHeroEquip::eEntranceMode::Story);

    // Away from the shop the list goes back to its top.
    list.SetDragAmount(0.0f, 0.0f, false);
    shop = Back(*equip);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PanelShop::CurrentPage(), Page::Hero);
    EXPECT_EQ(shop->CurChoiceShopItemID(), item);
    ShopItemHandler* again = Row(list, item);
    ASSERT_NE(again, nullptr) << "scrolled into view";
    EXPECT_TRUE(again->IsSelect());
    // The list stands at (10 + 1) / 12 of its length.
    const glm::vec3 shown = list.GetTransform().LocalPosition();
    list.SetDragAmount(0.0f, 11.0f / 12.0f, false);
    EXPECT_EQ(list.GetTransform().LocalPosition(), shown);
    list.SetDragAmount(0.0f, 0.0f, false);
    EXPECT_NE(list.GetTransform().LocalPosition(), shown) << "not at the top";
}

// The Hero and Skin pages show their filter window as they open: it lies
// under the banner and above the list, so that the first card shows whole,
// and its search field, close button and check boxes do not meet.
TEST_F(ShopPreviewTripTest, TheFilterWindowStandsBetweenTheBannerAndTheCardList) {
    using testing_support::WidgetBox;
    const auto boxOf = [](const engine::GameObject* object) {
        EXPECT_NE(object, nullptr);
        const auto* widget = object ? object->GetComponent<engine::UIWidget>() : nullptr;
        EXPECT_NE(widget, nullptr) << (object ? object->Name() : "");
        return widget ? WidgetBox::Of(*widget) : WidgetBox{};
    };
    const auto* frame = Panels().GetPanel(PanelFrame::PanelName);
    ASSERT_NE(frame, nullptr);
    const engine::Transform* band = frame->GetGameObject().GetTransform().Find("BannerTop_anchor/BannerTop/band");
    ASSERT_NE(band, nullptr);
    for (const Page page : {Page::Hero, Page::Skin}) {
        PanelShop* shop = OpenShop(page);
        ASSERT_NE(shop, nullptr);
        Run(60);
        // Measured once the shop is up: the banner slides back in with it.
        const WidgetBox banner = boxOf(&band->GetGameObject());
        engine::GameObject* window = shop->PopWindow.Get();
        ASSERT_TRUE(window && window->ActiveInHierarchy()) << int(page);
        QxScrollView* list = page == Page::Hero ? shop->scvHeroList.Get() : shop->scvSkinList.Get();
        ASSERT_NE(list, nullptr);
        const auto* clip = list->GetGameObject().GetComponent<engine::UIPanel>();
        ASSERT_NE(clip, nullptr);
        const WidgetBox shown = WidgetBox::Around(clip->WorldCorners());
        const WidgetBox pop = boxOf(window);
        EXPECT_FALSE(pop.Overlaps(banner)) << int(page) << ": the window reaches into the banner";
        EXPECT_FALSE(pop.Overlaps(shown)) << int(page) << ": the window lies over the list";
        const ShopItemHandler* first = nullptr;
        for (int i = 0; i < list->GetActualTransformCount() && !first; ++i)
            if (engine::Transform* row = list->GetActualTransform(i); row && row->GetGameObject().ActiveInHierarchy())
                first = row->GetGameObject().GetComponent<ShopItemHandler>();
        ASSERT_NE(first, nullptr) << int(page) << ": the page lists its offers";
        EXPECT_FALSE(pop.Overlaps(boxOf(&first->GetGameObject()))) << int(page) << ": the window covers the first card";

        std::vector<WidgetBox> parts;
        for (const char* name : {"input", "btnClosePopWindow"}) {
            const engine::Transform* part = window->GetTransform().Find(name);
            ASSERT_NE(part, nullptr) << name;
            parts.push_back(boxOf(&part->GetGameObject()));
        }
        for (int i = 0; i < 7; ++i)
            for (const char* name : {"switch", "label"}) {
                const engine::Transform* part =
                    window->GetTransform().Find("filter" + std::to_string(i) + "/" + name);
                ASSERT_NE(part, nullptr) << i << name;
                parts.push_back(boxOf(&part->GetGameObject()));
            }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const WidgetBox& part = parts[i];
            EXPECT_TRUE(part.left >= pop.left && part.right <= pop.right && part.bottom >= pop.bottom &&
                        part.top <= pop.top)
                << int(page) << ": part " << i << " sticks out of the window";
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(part.Overlaps(parts[j])) << int(page) << ": parts " << i << " and " << j << " meet";
        }
    }
}

} // namespace
} // namespace game
