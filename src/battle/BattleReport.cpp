/*
 * Reports a finished battle to the server in two steps and opens the result screen with what comes
 * back. The coroutine waits on the battle record's routine first and on the result request's
 * routine second, and reads a response only after that second wait. Both branches fill the same
 * param, so the screen opens by a single path.
 */
#include "battle/BattleReport.h"

#include "battle/BattleRecordRequest.h"
#include "battle/BattleReportServices.h"
#include "net/FlashAsyncRequest.h"

namespace game {

// The input is taken by value so that facts stays valid across the waits; services is a reference
// and must outlive the routine.
Task BattleReport::reportBattle(BattleReportInput input, BattleReportServices& services)
{
    const BattleReportFacts& facts = input.facts;
    std::shared_ptr<FlashAsyncRequest> record = BattleRecordRequest::Build(facts);
    services.TrackCustomizedEvent(PlayEndEvent::EventName, PlayEndEvent::Text(facts, input.playEnd));
    RoutinePtr recordSent = services.SendAsync(record);
    co_yield recordSent;

    if (input.isViewable) {
        services.SendReplayData();
    }

    BattleSubPram param;
    if (input.isSinglePlayer) {
        std::shared_ptr<FlashAsyncRequest> request =
            BattleResultReport::SingleBattleEndRequest(facts, input.playEnd.towerNum);
        RoutinePtr sent = services.SendAsync(request);
        co_yield sent;
        param = BattleResultReport::ReadSingleBattleEnd(request->response().get(), facts);
    } else {
        std::shared_ptr<FlashAsyncRequest> request = BattleResultReport::PVPBattleEndRequest(facts);
        RoutinePtr sent = services.SendAsync(request);
        co_yield sent;
        param = BattleResultReport::ReadPVPBattleEnd(request->response().get(), facts, input.standing,
                                                     input.isRankMode, services);
    }
    BattleResultReport::ShowBattleResult(param, input.screen, services);
}

} // namespace game
