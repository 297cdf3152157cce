#pragma once

#include "battle/board/MatchServices.h"

#include <string>
#include <vector>

namespace game {

// The match of a developer's test battle: one local player against the
// stage's computer side, counted as a solo battle. Registered while it lives.
class TestBattleMatch final : public MatchServices {
public:
    TestBattleMatch() { SetInstance(this); }
    ~TestBattleMatch() override
    {
        if (Instance() == this)
            SetInstance(nullptr);
    }
    TestBattleMatch(const TestBattleMatch&) = delete;
    TestBattleMatch& operator=(const TestBattleMatch&) = delete;

    std::vector<MatchPlayerView> PlayerList() const override { return players; }
    int SelfIndex() const override { return 0; }
    bool isPVPMode() const override { return false; }
    bool isTutorial() const override { return false; }
    bool isMultiPlayer() const override { return false; }
    bool isHeroChallengeMode() const override { return false; }
    int TestHeroID() const override { return testHeroID; }
    bool TestMode() const override { return true; }
    int StageID() const override { return stageID; }
    std::string BattleName() const override { return "test"; }

    std::vector<MatchPlayerView> players;
    int testHeroID = 0;
    int stageID = 0;
};

} // namespace game
