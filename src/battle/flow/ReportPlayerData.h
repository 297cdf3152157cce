#pragma once

#include <set>
#include <string>

namespace game {

// What the client knows of its player that the end of a server battle reads
// and writes: the session's game server, the player's level, experience and
// rank score, the guild, the stages already cleared, and what the result
// hands on to the lobby. The player data model will own all of this; until
// it exists this is the least of it, in this one place: sign-in and the
// lobby fill it, the battle's report reads it.
class ReportPlayerData {
public:
    static ReportPlayerData& Instance();

    // The id of the game server the player is on.
    int serverId = 0;
    int level = 0;
    int exp = 0;
    // Experience needed for the next level.
    int expTop = 0;
    int rankScore = 0;
    // The rank score when the running battle was entered.
    int enterScore = 0;
    // Empty without a guild.
    std::string guildName;
    // Stages with at least one star.
    std::set<int> finishedStages;

    // Written by a battle's result.
    int lastCompleteStage = 0;
    // The lobby goes back to the guild's co-op stages.
    bool returnToGuildLegend = false;

    bool IsStageFinish(int stageID) const { return finishedStages.count(stageID) != 0; }
    // Everything back to a client that knows no player.
    void Reset() { *this = ReportPlayerData(); }
};

} // namespace game
