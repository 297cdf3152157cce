#include "ui/login/PanelLogin.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/SimpleMd5.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/framework/QxEventListener.h"

#include <string>

namespace game {

namespace {

// This client carries no publisher SDK: nobody holds a platform token, and
// the platform's sign-in cannot run. The guest and game-id sign-ins take
// the platform button's place.
constexpr bool HasPublisherSdk = false;
// The publisher plug-in's state once the platform account is signed in.

std::vector<ServerEntryData>& Servers() {
    static std::vector<ServerEntryData> servers;
    return servers;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

void Enable(engine::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::UIButton>()) button->SetIsEnabled(enabled);
}

std::string Typed(const engine::Ref<engine::UIInput>& input) { return input ? input->Value() : std::string(); }

} // namespace

void ServerListHandler::SetInfo(const ServerEntryData* entry, ClickCallback callback) {
    if (entry == nullptr) return;
    if (engine::UILabel* label = lbServerName.Get()) label->SetText(entry->name);
    connectIP = entry->connectIP;
    connectPort = entry->connectPort;
    serverAddress = entry->domainName;
    serverName = entry->name;
    callback_ = std::move(callback);
}

void PanelLogin::SetServerList(std::vector<ServerEntryData> servers) { Servers() = std::move(servers); }
const std::vector<ServerEntryData>& PanelLogin::ServerList() { return Servers(); }

std::string PanelLogin::GetBuildVersion() { return std::to_string(VyrGlobal::buildNumber); }

QXPlugin::Args PanelLogin::CommonArgs() {
    return {
        // The device's language, not the game's: the binder reports where players come from.
        {"szLocLanguage", engine::DeviceLocale::LanguageName()},
        {"nLoginDeviceFromValue", std::to_string(QXPlugin::LoginDeviceID)},
        {"nLoginAppVersion", GetBuildVersion()},
    };
}

bool PanelLogin::LoginUnderWay() { return SceneGlobal::LoginState > eLoginState::Account_Fail; }

void PanelLogin::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_LOGIN);
    ILoginPanel::Register(this);
    SetTexts();
    InitEventListener();
}

void PanelLogin::SetTexts() {
    const std::pair<const engine::Ref<engine::GameObject>*, int> buttons[] = {
        {&btnStart, 20},     {&btnGuest, 2},        {&btnGid, 6},         {&btnOrvoGame, 16},   {&btnGameStart, 17},
        {&btnOrvoGuest, 24}, {&btnFacebook, 25},    {&btnWyGame, 26},     {&btnAccount, 23},    {&btnFight, 21},
        {&btnClearData, 22}, {&btnLeaveServer, 9},  {&btnGIDEnter, 1},    {&btnCloseGID, 9},    {&btnGuestEnter, 8},
    };
    for (const auto& [button, text] : buttons)
        if (engine::GameObject* o = button->Get()) SetButtonText(o, GetUIString(text));
    // The captions of the pages.
    const std::pair<const char*, int> captions[] = {
        {"tfGIDLogin/tfGIDAccount/caption", 6},  {"tfGIDLogin/tfGIDAccount/gidCaption", 18},
        {"tfGIDLogin/tfGIDAccount/pwdCaption", 19}, {"tfGIDLogin/showGusetAccount/caption", 15},
        {"tfDevSelectServer/caption", 4},
    };
    for (const auto& [path, text] : captions) {
        engine::Transform* found = GetTransform().Find(path);
        engine::UILabel* label = found ? found->GetGameObject().GetComponent<engine::UILabel>() : nullptr;
        if (label) label->SetText(GetUIString(text));
    }
    if (engine::UIInput* field = ipGID.Get()) field->defaultText = GetUIString(18);
    if (engine::UIInput* field = ipGIDPwd.Get()) field->defaultText = GetUIString(19);
}

void PanelLogin::InitEventListener() {
    const auto plain = [this](const engine::Ref<engine::GameObject>& object, void (PanelLogin::*handler)()) {
        if (engine::GameObject* o = object.Get())
            UIEvent(*o)->onClick = [this, handler](engine::GameObject&) { (this->*handler)(); };
    };
    plain(btnStart, &PanelLogin::OnBtnStart);
    plain(btnAccount, &PanelLogin::OnBtnAccount);
    plain(btnLeaveServer, &PanelLogin::OnLeaveServer);
    plain(btnCloseGID, &PanelLogin::OnClickLeaveGID);
    plain(btnGuestEnter, &PanelLogin::OnClickEnterGuestLogin);
    plain(btnClearData, &PanelLogin::OnClearData);
    if (engine::GameObject* o = btnGIDEnter.Get())
        UIEvent(*o)->onClick = [this](engine::GameObject&) { OnClickGIDLogin(); };
    for (const auto& button : {btnGuest, btnFacebook, btnGid, btnWyGame, btnGameStart, btnOrvoGame, btnOrvoGuest}) {
        if (engine::GameObject* o = button.Get())
            UIEvent(*o)->runClick = [this](engine::GameObject& clicked) { return RoutinePtr(coBtnLogin(&clicked)); };
    }
    if (engine::GameObject* o = btnFight.Get()) {
#ifdef TACTICS_DEVELOPMENT
        UIEvent(*o)->onClick = [](engine::GameObject&) { SceneServices::Game().StartTestBattle(); };
#else
        o->SetActive(false);
#endif
    }
    for (std::size_t i = 0; i < svDevServerlist.size(); ++i) {
        ServerListHandler* row = svDevServerlist[i].Get();
        if (!row) continue;
        row->SetInfo(i < Servers().size() ? &Servers()[i] : nullptr,
                     [this](ServerListHandler& clicked) { cbClickDevServerBtn(&clicked); });
        row->GetGameObject().SetActive(i < Servers().size());
        UIEvent(*row)->onClick = [row](engine::GameObject&) {
            if (row->Callback()) row->Callback()(*row);
        };
    }
    if (engine::UIInput* field = lbAccount.Get()) {
        field->defaultText = GetUIString(7);
        field->onSubmit.Add([this](const std::string&) {
            if (!svDevServerlist.empty()) cbClickDevServerBtn(svDevServerlist.front().Get());
        });
    }
    if (engine::UIInput* field = ipGIDPwd.Get()) field->onSubmit.Add([this](const std::string&) { OnClickGIDLogin(); });
}

void PanelLogin::OnPanelEnable() {
    if (engine::UILabel* label = lbVersion.Get()) label->SetText("ver : " + GetBuildVersion());
    if (engine::UILabel* label = lbPlayerGID.Get()) {
        const std::string gid = ClientPrefs::PlayerGID();
        label->SetText(gid.empty() ? std::string() : "GID: " + gid);
    }
    UpdateLoginBtn();
    OnBtnStart();
    MarkUIDirty();
}

void PanelLogin::UpdateLoginBtn() {
    for (const auto& button : {btnAccount, btnFacebook, btnGuest, btnWyGame, btnGid, btnGameStart, btnOrvoGame,
                               btnOrvoGuest, btnFight, btnClearData})
        Show(button, false);
    Show(lbPlayerGID, true);
    Show(tfLogin, false);
    Show(tfDevSelectServer, false);
    Show(tfGIDLogin, false);
    Show(btnStart, true);
}

void PanelLogin::OnBtnStart() {
    Show(tfLogin, true);
    Show(btnStart, false);
}

void PanelLogin::OnPanelDirty() {
    UpdateLoginStaus();
    if (HasPublisherSdk) {
        // No token is ever held without the SDK; the platform's button signs in.
        Show(btnOrvoGame, true);
        Show(btnGameStart, false);
    } else {
        Show(btnGuest, true);
        Show(btnGid, true);
    }
#ifdef TACTICS_DEVELOPMENT
    Show(btnAccount, true);
    Show(btnFight, true);
#endif
}

void PanelLogin::UpdateLoginStaus() {
    const bool idle = !LoginUnderWay();
    if (Shown(tfLogin)) {
        for (const auto& button : {btnAccount, btnFacebook, btnFight, btnGid, btnGuest}) Enable(button.Get(), idle);
    } else if (Shown(tfDevSelectServer)) {
        for (const auto& row : svDevServerlist)
            if (row && row->GetGameObject().ActiveSelf()) Enable(&row->GetGameObject(), idle);
    } else if (Shown(tfGIDLogin)) {
        Enable(btnGIDEnter.Get(), idle);
    }
}

Task PanelLogin::coBtnLogin(engine::GameObject* button) {
    if (button == nullptr) co_return;
    if (button == btnGuest.Get()) {
        if (LoginUnderWay()) co_return;
        Log::Info("click login - guest");
        const QXPlugin::Args args = CommonArgs();
        SceneGlobal::SetLoginState(eLoginState::Account);
        QXPlugin::Instance()->LoginGuest(args);
        MarkUIDirty();
    } else if (button == btnFacebook.Get()) {
        Log::Info("click login - facebook");
    } else if (button == btnGameStart.Get() || button == btnOrvoGame.Get() || button == btnOrvoGuest.Get()) {
        Log::Info(button == btnGameStart.Get() ? "click login - game start" : "click login - orvo game");
        // The platform's sign-in needs the publisher SDK; without it the
        // platform account is never signed in and nothing is sent.
        if (QXOrvoGamePlugin::curOrvoState != QXOrvoGamePlugin::eOrvoPluginState::Game) {
            Log::Warn("PanelLogin: the platform account is not signed in; no platform sign-in");
            co_return;
        }
    } else if (button == btnGid.Get()) {
        OpenGIDPage();
    }
    co_return;
}

void PanelLogin::OpenGIDPage() {
    Show(tfLogin, false);
    Show(tfGIDLogin, true);
    Show(btnCloseGID, true);
    Show(showGusetAccount, false);
    Show(tfGIDAccount, true);
    const std::string gidAccount = ClientPrefs::LoginGIDAcc();
    const bool guest = gidAccount.empty();
    if (engine::UIInput* field = ipGID.Get()) field->SetValue(guest ? ClientPrefs::LoginGuestAcc() : gidAccount);
    if (engine::UIInput* field = ipGIDPwd.Get())
        field->SetValue(guest ? ClientPrefs::LoginGuessPwd() : ClientPrefs::LoginGIDPwd());
    MarkUIDirty();
}

bool PanelLogin::OnClickGIDLogin() {
    if (LoginUnderWay()) return false;
    const std::string gid = Typed(ipGID);
    const std::string password = Typed(ipGIDPwd);
    if (gid.empty()) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(10), std::string());
        return false;
    }
    if (password.empty()) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(11), std::string());
        return false;
    }
    Log::Info("click login - GID");
    QXPlugin::Args args = CommonArgs();
    args.emplace_back("szPassword", password);
    args.emplace_back("checkKey", SimpleMd5::Convert(gid + password));
    SceneGlobal::SetLoginState(eLoginState::Account);
    QXPlugin::Instance()->LoginGID(gid, args);
    MarkUIDirty();
    return true;
}

void PanelLogin::OnClickLeaveGID() {
    Show(tfLogin, true);
    Show(tfGIDLogin, false);
    MarkUIDirty();
}

void PanelLogin::RequireShowGIDAccount(const std::string& guestAccount, const std::string& password) {
    if (QXPlugin::CurrentTokenType() != QXPlugin::TOKEN_TYPE_GUEST) return;
    // The page the player must note from shows alone: drawn over the login
    // group, the id and password were unreadable.
    if (!noteShown_) loginGroupBeforeNote_ = Shown(tfLogin);
    noteShown_ = true;
    Show(tfLogin, false);
    Show(tfGIDLogin, true);
    Show(btnCloseGID, false);
    Show(showGusetAccount, true);
    Show(tfGIDAccount, false);
    if (engine::UILabel* label = lbGuestAccount.Get()) label->SetText(guestAccount);
    if (engine::UILabel* label = lbGuestPwd.Get()) label->SetText(password);
}

void PanelLogin::OnClickEnterGuestLogin() {
    if (QXPlugin::CurrentTokenType() != QXPlugin::TOKEN_TYPE_GUEST) return;
    if (noteShown_) {
        noteShown_ = false;
        Show(tfGIDLogin, false);
        Show(tfLogin, loginGroupBeforeNote_);
        MarkUIDirty();
    }
    if (SceneGlobal* global = SceneGlobal::Instance()) global->LoginServer();
}

void PanelLogin::OnBtnAccount() {
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    if (engine::UIInput* field = lbAccount.Get()) field->SetValue(ClientPrefs::LoginAccount());
    Show(tfDevSelectServer, true);
    Show(tfLogin, false);
    MarkUIDirty();
}

void PanelLogin::OnLeaveServer() {
    Show(tfLogin, true);
    Show(tfDevSelectServer, false);
    MarkUIDirty();
}

bool PanelLogin::cbClickDevServerBtn(ServerListHandler* row) {
    // Release builds do not show the developer's page; unattended runs
    // (--account) still sign in through it, and the binder decides.
    if (row == nullptr || LoginUnderWay()) return false;
    const std::string account = Typed(lbAccount);
    if (account.empty()) return false;
    QXPlugin::Args args = CommonArgs();
    // The developer's sign-in names its language as the binder's own tools do.
    args.front().second = "zh_TW";
    args.emplace_back("szWebLoginUID", account);
    args.emplace_back("szSvrIP", row->connectIP);
    args.emplace_back("nSvrPort", std::to_string(row->connectPort));
    args.emplace_back("szSvrAddress", row->serverAddress);
    SceneGlobal::SetLoginState(eLoginState::Account);
    ClientPrefs::SetLoginAccount(account);
    QXPlugin::Instance()->LoginInput(args);
    MarkUIDirty();
    return true;
}

void PanelLogin::OnClearData() {
    Log::Info("click clear data");
    QXPlugin::Instance()->ClearData();
    SceneServices::Global().RequestMsgbox_Confirm(GetUIString(12), std::string());
}

std::vector<std::string> PanelLogin::MissingParts() const {
    std::vector<std::string> missing;
    const auto need = [&missing](const auto& part, const char* name) {
        if (!part) missing.emplace_back(name);
    };
    need(btnStart, "btnStart");
    need(lbVersion, "lbVersion");
    need(lbPlayerGID, "lbPlayerGID");
    need(tfLogin, "tfLogin");
    need(tfDevSelectServer, "tfDevSelectServer");
    need(tfGIDLogin, "tfGIDLogin");
    need(tfGIDAccount, "tfGIDAccount");
    need(showGusetAccount, "showGusetAccount");
    need(btnGuest, "btnGuest");
    need(btnGid, "btnGid");
    need(btnOrvoGame, "btnOrvoGame");
    need(btnGameStart, "btnGameStart");
    need(btnAccount, "btnAccount");
    need(btnFight, "btnFight");
    need(btnLeaveServer, "btnLeaveServer");
    need(lbAccount, "lbAccount");
    need(!svDevServerlist.empty() && static_cast<bool>(svDevServerlist.front()), "svDevServerlist");
    need(ipGID, "ipGID");
    need(ipGIDPwd, "ipGIDPwd");
    need(btnGIDEnter, "btnGIDEnter");
    need(btnCloseGID, "btnCloseGID");
    need(lbGuestAccount, "lbGuestAccount");
    need(lbGuestPwd, "lbGuestPwd");
    need(btnGuestEnter, "btnGuestEnter");
    return missing;
}

} // namespace game
