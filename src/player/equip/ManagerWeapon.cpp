/*
 * Builds one record per weapon, or one per prefix variant for a unique weapon, and answers
 * searches, scores and the battle's catalogue calls from those records. ManagerWeapon::Reload
 * drives the setup: Init lays out the ids, each record reads its rows and derives its flags and
 * text, and a rebuilt list is then cleared. The list is kept in id order for the binary search in
 * Find. Battle code reaches the same records through a nested catalogue installed in
 * WeaponCatalog.
 */
#include "player/equip/ManagerWeapon.h"

#include "core/Log.h"
#include "design/AutoWeaponDataPacket.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/WeaponDataPacket.h"
#include "player/equip/EquipRules.h"
#include "player/equip/ManagerHero.h"
#include "player/PlayerSender.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace game {

namespace {

using Flags = EnumSearchWeaponFlags;

// The whole text as a 32-bit decimal number.
bool ParseInt(std::string_view text, std::int32_t& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    // A minus sign is accepted, a plus sign or leading space is not, and a number beyond 32 bits
    // is an error. Checking the stop position refuses a text such as 12a.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Reads a term as a price condition with inclusive bounds: 500 wants exactly that price, <500
// takes 500 and below, >500 takes 500 and above, and 300~500 takes both ends and what lies
// between. Text that fits none of these gives false.
bool PriceMatches(std::string_view term, std::int32_t price)
{
    char mark = 0;
    if (!term.empty() && (term.front() == '<' || term.front() == '>')) {
        mark = term.front();
        term.remove_prefix(1);
    }
    std::int32_t n = 0;
    if (ParseInt(term, n))
        return mark == '>' ? price >= n : mark == '<' ? price <= n : price == n;
    const std::size_t tilde = term.find('~');
    if (tilde == std::string_view::npos)
        return false;
    // Only the part up to a second tilde counts, so 300~500~900 reads as 300 to 500. Reversed
    // bounds such as 500~300 match no price.
    std::string_view rest = term.substr(tilde + 1);
    rest = rest.substr(0, rest.find('~'));
    std::int32_t a = 0;
    std::int32_t b = 0;
    return ParseInt(term.substr(0, tilde), a) && ParseInt(rest, b) && a <= price && price <= b;
}

// The parameter list of an equipment type: 1 attack, 2 defence.
const DesignFixedArray<std::int32_t, AutoWeaponGameData::MAX_PARAM_NUM>* ParametersOf(std::int32_t equipCase,
                                                                                       std::int32_t equipType)
{
    // The pointer leads into the design row itself. A missing row or another type gives null,
    // which the callers turn into their no-fit values.
    const AutoWeaponGameData* row = GameData::Instance().GetAutoWeaponData(equipCase);
    if (!row)
        return nullptr;
    if (equipType == 1)
        return &row->AtkParameters;
    if (equipType == 2)
        return &row->DefParameters;
    return nullptr;
}

} // namespace

SingleWeaponBase::SingleWeaponBase(std::int32_t weaponID, std::int32_t prefixID)
    : _weaponID(weaponID), _prefixID(prefixID)
{
    // A variant's id is the weapon id plus its prefix: weapon 1200 with prefix 3 becomes 1203,
    // with 1200 kept as the original.
    _record.id = weaponID + prefixID;
    _record.OriginalID = weaponID;
}

void SingleWeaponBase::Reload()
{
    const GameData& data = GameData::Instance();
    const WeaponGameData* row = data.GetWeaponsData(_weaponID);
    if (!row)
        return;
    // The whole record is replaced next, so the id that includes the prefix is saved and put back;
    // the order of the manager's list depends on it.
    const std::int32_t id = _record.id;
    _record = WeaponRecordOf(*row);
    _record.id = id;
    _weaponFlag = row->Flag;
    _name = std::string(row->Name);
    _shape = row->Shape;
    _division = row->Division;
    _fusion = row->Fusion;
    _description = std::string(row->Description);
    _prefix.clear();
    // The bonuses go on top of freshly copied row values, so repeated reloads don't pile them up.
    // With prefix 0, or no prefix row, the plain weapon values stand.
    const HeadWeaponGameData* prefix = _prefixID != 0 ? data.GetHeadWeaponsData(_prefixID) : nullptr;
    if (prefix) {
        _prefix = std::string(prefix->Prefix);
        _record.PrefixID = prefix->id;
        _record.vHp += prefix->vHp;
        _record.vMp += prefix->vMp;
        _record.vAttackDamage += prefix->vAttackDamage;
        _record.vAttackResistance += prefix->vAttackResistance;
        _record.vAttackPenetration += prefix->vAttackPenetration;
        _record.vMagicDamage += prefix->vMagicDamage;
        _record.vMagicResistance += prefix->vMagicResistance;
        _record.vMagicPenetration += prefix->vMagicPenetration;
        _record.vMoveSpeed += prefix->vSpeed;
        _record.vLifeRecover += prefix->vLifeRecover;
        _record.vLifeSteal += prefix->vLifeSteal;
        _record.vAttackReflect += prefix->vAttackReflect;
        _record.vTrueDamage += prefix->vRealHurt;
        _record.vShield = prefix->vShield;
    }
    // Comes last because it reads the finished record, prefix bonuses included.
    BuildAbilities();
}

void SingleWeaponBase::BuildAbilities()
{
    struct Stat {
        std::int32_t value;
        std::uint32_t bits;
        int text;
    };
    const WeaponRecord& r = _record;
    // The last number picks the text of the line. A value may be a sum of weapon and prefix: a
    // bonus of -20 on a base of 20 gives 0, which drops both the line and the stat bit.
    const Stat stats[] = {
        {r.vHp, Flags::eLife | Flags::vHp, 5},
        {r.vMp, Flags::eMagic | Flags::vMp, 26},
        {r.vAttackDamage, Flags::eAttack | Flags::vAttackDamage, 7},
        {r.vAttackResistance, Flags::eAttack | Flags::vAttackResistance, 9},
        {r.vAttackPenetration, Flags::eAttack | Flags::vAttackPenetration, 11},
        {r.vMagicDamage, Flags::eMagic | Flags::vMagicDamage, 13},
        {r.vMagicResistance, Flags::eMagic | Flags::vMagicResistance, 15},
        {r.vMagicPenetration, Flags::eMagic | Flags::vMagicPenetration, 17},
        {r.vMoveSpeed, Flags::eOther | Flags::vMoveSpeed, 27},
        {r.vLifeRecover, Flags::eLife | Flags::vLifeRecover, 19},
        {r.vLifeSteal, Flags::eLife | Flags::vLifeSteal, 20},
        {r.vAttackReflect, Flags::eOther | Flags::vAttackReflect, 21},
        {r.vTrueDamage, Flags::eOther | Flags::vTrueDamage, 23},
        {r.vShield, Flags::eOther | Flags::vShield, 24},
    };
    // Made afresh: a reload must not keep the bits of an earlier one.
    _abilityFlag = Flags::None;
    _abilityText.clear();
    for (const Stat& stat : stats) {
        if (stat.value == 0)
            continue;
        _abilityFlag |= stat.bits;
        if (!_abilityText.empty())
            _abilityText += '\n';
        _abilityText += GameData::GetUIString(PanelUiDefine::RUNE_ABILLITY, stat.text, std::to_string(stat.value));
    }
    _abilityFlag |= RarityBit(r.Rarity);
}

bool SingleWeaponBase::IsMatch(std::span<const std::string> terms) const
{
    std::string heroName;
    if (_record.Hero != 0)
        if (const SingleHero* hero = ManagerHero::Instance().GetItem(_record.Hero))
            heroName = hero->Name();
    // Each term has to match on its own, by name, prefix or hero name or, failing those, as a
    // price condition. The terms Sword and <500 together want both the word and a price of at most
    // 500.
    for (const std::string& term : terms) {
        if (term.empty() || _name.find(term) != std::string::npos || _prefix.find(term) != std::string::npos ||
            (!heroName.empty() && heroName.find(term) != std::string::npos))
            continue;
        if (!PriceMatches(term, _record.Price))
            return false;
    }
    return true;
}

bool SingleWeaponBase::IsShoes() const { return (_weaponFlag & WeaponGameData::FLAG_SHOSE) != 0; }
bool SingleWeaponBase::IsQuest() const { return (_weaponFlag & WeaponGameData::FLAG_QUEST_CARD) != 0; }
bool SingleWeaponBase::IsConsumable() const { return (_weaponFlag & WeaponGameData::FLAG_CONSUMABLE) != 0; }
bool SingleWeaponBase::IsUnique() const { return _record.Rarity == GameDef::WEAPON_RARITY_UNIQUE; }
std::string SingleWeaponBase::FullName() const { return _prefix + " " + _name; }

SingleWeapon::SingleWeapon(std::int32_t weaponID, std::int32_t prefixID) : SingleWeaponBase(weaponID, prefixID)
{
    Clear();
}

void SingleWeapon::Count(std::int32_t count)
{
    _count = count;
    if (_prefixID == 0 || _prefixID == 1)
        _isFusible = true;
}

void SingleWeapon::Clear()
{
    _count = 0;
    // Only the plain weapon and the first variant can be fusible. IsQuest depends on flags that
    // Reload takes from the row, so the row must be read before this result counts.
    _isFusible = !IsQuest() && (_prefixID == 0 || _prefixID == 1);
}

std::int32_t SingleWeapon::GetTotalCount() const
{
    if (_prefixID == 0)
        return _count;
    const ManagerWeapon& weapons = ManagerWeapon::Instance();
    // A variant answers for its whole family. The 64-bit sum leaves room for large counts: two
    // variants of 2000000000 make 4000000000, which is cut to 2147483647, and a negative sum
    // becomes 0.
    std::int64_t total = 0;
    for (int prefix = 1; prefix <= GameDef::WEAPON_PREFIX_NUM; ++prefix)
        if (const SingleWeapon* variant = weapons.GetItem(_weaponID + prefix))
            total += variant->Count();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, 2147483647));
}

float SingleWeapon::CalWeaponScore(std::int32_t equipCase, std::int32_t equipType, bool shoes) const
{
    const auto* parameters = ParametersOf(equipCase, equipType);
    if (!parameters)
        return NO_FIT_SCORE;
    // The rarity and group bits, and move speed where shoes are wanted.
    const std::uint32_t allowed = 0xF000000Fu | (shoes ? Flags::vMoveSpeed : 0u);
    return ParameterScore(*parameters, AbilityFlag(), allowed);
}

std::int32_t SingleWeapon::GetAbRank(std::int32_t equipCase, std::int32_t equipType) const
{
    const auto* parameters = ParametersOf(equipCase, equipType);
    if (!parameters)
        return NO_FIT_RANK;
    // The rank is the zero-based place of the first list entry the weapon provides, so lower is
    // better. Entries below 1 match nothing but still take a place: in 0, 7, 3 a weapon with just
    // parameter 3 ranks 2.
    std::int32_t position = 0;
    for (std::int32_t p : *parameters) {
        if (p >= 1 && (AbilityFlag() & ParameterBit(p)) != 0)
            return position;
        ++position;
    }
    return NO_FIT_RANK;
}

ManagerWeapon& ManagerWeapon::Instance()
{
    static ManagerWeapon instance;
    return instance;
}

ManagerWeapon::ManagerWeapon()
{
    // Builds the list (Init) from the table as loaded now and fills it.
    Reload();
}

// The installed catalogue is a member of this object, so it has to be withdrawn before the object
// goes.
ManagerWeapon::~ManagerWeapon() { UninstallBattleCatalog(); }

void ManagerWeapon::Init()
{
    _itemList.clear();
    _rows.clear();
    const WeaponDataPacket* table = WeaponDataPacket::Instance();
    if (!table)
        return;
    for (const WeaponGameData& row : table->DataList)
        _rows.emplace_back(row.id, row.Rarity);
    // Pairs sort by id first, so a unique row is met before the rows that collide with its
    // variants, and the item list comes out in id order. _rows keeps even the pairs skipped below,
    // because Reload compares it with the raw table.
    std::sort(_rows.begin(), _rows.end());
    std::int32_t freeUntil = 0; // the last id a unique row's variants take
    for (const auto& [id, rarity] : _rows) {
        if (id < 1)
            continue;
        if (id <= freeUntil) {
            Log::Error("weapon row {0} stands on a variant id of the unique weapon {1}: left out", id,
                       freeUntil - GameDef::WEAPON_PREFIX_NUM);
            continue;
        }
        // A unique weapon gets a record for each prefix and none for the row's own id: row 1200
        // fills 1201 up to 1200 + WEAPON_PREFIX_NUM. The check above keeps other rows out of that
        // stretch.
        if (rarity == GameDef::WEAPON_RARITY_UNIQUE) {
            for (int prefix = 1; prefix <= GameDef::WEAPON_PREFIX_NUM; ++prefix)
                _itemList.emplace_back(id, prefix);
            freeUntil = id + GameDef::WEAPON_PREFIX_NUM;
        } else {
            _itemList.emplace_back(id, 0);
        }
    }
}

void ManagerWeapon::Reload()
{
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    if (const WeaponDataPacket* table = WeaponDataPacket::Instance())
        for (const WeaponGameData& row : table->DataList)
            rows.emplace_back(row.id, row.Rarity);
    // Sorted the same way as _rows, so the mere order of rows in the table is no change. A
    // different id or rarity is one and costs the player's counts, while an equal set keeps them.
    std::sort(rows.begin(), rows.end());
    // Another table (the first load, or another language's) makes the list anew.
    const bool fresh = rows != _rows;
    if (fresh)
        Init();
    for (SingleWeapon& weapon : _itemList)
        weapon.Reload();
    // A new record is cleared once its row is known (a quest card is no
    // fusion material).
    if (fresh)
        Clear();
}

void ManagerWeapon::Clear()
{
    for (SingleWeapon& weapon : _itemList)
        weapon.Clear();
}

// Quiet on a miss, for callers that probe ids which may not exist; GetItem adds the warning.
const SingleWeapon* ManagerWeapon::Find(std::int32_t id) const
{
    const auto found = std::lower_bound(_itemList.begin(), _itemList.end(), id,
                                        [](const SingleWeapon& weapon, std::int32_t key) { return weapon.ID() < key; });
    return found != _itemList.end() && found->ID() == id ? &*found : nullptr;
}

const SingleWeapon* ManagerWeapon::GetItem(std::int32_t id) const
{
    const SingleWeapon* weapon = Find(id);
    if (!weapon && id != 0)
        Log::Warn("SingleWeapon GetItem null : {0}", id);
    return weapon;
}

SingleWeapon* ManagerWeapon::GetItem(std::int32_t id)
{
    return const_cast<SingleWeapon*>(static_cast<const ManagerWeapon&>(*this).GetItem(id));
}

bool ManagerWeapon::isWeaponUseful(std::int32_t weaponID, std::int32_t heroID) const
{
    const SingleWeapon* weapon = GetItem(weaponID);
    return weapon && (weapon->Hero() == 0 || weapon->Hero() == heroID);
}

bool ManagerWeapon::isUniqueUseful(std::int32_t weaponID, std::int32_t heroID) const
{
    const SingleWeapon* weapon = GetItem(weaponID);
    return weapon && weapon->IsUnique() && isWeaponUseful(weaponID, heroID);
}

void ManagerWeapon::ChooseSupportWeapon(std::int32_t id)
{
    _supportWeaponID = id;
    SendSupportWeapon();
}

void ManagerWeapon::SendSupportWeapon()
{
    // Type 7 is the player information; its parameter 3 the support weapon.
    constexpr std::uint32_t PlayerInfo = 7;
    constexpr std::int32_t SupportWeapon = 3;
    // Choosing the same weapon again sends nothing, because the id is noted as the server's as
    // soon as the command goes out.
    if (_supportWeaponID == _serverSupportWeaponID)
        return;
    PlayerSender::Current().SendSimpleCommand2(PlayerInfo, SupportWeapon, _supportWeaponID);
    _serverSupportWeaponID = _supportWeaponID;
}

std::int32_t ManagerWeapon::GetUniqueWeaponID(std::int32_t baseID) const
{
    for (int prefix = 1; prefix <= GameDef::WEAPON_PREFIX_NUM; ++prefix) {
        // Base + prefix may be no record at all, hence the quiet lookup, or another weapon that
        // stands on a neighbouring id, hence the check of the original id. The variant with the
        // lowest prefix and a non-zero count wins.
        const SingleWeapon* variant = Find(baseID + prefix);
        if (variant && variant->GetOrignalID() == baseID && variant->Count() != 0)
            return variant->ID();
    }
    return 0;
}

void ManagerWeapon::WeaponNotice(std::int32_t weaponID) const
{
    const SingleWeapon* weapon = GetItem(weaponID);
    if (!weapon || !weapon->IsUnique())
        return;
    SendUniqueNotice(weapon->Hero() != 0 ? eUniqueNoticeKind::HeroWeapon : eUniqueNoticeKind::FreeWeapon,
                     weapon->ID());
}

void ManagerWeapon::InstallAsBattleCatalog() { WeaponCatalog::SetInstance(&_catalog); }

void ManagerWeapon::UninstallBattleCatalog()
{
    // Another catalogue may have been installed in the meantime, and that one has to stay.
    if (WeaponCatalog::Instance() == &_catalog)
        WeaponCatalog::SetInstance(nullptr);
}

const WeaponRecord* ManagerWeapon::BattleCatalog::GetItem(int id) const
{
    // The board copes with an unknown id itself (a refused purchase), quietly.
    const SingleWeapon* weapon = owner_.Find(id);
    // Points into the item list, so it holds only until Init rebuilds that list.
    return weapon ? &weapon->Record() : nullptr;
}

std::optional<int> ManagerWeapon::BattleCatalog::HeroEquipCase(int heroID) const
{
    const SingleHero* hero = ManagerHero::Instance().GetItem(heroID);
    return hero ? std::optional<int>(hero->EquipCase) : std::nullopt;
}

std::optional<std::array<float, 4>> ManagerWeapon::BattleCatalog::WeaponScores(int weaponID, int equipCase) const
{
    const SingleWeapon* weapon = owner_.Find(weaponID);
    if (!weapon)
        return std::nullopt;
    const bool shoes = weapon->IsShoes();
    // The order is attack score, defence score, attack rank, defence rank.
    return std::array<float, 4>{weapon->CalWeaponScore(equipCase, 1, shoes), weapon->CalWeaponScore(equipCase, 2, shoes),
                                static_cast<float>(weapon->GetAbRank(equipCase, 1)),
                                static_cast<float>(weapon->GetAbRank(equipCase, 2))};
}

// Puts the shared weapons in place for one scope. The catalogue installed so far is remembered
// before the body replaces it, and the destructor puts it back, so nested scopes unwind in order.
ScopedBattleWeapons::ScopedBattleWeapons() : previous_(WeaponCatalog::Instance())
{
    ManagerWeapon::Instance().Reload();
    ManagerWeapon::Instance().InstallAsBattleCatalog();
}

ScopedBattleWeapons::~ScopedBattleWeapons() { WeaponCatalog::SetInstance(previous_); }

} // namespace game
