#pragma once

#include "core/ServerBitArray.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game {

// A hero's role and damage type (hero row `HeroType`), for the screens' filters.
struct EnumHeroTypeFlags {
    static constexpr std::uint32_t None = 0;
    static constexpr std::uint32_t eTank = 1;
    static constexpr std::uint32_t eAssassin = 2;
    static constexpr std::uint32_t eMarksman = 4;
    static constexpr std::uint32_t eMages = 8;
    static constexpr std::uint32_t eAll = 15;
    static constexpr std::uint32_t zAttack = 16;
    static constexpr std::uint32_t zMagic = 32;
    static constexpr std::uint32_t zMix = 64;
    static constexpr std::uint32_t zAll = 112;
};

class SingleHero;

// A skin record: the skin row and whether the player owns it. A skin at
// place 0 (its hero's own look) is always owned.
class SingleSkin {
public:
    SingleSkin(SingleHero* hero, std::int32_t id);

    void Reload();
    void Clear() { _isBought = indexInHero == 0; }

    std::int32_t ID() const { return _id; }
    SingleHero* Hero() const { return _hero; }
    bool isBought() const { return _isBought; }
    void isBought(bool value) { _isBought = value || indexInHero == 0; }
    std::int32_t Icon() const { return _icon; }
    std::int32_t SelectIcon() const { return _selectIcon; }
    std::int32_t heroID() const { return _heroID; }
    std::int32_t monID() const { return _monID; }
    const std::string& name() const { return _name; }
    std::int32_t IndexInHero() const { return indexInHero; }

private:
    std::int32_t _id;
    SingleHero* _hero;
    bool _isBought = false;
    std::int32_t _icon = 0;
    std::int32_t _selectIcon = 0;
    std::int32_t _heroID = 0;
    std::int32_t _monID = 0;
    std::string _name;
    // Place 0 to 9 among the hero's skins; minus the skin id for a skin of
    // no hero or with a negative place.
    std::int32_t indexInHero;
};

// A hero record: the hero row's values and the player's state (owned or free
// to use, skins, weapon and rune pages, summon skills, what is in use, wins).
class SingleHero {
public:
    static constexpr std::uint8_t HERO_FREE_STATE_NONE = 0;
    static constexpr std::uint8_t HERO_FREE_STATE_PVP = 1;
    static constexpr std::uint8_t HERO_FREE_STATE_PVE = 2;
    static constexpr std::uint8_t HERO_FREE_STATE_ALL = 3;

    // The skins the skin table gives the hero at places 0 to 9, in place order.
    explicit SingleHero(std::int32_t id);
    SingleHero(const SingleHero&) = delete;
    SingleHero& operator=(const SingleHero&) = delete;

    // The first skin's name, else the hero row's title, else "no data <id>".
    std::string Name() const;
    void Reload();
    void Clear();

    bool isEnable() const { return isBought || isFreeUse != HERO_FREE_STATE_NONE; }
    bool isEnablePVP() const { return isBought || isFreeUse == HERO_FREE_STATE_PVP || isFreeUse == HERO_FREE_STATE_ALL; }
    bool isEnablePVE() const { return isBought || isFreeUse == HERO_FREE_STATE_PVE || isFreeUse == HERO_FREE_STATE_ALL; }

    std::int32_t GetWeaponPageCount() const { return static_cast<std::int32_t>(_weaponPage.size()); }
    // Fewer drops the pages from n on; more appends new pages numbered on.
    void SetWeaponPageCount(std::int32_t n);
    std::int32_t RunePageCount() const { return static_cast<std::int32_t>(_runePage.size()); }
    void RunePageCount(std::int32_t n);
    SingleEquipWeapon* GetWeaponPage(std::int32_t index);
    const SingleEquipWeapon* GetWeaponPage(std::int32_t index) const;
    SingleEquipRune* GetRunePage(std::int32_t index);
    const SingleEquipRune* GetRunePage(std::int32_t index) const;

    void SetSummonSkill(std::int32_t index, std::int32_t skillID);
    std::int32_t GetSummonSkill(std::int32_t index) const;

    // The prices of the hero's shop offer; -1 when it is not on sale.
    std::int32_t GetSellGoldPrice() const;
    std::int32_t GetSellMoneyPrice() const;
    // Every non-empty term is a substring of the name.
    bool IsMatch(std::span<const std::string> terms) const;

    // The loadout record (see docs/hero-loadout-format.md): written to and
    // read from the synchronised values.
    void Save();
    void Load(bool force);
    // The first automatic loadout of a hero that had no readable record.
    void AutoEquip();

    std::int32_t ID() const { return _id; }
    const std::vector<std::shared_ptr<SingleSkin>>& SkinList() const { return _skinList; }
    const std::vector<SingleEquipWeapon>& WeaponPages() const { return _weaponPage; }
    const std::vector<SingleEquipRune>& RunePages() const { return _runePage; }
    bool isLoaded() const { return _isLoaded; }
    bool isNeedAutoEquip() const { return _isNeedAutoEquip; }

    bool isBought = false;
    std::uint8_t isFreeUse = HERO_FREE_STATE_NONE;
    std::int32_t UseSkinIndex = 0;
    std::int32_t UseWeaponPage = 0;
    std::int32_t UseRunePage = 0;
    std::int32_t wins = 0;
    std::string Title;
    std::string OperationDifficulty;
    std::string Story;
    std::int32_t AbilityPower = 0;
    std::int32_t AttackPower = 0;
    std::int32_t Health = 0;
    std::uint32_t TypeFlag = EnumHeroTypeFlags::None;
    std::int32_t EquipCase = 0;
    // Display order: 0 or less is not listed, 50 or more not released yet.
    std::int32_t Sort = 0;

private:
    friend class HeroLoadoutRecord;

    std::int32_t _id;
    bool _isLoaded = false;
    bool _isNeedAutoEquip = false;
    std::vector<std::shared_ptr<SingleSkin>> _skinList;
    std::vector<SingleEquipWeapon> _weaponPage;
    std::vector<SingleEquipRune> _runePage;
    std::array<std::int32_t, 2> _summonSkill{};
};

// The hero collection: one record per hero row and per skin row, the
// account's rune slot mask, the hero orders of the lists and the automatic
// loadout once the login's equipment data is complete.
class ManagerHero {
public:
    // The hero id under which the hero message carries the owned skins.
    static constexpr std::int32_t SUB_TYPE_SKIN = 10000;
    // The rune slot mask of a player who bought no slot (slots 0 and 3 to 8),
    // and of every slot.
    static constexpr std::int32_t RUNE_SLOT_BASE = 505;
    static constexpr std::int32_t RUNE_SLOT_ALL = 8191;

    static ManagerHero& Instance();
    ManagerHero();
    ManagerHero(const ManagerHero&) = delete;
    ManagerHero& operator=(const ManagerHero&) = delete;

    // Rebuilds the records from the hero and skin tables.
    void Init();
    // Init when the tables' ids changed, then every record re-reads its row.
    void Reload();
    void Clear();

    SingleHero* GetItem(std::int32_t id);
    const SingleHero* GetItem(std::int32_t id) const;
    SingleSkin* GetSkin(std::int32_t skinID);
    const std::vector<std::unique_ptr<SingleHero>>& GetItems() const { return _itemList; }
    // Every skin's ownership from its bit (place-0 skins stay owned).
    void SetSkinBuy(const ServerBitArray& bits);

    // The hero lists' order: see the hero collection and weapon screens.
    std::vector<SingleHero*> GetSortHeros(std::int32_t excluded, bool isSortIsBuy, bool isShowComming);
    // The enabled heroes, most wins first.
    std::vector<SingleHero*> GetSortHerosByWins();

    // Every weapon page of every hero made valid against the inventory.
    void CheckEquippedList();
    // Every hero's first automatic loadout, once the hero, rune, weapon,
    // skill and synchronised data of the login have all arrived.
    void AutoEquip();

    std::int32_t RuneSlotLimit() const { return _runeSlotLimit; }
    // Below 505 is 505 (nothing bought); 8192 or more is every slot.
    void RuneSlotLimit(std::int32_t mask);
    // Whether slot `slot` is unlocked; false outside 0 to 12.
    bool CheckSlotLimit(std::int32_t slot) const;
    // The price of unlocking a rune slot.
    std::int32_t GetSlotPrice(std::int32_t slot) const;

    std::int32_t HeroFreeRank = 0;
    std::int32_t HeroFree2Rank = 0;

private:
    std::vector<std::unique_ptr<SingleHero>> _itemList;
    std::map<std::int32_t, std::shared_ptr<SingleSkin>> _skinList;
    std::int32_t _runeSlotLimit = 12;
    // The hero and skin row ids Init last read, to tell a changed table.
    std::vector<std::int32_t> _heroRows;
    std::vector<std::int32_t> _skinRows;
};

} // namespace game
