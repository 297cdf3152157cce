// The end of a replay and of a watched battle: the clock back to normal
// speed, the replay bar's action list, and the question whether to watch the
// battle (again) or go back to the lobby.

#include "battle/BattleExitServices.h"
#include "battle/BattleReplayScreen.h"
#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Time.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"

namespace game {

namespace {

constexpr const char* ReplayBarPanel = "Panel_battle_replay";
constexpr int WatchAgainText = 56;
constexpr int WatchAgainYes = 34;
constexpr int WatchAgainNo = 33;

} // namespace

BattleReplayScreen* SceneBattle::ReplayScreen() const
{
    if (replayScreen_)
        return replayScreen_;
    PanelManager* panels = scene_ ? PanelManager::Instance() : nullptr;
    return panels ? dynamic_cast<BattleReplayScreen*>(panels->GetPanel(ReplayBarPanel)) : nullptr;
}

Task SceneBattle::stopReplay()
{
    // A replay played at double or slow speed leaves the clock as it found it.
    engine::Time::SetTimeScale(1.0f);
    if (BattleReplayScreen* bar = ReplayScreen())
        bar->ListSwitch(true);
    co_yield RoutinePtr(AskWatchAgain());
}

Task SceneBattle::stopView()
{
    // The watched battle is kept whole as the replay data, so that it can be
    // watched again; the log it came from is spent.
    NetBattleQueue::SaveReplayLog(options_.replaySetup);
    ManagerReplay::Instance().ReplayLog.clear();
    engine::Time::SetTimeScale(1.0f);
    co_yield RoutinePtr(AskWatchAgain());
}

Task SceneBattle::AskWatchAgain()
{
    // Headless tools leave the battle without a way out: nobody to ask.
    if (!exits_)
        co_return;
    ISceneGlobal::MsgboxPtr question =
        SceneServices::Global().RequestMsgbox_Custom(GameData::GetCommonString(WatchAgainText),
                                                     GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, WatchAgainYes),
                                                     GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, WatchAgainNo));
    co_yield RoutinePtr(question);
    if (question->ack == MsgboxAck::Yes) {
        if (ReplayBattleLauncher::Instance().SwitchReplay())
            co_return;
        Log::Warn("the battle cannot be watched again; back to the lobby");
    }
    exits_->SwitchLobby();
}

} // namespace game
