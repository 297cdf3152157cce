#pragma once

#include <optional>
#include <string>

namespace game {

struct BattleReportFacts;

// What the play-end analytics text needs beyond the battle itself: the
// player, the session, the match and the stage's design row.
struct PlayEndContext {
    int serverId = 0;
    std::string playerGID;
    int level = 0;
    int exp = 0;
    int expTop = 0;
    int fightType = 0;
    bool isPVPMode = false;
    // The rank score now and when the battle was entered.
    int rankScore = 0;
    int enterScore = 0;
    // Towers of the stage.
    int towerNum = 0;
    // Asked before the result is sent: the stage had a star already.
    bool stageFinished = false;
    std::string guildName;
    // The battle clock, in seconds.
    double battleTime = 0.0;
    // Local time now, "yyyyMMdd HHmmss".
    std::string dateTime;

    struct StageRecord {
        int winMoney = 0;
        int loseMoney = 0;
        int winExp = 0;
        int loseExp = 0;
        int eventDifficulty = 0;
    };
    // Empty when the stage id has no stage row.
    std::optional<StageRecord> stage;
};

// The "PLAYEND" analytics event that goes out with the battle record.
class PlayEndEvent {
public:
    static constexpr const char* EventName = "PLAYEND";

    static std::string Text(const BattleReportFacts& facts, const PlayEndContext& context);

    static std::string ModeName(int stageID, const PlayEndContext& context);
    static int Score(const BattleReportFacts& facts, const PlayEndContext& context);
    // Names and texts from player or design data may hold quotes or
    // backslashes; they are escaped so the text stays one JSON object.
    static std::string Escape(const std::string& value);

    static bool IsPracticeStage(int stageID) { return stageID >= 15001 && stageID <= 15999; }
};

} // namespace game
