/*
 * Keeps one hero's rune page consistent: an array of rune ids, plus the points left and the summed
 * abilities derived from it. SetRuneID is the gate for placing a rune and tests slot, cost and
 * kind before it writes; RemoveRune and ClearAllEquip write without those tests. All three then
 * rebuild the derived values from the whole array, and CheckCost relies on that when it judges the
 * next rune. AutoEquip empties the page and refills it through SetRuneID, while CheckEquipVaild
 * trims surplus copies. Rune records and owned counts come from ManagerRune, slot unlocks from
 * FunctionStateManager and ManagerHero.
 */
#include "player/equip/SingleEquipRune.h"

#include "design/AutoRunesDataPacket.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/HeroDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/RunesDataPacket.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::int32_t RUNE_RARITY_UNIQUE = 4;

bool InPage(std::int32_t slot) { return slot >= 0 && slot < SingleEquipRune::SLOT_COUNT; }

// An empty slot's 0 gives null without a lookup, so callers can treat an empty slot and an id
// without a record alike.
const SingleRune* Rune(std::int32_t id) { return id > 0 ? ManagerRune::Instance().GetItem(id) : nullptr; }

} // namespace

SingleEquipRune::SingleEquipRune(std::int32_t page, std::int32_t heroID)
    : PageName(GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, 2, std::to_string(page))), _equipHeroID(heroID)
{
}

std::int32_t SingleEquipRune::GetRuneID(std::int32_t slot) const
{
    return InPage(slot) ? _equipRuneID[static_cast<std::size_t>(slot)] : 0;
}

std::int32_t SingleEquipRune::EquipCount()
{
    _equipCount = static_cast<std::int32_t>(std::count_if(_equipRuneID.begin(), _equipRuneID.end(), [](std::int32_t id) { return id > 0; }));
    return _equipCount;
}

bool SingleEquipRune::CheckPosVaild(std::int32_t slot) const
{
    // The range test comes first, so neither manager is asked about a slot off the page. Function
    // states count from 1 here: slot 0 asks for state 1, slot 12 for state 13.
    return InPage(slot) && FunctionStateManager::Instance().CheckFunctionState(slot + 1) &&
           ManagerHero::Instance().CheckSlotLimit(slot);
}

std::int32_t SingleEquipRune::GetEmptySlot() const
{
    for (std::int32_t slot = 0; slot < SLOT_COUNT; ++slot)
        if (_equipRuneID[static_cast<std::size_t>(slot)] == 0 && CheckPosVaild(slot))
            return slot;
    return -1;
}

bool SingleEquipRune::CheckCost(std::int32_t runeID, std::int32_t slot) const
{
    const SingleRune* rune = Rune(runeID);
    if (!rune)
        return false;
    // The rune being replaced gives its cost back: with 2 points left and a 3-point rune in the
    // slot, a rune of up to 5 points fits.
    std::int32_t freed = 0;
    if (const SingleRune* current = InPage(slot) ? Rune(GetRuneID(slot)) : nullptr)
        freed = current->Cost();
    return rune->Cost() <= _equipPonit + freed;
}

bool SingleEquipRune::IsVaildEquip(std::int32_t runeID, std::int32_t slot) const
{
    const SingleRune* rune = Rune(runeID);
    if (!rune)
        return false;
    // Unique runes are judged by slot alone and skip the limit on alike runes below.
    if (rune->Rarity() == RUNE_RARITY_UNIQUE)
        return rune->UniqueHeroID() != 0 ? slot == 0 : slot < 3;
    std::int32_t alike = 0;
    for (std::int32_t other = 0; other < SLOT_COUNT; ++other) {
        if (other == slot)
            continue;
        const SingleRune* placed = Rune(GetRuneID(other));
        // XOR leaves just the bits in which the two flags differ. A result no greater than zAll
        // means no higher bit differs, so runes that differ in rarity alone still count as alike.
        if (placed && placed->Rarity() != RUNE_RARITY_UNIQUE && placed->Ability().size() == rune->Ability().size() &&
            (placed->AbilityFlag() ^ rune->AbilityFlag()) <= EnumSearchRuneFlags::zAll)
            ++alike;
    }
    // The rune under test is not in the count: three alike elsewhere let it in as the fourth, four
    // refuse it.
    return alike < 4;
}

bool SingleEquipRune::SetRuneID(std::int32_t slot, std::int32_t runeID)
{
    // When no slot is usable GetEmptySlot gives -1, which CheckPosVaild refuses below before the
    // array is indexed.
    if (slot < 0)
        slot = GetEmptySlot();
    if (!CheckPosVaild(slot) || runeID <= 0 || !CheckCost(runeID, slot) || !IsVaildEquip(runeID, slot))
        return false;
    _equipRuneID[static_cast<std::size_t>(slot)] = runeID;
    Rebuild();
    return true;
}

bool SingleEquipRune::RemoveRune(std::int32_t slot)
{
    if (!InPage(slot))
        return false;
    _equipRuneID[static_cast<std::size_t>(slot)] = 0;
    Rebuild();
    return true;
}

void SingleEquipRune::ClearAllEquip()
{
    _equipRuneID.fill(0);
    Rebuild();
}

std::int32_t SingleEquipRune::GetEquipCountByRuneID(std::int32_t runeID, std::int32_t place) const
{
    // The clamp keeps the end iterator inside the array: a negative place counts nothing, one
    // above 13 counts the whole page.
    const auto end = static_cast<std::ptrdiff_t>(std::clamp(place, 0, SLOT_COUNT));
    return static_cast<std::int32_t>(std::count(_equipRuneID.begin(), _equipRuneID.begin() + end, runeID));
}

void SingleEquipRune::CheckEquipVaild()
{
    // Each removal lowers the count that the next slot sees, so the highest copies survive. With
    // one copy owned and the rune in slots 2, 5 and 9, the counts seen are 3, 2 and 1: slots 2 and
    // 5 are emptied and 9 stays.
    for (std::int32_t slot = 0; slot < SLOT_COUNT; ++slot) {
        const std::int32_t id = GetRuneID(slot);
        const SingleRune* rune = Rune(id);
        if (rune && GetEquipCountByRuneID(id, SLOT_COUNT) > rune->Count)
            RemoveRune(slot);
    }
}

void SingleEquipRune::UpdateAbillity()
{
    _abilityValue.clear();
    for (std::int32_t id : _equipRuneID) {
        const SingleRune* rune = Rune(id);
        if (!rune)
            continue;
        for (const cRuneAbility& ability : rune->Ability()) {
            auto same = std::find_if(_abilityValue.begin(), _abilityValue.end(),
                                     [&](const cRuneAbility& entry) { return entry.AttrFlag == ability.AttrFlag; });
            // Abilities with the same AttrFlag merge into one entry, in order of first appearance:
            // two runes giving 5 each end as one entry of 10. The list holds copies, so adding up
            // leaves the rune records unchanged.
            if (same != _abilityValue.end())
                same->UpdateAbilityValue(same->AttrValue + ability.AttrValue);
            else
                _abilityValue.push_back(ability);
        }
    }
}

void SingleEquipRune::UpdateEquipPoint()
{
    const GameData& data = GameData::Instance();
    std::int32_t used = 0;
    // The sum is taken afresh from the design rows, so nothing drifts over many changes; an id
    // without a row costs nothing.
    for (std::int32_t id : _equipRuneID)
        if (const RunesGameData* row = id > 0 ? data.GetRunesData(id) : nullptr)
            used += row->Cost;
    _equipPonit = MAX_POINT - used;
}

std::vector<const SingleRune*> SingleEquipRune::GetRuneList()
{
    std::vector<const SingleRune*> owned;
    for (const SingleRune& rune : ManagerRune::Instance().GetItems())
        if (rune.Count > 0)
            owned.push_back(&rune);
    return owned;
}

bool SingleEquipRune::AutoEquip(std::int32_t index)
{
    const HeroGameData* hero = GameData::Instance().GetHeroData(_equipHeroID);
    if (!hero)
        return false;
    const std::int32_t equipCase = index >= 0 && index < HeroGameData::MAX_EQUIP_CASE_NUM ? hero->EquipCase[static_cast<std::size_t>(index)] : 0;
    const std::vector<const SingleRune*> owned = GetRuneList();
    // This comes after the hero lookup, so a call that returns false leaves the page as it was.
    // Clearing also gives back all 26 points before the first placement.
    ClearAllEquip();
    for (const SingleRune* rune : owned) {
        if (rune->Rarity() == RUNE_RARITY_UNIQUE && rune->UniqueHeroID() == _equipHeroID) {
            SetRuneID(0, rune->ID());
            break;
        }
    }
    // The candidates by score, lowest first (equal scores keep id order):
    // each slot takes the first one the page allows there.
    struct Candidate {
        const SingleRune* rune;
        float score;
    };
    std::vector<Candidate> candidates;
    for (const SingleRune* rune : owned) {
        // The hero's own unique was handled above; other uniques are not placed automatically.
        if (rune->Rarity() == RUNE_RARITY_UNIQUE)
            continue;
        const float score = rune->CalRuneScore(equipCase);
        if (score < SingleRune::NO_FIT_SCORE)
            candidates.push_back({rune, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    for (std::int32_t slot = 0; slot < SLOT_COUNT; ++slot) {
        if (GetRuneID(slot) != 0)
            continue;
        for (const Candidate& candidate : candidates) {
            const SingleRune& rune = *candidate.rune;
            // SetRuneID does not look at owned counts, so the copies already on the page are
            // compared with them here.
            if (GetEquipCountByRuneID(rune.ID(), SLOT_COUNT) >= rune.Count || !IsVaildEquip(rune.ID(), slot))
                continue;
            SetRuneID(slot, rune.ID());
            break;
        }
    }
    return true;
}

} // namespace game
