#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// What the end of a server battle reads and writes of the client's player:
// level, experience and rank score, the rank score at the battle's start,
// the stages already cleared, the session's game server and the guild, and
// what the result hands on to the lobby. The player data model installs its
// own; without it the player reads as new and nothing is handed on.
class ReportPlayerServices {
public:
    virtual ~ReportPlayerServices() = default;

    // The id of the game server the player is on.
    virtual int ServerId() const { return 0; }
    virtual int Level() const = 0;
    virtual std::int64_t Exp() const = 0;
    // Experience at which the next level begins.
    virtual std::int64_t ExpTop() const = 0;
    virtual int RankScore() const = 0;
    // The rank score when the running battle was entered; the launcher
    // marks the entry.
    virtual int EnterScore() const = 0;
    virtual void MarkBattleEntered() = 0;
    // Empty without a guild.
    virtual std::string GuildName() const { return {}; }
    // At least one star.
    virtual bool IsStageFinish(int stageID) const = 0;

    // Written by a battle's result: the lobby opens that stage's page.
    virtual void SetLastCompleteStage(int stageID) = 0;
    // The lobby goes back to the guild's co-op stages.
    virtual void ReturnToGuildLegend() {}

    static ReportPlayerServices& Instance();
    // Null restores the default.
    static void Install(std::shared_ptr<ReportPlayerServices> services);
};

} // namespace game
