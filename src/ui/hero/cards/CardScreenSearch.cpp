/*
 * Decides which weapons and runes a card screen lists, from a set of filter switches and a search
 * text. Bit i of `flags` is switch i and also entry i of the flag tables, with the rarity switches
 * in the lowest bits. The switches are first turned into a mask, which is then tested against each
 * card's ability flags together with the search words. The functions keep no state between calls.
 */
#include "ui/hero/cards/CardScreenSearch.h"

#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"

#include <array>
#include <cctype>

namespace game {

namespace {

using W = EnumSearchWeaponFlags;
using R = EnumSearchRuneFlags;

// One bit for each rarity switch; four switches would give binary 1111.
constexpr std::uint64_t RarityBits = (std::uint64_t{1} << CardScreenSearch::RaritySwitches) - 1;

// The flag each switch adds, in the filters' switch order.
constexpr std::array<std::uint32_t, CardScreenSearch::WeaponSwitches> WeaponFlags{
    W::zCommon,      W::zRare,          W::zEpic,        W::zUnique,           W::vAttackDamage, W::vAttackResistance,
    W::vAttackPenetration, W::vLifeSteal, W::vMagicDamage, W::vMagicResistance, W::vMagicPenetration,
    W::vLifeRecover, W::vTrueDamage,    W::vHp,          W::vMoveSpeed,        W::vAttackReflect, W::vMp};

// The position is the switch's bit number, so reordering entries changes what a switch filters.
// Each entry pairs the flat flag with the percent one.
constexpr std::array<CardScreenSearch::RuneMasks, CardScreenSearch::RuneSwitches> RuneFlags{{
    {R::zCommon, R::zCommon},
    {R::zRare, R::zRare},
    {R::zEpic, R::zEpic},
    {R::zUnique, R::zUnique},
    {R::vAttackDamage, R::pAttackDamage},
    {R::vAttackResistance, R::pAttackResistance},
    {R::vAttackPenetration, R::pAttackPenetration},
    // Bonuses without a percent form ask the percent alternative for every
    // stat at once, which no rune has: only the flat form counts.
    {R::vLifeSteal, R::eAll},
    {R::vMagicDamage, R::pMagicDamage},
    {R::vMagicResistance, R::pMagicResistance},
    {R::vMagicPenetration, R::pMagicPenetration},
    {R::vLifeRecover, R::eAll},
    {R::vTrueDamage, R::eAll},
    {R::vHp, R::pHp},
    {R::vShield, R::eAll},
    {R::vAttackReflect, R::eAll},
}};

// The shift binds before the `&`: flags 6 with i = 1 gives 3, whose lowest bit is set. `i` must
// stay below 64.
bool Selected(std::uint64_t flags, std::size_t i) { return (flags >> i & 1u) != 0; }

} // namespace

// Keeps at most one rarity after a rarity click. With bits 0, 2 and 5 set and switch 2 clicked,
// bits 2 and 5 remain; if the clicked bit is clear, all rarities are cleared. Clicks on other
// switches change nothing.
std::uint64_t CardScreenSearch::AfterSwitchClick(int index, std::uint64_t flags)
{
    if (index < 0 || index >= RaritySwitches)
        return flags;
    const std::uint64_t others = flags & ~RarityBits;
    return Selected(flags, static_cast<std::size_t>(index)) ? others | std::uint64_t{1} << index : others;
}

std::uint32_t CardScreenSearch::WeaponMask(std::uint64_t flags)
{
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < WeaponFlags.size(); ++i)
        if (Selected(flags, i))
            mask |= WeaponFlags[i];
    return mask;
}

CardScreenSearch::RuneMasks CardScreenSearch::RuneMask(std::uint64_t flags)
{
    RuneMasks masks;
    for (std::size_t i = 0; i < RuneFlags.size(); ++i) {
        if (!Selected(flags, i))
            continue;
        masks.flat |= RuneFlags[i].flat;
        masks.percent |= RuneFlags[i].percent;
    }
    return masks;
}

// All bits of the mask are needed: mask 6 accepts flags 7 but not 5. An empty mask accepts
// everything.
bool CardScreenSearch::WeaponPasses(std::uint32_t abilityFlag, std::uint32_t mask) { return (abilityFlag & mask) == mask; }

// The flat and percent forms are tested as whole sets, so a rune that has one chosen stat only
// flat and another only in percent does not pass.
bool CardScreenSearch::RunePasses(std::uint32_t abilityFlag, const RuneMasks& masks)
{
    if (masks.flat == 0)
        return true;
    if ((abilityFlag & masks.flat) == masks.flat)
        return true;
    // Without the zero test an empty percent mask would match every rune.
    return masks.percent != 0 && (abilityFlag & masks.percent) == masks.percent;
}

std::vector<std::string> CardScreenSearch::Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        // The cast matters: isspace is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty())
                words.push_back(std::move(word));
            // Brings the moved-from string back to a known empty state.
            word.clear();
            continue;
        }
        word.push_back(c);
    }
    // Adds the last word when no space follows it: " red  axe" gives "red" and "axe".
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

bool CardScreenSearch::WeaponListed(const SingleWeaponBase& weapon, std::uint32_t mask,
                                    std::span<const std::string> words)
{
    // The mask is tested first, so words are matched only for weapons that pass it.
    return WeaponPasses(weapon.AbilityFlag(), mask) && weapon.IsMatch(words);
}

bool CardScreenSearch::RuneListed(const SingleRuneBase& rune, const RuneMasks& masks, std::span<const std::string> words)
{
    return RunePasses(rune.AbilityFlag(), masks) && rune.IsMatch(words);
}

bool CardScreenSearch::IsFilteredSwitchHidden(std::uint64_t flags, int switchCount, std::string_view text)
{
    // Starts after the rarity switches, which do not count as hidden filters.
    for (int i = RaritySwitches; i < switchCount; ++i)
        if (Selected(flags, static_cast<std::size_t>(i)))
            return true;
    return !text.empty();
}

CardScreenSearch::MagnifierLook CardScreenSearch::Magnifier(bool popupOpen, bool filteredSwitchHidden)
{
    // An open popup takes precedence over hidden filters.
    if (popupOpen)
        return {"magnifier -3", "magnifier -4", false};
    if (filteredSwitchHidden)
        return {"magnifier -5", "magnifier -6", true};
    return {"magnifier -1", "magnifier -2", false};
}

int CardScreenSearch::WeaponLastPage(int count, int perPage)
{
    if (count <= 0 || perPage <= 0)
        return 0;
    // Pages count from 0: with 5 per page, 10 cards end on page 1 and 11 on page 2.
    return (count - 1) / perPage;
}

int CardScreenSearch::RuneLastPage(int count, int perPage)
{
    if (count <= 0 || perPage <= 0)
        return 1;
    return count / perPage;
}

} // namespace game
