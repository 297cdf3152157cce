/*
 * Installs itself as the shared AIRequestServices while it lives, so one instance at a time should
 * exist and it must outlive the players that use it. Requests are written to calls before accept
 * is returned, which lets tests see refused requests as well. Tower attacks go to a list of their
 * own, as they have no answer to give.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/ai/AIRequestServices.h"
#include "rules/board/CharObject.h"

namespace game::testing {

// Stands in for the battle's receive handlers: takes or refuses every
// request and keeps what it was handed, one line per request.
class FakeRequests : public AIRequestServices {
public:
    FakeRequests() { SetInstance(this); }
    ~FakeRequests() override { SetInstance(nullptr); }

    static std::string Cell(MapVector cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

    bool RequestMove(CharObject& unit, const std::vector<MapVector>& path) override
    {
        std::string line = "move " + std::to_string(unit.objID);
        for (const MapVector& cell : path) line += " " + Cell(cell);
        calls.push_back(line);
        lastPath = path;
        return accept;
    }
    bool RequestAttack(CharObject& unit, MapVector cell) override
    {
        calls.push_back("attack " + std::to_string(unit.objID) + " " + Cell(cell));
        return accept;
    }
    bool RequestSkill(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& cells) override
    {
        std::string line = "skill " + std::to_string(unit.objID) + " " + std::to_string(skillID);
        // One bracket per step: the steps {(1,1)} and {(1,2)} of skill 42 end the line with "42
        // [1,1] [1,2]".
        for (const auto& step : cells) {
            line += " [";
            for (const MapVector& cell : step) line += Cell(cell);
            line += "]";
        }
        calls.push_back(line);
        return accept;
    }
    bool ReceiveChat(std::uint32_t send, int stringId, int objID) override
    {
        calls.push_back("chat " + std::to_string(send) + " " + std::to_string(stringId) + " " + std::to_string(objID));
        return accept;
    }
    void ShowTowerAttack(CharObject& tower, CharObject& target) override
    {
        shownTowerAttacks.push_back(std::to_string(tower.objID) + ">" + std::to_string(target.objID));
    }

    bool accept = true;
    std::vector<std::string> calls;
    // Holds the latest move only and stays empty until one is requested, so check that before
    // reading its front or back.
    std::vector<MapVector> lastPath;
    std::vector<std::string> shownTowerAttacks;
};

} // namespace game::testing
