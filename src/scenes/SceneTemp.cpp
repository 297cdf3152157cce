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
    const LoginReason* reason = std::any_cast<LoginReason>(&paramValue());
    if (reason && reason->type != LoginReasonType::Nono) {
        CoroutineWorker() / RoutinePtr(coShowReason(*reason));
    } else {
        CoroutineWorker() / RoutinePtr(coSwitchToPrelogin());
    }
}

Task SceneTemp::coShowReason(LoginReason reason) {
    Log::Warn("LoginReason=>{0}", reason.ToString());
    ISceneGlobal& global = SceneServices::Global();
    switch (reason.type) {
    case LoginReasonType::AccbinderError:
    case LoginReasonType::LoginError:
        co_yield global.RequestMsgbox_Confirm(reason.msg, "");
        break;
    case LoginReasonType::AuthFail:
        co_yield global.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, 45) + "\n" + reason.msg,
                                              "");
        break;
    case LoginReasonType::Maintenance: {
        RoutinePtr box = global.RequestMsgbox_Custom(GameData::GetCommonString(75), GameData::GetCommonString(78),
                                                     GameData::GetCommonString(79));
        co_yield box;
        if (QxCoroutine::GetResult<MsgboxAck>(box, MsgboxAck::Yes) == MsgboxAck::Yes) {
            SceneServices::Game().ShowNoticeBoard(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 7));
        }
        break;
    }
    case LoginReasonType::LoginBind:
        co_yield global.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 53), "");
        break;
    case LoginReasonType::ChangeLanguage:
    case LoginReasonType::Nono:
        break;
    }
    co_yield coSwitchToPrelogin();
}

Task SceneTemp::coSwitchToPrelogin() {
    SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_PRELOGIN), {}, false);
    co_return;
}

} // namespace game
