#pragma once

#include "battle/BattleReportFacts.h"
#include "battle/BattleResultReport.h"
#include "battle/PlayEndEvent.h"
#include "core/Task.h"

namespace game {

class BattleReportServices;

// Everything a player's end-of-battle report is built from, taken when the
// battle is decided.
struct BattleReportInput {
    BattleReportFacts facts;
    PlayEndContext playEnd;
    bool isSinglePlayer = true;
    bool isRankMode = false;
    // Others may watch this fight type: its replay header is sent.
    bool isViewable = false;
    BattleResultReport::MatchStanding standing;
    BattleResultReport::ScreenMode screen;
};

// The report a player's client sends once its battle has ended: the battle
// record (its answer is not read, and a failed one does not stop the
// report), the replay header where others may watch, then the stage or
// match result, whose answer opens the result screen. Watchers send none.
class BattleReport {
public:
    static Task reportBattle(BattleReportInput input, BattleReportServices& services);
};

} // namespace game
