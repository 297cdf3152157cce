#include "battle/flow/TestBattleReportServices.h"

#ifdef TACTICS_DEVELOPMENT

#include "core/Log.h"
#include "core/Task.h"
#include "net/FlashAsyncRequest.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"

#include <optional>

namespace game {

namespace {

Task coAnswered()
{
    co_return;
}

Task coShowAndLeave(std::string text)
{
    RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(text, "");
    co_yield box;
    SceneServices::Game().SwitchLogin(std::nullopt);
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
    SceneController* controller = SceneController::Instance();
    if (!controller) {
        Log::Error("test battle over ({0}); no scene controller to leave the battle with", ResultText(param));
        return;
    }
    // On the scene controller: the box outlives the battle scene that the
    // switch back to login clears.
    controller->CoroutineWorker() + RoutinePtr(coShowAndLeave(ResultText(param)));
}

std::string TestBattleReportServices::ResultText(const BattleSubPram& param)
{
    const char* result = param.winType == 2 ? "win" : param.winType == 1 ? "lose" : "draw";
    std::string text = std::string("Test battle on stage ") + std::to_string(param.nBattleStageID) + ": " + result;
    if (param.isUnconfirmed)
        text += " (not settled by a server)";
    return text;
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
