#pragma once

#include "rules/board/MatchServices.h"
#include "battle/ReplayBattleSetup.h"

#include <string>
#include <vector>

namespace game {

// The match of a replay being watched: the recorded players, rebuilt from
// the replay's set-up. Registered while it lives.
class ReplayMatch final : public MatchServices {
public:
    // `computers`: the stage's computer players, after the recorded ones.
    ReplayMatch(const ReplayBattleSetup& setup, std::string battleName, std::vector<MatchPlayerView> computers = {});
    ~ReplayMatch() override;
    ReplayMatch(const ReplayMatch&) = delete;
    ReplayMatch& operator=(const ReplayMatch&) = delete;

    // The match players of a recorded battle, in its list order.
    static std::vector<MatchPlayerView> PlayersOf(const ReplayBattleSetup& setup);

    std::vector<MatchPlayerView> PlayerList() const override { return players_; }
    int SelfIndex() const override { return selfIndex_; }
    bool isPVPMode() const override { return multiPlayer_; }
    bool isTutorial() const override { return false; }
    bool isMultiPlayer() const override { return multiPlayer_; }
    // As the recorded battle was: a surrender in a hero challenge stopped it
    // rather than killing the surrendering side.
    bool isHeroChallengeMode() const override { return heroChallenge_; }
    int TestHeroID() const override { return 0; }
    bool TestMode() const override { return false; }
    int StageID() const override { return stageID_; }
    std::string BattleName() const override { return battleName_; }

private:
    std::vector<MatchPlayerView> players_;
    int selfIndex_ = -1;
    bool multiPlayer_ = false;
    bool heroChallenge_ = false;
    int stageID_ = 0;
    std::string battleName_;
};

} // namespace game
