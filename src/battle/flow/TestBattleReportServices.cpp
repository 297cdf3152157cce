/*
 * Stands in for the server at the end of a test battle, in development builds only. Requests are
 * answered at once with no response, and the result is shown as a line of text whose closing leads
 * out of the battle.
 */
#include "battle/flow/TestBattleReportServices.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/flow/BattleResultStandIn.h"
#include "battle/flow/GameGlobal.h"
#include "core/Task.h"
#include "net/FlashAsyncRequest.h"

#include <optional>

namespace game {

namespace {

// The co_return makes this a coroutine, one that finishes without waiting.
Task coAnswered()
{
    co_return;
}

} // namespace

RoutinePtr TestBattleReportServices::SendAsync(std::shared_ptr<FlashAsyncRequest> request)
{
    // The empty response is set before the routine is handed back, so a caller that waits on it
    // finds the request already answered.
    request->SetResponse(nullptr);
    return coAnswered();
}

void TestBattleReportServices::ShowResultPanel(const BattleSubPram& param)
{
    // Keeps a copy of the last result shown.
    shown_ = param;
    // After any battle the lobby comes (or login, when no player is signed in).
    BattleResultStandIn::Show(ResultText(param), [] { GameGlobal::SwitchLobby(); });
}

std::string TestBattleReportServices::ResultText(const BattleSubPram& param)
{
    const char* result = BattleResultStandIn::OutcomeWord(param.winType);
    std::string text = std::string("Test battle on stage ") + std::to_string(param.nBattleStageID) + ": " + result;
    if (param.isUnconfirmed)
        text += " (not settled by a server)";
    return text;
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
