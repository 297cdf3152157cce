/*
 * Maintains one hero's weapon page, the ordered id list EquipList, against a slot limit and the
 * inventory in ManagerWeapon. Setting the limit cuts the list at once, but a change in owned
 * counts reaches it only when CheckEquippedList is called. AutoEquip rebuilds the list from the
 * hero's equip case in steps of falling priority: shoes, the hero's uniques, recommendations, free
 * uniques, defensive weapons, then a balanced filling. Steps may run past the limit, so the list
 * is cut at the end and sorted by rarity only after that.
 */
#include "player/equip/SingleEquipWeapon.h"

#include "design/AutoWeaponDataPacket.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/HeroDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/WeaponDataPacket.h"
#include "player/equip/ManagerWeapon.h"

#include <algorithm>
#include <array>
#include <functional>

namespace game {

namespace {

// The copies of a weapon a page may hold.
std::int32_t AllowedCopies(const SingleWeapon& weapon) { return weapon.IsShoes() || weapon.IsUnique() ? 1 : 2; }

// Clamped because the result indexes the five rarity counters in AutoEquip; an odd rarity lands in
// the nearest one.
std::size_t RarityIndex(std::int32_t rarity) { return static_cast<std::size_t>(std::clamp(rarity, 0, 4)); }

} // namespace

SingleEquipWeapon::SingleEquipWeapon(std::int32_t page, std::int32_t heroID)
    : PageName(GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, 1, std::to_string(page))), _equipHeroID(heroID)
{
}

void SingleEquipWeapon::SlotLimit(std::int32_t limit)
{
    // A negative limit from the server would cut nothing and keep a page
    // that is longer than it may be: it is no slot.
    _slotLimit = std::clamp(limit, 0, MAX_SLOT);
    CheckSlotLimit();
}

void SingleEquipWeapon::CheckSlotLimit()
{
    // The test matters because resize would otherwise pad a short page with zero ids. Cutting
    // keeps the front entries.
    if (EquipList.size() > static_cast<std::size_t>(_slotLimit))
        EquipList.resize(static_cast<std::size_t>(_slotLimit));
}

std::int32_t SingleEquipWeapon::GetEquippedCount(std::int32_t weaponID) const
{
    return static_cast<std::int32_t>(std::count(EquipList.begin(), EquipList.end(), weaponID));
}

std::int32_t SingleEquipWeapon::GetEquippedUniqueCount(std::int32_t baseWeaponID) const
{
    const ManagerWeapon& weapons = ManagerWeapon::Instance();
    std::int32_t count = 0;
    for (std::int32_t id : EquipList) {
        const SingleWeapon* weapon = id != 0 ? weapons.GetItem(id) : nullptr;
        // Variants are matched through the row they come from, so entries W + 1 and W + 3 of a
        // unique row W count as 2 for W.
        if (weapon && weapon->GetOrignalID() == baseWeaponID)
            ++count;
    }
    return count;
}

void SingleEquipWeapon::CheckEquippedList()
{
    const ManagerWeapon& weapons = ManagerWeapon::Instance();
    // Walking from the back keeps the indices still to be visited valid after an erase, and makes
    // the later copies go first. With one copy of 7 owned, the list 7, 9, 7 loses its last entry,
    // which is copy 2, and keeps the first.
    for (std::size_t i = EquipList.size(); i-- > 0;) {
        const std::int32_t id = EquipList[i];
        const SingleWeapon* weapon = id != 0 ? weapons.GetItem(id) : nullptr;
        // Which copy this entry is, counted from the front.
        const auto copy = std::count(EquipList.begin(), EquipList.begin() + static_cast<std::ptrdiff_t>(i) + 1, id);
        if (!weapon || copy > AllowedCopies(*weapon) || copy > weapon->Count())
            EquipList.erase(EquipList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<const SingleWeapon*> SingleEquipWeapon::GetWeaponList()
{
    // The pointers lead into ManagerWeapon's own list, so they must not be kept across its Init,
    // which rebuilds the records.
    std::vector<const SingleWeapon*> owned;
    for (const SingleWeapon& weapon : ManagerWeapon::Instance().GetItems())
        if (weapon.Count() > 0)
            owned.push_back(&weapon);
    return owned;
}

bool SingleEquipWeapon::AutoEquip(std::int32_t index)
{
    const GameData& data = GameData::Instance();
    const HeroGameData* hero = data.GetHeroData(_equipHeroID);
    if (!hero)
        return false;
    EquipList.clear();
    // An index outside the hero's cases falls back to case 0 instead of failing.
    const std::int32_t equipCase = index >= 0 && index < HeroGameData::MAX_EQUIP_CASE_NUM ? hero->EquipCase[static_cast<std::size_t>(index)] : 0;
    const AutoWeaponGameData* recommended = data.GetAutoWeaponData(equipCase);
    const std::vector<const SingleWeapon*> owned = GetWeaponList();
    std::array<std::int32_t, 5> rarityCount{};
    // The flag decides whether the weapon weighs in the rarity counts that steer the later steps;
    // the recommendations are added without it.
    auto append = [&](const SingleWeapon& weapon, bool counted) {
        EquipList.push_back(weapon.ID());
        if (counted)
            ++rarityCount[RarityIndex(weapon.Rarity())];
    };
    // At most two copies, and no more than are owned: with one owned, a second is refused. It
    // reads the page as it stands, so the answer changes as the page fills.
    auto usable = [&](const SingleWeapon& weapon) {
        const std::int32_t onPage = GetEquippedCount(weapon.ID());
        return onPage < 2 && onPage < weapon.Count();
    };
    auto notOnPage = [&](const SingleWeapon& weapon) { return GetEquippedUniqueCount(weapon.GetOrignalID()) == 0; };
    // Each candidate's score and rank per list, worked out once: they do not
    // change while the page fills.
    struct Fit {
        float score;
        std::int32_t rank;
    };
    std::array<std::vector<Fit>, 3> fits; // type 1 with shoes, type 1, type 2
    auto fitOf = [&](std::int32_t type, bool shoes, std::size_t candidate) -> const Fit& {
        std::vector<Fit>& list = fits[type == 2 ? 2 : shoes ? 0 : 1];
        // A list is filled on its first use and not resized afterwards, so the returned reference
        // stays valid. It runs parallel to owned, which is why candidates are passed by their
        // index there.
        if (list.empty()) {
            list.reserve(owned.size());
            for (const SingleWeapon* weapon : owned)
                list.push_back({weapon->CalWeaponScore(equipCase, type, shoes), weapon->GetAbRank(equipCase, type)});
        }
        return list[candidate];
    };
    // The lowest score; then the lower rank, the dearer, the later in id order.
    auto best = [&](std::int32_t type, bool shoes, const std::function<bool(const SingleWeapon&)>& accepts) {
        const SingleWeapon* chosen = nullptr;
        Fit chosenFit{0, 0};
        for (std::size_t i = 0; i < owned.size(); ++i) {
            const SingleWeapon* weapon = owned[i];
            if (!accepts(*weapon))
                continue;
            const Fit& fit = fitOf(type, shoes, i);
            if (fit.score >= SingleWeapon::NO_FIT_SCORE)
                continue;
            // Owned weapons come in id order and the price test accepts equality, so on a full tie
            // the later id replaces the earlier. With equal scores, rank 0 beats rank 1 whatever
            // the prices.
            const bool better = !chosen || fit.score < chosenFit.score ||
                                (fit.score == chosenFit.score &&
                                 (fit.rank < chosenFit.rank || (fit.rank == chosenFit.rank && weapon->Price() >= chosen->Price())));
            if (better) {
                chosen = weapon;
                chosenFit = fit;
            }
        }
        return chosen;
    };

    // Shoes first.
    if (const SingleWeapon* shoes = best(1, true, [](const SingleWeapon& w) { return w.IsShoes(); }))
        append(*shoes, true);
    // The hero's own unique weapons, the lowest owned variant of each.
    if (EquipList.size() < static_cast<std::size_t>(_slotLimit))
        for (const SingleWeapon* weapon : owned)
            if (weapon->IsUnique() && weapon->Hero() == _equipHeroID && notOnPage(*weapon))
                append(*weapon, true);
    // The case's recommendations.
    if (recommended) {
        const ManagerWeapon& weapons = ManagerWeapon::Instance();
        for (std::int32_t id : recommended->Equip) {
            const WeaponGameData* row = data.GetWeaponsData(id);
            // The inventory holds a unique weapon as prefixed variants, so the row id is swapped
            // for the first owned variant. If none is owned the id becomes 0 and the entry is
            // skipped. The loop variable is a copy, so the design row keeps its ids.
            if (row && row->Rarity == GameDef::WEAPON_RARITY_UNIQUE)
                id = weapons.GetUniqueWeaponID(id);
            const SingleWeapon* weapon = id != 0 ? weapons.GetItem(id) : nullptr;
            if (weapon && weapon->Count() > 0 && usable(*weapon))
                append(*weapon, false);
        }
    }
    // Free unique weapons, up to three uniques in all.
    while (rarityCount[4] < 3) {
        const SingleWeapon* weapon =
            best(1, false, [&](const SingleWeapon& w) { return w.IsUnique() && w.Hero() == 0 && notOnPage(w); });
        if (!weapon)
            break;
        append(*weapon, true);
    }
    // Two defensive weapons, epic first.
    {
        const std::size_t target = EquipList.size() + 2;
        // Once no weapon of a rarity is usable, none becomes so later, because the page only grows
        // here. The marks therefore stay true, and the loop can stop when all three are set.
        std::array<bool, 4> exhausted{};
        std::int32_t r = 3;
        while (EquipList.size() < target) {
            const SingleWeapon* weapon =
                best(2, false, [&](const SingleWeapon& w) { return w.Rarity() == r && usable(w); });
            if (weapon) {
                append(*weapon, true);
            } else {
                exhausted[static_cast<std::size_t>(r)] = true;
                if (exhausted[1] && exhausted[2] && exhausted[3])
                    break;
            }
            // The rarity moves on after a success too: 3, 2, 1, then 3 again. With all of them
            // available the two picks are one epic and one rare, not two epics.
            r = r == 1 ? 3 : r - 1;
        }
    }
    // Up to the limit, an epic only beside as many rares, a rare only
    // beside as many commons, unless the lower rarity ran out.
    {
        std::array<bool, 4> exhausted{};
        std::int32_t r = 3;
        while (EquipList.size() < static_cast<std::size_t>(_slotLimit)) {
            const auto ri = static_cast<std::size_t>(r);
            // From counts of 1 epic, 1 rare and 0 commons, the turns add an epic, skip the rare (1
            // is more than 0) and add a common; next the epic is skipped (2 is more than 1) and a
            // rare is added. Commons are tried without a condition, so each round either adds one
            // or marks them exhausted, which in turn frees the rares and then the epics.
            if (r == 1 || rarityCount[ri] <= rarityCount[ri - 1] || exhausted[ri - 1]) {
                const SingleWeapon* weapon =
                    best(1, false, [&](const SingleWeapon& w) { return !w.IsUnique() && w.Rarity() == r && usable(w); });
                if (weapon) {
                    append(*weapon, true);
                } else {
                    exhausted[ri] = true;
                    if (exhausted[1] && exhausted[2] && exhausted[3])
                        break;
                }
            }
            r = r == 1 ? 3 : r - 1;
        }
    }
    // The cut must come before the sort: the list is still in order of priority, so the least
    // important entries fall off. Sorted first, the uniques at the end would be lost instead.
    CheckSlotLimit();
    // Commons first, uniques last; equal rarities keep the order they were added in.
    const ManagerWeapon& weapons = ManagerWeapon::Instance();
    auto rarity = [&](std::int32_t id) {
        const SingleWeapon* weapon = id != 0 ? weapons.GetItem(id) : nullptr;
        return weapon ? weapon->Rarity() : 0;
    };
    std::stable_sort(EquipList.begin(), EquipList.end(), [&](std::int32_t a, std::int32_t b) { return rarity(a) < rarity(b); });
    return true;
}

} // namespace game
