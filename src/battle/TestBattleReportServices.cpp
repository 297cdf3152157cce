/*
 * Answers battle requests on the spot with a null response and a routine that awaits nothing, and
 * keeps a copy of the shown parameters before opening the result panel.
 */
#include "battle/TestBattleReportServices.h"

#ifdef TACTICS_DEVELOPMENT

#include "battle/BattleResultPanel.h"
#include "core/Task.h"
#include "net/FlashAsyncRequest.h"

namespace game {

namespace {

Task coAnswered()
{
    co_return;
}

} // namespace

RoutinePtr TestBattleReportServices::SendAsync(std::shared_ptr<FlashAsyncRequest> request)
{
    request->SetResponse(nullptr);
    return coAnswered();
}

void TestBattleReportServices::ShowResultPanel(const BattleSubPram& param)
{
    shown_ = param;
    BattleResultPanel::Open(param);
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
