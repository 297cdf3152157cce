/*
 * Builds a table of weapon records by id once, in the constructor, then installs itself as the
 * board's catalogue. Lookups read that table, which does not change afterwards.
 */
#include "battle/flow/DesignWeaponCatalog.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/WeaponDataPacket.h"

namespace game {

namespace {

// Adds to what the record holds, so the base row must be filled in first: vHp 50 with a prefix of
// 20 gives 70. Two fields change name on the way: vRealHurt feeds vTrueDamage and vSpeed feeds
// vMoveSpeed.
void AddPrefix(WeaponRecord& record, const HeadWeaponGameData& prefix)
{
    record.vTrueDamage += prefix.vRealHurt;
    record.vHp += prefix.vHp;
    record.vAttackDamage += prefix.vAttackDamage;
    record.vAttackResistance += prefix.vAttackResistance;
    record.vAttackPenetration += prefix.vAttackPenetration;
    record.vMagicDamage += prefix.vMagicDamage;
    record.vMagicResistance += prefix.vMagicResistance;
    record.vMagicPenetration += prefix.vMagicPenetration;
    record.vLifeRecover += prefix.vLifeRecover;
    record.vLifeSteal += prefix.vLifeSteal;
    record.vAttackReflect += prefix.vAttackReflect;
    record.vMoveSpeed += prefix.vSpeed;
    record.vMp += prefix.vMp;
    record.vShield += prefix.vShield;
}

} // namespace

DesignWeaponCatalog::DesignWeaponCatalog()
{
    const GameData& data = GameData::Instance();
    if (const WeaponDataPacket* rows = WeaponDataPacket::Instance()) {
        // All plain rows go in before any variant, so the check for a taken id below sees every
        // weapon whatever the row order. Unique row 100 with prefix 3 becomes 103, unless 103 is
        // already there.
        for (const WeaponGameData& row : rows->DataList)
            records_[row.id] = WeaponRecordOf(row);
        for (const WeaponGameData& row : rows->DataList) {
            if (row.Rarity != GameDef::WEAPON_RARITY_UNIQUE)
                continue;
            for (int prefixID = 1; prefixID <= GameDef::WEAPON_PREFIX_NUM; ++prefixID) {
                const HeadWeaponGameData* prefix = data.GetHeadWeaponsData(prefixID);
                // A variant never hides a weapon row of its own.
                if (!prefix || records_.contains(row.id + prefixID))
                    continue;
                WeaponRecord variant = WeaponRecordOf(row);
                variant.id = row.id + prefixID;
                variant.PrefixID = prefixID;
                AddPrefix(variant, *prefix);
                records_[variant.id] = variant;
            }
        }
    }
    if (records_.empty())
        Log::Warn("no weapon rows in the design data: the in-battle shop refuses every purchase");
    SetInstance(this);
}

DesignWeaponCatalog::~DesignWeaponCatalog()
{
    // A catalogue installed later stays in place when this one goes.
    if (Instance() == this)
        SetInstance(nullptr);
}

// The pointer aims into the map and is valid as long as this catalogue lives; an unknown id gives
// null.
const WeaponRecord* DesignWeaponCatalog::GetItem(int id) const
{
    const auto found = records_.find(id);
    return found == records_.end() ? nullptr : &found->second;
}

} // namespace game
