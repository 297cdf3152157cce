#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game {

// A player of the current match as the battle reads it.
struct MatchPlayerView {
    std::uint32_t PlayerID = 0; // 0 for a computer player
    std::string PlayerName;
    std::uint32_t AIControlID = 0;
    std::vector<int> HeroID;
    std::vector<int> SkinIndex;
    std::vector<bool> isNeedSetEquip;
    int TeamID = 0; // 0 for watchers
    int Rank = 0;
    // Rank score, as the server gave it with the match.
    int Score = 0;
    std::string GuildName;
    int HallVip = 0;
    bool isYearVip = false;
    bool isSuperVip = false;
    int MasterCount = 0;
};

// What the battle needs of the match being played and of the client's
// session. The player data model and the scenes implement it; without a
// registered implementation there is no match.
class MatchServices {
public:
    virtual ~MatchServices() = default;

    static MatchServices* Instance();
    static void SetInstance(MatchServices* services);

    // The match's players in list order.
    virtual std::vector<MatchPlayerView> PlayerList() const = 0;
    // Index into PlayerList of the local player, or -1 when the client has none.
    virtual int SelfIndex() const = 0;
    virtual bool isPVPMode() const = 0;
    virtual bool isTutorial() const = 0;
    // The match is a weapon hunt; no match is one unless it says so.
    virtual bool isWeaponHuntMode() const { return false; }
    // A match of several human players: no paid revivals.
    virtual bool isMultiPlayer() const = 0;
    // A hero challenge: a surrender ends the battle.
    virtual bool isHeroChallengeMode() const = 0;

    // The client's test hero id and test mode (settings).
    virtual int TestHeroID() const = 0;
    virtual bool TestMode() const = 0;

    // The current stage id (0 outside a stage) and the battle's name.
    virtual int StageID() const = 0;
    virtual std::string BattleName() const = 0;

    // The object ids of the heroes whose equipment set-up has not arrived
    // yet: the stage script adds the heroes it spawns that need one, and the
    // battle flow removes a hero when its set-up is applied.
    std::set<int>& PlayerHeroSetting() { return playerHeroSetting_; }
    const std::set<int>& PlayerHeroSetting() const { return playerHeroSetting_; }

private:
    static MatchServices* instance_;
    std::set<int> playerHeroSetting_;
};

} // namespace game
