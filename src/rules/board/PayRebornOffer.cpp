/*
 * Stores the maker in a function-local static, built on first use, so installing it does not
 * depend on the initialisation order of other statics.
 */
#include "rules/board/PayRebornOffer.h"

namespace game {

PayRebornOffer::Maker& PayRebornOffer::Installed()
{
    static Maker maker;
    return maker;
}

void PayRebornOffer::SetMaker(Maker maker)
{
    Installed() = std::move(maker);
}

bool PayRebornOffer::Available()
{
    return static_cast<bool>(Installed());
}

WyObjectActionPtr PayRebornOffer::Make(CharObject& unit, CharObject* killer, const Damage& damage)
{
    return Available() ? Installed()(unit, killer, damage) : nullptr;
}

} // namespace game
