/*
 * Brings the client back to pre-login, first showing a box when the switch carried a reason that
 * has one. OnSceneSwitched reads the LoginReason from the scene's parameter and starts one of two
 * tasks, and both lead to coSwitchToPrelogin. The box is yielded before its answer is read, so the
 * scene does not change while the player is still reading.
 */
#include "scenes/SceneTemp.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"

namespace game {

void SceneTemp::OnSceneStart() {
    SetProgress(1.0f);
}

void SceneTemp::OnSceneSwitched() {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so a switch without a reason takes the direct path.
    const LoginReason* reason = std::any_cast<LoginReason>(&paramValue());
    if (reason && reason->type != LoginReasonType::Nono) {
        CoroutineWorker() / RoutinePtr(coShowReason(*reason));
    } else {
        CoroutineWorker() / RoutinePtr(coSwitchToPrelogin());
    }
}

// The reason is taken by value, so the task keeps its own copy across the yields.
Task SceneTemp::coShowReason(LoginReason reason) {
    Log::Warn("LoginReason=>{0}", reason.ToString());
    // Texts are made before the yields: g++ 12 may destroy temporaries of a
    // co_yield operand twice.
    ISceneGlobal& global = SceneServices::Global();
    const std::string noCaption;
    ISceneGlobal::MsgboxPtr box;
    switch (reason.type) {
    case LoginReasonType::AccbinderError:
    case LoginReasonType::LoginError:
        box = global.RequestMsgbox_Confirm(reason.msg, noCaption);
        break;
    case LoginReasonType::AuthFail: {
        const std::string text = GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 45) + "\n" + reason.msg;
        box = global.RequestMsgbox_Confirm(text, noCaption);
        break;
    }
    // The one reason with two captions of its own: Yes opens the notice board, and either answer
    // then leads on to pre-login.
    case LoginReasonType::Maintenance: {
        const std::string text = GameData::GetCommonString(75);
        const std::string yes = GameData::GetCommonString(78);
        const std::string no = GameData::GetCommonString(79);
        box = global.RequestMsgbox_Custom(text, yes, no);
        break;
    }
    case LoginReasonType::LoginBind: {
        const std::string text = GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 53);
        box = global.RequestMsgbox_Confirm(text, noCaption);
        break;
    }
    // No box is made for these, so the null check below skips the wait.
    case LoginReasonType::ChangeLanguage:
    case LoginReasonType::Nono:
        break;
    }
    if (box) {
        co_yield RoutinePtr(box);
        if (reason.type == LoginReasonType::Maintenance && box->ack == MsgboxAck::Yes) {
            const std::string title = GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 7);
            SceneServices::Game().ShowNoticeBoard(title);
        }
    }
    RoutinePtr next = coSwitchToPrelogin();
    co_yield next;
}

Task SceneTemp::coSwitchToPrelogin() {
    SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_PRELOGIN), {}, false);
    co_return;
}

} // namespace game
