/*
 * Fills a weapon catalogue from the loaded weapon rows and installs it as the instance until it is
 * destroyed; without loaded rows it stays empty.
 */
#include "SampleWeapons.h"

#include "design/WeaponDataPacket.h"

namespace game::testing {

SampleWeapons::SampleWeapons()
{
    const WeaponDataPacket* rows = WeaponDataPacket::Instance();
    for (const WeaponGameData& row : rows ? rows->DataList : std::vector<WeaponGameData>{})
        records_[row.id] = WeaponRecordOf(row);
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

WeaponRecord& SampleWeapons::AddPrefixed(int baseID, int prefixID)
{
    // A copy, so the base record keeps its own id and prefix. An unknown base makes at() throw.
    WeaponRecord record = records_.at(baseID);
    record.id = baseID + prefixID;
    record.PrefixID = prefixID;
    return records_[record.id] = record;
}

} // namespace game::testing
