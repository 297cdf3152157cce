/*
 * Turns the rows of the rune table into searchable records, scores them against an equip case and
 * holds what the player owns of each. Init lays out one bare record per id, and Reload then fills
 * the records from their rows, building the ability lines and the flag set that the scoring reads.
 * Design data and player state share a record: Reload replaces the former, while Clear and
 * UpdateRuneItem touch just the latter.
 */
#include "player/equip/ManagerRune.h"

#include "core/Log.h"
#include "design/AutoRunesDataPacket.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/RunesDataPacket.h"
#include "player/equip/EquipRules.h"

#include <algorithm>
#include <bit>

namespace game {

namespace {

using Flags = EnumSearchRuneFlags;

// The text number of a stat bit: log2 of the bit + 1.
int TextNumber(std::uint32_t statBit)
{
    // Zero, a bit outside STAT_BITS and a set of several bits all fall back to 5, which is also
    // the number of vHp: 16 is bit 4, and 4 + 1 = 5. A proper bit such as vAttackDamage, 64, gives
    // 6 + 1 = 7.
    if (statBit == 0 || (statBit & ~Flags::STAT_BITS) != 0 || !std::has_single_bit(statBit))
        return 5;
    return std::countr_zero(statBit) + 1;
}

std::string AbilityLine(std::uint32_t statBit, std::int32_t value)
{
    return GameData::GetUIString(PanelUiDefine::RUNE_ABILLITY, TextNumber(statBit), std::to_string(value));
}

} // namespace

void cRuneAbility::SetAbility(std::uint32_t flags, std::int32_t value)
{
    // Masking drops the group bits, and ANDing with the two's complement then leaves the lowest
    // bit set. For uHp | pHp, 0x2000020, the mask already leaves 0x20 and the second step keeps
    // it.
    const std::uint32_t stats = flags & Flags::STAT_BITS;
    if (stats != 0)
        AttrFlag = stats & (~stats + 1);
    AttrValue = value;
}

void cRuneAbility::UpdateAbilityValue(std::int32_t value)
{
    AttrValue = value;
    FormatText = AbilityLine(AttrFlag, value);
}

void SingleRuneBase::Reload()
{
    const RunesGameData* row = GameData::Instance().GetRunesData(_id);
    if (!row)
        return;
    struct Stat {
        std::int32_t value;
        std::uint32_t bits;
    };
    // The order here is the order of the ability lines. The stats from vLifeRecover down have no
    // group bit, so they contribute their stat bit alone.
    const Stat stats[] = {
        {row->vHp, Flags::uHp | Flags::vHp},
        {row->pHp, Flags::uHp | Flags::pHp},
        {row->vAttackDamage, Flags::uAttackDamage | Flags::vAttackDamage},
        {row->pAttackDamage, Flags::uAttackDamage | Flags::pAttackDamage},
        {row->vAttackResistance, Flags::uAttackResistance | Flags::vAttackResistance},
        {row->pAttackResistance, Flags::uAttackResistance | Flags::pAttackResistance},
        {row->vAttackPenetration, Flags::uAttackPenetration | Flags::vAttackPenetration},
        {row->pAttackPenetration, Flags::uAttackPenetration | Flags::pAttackPenetration},
        {row->vMagicDamage, Flags::uMagicDamage | Flags::vMagicDamage},
        {row->pMagicDamage, Flags::uMagicDamage | Flags::pMagicDamage},
        {row->vMagicResistance, Flags::uMagicResistance | Flags::vMagicResistance},
        {row->pMagicResistance, Flags::uMagicResistance | Flags::pMagicResistance},
        {row->vMagicPenetration, Flags::uMagicPenetration | Flags::vMagicPenetration},
        {row->pMagicPenetration, Flags::uMagicPenetration | Flags::pMagicPenetration},
        {row->vLifeRecover, Flags::vLifeRecover},
        {row->vLifeSteal, Flags::vLifeSteal},
        {row->vAttackReflect, Flags::vAttackReflect},
        {row->vJumpDollor, Flags::vJumpDollor},
        {row->vRealHurt, Flags::vTrueDamage},
        {row->vShield, Flags::vShield},
        {row->pCriticalStrike, Flags::vPCriticalStrike},
    };
    _ability.clear();
    // Made afresh: a reload must not keep the bits of an earlier one.
    _abilityFlag = Flags::None;
    for (const Stat& stat : stats) {
        // A zero stat adds neither a bit nor a line, so the ability list is as long as the row has
        // non-zero stats.
        if (stat.value == 0)
            continue;
        _abilityFlag |= stat.bits;
        cRuneAbility& ability = _ability.emplace_back();
        ability.SetAbility(stat.bits, stat.value);
        ability.AbilityText = AbilityLine(ability.AttrFlag, stat.value);
        ability.FormatText = ability.AbilityText;
    }
    _abilityFlag |= RarityBit(row->Rarity);
    _name = std::string(row->Name);
    _description = std::string(row->Description);
    _cost = row->Cost;
    _rarity = row->Rarity;
    _division = row->Division;
    _fusion = row->Fusion;
    _runeFlag = row->Flag;
    _shape = row->Shape;
    _uniqueHeroID = row->HeroID;
}

bool SingleRuneBase::IsMatch(std::span<const std::string> terms) const
{
    // With no terms at all the result is true, and the comparison is case-sensitive.
    return std::all_of(terms.begin(), terms.end(),
                       [&](const std::string& term) { return term.empty() || _name.find(term) != std::string::npos; });
}

float SingleRune::CalRuneScore(std::int32_t equipCase) const
{
    const AutoRunesGameData* row = GameData::Instance().GetAutoRuneData(equipCase);
    if (!row)
        return NO_FIT_SCORE;
    // The rarity bits and the seven group bits.
    return ParameterScore(row->Parameters, AbilityFlag(), 0xFE00000Fu);
}

ManagerRune& ManagerRune::Instance()
{
    static ManagerRune instance;
    return instance;
}

ManagerRune::ManagerRune()
{
    Init();
    Reload();
}

void ManagerRune::Init()
{
    // Drops the records with their counts and owned marks, and invalidates pointers handed out by
    // GetItem. The new records hold just an id until Reload runs.
    _itemList.clear();
    _ids.clear();
    if (const RunesDataPacket* table = RunesDataPacket::Instance())
        for (const RunesGameData& row : table->DataList)
            if (row.id >= 1)
                _ids.push_back(row.id);
    // Sorting and then removing equal neighbours gives ascending ids without repeats, which
    // GetItem's binary search relies on: 3, 1, 3 becomes 1, 3.
    std::sort(_ids.begin(), _ids.end());
    _ids.erase(std::unique(_ids.begin(), _ids.end()), _ids.end());
    _itemList.reserve(_ids.size());
    for (std::int32_t id : _ids)
        _itemList.emplace_back(id);
}

void ManagerRune::Reload()
{
    std::vector<std::int32_t> ids;
    if (const RunesDataPacket* table = RunesDataPacket::Instance())
        for (const RunesGameData& row : table->DataList)
            if (row.id >= 1)
                ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // Equal ids keep the existing records, so counts and owned marks survive a reload of changed
    // rows; a single added or removed id rebuilds the list and loses them.
    if (ids != _ids)
        Init();
    for (SingleRune& rune : _itemList)
        rune.Reload();
}

void ManagerRune::Clear()
{
    for (SingleRune& rune : _itemList)
        rune.Clear();
}

const SingleRune* ManagerRune::GetItem(std::int32_t id) const
{
    const auto found = std::lower_bound(_itemList.begin(), _itemList.end(), id,
                                        [](const SingleRune& rune, std::int32_t key) { return rune.ID() < key; });
    if (found != _itemList.end() && found->ID() == id)
        return &*found;
    // Id 0 returns null without a warning.
    if (id != 0)
        Log::Warn("SingleRune GetItem null : {0}", id);
    return nullptr;
}

SingleRune* ManagerRune::GetItem(std::int32_t id)
{
    return const_cast<SingleRune*>(static_cast<const ManagerRune&>(*this).GetItem(id));
}

void ManagerRune::UpdateRuneItem(const SingleRune& info)
{
    if (SingleRune* rune = GetItem(info.ID())) {
        // Only the count is taken over, and even a count of 0 marks the rune owned. An unknown id
        // is logged by GetItem and dropped.
        rune->Count = info.Count;
        rune->IsOwned = true;
    }
}

void ManagerRune::RuneNotice(std::int32_t runeID) const
{
    const SingleRune* rune = GetItem(runeID);
    if (rune && rune->Rarity() == 4)
        SendUniqueNotice(eUniqueNoticeKind::Rune, runeID);
}

} // namespace game
