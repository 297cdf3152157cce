#pragma once

// The lobby the hero equipment screen opens in, with hero 2 bought, two
// weapon pages, and three weapons on its first page (slot limit 8).

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/SyncValueSystem.h"
#include "player/equip/HeroLoadoutRecord.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateApply.h"
#include "scenes/ShopScreenStatics.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/items/WeaponSmallHandler.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace game::hero_testing {

// A design table of `rows` in the place of the loaded one. The rows are
// copies of loaded rows (or new ones): their texts stay in the table loaded
// for the suite, which the replaced table keeps until the next load.
template <class Table, class Row>
void InstallTable(std::vector<Row> rows) {
    auto table = std::make_shared<Table>();
    table->DataList = std::move(rows);
    table->Init();
    table->Touch();
}

// Every rune slot unlocked by its feature and bought.
inline void UnlockEveryRuneSlot() {
    ServerBitArray unlocks;
    for (int slot = 1; slot <= 13; ++slot) unlocks.SetBit(slot, true);
    PlayerApply::FunctionStateUnlocks(unlocks);
    PlayerApply::FunctionStateTutorials(unlocks);
    PlayerApply::FunctionStateEnd();
    ManagerHero::Instance().RuneSlotLimit(0x1FFF);
}

constexpr int HeroId = 2;
constexpr int IronSword = 5001, OakBow = 5002, Staff = 5003, Blade = 5013;

class HeroEquipWorld : public lobby_testing::LobbyTestWorld {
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

} // namespace game::hero_testing
