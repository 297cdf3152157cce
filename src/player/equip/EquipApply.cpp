#include "player/equip/EquipApply.h"

#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/PlayerGlobal.h"

namespace game::PlayerApply {

void Weapons(std::span<const EquipCount> entries)
{
    ManagerWeapon& weapons = ManagerWeapon::Instance();
    for (const EquipCount& entry : entries) {
        SingleWeapon* weapon = weapons.GetItem(entry.id);
        if (!weapon)
            continue;
        if (entry.removed) {
            weapon->Clear();
            continue;
        }
        weapon->Count(entry.count);
        weapon->Lock(entry.lock);
    }
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::Weapon);
}

void Runes(std::span<const EquipCount> entries)
{
    ManagerRune& runes = ManagerRune::Instance();
    for (const EquipCount& entry : entries) {
        if (entry.removed)
            continue;
        SingleRune info(entry.id);
        info.Count = entry.count;
        info.Lock = entry.lock;
        runes.UpdateRuneItem(info);
    }
    PlayerGlobal::Instance()->TouchServerModule(eServerModule::Rune);
}

} // namespace game::PlayerApply
