/*
 * Checks a pass's sender against the unit's owner and logs each refusal.
 */
#include "battle/UnitCommandOwnership.h"

#include "core/Log.h"

namespace game {

bool UnitCommandOwnership::MayCommand(FightPassType type, std::uint32_t senderID, int unitID,
                                      std::uint32_t unitOwnerID)
{
    // Sender 0 is refused even when the unit's owner ID is 0 too.
    if (senderID != 0 && senderID == unitOwnerID)
        return true;
    Log::Warn("fight pass type {0} from player {1} names unit {2} of player {3}; refused", static_cast<int>(type),
              senderID, unitID, unitOwnerID);
    return false;
}

} // namespace game
