#include "ui/login/PanelLogin.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/framework/QxEventListener.h"

#include <string>

namespace game {

void PanelLogin::OnPanelAwake() {
    ILoginPanel::Register(this);
    if (engine::UIInput* field = account.Get()) {
        field->SetValue(ClientPrefs::LoginAccount());
        field->onSubmit.Add([this](const std::string&) { SignInTypedAccount(); });
    }
    if (engine::GameObject* button = signIn.Get())
        UIEvent(*button)->onClick = [this](engine::GameObject&) { SignInTypedAccount(); };
    if (engine::GameObject* page = guestAccountPage.Get()) page->SetActive(false);
    engine::GameObject* battle = testBattle.Get();
    if (!battle) return;
#ifdef TACTICS_DEVELOPMENT
    UIEvent(*battle)->onClick = [](engine::GameObject&) { SceneServices::Game().StartTestBattle(); };
#else
    battle->SetActive(false);
#endif
}

bool PanelLogin::SignInTypedAccount() {
    engine::UIInput* field = account.Get();
    if (!field || field->Value().empty()) return false;
    // One sign-in at a time: the plug-in's answer ends it (or the return to login).
    if (SceneGlobal::LoginState == eLoginState::Account) return false;
    const std::string name = field->Value();
    QXPlugin::Args args{
        {"szLocLanguage", ClientPrefs::GameLanguage()},
        {"nLoginDeviceFromValue", std::to_string(QXPlugin::Instance()->GetLoginDeviceID())},
        {"nLoginAppVersion", std::to_string(VyrGlobal::buildNumber)},
        {"szWebLoginUID", name},
    };
    SceneGlobal::SetLoginState(eLoginState::Account);
    ClientPrefs::SetLoginAccount(name);
    QXPlugin::Instance()->LoginInput(args);
    MarkUIDirty();
    return true;
}

void PanelLogin::RequireShowGIDAccount(const std::string& guestAccount, const std::string& password) {
    if (QXPlugin::CurrentTokenType() != QXPlugin::TOKEN_TYPE_GUEST) return;
    if (engine::GameObject* page = guestAccountPage.Get()) page->SetActive(true);
    if (engine::UILabel* label = lbGuestAccount.Get()) label->SetText(guestAccount);
    if (engine::UILabel* label = lbGuestPwd.Get()) label->SetText(password);
}

std::vector<std::string> PanelLogin::MissingParts() const {
    std::vector<std::string> missing;
    if (!account) missing.push_back("account");
    if (!signIn) missing.push_back("signIn");
    if (!guestAccountPage) missing.push_back("guestAccountPage");
    if (!lbGuestAccount) missing.push_back("lbGuestAccount");
    if (!lbGuestPwd) missing.push_back("lbGuestPwd");
    if (!testBattle) missing.push_back("testBattle");
    return missing;
}

} // namespace game
