#include "client/LoginStandIns.h"

#include "client/ServerAddress.h"
#include "core/Log.h"
#include "scenes/SceneGlobal.h"
#include "scenes/ScenePrelogin.h"

namespace game {

void SceneLoginStandIn::OnSceneStart() { CoroutineWorker() / RoutinePtr(coShowPanel()); }

Task SceneLoginStandIn::coShowPanel() {
    RoutinePtr shown = ShowPanel(std::string(ScenePrelogin::PanelName));
    co_yield shown;
    co_yield SceneReady();
}

void SceneLoginStandIn::OnSceneSwitched() {
    SceneGlobal::SetLoginState(eLoginState::Title_Ok);
    if (CommandLineSignIn::Requested()) SignIn();
}

bool SceneLoginStandIn::SignIn() {
    std::string error;
    const auto address = ServerAddress::Parse(CommandLineSignIn::server, error);
    SceneGlobal* global = SceneGlobal::Instance();
    if (!address || !global || CommandLineSignIn::account.empty()) {
        Log::Error("no sign-in: {0}", address ? std::string("no global scene or account") : error);
        return false;
    }
    SceneGlobal::SetLoginServer(address->host, address->port);
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    SceneGlobal::SetLoginState(eLoginState::Account);
    SceneGlobal::SetLoginInfo(CommandLineSignIn::account, std::string());
    SceneGlobal::SetLoginState(eLoginState::Account_Ok);
    global->LoginServer();
    return true;
}

} // namespace game
