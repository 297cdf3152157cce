#pragma once

#include <array>
#include <vector>

#include "rules/board/CharRecord.h"

namespace game {

class CharObject;
class ChessFactory;

// What the end-of-battle reports say about the battle just played, taken
// once when the battle is decided so that every report tells the same story.
struct BattleReportFacts {
    static constexpr int CounterCount = 20;

    int stageID = 0;
    // 2 win, 1 lose, 0 draw.
    int myWinType = 1;
    int subTurn = 0;
    // The local player's heroes in board order; owned by the board.
    std::vector<const CharObject*> heroes;
    CharRecord player;
    CharRecord ownTeam;
    CharRecord enemyTeam;
    std::array<int, CounterCount> counters{};

    // Reads the current battle. Without a local player (a watcher) the
    // heroes and records stay empty.
    static BattleReportFacts FromBattle(const ChessFactory& board, int myWinType);
};

} // namespace game
