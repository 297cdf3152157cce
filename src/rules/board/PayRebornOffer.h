#pragma once

#include <functional>

#include "rules/board/WyObjectAction.h"

namespace game {

class CharObject;
class Damage;

// The paid revival offered to a unit whose death may be bought off. The
// skills layer installs the maker of the action that asks the player; while
// none is installed nothing is offered and such a unit dies as any other.
class PayRebornOffer {
public:
    using Maker = std::function<WyObjectActionPtr(CharObject& unit, CharObject* killer, const Damage& damage)>;

    static void SetMaker(Maker maker);
    static bool Available();
    // The action for the soul, given its killer and the lethal damage; null without a maker.
    static WyObjectActionPtr Make(CharObject& unit, CharObject* killer, const Damage& damage);

private:
    static Maker& Installed();
};

} // namespace game
