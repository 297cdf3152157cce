/*
 * Shows message boxes for server answer codes and for shortages of money or energy, and runs the
 * purchase of an energy refill. coShowMsgBoxAck picks one routine for a code and waits for it.
 * That routine builds the text from the design data, queues a box on the global scene and is
 * suspended until the box is done. Routines that ask a question then read the box's ack to choose
 * the next step. The object has no state of its own, so the flows share only the scene, the panels
 * and the current player data.
 */
#include "panels/MsgboxCase.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "net/CallBackSimpleCommand1.h"
#include "net/FlashAsyncResponse.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxPlayerData.h"
#include "panels/PanelManager.h"
#include "panels/WidgetNeighbours.h"

#include <string>
#include <vector>

namespace game {

namespace {

constexpr float AckWarningSeconds = 3;

ISceneGlobal& Global() { return SceneServices::Global(); }

// The box is itself a routine. Passing it as a RoutinePtr lets co_yield suspend the caller until
// the box has finished.
RoutinePtr Wait(const ISceneGlobal::MsgboxPtr& box) { return box; }

// May be null, so callers check it before switching the sub-scene.
SceneBase* CurrentScene() { return SceneController::Instance()->CurScene(); }

Task coUnknownCode(int code)
{
    Log::Warn("MsgCase answer code {0} has no text: shown by its code", code);
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Confirm(GameData::GetFailureCodeText(code), "");
    co_yield Wait(box);
    co_yield QxCoroutine::Return(box);
}

} // namespace

MsgboxCase& MsgboxCase::Instance() {
    static MsgboxCase instance;
    return instance;
}

// The string numbers have a gap, so they cannot be had by one subtraction: codes 60 to 65 give 2
// to 7, but 66 gives 9 and 70 gives 13.
int MsgboxCase::GuildErrorString(int code) {
    switch (code) {
    case ACK_TYPE_GUILD_REDIS_ERROR: return 2;
    case ACK_TYPE_GUILD_CROSS_NULL: return 3;
    case ACK_TYPE_GUILD_NOT_EXIST: return 4;
    case ACK_TYPE_GUILD_MEMBER_FULL: return 5;
    case ACK_TYPE_GUILD_JOIN_ERROR: return 6;
    case ACK_TYPE_GUILD_LOADING: return 7;
    case ACK_TYPE_GUILD_EXIST_NAME: return 9;
    case ACK_TYPE_GUILD_COOLDOWN: return 10;
    case ACK_TYPE_GUILD_CHIEF_LEAVE: return 11;
    case ACK_TYPE_GUILD_CHAT_ERROR: return 12;
    case ACK_TYPE_GUILD_PERM_ERROR: return 13;
    default: return 0;
    }
}

Task MsgboxCase::coShowMsgBoxAck(int code) {
    // The cases only choose a routine, and the single co_yield at the end runs it. Cases that
    // queue a box without waiting must leave by co_return, or they would reach that yield with a
    // null flow.
    RoutinePtr flow;
    switch (code) {
    case ACK_TYPE_FAIL:
    case ACK_TYPE_DATA_ERROR:
    case ACK_TYPE_GOLD_FULL: flow = coDataError(code); break;
    case ACK_TYPE_NO_MONEY: flow = coRewardNotEnough(7); break;
    case ACK_TYPE_REWARD_FAIL: flow = coShowCommonString(50); break;
    case ACK_TYPE_INPUT_ERROR: flow = coShowCommonString(81); break;
    case ACK_TYPE_TIME_ERROR: flow = coShowCommonString(86); break;
    case ACK_TYPE_IS_BATTLE:
    case ACK_TYPE_FIGHT_TYPE_ERROR: flow = coBattleError(code); break;
    case ACK_TYPE_FR_NOT_EXIST: flow = coShowCommonString(82); break;
    case ACK_TYPE_PLAYER_LEAVE: flow = coShowCommonString(27); break;
    case ACK_TYPE_MAP_NOT_EXIST: flow = coShowCommonString(28); break;
    case ACK_TYPE_MATCH_DISABLE:
        // Queued without waiting: the caller goes on before the answer.
        Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 30), "");
        co_return;
    case ACK_TYPE_MATCH_INVAILD: flow = coShowCommonString(88); break;
    case ACK_TYPE_FRIEND_ADD_SELF:
    case ACK_TYPE_FRIEND_NO_PLAYER:
    case ACK_TYPE_FRIEND_FULL:
    case ACK_TYPE_FRIEND_FULL_SELF:
    case ACK_TYPE_FRIEND_ERR_FRIEND: flow = coShowFriendAck(code); break;
    case ACK_TYPE_NO_GOLD: flow = coGoldNotEnough(); break;
    case ACK_TYPE_STAGE_FULL: flow = coShowCommonString(40); break;
    case ACK_TYPE_PVP_MONEY_FULL: flow = coShowCommonString(65); break;
    case ACK_TYPE_PVP_ENERGY_FULL: flow = coShowCommonString(66); break;
    case ACK_TYPE_NO_ENERGY: flow = coEnergyNotEnough(); break;
    case ACK_TYPE_LOTTERY_LIMIT:
        Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_LOTTERY, 9), "");
        co_return;
    case ACK_TYPE_QUEST_DELETE_FULL:
        Global().RequestMsgbox_Confirm(GameData::GetCommonString(87), "");
        co_return;
    default:
        // This range test relies on the guild codes being consecutive, 60 to 70. Codes with a name
        // but no case also arrive here: ACK_TYPE_DOUBLE_BUY, 34, shows common string 34 if there
        // is one and otherwise goes to coUnknownCode.
        if (code >= ACK_TYPE_GUILD_REDIS_ERROR && code <= ACK_TYPE_GUILD_PERM_ERROR) {
            flow = coShowGuildAck(code);
        } else if (GameData::GetCommonString(code).empty()) {
            // A code the design data has no text for is still a failure the
            // player reads, and one the log keeps.
            flow = coUnknownCode(code);
        } else {
            // Any other code shows the common string of its number.
            flow = coShowCommonString(code);
        }
        break;
    }
    co_yield flow;
}

Task MsgboxCase::coShowCommonString(int n) {
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Confirm(GameData::GetCommonString(n), "");
    co_yield Wait(box);
    // Ends the routine with the box as its result, so a caller that waited for it can read the
    // answer.
    co_yield QxCoroutine::Return(box);
}

Task MsgboxCase::coDataError(int code) {
    Log::Warn("MsgCase Data Error {0}", code);
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Confirm(GameData::GetCommonString(24), "");
    co_yield Wait(box);
    co_yield QxCoroutine::Return(box);
}

Task MsgboxCase::coBattleError(int code) {
    Log::Warn("Battle Error {0}", code);
    const std::string text = GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, 48, std::to_string(code));
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Confirm(text, "");
    co_yield Wait(box);
    co_yield QxCoroutine::Return(box);
}

Task MsgboxCase::coRewardNotEnough(int rewardType) {
    // Type 0 ends at once, with no box and no result.
    if (rewardType == 0) co_return;
    const std::string text = GameData::GetCommonString(1, GameData::GetRewardName(rewardType, 0));
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Confirm(text, "");
    co_yield Wait(box);
    co_yield QxCoroutine::Return(box);
}

Task MsgboxCase::coGoldNotEnough() {
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_YesNo(GameData::GetCommonString(35), false);
    co_yield Wait(box);
    // Yielding Return ends the routine, so the lines below run for Yes only.
    if (box->ack != MsgboxAck::Yes) co_yield QxCoroutine::Return(box);
    PanelManager* panels = PanelManager::Instance();
    // Both panels are closed before the scene changes its sub-scene.
    panels->SetPanelActive("Panel_show_weapon", false);
    panels->SetPanelActive("Panel_pvp_reward", false);
    // The shop's cash page.
    if (SceneBase* scene = CurrentScene()) scene->SwitchSubScene("shop", std::vector<int>{6}, false, false);
}

// Waits for the box but hands no result on, so a caller learns only that it was closed.
Task MsgboxCase::coEnergyNotEnough() {
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Confirm(GameData::GetCommonString(42), "");
    co_yield Wait(box);
}

Task MsgboxCase::coShowFriendAck(int code) {
    std::string text;
    // The friend codes are consecutive and so are their strings: 25 gives 25 - 25 + 17 = 17, and
    // 29 gives 21. Reordering the enum would shift the texts. A code outside the range still shows
    // a box, with empty text.
    if (code >= ACK_TYPE_FRIEND_ADD_SELF && code <= ACK_TYPE_FRIEND_ERR_FRIEND)
        text = GameData::GetUIString(PanelUiDefine::PANEL_FRIEND, code - ACK_TYPE_FRIEND_ADD_SELF + 17);
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Warning(text, static_cast<int>(AckWarningSeconds));
    co_yield Wait(box);
}

Task MsgboxCase::coShowGuildAck(int code) {
    const int number = GuildErrorString(code);
    // Codes sent here by coShowMsgBoxAck have a number above 0. Another caller's code may give 0,
    // which shows a warning with empty text.
    const std::string text = number > 0 ? GameData::GetUIString(PanelUiDefine::GUILD_ERROR, number) : std::string();
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_Warning(text, static_cast<int>(AckWarningSeconds));
    co_yield Wait(box);
}

Task MsgboxCase::AskBindAccount() {
    ISceneGlobal::MsgboxPtr box =
        Global().RequestMsgbox_YesNo(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 37), false);
    co_yield Wait(box);
    if (box->ack == MsgboxAck::Yes) {
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::None);
        if (SceneBase* scene = CurrentScene()) scene->SwitchSubScene("config", {}, false, true);
    }
    // The result is the answer itself and not the box, unlike in the routines above.
    co_yield QxCoroutine::Return(box->ack);
}

Task MsgboxCase::showPopEnergy(engine::GameObject*) {
    const MsgboxPlayerData& player = MsgboxPlayerData::Current();
    // Full energy ends the flow before any purchase is offered. With the empty default data this
    // is 0 >= 0, so it counts as full as well.
    if (player.Energy() >= player.MaxEnergy()) {
        ISceneGlobal::MsgboxPtr full =
            Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 2), "");
        co_yield Wait(full);
        co_yield QxCoroutine::Break;
    }
    ISceneGlobal::MsgboxPtr box = Global().RequestMsgbox_BuyEnergy();
    co_yield Wait(box);
    if (box->ack != MsgboxAck::Yes) co_yield QxCoroutine::Break;
    // The data is fetched again because the routine was suspended while the box was open. Install
    // may have replaced the object behind player, and energy, diamonds or the purchase count may
    // have changed.
    const MsgboxPlayerData& now = MsgboxPlayerData::Current();
    const int price = GameData::GetUseNumValue(2, now.BuyEnergyCount());
    // Must come before the diamond check: NoPrice is a huge number, and compared as a price it
    // would send the player to the shortage box.
    if (price == NoPrice) co_return;
    if (now.Energy() >= now.MaxEnergy()) co_yield QxCoroutine::Break;
    if (now.Diamonds() < price) {
        co_yield coGoldNotEnough();
        co_yield QxCoroutine::Break;
    }
    // The request is both the command to send and a routine to wait for. It is shared so that its
    // response can still be read here after the wait.
    auto request = std::make_shared<CallBackSimpleCommand1>(BuyEnergyCommand, now.MaxEnergy());
    if (!request->Send()) co_yield QxCoroutine::Break;
    co_yield RoutinePtr(request);
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    if (!reply) co_yield QxCoroutine::Break;
    // A reply too short for its answer code is no success.
    if (reply->BytesLeft() < 1) {
        Log::Warn("the energy purchase's reply has no answer code");
        co_yield QxCoroutine::Break;
    }
    // Only 0 counts as success. Another answer code ends the flow without a box.
    if (reply->ReadUInt8() != 0) co_yield QxCoroutine::Break;
    ISceneGlobal::MsgboxPtr done = Global().RequestMsgbox_Confirm(GameData::GetCommonString(83), "");
    co_yield Wait(done);
    co_yield QxCoroutine::Break;
}

} // namespace game
