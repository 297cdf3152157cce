/*
 * Builds all weapon records once, in the constructor, from the weapon and prefix tables, and from
 * then on answers lookups by id from its map. The map is not changed after construction, so a
 * pointer from GetItem holds as long as the catalogue lives.
 */
#include "battle-sim/DesignWeaponCatalog.h"

#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/WeaponDataPacket.h"

namespace game::sim {

namespace {

WeaponRecord FromRow(const WeaponGameData& row)
{
    WeaponRecord record;
    record.id = row.id;
    // A variant later replaces `id` but not this, so it still leads back to the plain weapon.
    record.OriginalID = row.id;
    record.Price = row.Price;
    record.Rarity = row.Rarity;
    record.IsShoes = (row.Flag & WeaponGameData::FLAG_SHOSE) != 0;
    record.IsConsumable = (row.Flag & WeaponGameData::FLAG_CONSUMABLE) != 0;
    record.IsUnique = row.Rarity == GameDef::WEAPON_RARITY_UNIQUE;
    record.Units.assign(row.Units.begin(), row.Units.end());
    record.Hero = row.Hero;
    record.InsteadSkill = row.InsteadSkill;
    record.InsteadSpot = row.InsteadSpot;
    record.Buff.assign(row.Buff.begin(), row.Buff.end());
    record.vTrueDamage = row.vRealHurt;
    record.vHp = row.vHp;
    record.vAttackDamage = row.vAttackDamage;
    record.vAttackResistance = row.vAttackResistance;
    record.vAttackPenetration = row.vAttackPenetration;
    record.vMagicDamage = row.vMagicDamage;
    record.vMagicResistance = row.vMagicResistance;
    record.vMagicPenetration = row.vMagicPenetration;
    record.vLifeRecover = row.vLifeRecover;
    record.vLifeSteal = row.vLifeSteal;
    record.vAttackReflect = row.vAttackReflect;
    record.vMoveSpeed = row.vSpeed;
    record.vMp = row.vMp;
    return record;
}

// Adds on top of what FromRow has set: a weapon with 100 vHp and a prefix with 20 make a variant
// with 120. vShield comes from the prefix alone, as FromRow does not set it.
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
        for (const WeaponGameData& row : rows->DataList)
            records_[row.id] = FromRow(row);
        // A second pass, because the check for taken ids below needs every plain row in the map
        // first, whatever their order.
        for (const WeaponGameData& row : rows->DataList) {
            if (row.Rarity != GameDef::WEAPON_RARITY_UNIQUE)
                continue;
            // A unique weapon with id 500 gets variants 501 to 509; if 503 is a weapon row itself,
            // that row stays and prefix 3 is left out.
            for (int prefixID = 1; prefixID <= GameDef::WEAPON_PREFIX_NUM; ++prefixID) {
                const HeadWeaponGameData* prefix = data.GetHeadWeaponsData(prefixID);
                // A variant never hides a weapon row of its own.
                if (!prefix || records_.contains(row.id + prefixID))
                    continue;
                WeaponRecord variant = FromRow(row);
                variant.id = row.id + prefixID;
                variant.PrefixID = prefixID;
                AddPrefix(variant, *prefix);
                records_[variant.id] = variant;
            }
        }
    }
    // Installed last, once the map is complete. Without a weapon table it is installed empty and
    // finds nothing.
    SetInstance(this);
}

DesignWeaponCatalog::~DesignWeaponCatalog()
{
    // Another catalogue may have been installed since; that one must stay.
    if (Instance() == this)
        SetInstance(nullptr);
}

const WeaponRecord* DesignWeaponCatalog::GetItem(int id) const
{
    const auto found = records_.find(id);
    return found == records_.end() ? nullptr : &found->second;
}

} // namespace game::sim
