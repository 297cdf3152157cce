/*
 * Answers the rules' questions about the running match from public fields that the harness sets
 * directly. Creating the object registers it as the current MatchServices instance and destroying
 * it clears that, so two should not live at once.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/board/MatchServices.h"

namespace game::sim {

// The match of a headless battle: its players as the harness made them,
// registered for the match's lifetime.
class SimMatch : public MatchServices {
public:
    SimMatch() { SetInstance(this); }
    ~SimMatch() override { SetInstance(nullptr); }
    // A copy's destructor would clear the registration while the original is still in use.
    SimMatch(const SimMatch&) = delete;
    SimMatch& operator=(const SimMatch&) = delete;

    // Hands out a copy, so a caller's changes to the list do not reach the field.
    std::vector<MatchPlayerView> PlayerList() const override { return players; }
    int SelfIndex() const override { return selfIndex; }
    bool isPVPMode() const override { return multiPlayer; }
    bool isTutorial() const override { return false; }
    bool isMultiPlayer() const override { return multiPlayer; }
    bool isHeroChallengeMode() const override { return false; }
    int TestHeroID() const override { return 0; }
    bool TestMode() const override { return false; }
    int StageID() const override { return stageID; }
    std::string BattleName() const override { return battleName; }

    std::vector<MatchPlayerView> players;
    int selfIndex = 0;
    bool multiPlayer = false;
    int stageID = 0;
    std::string battleName = "battle-sim";
};

} // namespace game::sim
