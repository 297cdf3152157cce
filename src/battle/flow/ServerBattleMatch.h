#pragma once

#include "battle/board/MatchServices.h"
#include "battle/flow/ReplayPlayer.h"

#include <string>
#include <vector>

namespace game {

// The match of a battle played with the game server, solo or against other
// players: the players the server matched, the local player among them and
// the fight type, which decides what kind of battle it is. Until the player
// data model holds the match, this is the least of it that the battle and
// its report read. Registered while it lives.
class ServerBattleMatch final : public MatchServices {
public:
    static constexpr int FIGHT_TUTORIAL = 7;
    static constexpr int FIGHT_VIEW = 15;
    static constexpr int FIGHT_HERO_CHALLENGE = 12;
    static constexpr int FIGHT_PRACTICE = 19;

    static constexpr bool IsHeroChallengeType(int fightType)
    {
        return fightType == FIGHT_HERO_CHALLENGE || fightType == FIGHT_PRACTICE;
    }

    ServerBattleMatch();
    ~ServerBattleMatch() override;
    ServerBattleMatch(const ServerBattleMatch&) = delete;
    ServerBattleMatch& operator=(const ServerBattleMatch&) = delete;

    int FightType = 0;
    std::vector<MatchPlayerView> players;
    // Index into players of the local player, -1 for none.
    int selfIndex = -1;
    int stageID = 0;
    std::string battleName;

    // The local player's slot, or null.
    const MatchPlayerView* Self() const;
    // Back to no match: fight type 0, no players, no own player, nobody
    // waiting for a hero set-up, no stage.
    void InitFightInfo();

    // A player as replays and replay headers carry it: at most two heroes.
    static ReplayPlayer ReplayPlayerOf(const MatchPlayerView& player);

    bool isSinglePlayer() const;
    bool isViewMode() const { return FightType == FIGHT_VIEW; }
    bool isRankMode() const { return FightType == 2 || FightType == 5; }
    bool isAdventureMode() const { return FightType == 8; }
    bool isFriendWeaponMode() const { return FightType == 11; }

    std::vector<MatchPlayerView> PlayerList() const override { return players; }
    int SelfIndex() const override { return selfIndex; }
    bool isPVPMode() const override;
    bool isTutorial() const override { return FightType == FIGHT_TUTORIAL; }
    bool isWeaponHuntMode() const override { return FightType == 10; }
    bool isMultiPlayer() const override;
    bool isHeroChallengeMode() const override { return IsHeroChallengeType(FightType); }
    int TestHeroID() const override { return 0; }
    bool TestMode() const override { return false; }
    int StageID() const override { return stageID; }
    std::string BattleName() const override { return battleName; }
};

} // namespace game
