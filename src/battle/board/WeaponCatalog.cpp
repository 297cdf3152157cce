/*
 * Keeps the pointer to the installed catalogue and looks weapons up in it; id 0 or no catalogue
 * gives null.
 */
#include "battle/board/WeaponCatalog.h"

namespace game {

WeaponCatalog* WeaponCatalog::instance_ = nullptr;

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
    return instance_ && id != 0 ? instance_->GetItem(id) : nullptr;
}

} // namespace game
