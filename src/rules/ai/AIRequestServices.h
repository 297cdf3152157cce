#pragma once

#include <cstdint>
#include <vector>

#include "rules/board/MapVector.h"

namespace game {

class CharObject;

// What a computer player needs of the battle to carry out a decision: the
// unit operations that, for a computer-controlled unit, hand the request to
// the battle scene's receive handlers at once instead of sending a battle
// command. Each answers whether the unit took the request; a refused request
// changes nothing. The battle registers its implementation while it runs.
class AIRequestServices {
public:
    virtual ~AIRequestServices() = default;

    static AIRequestServices* Instance();
    static void SetInstance(AIRequestServices* services);

    // Walks the unit along `path`, whose first cell is the unit's own.
    virtual bool RequestMove(CharObject& unit, const std::vector<MapVector>& path) = 0;
    // The normal attack on a cell, when it can be used and the cell is in range.
    virtual bool RequestAttack(CharObject& unit, MapVector cell) = 0;
    // A skill on its target cells (one cell array per step), when the unit's
    // slot of that skill can be used.
    virtual bool RequestSkill(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& cells) = 0;
    // Shows an emote beside the unit (`stringId` is the emote id minus 1).
    virtual bool ReceiveChat(std::uint32_t send, int stringId, int objID) = 0;
    // A tower's attack on `target` joins the attacks the battle screen shows.
    virtual void ShowTowerAttack(CharObject& /*tower*/, CharObject& /*target*/) {}

private:
    static AIRequestServices* instance_;
};

} // namespace game
