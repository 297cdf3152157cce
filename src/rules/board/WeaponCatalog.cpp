/*
 * Copies design rows into plain weapon records and gives access to one installed catalog. The
 * catalog pointer is not owned here: whoever installs it must keep it alive and can pass null to
 * remove it.
 */
#include "rules/board/WeaponCatalog.h"

#include "design/GameDef.h"
#include "design/WeaponDataPacket.h"

namespace game {

WeaponCatalog* WeaponCatalog::instance_ = nullptr;

// PrefixID and vShield are not set from the row and keep their default of 0.
WeaponRecord WeaponRecordOf(const WeaponGameData& row)
{
    WeaponRecord record;
    record.id = row.id;
    // Without a prefix the full id and the base id are the same.
    record.OriginalID = row.id;
    record.Price = row.Price;
    record.Rarity = row.Rarity;
    // Flag is a bit set, so one weapon can be both shoes and consumable.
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

WeaponCatalog* WeaponCatalog::Instance()
{
    return instance_;
}

void WeaponCatalog::SetInstance(WeaponCatalog* catalog)
{
    instance_ = catalog;
}

const WeaponRecord* WeaponCatalog::Find(int id)
{
    // Id 0 means no weapon and is answered without asking the catalog, as is any id while none is
    // installed.
    return instance_ && id != 0 ? instance_->GetItem(id) : nullptr;
}

} // namespace game
