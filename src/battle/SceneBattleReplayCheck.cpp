// The watcher's checks of a replay as it plays: the kind of each recorded
// sync against the phase it is applied in, and a phase machine that waits
// for a pass the file does not hold. The file's syncs were checked against
// each other before it was played (ReplaySyncCheck).

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"

#include <fmt/format.h>

namespace game {

bool SceneBattle::CheckRecordedSyncKinds(bool fullDue)
{
    const BattleGlobal& global = BattleGlobal::Instance();
    const int turn = global.CurSyncTurnNumber();
    for (const auto& player : global.PlayerList()) {
        if (player->playerID() == 0 || player->syncTurn() != turn)
            continue;
        const auto recorded = lastSyncFull_.find(player->playerID());
        if (recorded == lastSyncFull_.end() || recorded->second == fullDue)
            continue;
        RefuseReplay(fmt::format("turn {0}: player {1} has a {2} sync where a {3} one is due", turn,
                                 player->playerID(), fullDue ? "short" : "full", fullDue ? "full" : "short"));
        return false;
    }
    return true;
}

void SceneBattle::CheckReplayStall()
{
    if (!awaitsPass_ || !loopRunning_ || _nextStateDirty || !isReadyForTurn() || IsTutorialMatch())
        return;
    const int turn = BattleGlobal::Instance().CurSyncTurnNumber();
    // A pass still to come, unless it is held for a turn the machine
    // cannot reach without the pass it waits for.
    const int held = queue_.HeldForTurn();
    if (queue_.PendingPasses() > 0 && held <= turn)
        return;
    if (queue_.PendingPasses() == 0)
        RefuseReplay(fmt::format("it ends before the battle does (turn {0})", turn));
    else
        RefuseReplay(fmt::format("turn {0}: the pass it waits for is not recorded (the next one is for turn {1})", turn,
                                 held));
}

void SceneBattle::RefuseReplay(std::string reason)
{
    if (!replayFault_.empty())
        return;
    replayFault_ = "damaged replay file: " + std::move(reason);
    Log::Error("{0}", replayFault_);
    loopRunning_ = false;
}

} // namespace game
