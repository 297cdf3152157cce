// The hero equipment screen in the lobby, opened by its page "heroequip":
// page choice, the buy tab's prices, the back button's ways out, and the
// weapon page's slots, swaps, automatic fill and strip.

#include "scenes/lobby/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "player/equip/HeroLoadoutRecord.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/ShopScreenStatics.h"
#include "scenes/lobby/LobbySubScenes.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/lobby/home/PanelLobbyScreen.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int HeroId = 2;
constexpr int IronSword = 5001, OakBow = 5002, Staff = 5003, Blade = 5013;

class PanelHeroEquipTest : public lobby_testing::LobbyTestWorld {
protected:
    void SetUp() override {
        RegisterHeroComponents(engine::ComponentRegistry::Shared());
        ReturningPlayer();
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
        ManagerHero::Instance().Reload();
        for (int id : {IronSword, OakBow, Staff, Blade}) ManagerWeapon::Instance().GetItem(id)->Count(1);
        hero = ManagerHero::Instance().GetItem(HeroId);
        ASSERT_NE(hero, nullptr);
        hero->isBought = true;
        hero->SetWeaponPageCount(2);
        hero->UseWeaponPage = 0;
        SingleEquipWeapon* page = hero->GetWeaponPage(0);
        page->SlotLimit(8);
        page->EquipList = {IronSword, OakBow, Staff};
        EnterLobby();
    }
    void TearDown() override {
        PanelShopStatics::isFromPanelShop = false;
        PanelHeroStatusStatics::isFromHeroStatus = false;
        SubSceneShop::shopMode = SubSceneShop::eShopMode::None;
    }
    PanelHeroEquip* Open(HeroEquipPram pram, const std::string& from = "home") {
        if (lobby->SubSceneName() != from) Go(from);
        Go("heroequip", pram);
        screen = Panels().GetPanel<PanelHeroEquip>(PanelHeroEquip::PanelName);
        Run(3);
        return screen;
    }
    void Go(const std::string& page, std::any value = {}) {
        lobby->SwitchSubScene(page, std::move(value), false, true);
        ASSERT_TRUE(RunUntil([&] {
            SceneBase* shown = lobby->GetSubScene(page);
            return lobby->SubSceneName() == page && shown && shown->Progress() >= 1.0f;
        })) << page;
        Run(2);
    }
    static HeroEquipPram Pram(eheroEqMode mode = eheroEqMode::None, eEntranceMode face = eEntranceMode::Equipment) {
        HeroEquipPram pram;
        pram.HeroID = HeroId;
        pram.heroEqMode = mode;
        pram.entranceMode = face;
        return pram;
    }
    int SlotId(int i) { return screen->btnOnWeapon()[static_cast<std::size_t>(i)]->GetWeaponID(); }
    engine::GameObject& Slot(int i) { return screen->btnOnWeapon()[static_cast<std::size_t>(i)]->GetGameObject(); }
    std::vector<int> Page0() const { return hero->GetWeaponPage(0)->EquipList; }
    // The loadout as stored in the synchronised values, read back.
    std::vector<int> StoredPage0() {
        SingleHero copy(HeroId);
        copy.SetWeaponPageCount(2);
        const auto record = SyncValueSystem::GetHeroEquip(HeroId);
        if (!record || HeroLoadoutRecord::Read(copy, *record) != HeroLoadoutRecord::ReadResult::Done) return {};
        return copy.GetWeaponPage(0)->EquipList;
    }
    void Drag(int from, int to) {
        screen->OnDragEquipStart(Slot(from));
        screen->OnDragEquipEnd(Slot(from));
        screen->OnDropEquip(Slot(to), &Slot(from));
    }

    SingleHero* hero = nullptr;
    PanelHeroEquip* screen = nullptr;
};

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
    hero->isBought = false;
    hero->isFreeUse = 0;
    home->OnClickHero(HeroId);
    ASSERT_TRUE(opened());
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Story) << "a hero the player cannot use shows its story";
}

TEST_F(PanelHeroEquipTest, SlotsShowTheWeaponsThenEmptySlotsThenLockedOnesAndTheBuyTabShowsPrices) {
    Open(Pram(eheroEqMode::Weapon));
    ASSERT_EQ(screen->btnOnWeapon().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const int expected = i < 3 ? Page0()[static_cast<std::size_t>(i)] : i < 8 ? 0 : -1;
        EXPECT_EQ(SlotId(i), expected) << "slot " << i;
    }
    EXPECT_EQ(screen->spEditPageWeapon[0]->GetComponentInChildren<engine::UILabel>(true)->Text(),
              hero->GetWeaponPage(0)->PageName);

    screen->SetSelectPage(2);
    BuyingComponet& price = *screen->BuyingInfo;
    EXPECT_TRUE(price.GetGameObject().ActiveSelf());
    EXPECT_EQ(price.MoneyPrice(), GameData::GetUseNumValue(7, 0));
    EXPECT_EQ(price.GoldPrice(), GameData::GetUseNumValue(8, 0));
    EXPECT_FALSE(screen->Group_wear->ActiveSelf());
    screen->UpdateWeaponPage();
    EXPECT_EQ(SlotId(0), -1) << "the buy tab shows every slot locked";

    screen->SetSelectPage(0);
    EXPECT_FALSE(price.GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen->Group_wear->ActiveSelf()) << "a bought page brings the wear group back";
    EXPECT_TRUE(screen->isShowGroupWear);
}

TEST_F(PanelHeroEquipTest, ExtraCopiesGoAtTheRedrawAndASwapIsStoredByTheNextRedraw) {
    hero->GetWeaponPage(0)->EquipList = {IronSword, OakBow, Staff, Staff};
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff})) << "one Staff owned: the extra goes";

    Drag(0, 5);
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff})) << "an empty slot takes nothing";
    Run(2);
    EXPECT_EQ(SlotId(0), IronSword) << "the drag end put the weapon back";

    Drag(0, 2);
    EXPECT_EQ(Page0(), (std::vector<int>{Staff, OakBow, IronSword}));
    EXPECT_EQ(SlotId(0), Staff);
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(StoredPage0(), (std::vector<int>{Staff, OakBow, IronSword}));
}

TEST_F(PanelHeroEquipTest, ADropAfterTheDragHasBeenHandledSwapsNothing) {
    Open(Pram(eheroEqMode::Weapon));
    screen->OnDragEquipStart(Slot(0));
    screen->OnDragEquipEnd(Slot(0));
    Run(2);
    EXPECT_EQ(screen->dragEquipIndex, -1) << "the fields go once the release is handled";
    screen->OnDropEquip(Slot(2), &Slot(1));
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff}));

    screen->OnDragEquipStart(Slot(0));
    hero->GetWeaponPage(0)->EquipList = {IronSword};  // a push pruned the page meanwhile
    screen->OnDropEquip(Slot(2), &Slot(0));
    EXPECT_EQ(Page0(), std::vector<int>{IronSword});
}

TEST_F(PanelHeroEquipTest, AutoEquipOnAnEmptyPageAsksNothingAndOnAFullOneAsksFirst) {
    Open(Pram(eheroEqMode::Weapon));
    engine::GameObject& firstCase = *screen->btnEquipCase[0];
    global->boxes.clear();
    screen->GetWorker() / RoutinePtr(screen->OnClickEquipCase(firstCase));
    Run(2);
    EXPECT_EQ(global->boxes.size(), 1u) << "a filled page asks";
    EXPECT_EQ(Page0(), (std::vector<int>{IronSword, OakBow, Staff})) << "closed: nothing changes";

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
    screen->onPanelTutorial({2});
    Run(1);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);
    Run(12);
    EXPECT_FLOAT_EQ(screen->pageMover->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(screen->EquipPage[1]->ActiveSelf());
    EXPECT_FALSE(screen->EquipPage[0]->ActiveSelf()) << "only the weapon page stays once the strip stands";
    EXPECT_EQ(screen->_lastHeroEqMode, eheroEqMode::Weapon);
}

TEST_F(PanelHeroEquipTest, BackLeavesByTheShopTheHomeOrTurnsTheStoryFaceToWeapons) {
    Open(Pram(eheroEqMode::Weapon, eEntranceMode::Story));
    screen->OnBack(*screen->btnBack);
    Run(2);
    EXPECT_EQ(lobby->SubSceneName(), "heroequip") << "a bought hero entered from home turns to its weapons";
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Equipment);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);

    screen->_isBackToHome = true;
    screen->OnBack(*screen->btnBack);
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "home"; }));
    EXPECT_EQ(ClientPrefs::LastUseHeroID(), HeroId);

    Open(Pram(eheroEqMode::Weapon));
    SubSceneShop::shopMode = SubSceneShop::eShopMode::Skin;
    PanelShopStatics::isFromPanelShop = true;
    screen->OnBack(*screen->btnBack);
    ASSERT_TRUE(RunUntil([&] { return lobby->SubSceneName() == "shop"; }));
    EXPECT_EQ(SubSceneShop::shopMode, SubSceneShop::eShopMode::Skin);
    EXPECT_TRUE(PanelHeroStatusStatics::isFromHeroStatus);
    EXPECT_FALSE(PanelShopStatics::isFromPanelShop);
}

TEST_F(PanelHeroEquipTest, TheWeaponPageAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 768, .logicalHeight = 1024, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    Open(Pram(eheroEqMode::Weapon));
    Run(45);
    testing_support::ExpectMatchesReferenceImage(
        device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_weapon_page.png", "hero_equip_weapon_page");
    renderer.Detach();
}

} // namespace
} // namespace game
