#pragma once

#include "engine/core/Component.h"

namespace game {

// The game-hall edition's VIP mark, as the unit and player widgets show it;
// the game-hall screens provide the mark itself.
class WyVipMark : public engine::Component {
public:
    // The mark of `vipLevel` (none for 0 or less), super VIPs' own, and the
    // yearly mark for yearly VIPs.
    virtual void SetInfo(bool isYear, bool isSuper, int vipLevel) = 0;
};

} // namespace game
