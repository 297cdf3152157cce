/*
 * Turns the loaded weapon rows into WeaponRecords and serves them as the current WeaponCatalog for
 * as long as the object lives.
 */
#include "SampleWeapons.h"

#include "design/WeaponDataPacket.h"

namespace game::testing {

SampleWeapons::SampleWeapons()
{
    const WeaponDataPacket* rows = WeaponDataPacket::Instance();
    // Without a loaded packet the loop runs over an empty list and the catalogue stays empty.
    for (const WeaponGameData& row : rows ? rows->DataList : std::vector<WeaponGameData>{}) {
        WeaponRecord& record = records_[row.id];
        record.id = row.id;
        record.OriginalID = row.id;
        record.Price = row.Price;
        record.Rarity = row.Rarity;
        record.IsShoes = (row.Flag & WeaponGameData::FLAG_SHOSE) != 0;
        record.IsConsumable = (row.Flag & WeaponGameData::FLAG_CONSUMABLE) != 0;
        record.IsUnique = row.Rarity == 4;
        record.Units = row.Units;
        record.Hero = row.Hero;
        record.InsteadSkill = row.InsteadSkill;
        record.InsteadSpot = row.InsteadSpot;
        record.Buff = row.Buff;
    }
    SetInstance(this);
}

SampleWeapons::~SampleWeapons()
{
    SetInstance(nullptr);
}

const WeaponRecord* SampleWeapons::GetItem(int id) const
{
    const auto found = records_.find(id);
    return found == records_.end() ? nullptr : &found->second;
}

// Copies the base record under the id baseID + prefixID, so base 8000 with prefix 2 becomes 8002.
// OriginalID is carried over, which ties the variant to its base. An unknown base makes at()
// throw, and a record already at the new id is overwritten.
WeaponRecord& SampleWeapons::AddPrefixed(int baseID, int prefixID)
{
    WeaponRecord record = records_.at(baseID);
    record.id = baseID + prefixID;
    record.PrefixID = prefixID;
    return records_[record.id] = record;
}

} // namespace game::testing
