/*
 * Puts the global player state into a known condition for each test and takes it down again
 * afterwards. A test fills the design tables through LoadHeroes and LoadWeapons, which end in a
 * Reload so that the manager records match the new rows, and then sets ownership, rune slots and
 * arrived server modules through the small helpers. Managers, tables and the attached settings
 * store are shared by the whole process, so the order of the steps in the destructor matters.
 */
#pragma once

#include "core/ClientPrefs.h"
#include "core/SyncValueSystem.h"
#include "design/FunctionDataPacket.h"
#include "design/HeroDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/SkinDataPacket.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/equip/EquipFixture.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Hero and skin tables on top of the equipment tables, a settings store in a
// temporary folder, and every player manager forgotten around each test.
class HeroTest : public EquipTest {
protected:
    HeroTest()
    {
        // The store has to be open before Attach, which gets only a bare pointer; the fixture
        // stays the owner.
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
        SyncValueSystem::Reset();
        PlayerGlobal::Untouch();
    }
    ~HeroTest() override
    {
        ManagerHero::Instance().Clear();
        ManagerWeapon::Instance().Clear();
        ManagerRune::Instance().Clear();
        FunctionStateManager::Instance().Clear();
        // The tables go before the Reload calls below, so the hero records are rebuilt without
        // this test's rows.
        HeroDataPacket::ClearInstance();
        SkinDataPacket::ClearInstance();
        SkillDataPacket::ClearInstance();
        ManagerHero::Instance().Reload();
        ManagerWeapon::Instance().Reload();
        ManagerRune::Instance().Reload();
        PlayerGlobal::Untouch();
        SyncValueSystem::Reset();
        // Detached in the destructor body, while store and vault still exist; members are
        // destroyed only after it ends.
        ClientPrefs::Attach(nullptr, nullptr);
    }

    static HeroGameData HeroRow(int id, int sort = 1, int equipCase = 1)
    {
        HeroGameData row;
        row.id = id;
        row.Sort = sort;
        row.LocalTitle = testing_support::HeldText("Hero " + std::to_string(id));
        testing_support::Writable(row.EquipCase)[0] = equipCase;
        return row;
    }
    // With hero 0 or a negative place, ManagerHero reports minus the id as the place. An empty
    // name turns into "Skin 12" for id 12.
    static SkinGameData SkinRow(int id, int hero, int place, const std::string& name = "", int monster = 0)
    {
        SkinGameData row;
        row.id = id;
        row.HeroID = hero;
        row.IndexInHero = place;
        row.MonsterID = monster;
        row.SkinName = testing_support::HeldText(name.empty() ? "Skin " + std::to_string(id) : name);
        return row;
    }
    // The tables as given, the hero records rebuilt from them.
    static void LoadHeroes(const std::vector<HeroGameData>& heroes, const std::vector<SkinGameData>& skins = {})
    {
        Install<HeroDataPacket>(heroes);
        Install<SkinDataPacket>(skins);
        ManagerHero::Instance().Reload();
    }
    static void LoadWeapons(const std::vector<WeaponGameData>& rows)
    {
        Install<WeaponDataPacket>(rows);
        Install<HeadWeaponDataPacket>(Prefixes());
        ManagerWeapon::Instance().Reload();
    }
    // The record is used without a null check, so the id must have been loaded first.
    static void Own(int weaponID, int count) { ManagerWeapon::Instance().GetItem(weaponID)->Count(count); }
    // Every rune slot's feature unlocked and every slot bought.
    static void UnlockRuneSlots(int mask = ManagerHero::RUNE_SLOT_ALL)
    {
        ServerBitArray functions;
        for (int bit = 0; bit < 64; ++bit)
            functions.SetBit(bit, true);
        FunctionStateManager::Instance().SetFunctionStateData(functions);
        ManagerHero::Instance().RuneSlotLimit(mask);
    }
    static void TouchEquipModules(std::uint32_t mask = eServerModule::sEquip) { PlayerGlobal::Instance()->TouchServerModule(mask); }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // file.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::MemoryCredentialStore vault;
};

} // namespace game::testing
