#include "battle/flow/BattleResultStandIn.h"

#include "battle/flow/SceneBattle.h"
#include "core/Log.h"
#include "core/Task.h"
#include "engine/core/Engine.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"

namespace game {

namespace {

Task coShowAndLeave(std::string text, BattleResultStandIn::Leave leave)
{
    RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(text, "");
    co_yield box; // a confirm box has no answer to read
    if (leave)
        leave();
}

} // namespace

bool BattleResultStandIn::Show(const std::string& text, Leave leave)
{
    // A headless battle (tools, tests) has no engine and no scenes to leave.
    if (!engine::Engine::Exists()) {
        Log::Info("battle over ({0}); no scenes to show it in", text);
        return false;
    }
    SceneController::Instance()->CoroutineWorker() + RoutinePtr(coShowAndLeave(text, std::move(leave)));
    return true;
}

const char* BattleResultStandIn::OutcomeWord(int winType)
{
    return winType == SceneBattle::WIN_TYPE_WIN ? "win" : winType == SceneBattle::WIN_TYPE_LOSE ? "lose" : "draw";
}

} // namespace game
