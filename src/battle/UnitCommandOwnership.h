#pragma once

#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

// Who may command a unit through a fight pass: only the player who owns
// it. Computer-controlled units and the tutorial scripts act through the
// scene's receive operations directly and never meet this rule; a pass that
// names another player's unit (or comes from the server, which commands no
// unit) is refused with a warning by every client alike.
class UnitCommandOwnership {
public:
    static bool MayCommand(FightPassType type, std::uint32_t senderID, int unitID, std::uint32_t unitOwnerID);
};

} // namespace game
