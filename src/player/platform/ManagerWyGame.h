#pragma once

namespace game {

// The game-hall edition's VIP values, as the server sends them; 0 and false
// until then.
class ManagerWyGame {
public:
    static ManagerWyGame& Instance();

    int HallVipLevel = 0;
    bool IsYearVip = false;
    bool IsSuperVip = false;
};

} // namespace game
