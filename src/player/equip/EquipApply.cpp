/*
 * Writes server entries for weapons, runes, heroes, skills and shop items into the managers that
 * hold them. The equipment functions share one shape: apply the entries, stamp the module as
 * received, then have the hero manager equip automatically, so that it works on the finished
 * holdings. An unknown weapon or hero is passed over without stopping the rest.
 */
#include "player/equip/EquipApply.h"

#include "core/Log.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"

namespace game::PlayerApply {

void Weapons(std::span<const EquipCount> entries)
{
    ManagerWeapon& weapons = ManagerWeapon::Instance();
    for (const EquipCount& entry : entries) {
        SingleWeapon* weapon = weapons.GetItem(entry.id);
        if (!weapon)
            continue;
        // A removed weapon is cleared in place, and the count and lock of its entry are ignored.
        if (entry.removed) {
            weapon->Clear();
            continue;
        }
        weapon->Count(entry.count);
        weapon->Lock(entry.lock);
    }
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::Weapon);
    ManagerHero& heroes = ManagerHero::Instance();
    heroes.AutoEquip();
    // Runs after the automatic equipping, so that it checks the final choice.
    heroes.CheckEquippedList();
}

void Runes(std::span<const EquipCount> entries)
{
    ManagerRune& runes = ManagerRune::Instance();
    for (const EquipCount& entry : entries) {
        if (entry.removed)
            continue;
        SingleRune info(entry.id);
        info.Count = entry.count;
        info.Lock = entry.lock;
        runes.UpdateRuneItem(info);
    }
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::Rune);
    ManagerHero::Instance().AutoEquip();
}

std::int32_t Heroes(std::span<const HeroEntry> entries)
{
    ManagerHero& heroes = ManagerHero::Instance();
    for (const HeroEntry& entry : entries) {
        // This id marks the skin record and no hero. It has to be caught before the lookup below,
        // which would treat it as unknown and log an error.
        if (entry.id == ManagerHero::SUB_TYPE_SKIN) {
            heroes.SetSkinBuy(entry.skins);
            continue;
        }
        SingleHero* hero = heroes.GetItem(entry.id);
        if (!hero) {
            // One unknown hero must not cost the others their state, nor the
            // lobby the Hero stamp it waits for.
            Log::Error("Here Data is Null!!! => {0}", entry.id);
            continue;
        }
        if (entry.removed) {
            hero->Clear();
            continue;
        }
        hero->isBought = entry.bought;
        hero->isFreeUse = entry.freeUse;
        // The page counts come first because the loop below runs over the pages the hero then has.
        // A page without a limit of its own gets 0: with three pages and the limits 12 and 12, the
        // third gets 0.
        hero->SetWeaponPageCount(entry.weaponPages);
        hero->RunePageCount(entry.runePages);
        for (std::int32_t page = 0; page < hero->GetWeaponPageCount(); ++page)
            hero->GetWeaponPage(page)->SlotLimit(
                static_cast<std::size_t>(page) < entry.slotLimits.size() ? entry.slotLimits[static_cast<std::size_t>(page)] : 0);
        heroes.RuneSlotLimit(entry.runeSlotMask);
        hero->wins = entry.wins;
        // The free ranks belong to the manager and not to the hero, so the last entry applied
        // decides them.
        heroes.HeroFreeRank = entry.freeRank;
        heroes.HeroFree2Rank = entry.free2Rank;
        hero->Load(false);
    }
    PlayerGlobal& player = *PlayerGlobal::Instance();
    // Has to be asked before the stamp below, or the first hero message would look like a later
    // one and no hero would be chosen.
    const bool first = !player.IsServerModuleTouched(eServerModule::Hero, 0);
    player.TouchServerModule(eServerModule::Hero);
    heroes.AutoEquip();
    if (!first)
        return 0;
    const std::vector<SingleHero*> byWins = heroes.GetSortHerosByWins();
    return byWins.empty() || !byWins.front() ? 0 : byWins.front()->ID();
}

void Skills(std::span<const SkillState> entries)
{
    ManagerSkill& skills = ManagerSkill::Instance();
    for (const SkillState& entry : entries) {
        if (entry.removed)
            continue;
        const SingleSkill skill(entry.id, entry.owned > 0);
        skills.AddItem(&skill);
    }
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::Skill);
    ManagerHero::Instance().AutoEquip();
}

void ShopItems(std::span<const ShopOffer> entries)
{
    ManagerShop& shop = ManagerShop::Instance();
    for (const ShopOffer& entry : entries) {
        if (entry.removed) {
            shop.delItem(entry.id);
            continue;
        }
        SingleShopItemInfo info;
        info.nID = entry.id;
        info.nGroup = entry.group;
        // Only the value 1 opens an offer; other numbers leave it closed.
        info.bIsOpen = entry.open == 1;
        info.nProductType = entry.productType;
        info.nProductCount = entry.productCount;
        info.nPriceType1 = entry.priceType1;
        info.nPrice1 = entry.price1;
        info.nProductID1 = entry.productID1;
        info.nPriceType2 = entry.priceType2;
        info.nPrice2 = entry.price2;
        info.nProductID2 = entry.productID2;
        shop.AddItem(std::move(info));
    }
}

void SupportWeapon(std::int32_t weaponID)
{
    ManagerWeapon& weapons = ManagerWeapon::Instance();
    weapons.SupportWeaponID(weaponID);
    weapons.ServerSupportWeaponID(weaponID);
}

} // namespace game::PlayerApply
