/*
 * Builds the play-end analytics text, one JSON object put together by hand from the battle's facts
 * and the PlayEndContext. Text is the entry point: it works out rewards, level and kills, collects
 * the heroes and their equipment into lists, and calls ModeName, Score and Escape for single
 * fields. Nothing is kept between calls, but the context must hold the player's values from before
 * the result was applied, since Text adds the experience won itself.
 */
#include "battle/PlayEndEvent.h"

#include "rules/board/CharObject.h"
#include "battle/BattleReportFacts.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

namespace {

constexpr int AdventureFightType = 8;
constexpr int Win = 2;
constexpr int Lose = 1;

// Any value other than 2 or 1 reads as a draw.
const char* ResultText(int winType)
{
    if (winType == Win) {
        return "WIN";
    }
    return winType == Lose ? "LOSE" : "DRAW";
}

// Skips empty slots, which hold 0, and places the comma by whether the list already has text, so
// one list can grow over several heroes. With key L_IID, the ids 5, 0, 7 append {"L_IID":
// "5"},{"L_IID": "7"}.
template <std::size_t N>
void AppendIdObjects(std::string& list, const char* key, const std::array<int, N>& ids)
{
    for (int id : ids) {
        if (id == 0) {
            continue;
        }
        if (!list.empty()) {
            list += ",";
        }
        list += "{\"";
        list += key;
        list += "\": \"" + std::to_string(id) + "\"}";
    }
}

} // namespace

std::string PlayEndEvent::Escape(const std::string& value)
{
    // Invalid UTF-8 from a peer's name is replaced rather than thrown on.
    const std::string quoted = nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump wraps the text in quotes, which are cut off here because the callers write their
    // own. An empty value dumps as two quotes and comes back empty.
    return quoted.substr(1, quoted.size() - 2);
}

std::string PlayEndEvent::ModeName(int stageID, const PlayEndContext& context)
{
    if (!context.stage) {
        return "";
    }
    // Tested before the fight type, so stage 15001 with fight type 8 is PVE_PRACTICE, not
    // PVE_ADVENTURE.
    if (IsPracticeStage(stageID)) {
        return "PVE_PRACTICE";
    }
    switch (context.fightType) {
    case 1: return "PASSIVE_CHALLENGE";
    case 2: return "PVP_1v1_RANKED";
    case 3: return "PVP_1v1_CASUAL";
    case 7:
    case 14: return "TUTORIAL";
    case 8: return "PVE_ADVENTURE";
    case 9: return "DAILY_CHALLENGE";
    case 10:
    case 11: return "LEGENDS";
    case 12: return "PVE_TRIALS";
    case 13: return "EVENT_CHALLENGE";
    default: return std::to_string(context.fightType);
    }
}

// Against players this is the change in rank score, negative after a drop: 1200 on entry and 1180
// now give -20. Otherwise only a won adventure battle scores, from 1 to 3.
int PlayEndEvent::Score(const BattleReportFacts& facts, const PlayEndContext& context)
{
    if (context.isPVPMode) {
        return context.rankScore - context.enterScore;
    }
    if (context.fightType != AdventureFightType || facts.myWinType != Win) {
        return 0;
    }
    // The order decides: a lost own tower gives 1 however quick the win was.
    if (facts.ownTeam.GetRecordData(RecordType::LoseTower) >= 1) {
        return 1;
    }
    if (facts.subTurn > 20) {
        return 2;
    }
    // With two towers on the stage, destroying both by sub-turn 20 gives 3; one destroyed, or
    // sub-turn 21, gives 2.
    return facts.enemyTeam.GetRecordData(RecordType::LoseTower) >= context.towerNum ? 3 : 2;
}

std::string PlayEndEvent::Text(const BattleReportFacts& facts, const PlayEndContext& context)
{
    const bool won = facts.myWinType == Win;
    int gold = 0;
    int exp = 0;
    std::string difficulty;
    if (context.stage) {
        gold = won ? context.stage->winMoney : context.stage->loseMoney;
        exp = won ? context.stage->winExp : context.stage->loseExp;
        difficulty = std::to_string(context.stage->eventDifficulty);
    }
    // Rises by one level at most, and only when the top is exceeded: 90 + 20 against 100 adds a
    // level, 90 + 10 does not.
    const int levelAfter = context.level + (context.exp + exp > context.expTop ? 1 : 0);
    const bool firstClear = won && !context.isPVPMode && !context.stageFinished;
    const bool revived = facts.ownTeam.GetRecordData(RecordType::PayReborn) >= 1;
    const int kills = facts.ownTeam.GetRecordData(RecordType::KillHero) +
                      facts.ownTeam.GetRecordData(RecordType::KillMinion) +
                      facts.ownTeam.GetRecordData(RecordType::KillTower);

    std::string heroes;
    std::string weapons;
    std::string runes;
    std::string skills;
    for (const CharObject* hero : facts.heroes) {
        // A hero without a design row is left out of the hero list, yet its equipment is still
        // listed below.
        if (const MonsterGameData* row = GameData::Instance().GetMonsterData(hero->dataID())) {
            if (!heroes.empty()) {
                heroes += ",";
            }
            heroes += "{\"L_CID\": \"" + std::to_string(row->id) + "\", \"L_CNM\":\"" + Escape(row->name) + "\"}";
        }
        AppendIdObjects(weapons, "L_IID", hero->equipWeapon);
        AppendIdObjects(runes, "L_RID", hero->equipRune);
        AppendIdObjects(skills, "L_SID", hero->equipSkill);
    }

    // Each piece first closes the quote of the value before it. The arrays end in a bracket
    // instead, so the piece after an array starts with a plain comma; a field added or moved must
    // keep to this or the JSON breaks.
    std::string text = "{ \"L_TAG\": \"PLAYEND";
    text += "\", \"L_SVR\": \"ZEMA" + std::to_string(context.serverId);
    text += "\", \"L_PID\": \"" + Escape(context.playerGID);
    text += "\", \"L_ULV\": \"" + std::to_string(levelAfter);
    text += "\", \"L_ULV_S\": \"" + std::to_string(context.level);
    text += "\", \"L_GMOD\": \"" + ModeName(facts.stageID, context);
    text += "\", \"L_STG\": \"" + std::to_string(facts.stageID);
    text += "\", \"L_PWIN\": \"" + std::string(ResultText(facts.myWinType));
    text += "\", \"L_SCR\": \"" + std::to_string(Score(facts, context));
    text += "\", \"L_KMON\": \"" + std::to_string(kills);
    text += "\", \"L_CASH_G\": \"0";
    text += "\", \"L_GOLD_G\": \"" + std::to_string(gold);
    text += "\", \"L_EXPR_G\": \"" + std::to_string(exp);
    // Whole seconds, with the fraction dropped: 95.9 is sent as 95.
    text += "\", \"L_PTM\": \"" + std::to_string(static_cast<long long>(std::trunc(context.battleTime)));
    text += "\", \"L_REP\": \"" + std::string(firstClear ? "Y" : "N");
    text += "\", \"L_IREP\": \"" + std::string(revived ? "Y" : "N");
    // Stays an empty string when the stage has no row, while gold and experience are then sent as
    // 0.
    text += "\", \"L_STR1\": \"" + difficulty;
    text += "\", \"L_CHAR\": [" + heroes + "]";
    text += ", \"L_ITEM\": [" + weapons + "]";
    text += ", \"L_RUNE\": [" + runes + "]";
    text += ", \"L_SKILL\": [" + skills + "]";
    text += ", \"L_PGID\": \"" + Escape(context.guildName);
    text += "\", \"L_CDT\": \"" + Escape(context.dateTime);
    text += "\"}";
    return text;
}

} // namespace game
