/*
 * Gives tests two hand-filled implementations of the interfaces a server battle reads: the match
 * and the reported player. Tests write the public fields directly and the overrides hand them
 * back, so nothing is loaded or checked. The mode questions are answered from fightType through
 * FightTypes, which keeps them in step with each other. TestServerMatch also puts itself in
 * ServerMatch's single instance slot, so of two alive at once the later one holds it.
 */
#pragma once

#include "battle/ReportPlayerServices.h"
#include "battle/ServerMatch.h"

#include <set>
#include <string>
#include <vector>

namespace game::testing {

// A server battle's match as a test sets it up (the player data model's
// match sits above the battle flow). Registered while it lives.
class TestServerMatch final : public ServerMatch {
public:
    TestServerMatch() { SetInstance(this); }
    // Registration is by address, so a copy would be a match that Instance() does not return.
    TestServerMatch(const TestServerMatch&) = delete;
    TestServerMatch& operator=(const TestServerMatch&) = delete;
    ~TestServerMatch() override
    {
        // Clears the slot only while it still points here, so a match registered later stays in
        // place when this one goes first.
        if (Instance() == this)
            SetInstance(nullptr);
    }

    int fightType = 0;
    std::vector<MatchPlayerView> players;
    int selfIndex = -1;
    int stageID = 0;
    std::string battleName;

    // The weapon the preparation chose to borrow; each send takes it.
    int rentWeapon = 0;
    int rentFriend = 0;
    int rentSends = 0;

    int FightType() const override { return fightType; }
    int RentWeaponID() const override { return rentWeapon; }
    int RentFriendID() const override { return rentFriend; }
    // Counts the send and drops the borrowed weapon, so a second send reads 0 for both ids.
    // InitFightInfo leaves the three rent fields alone.
    void RentWeaponSent() override
    {
        ++rentSends;
        rentWeapon = 0;
        rentFriend = 0;
    }
    void InitFightInfo() override
    {
        fightType = 0;
        players.clear();
        selfIndex = -1;
        stageID = 0;
        battleName.clear();
        // The hero setting lives in the base class, so it has to be emptied here along with the
        // fields above.
        PlayerHeroSetting().clear();
    }
    std::vector<MatchPlayerView> PlayerList() const override { return players; }
    int SelfIndex() const override { return selfIndex; }
    bool isPVPMode() const override { return FightTypes::isPVPMode(fightType); }
    bool isTutorial() const override { return FightTypes::isTutorial(fightType); }
    bool isWeaponHuntMode() const override { return FightTypes::isWeaponHuntMode(fightType); }
    bool isMultiPlayer() const override { return FightTypes::isMultiPlayer(fightType); }
    bool isHeroChallengeMode() const override { return FightTypes::isHeroChallengeMode(fightType); }
    int TestHeroID() const override { return 0; }
    bool TestMode() const override { return false; }
    int StageID() const override { return stageID; }
    std::string BattleName() const override { return battleName; }
};

// The player a report reads, as a test sets it up.
class TestReportPlayer final : public ReportPlayerServices {
public:
    int serverId = 0;
    int level = 0;
    int exp = 0;
    int expTop = 0;
    int rankScore = 0;
    int enterScore = 0;
    std::string guildName;
    std::set<int> finishedStages;
    int lastCompleteStage = 0;
    bool returnToGuildLegend = false;

    int ServerId() const override { return serverId; }
    int Level() const override { return level; }
    std::int64_t Exp() const override { return exp; }
    std::int64_t ExpTop() const override { return expTop; }
    int RankScore() const override { return rankScore; }
    int EnterScore() const override { return enterScore; }
    // Keeps the rank score held on entry; later changes to rankScore leave enterScore as it is.
    void MarkBattleEntered() override { enterScore = rankScore; }
    std::string GuildName() const override { return guildName; }
    bool IsStageFinish(int stageID) const override { return finishedStages.count(stageID) != 0; }
    void SetLastCompleteStage(int stageID) override { lastCompleteStage = stageID; }
    void ReturnToGuildLegend() override { returnToGuildLegend = true; }
};

} // namespace game::testing
