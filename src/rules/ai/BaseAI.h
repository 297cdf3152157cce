#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/ai/AINode.h"
#include "rules/board/ComputerPlayer.h"
#include "rules/board/MapVector.h"

namespace game {

class CharObject;

// The computer player of one unit. The battle asks it for one decision at a
// time; a decision becomes one request that the unit carries out like a
// command echoed by the server, without sending anything. Players run on
// every client and in replays and stay in step only by deciding alike: every
// draw comes from the battle's seeded generator, every list is walked in its
// stored order.
class BaseAI : public ComputerPlayer {
public:
    // `aiIndex` picks an entry of the unit row's AI groups for the players
    // that have several (-1: drawn); the others ignore it.
    BaseAI(CharObject* obj, int aiIndex);
    ~BaseAI() override;
    BaseAI(const BaseAI&) = delete;
    BaseAI& operator=(const BaseAI&) = delete;

    // Takes at most one decision and carries it out. True only when the unit
    // took the request: a refused request counts as no decision, so the
    // battle moves on to the next unit instead of asking this one forever.
    bool Think() override { return false; }
    // Every team's turn start.
    void Reset() override {}

    CharObject* Char() const { return char_; }
    AINode* AI() const { return ai_.get(); }
    // The AI group of the scoring tree; 0 for none.
    int AIID() const { return aiid_; }
    void SetAIID(int id) { aiid_ = id; }
    // Shown by the battle screens for the unit when not empty.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // [0, bound) from the battle's generator; 0 without a draw when bound < 1.
    // The only source of chance for every computer decision.
    static int RandNext(int bound);

protected:
    void SetAI(std::unique_ptr<AINode> root) { ai_ = std::move(root); }

    // The requests of a decision; each answers whether the unit took it.
    // `path` starts with the unit's own cell.
    bool RequestMove(const std::vector<MapVector>& path);
    bool RequestAttack(MapVector cell);
    bool RequestSkill(int skillID, MapVector cell);
    bool RequestSkill(int skillID, const std::vector<std::vector<MapVector>>& cells);
    // `equipIndex` -1 takes a free slot.
    bool RequestBuyWeapon(int weaponID, int equipIndex);
    bool RequestEmote(int emoteID);

private:
    bool Taken(bool accepted, const char* request) const;

    CharObject* char_;
    std::unique_ptr<AINode> ai_;
    int aiid_ = 0;
    std::string title_;
};

} // namespace game
