#pragma once

#include "core/ServerBitArray.h"

#include <cstdint>
#include <span>
#include <vector>

// What the hero (118), rune (505), weapon (506) and player-skill (507)
// messages, the shop message (132) and the support weapon of message 366
// (key 5) write into the player's collection, one function per message.
namespace game::PlayerApply {

// One entry of the weapon or the rune message: a removal, or the new count
// and lock flag.
struct EquipCount {
    std::int32_t id = 0;
    bool removed = false;
    std::int32_t count = 0;
    bool lock = false;
};

// 506: per known weapon, its count and lock, or cleared when removed; an
// unknown id is skipped. Stamps the Weapon module, then the heroes' automatic
// loadout and their weapon pages' check against the new counts.
void Weapons(std::span<const EquipCount> entries);

// 505: per known rune not removed, its count (it is owned from then on);
// removals change nothing. Stamps the Rune module, then the automatic loadout.
void Runes(std::span<const EquipCount> entries);

// One record of the hero message. Id 10000 (`ManagerHero::SUB_TYPE_SKIN`)
// carries the owned skins in `skins`; a removed hero carries nothing more;
// any other hero carries the rest, with one slot limit per weapon page.
struct HeroEntry {
    std::int32_t id = 0;
    bool removed = false;
    ServerBitArray skins;
    bool bought = false;
    std::uint8_t freeUse = 0;
    std::int32_t weaponPages = 0;
    std::int32_t runePages = 0;
    std::vector<std::uint8_t> slotLimits;
    std::int32_t runeSlotMask = 0;
    std::int32_t wins = 0;
    std::int32_t freeRank = 0;
    std::int32_t free2Rank = 0;
};

// 118: per record the skins, a cleared hero, or the hero's state followed by
// its stored loadout (read once per login). An unknown hero id is logged and
// skipped; the rest still apply. Stamps the Hero module, then the automatic
// loadout. Returns the hero the lobby chooses after the login's first hero
// message (the one with the most wins), else 0.
std::int32_t Heroes(std::span<const HeroEntry> entries);

// One record of the player-skill message: a removal, or the owned byte.
struct SkillState {
    std::int32_t id = 0;
    bool removed = false;
    std::uint8_t owned = 0;
};

// 507: per record not removed, the skill's owned state (an unknown id is
// added). Stamps the Skill module, then the automatic loadout.
void Skills(std::span<const SkillState> entries);

// One record of the shop message: a removal, or the item's offer.
struct ShopOffer {
    std::int32_t id = 0;
    bool removed = false;
    std::int32_t group = 0;
    // Only 1 opens the item.
    std::uint8_t open = 0;
    std::int32_t productType = 0;
    std::int32_t productCount = 0;
    std::int32_t priceType1 = 0;
    std::int32_t price1 = 0;
    std::int32_t productID1 = 0;
    std::int32_t priceType2 = 0;
    std::int32_t price2 = 0;
    std::int32_t productID2 = 0;
};

// 132: a removed item is re-read from its row and taken off sale; any other
// is merged into the catalogue.
void ShopItems(std::span<const ShopOffer> entries);

// 366 key 5: the support weapon the player lends to others.
void SupportWeapon(std::int32_t weaponID);

} // namespace game::PlayerApply
