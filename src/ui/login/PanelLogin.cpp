/*
 * Runs the login screen: it switches between the screen's pages and turns clicks into sign-in
 * requests to QXPlugin. Texts and handlers are attached once when the panel awakes, and every
 * activation returns to the login group. Each sign-in path moves SceneGlobal's login state to
 * Account before it sends its request, and LoginUnderWay reads that state to refuse a second
 * attempt and to disable buttons. Handlers change data or pages and mark the panel dirty;
 * OnPanelDirty then brings the buttons into line. Flows that wait for a message box, a plug-in or
 * a timer are coroutines.
 */
#include "ui/login/PanelLogin.h"

#include "battle/GameGlobal.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "assets/QxAssetManager.h"
#include "core/QxWaitForSeconds.h"
#include "core/SimpleMd5.h"
#include "core/TweenForCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/system/DataFolder.h"
#include "engine/core/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/core/Engine.h"
#include "player/platform/QXWyGameMobile.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/AudioManager.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace game {

namespace {

using Language = VyrGlobal::eLanguageMode;
// MAX is itself a valid mode, hence the + 1. The value bounds the indexes of btnLangs, where a
// button's place in the list is its language's enum value.
constexpr std::size_t LanguageModes = static_cast<std::size_t>(Language::MAX) + 1;
constexpr float MsgboxPollSeconds = 0.5f;
constexpr float LanguageRowHeight = 90.0f;

// A static inside the function exists from its first use, so the list can be set before any login
// panel is made and is shared by all of them.
std::vector<ServerEntryData>& Servers() {
    static std::vector<ServerEntryData> servers;
    return servers;
}

// Parts that the template lacks are skipped, which lets the page switches below go without checks.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}

// A missing object counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

// Objects without a UIButton are left as they are.
void Enable(engine::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::UIButton>()) button->SetIsEnabled(enabled);
}

// A missing field reads as empty, which the callers treat like a field left blank.
std::string Typed(const engine::Ref<engine::UIInput>& input) { return input ? input->Value() : std::string(); }

} // namespace

// A null entry leaves the row as it was, its callback included. InitEventListener passes null for
// rows that have no server and hides those rows.
void ServerListHandler::SetInfo(const ServerEntryData* entry, ClickCallback callback) {
    if (entry == nullptr) return;
    if (engine::UILabel* label = lbServerName.Get()) label->SetText(entry->name);
    connectIP = entry->connectIP;
    connectPort = entry->connectPort;
    serverAddress = entry->domainName;
    serverName = entry->name;
    callback_ = std::move(callback);
}

// The rows are filled when the panel awakes, so the list has to be set before that; a later list
// does not reach rows already filled.
void PanelLogin::SetServerList(std::vector<ServerEntryData> servers) { Servers() = std::move(servers); }
const std::vector<ServerEntryData>& PanelLogin::ServerList() { return Servers(); }

std::string PanelLogin::GetBuildVersion() { return std::to_string(VyrGlobal::buildNumber); }

// The order matters: cbClickDevServerBtn replaces the language through front(), so szLocLanguage
// must stay the first entry.
QXPlugin::Args PanelLogin::CommonArgs() {
    return {
        // The device's language, not the game's: the binder reports where players come from.
        {"szLocLanguage", engine::DeviceLocale::LanguageName()},
        {"nLoginDeviceFromValue", std::to_string(QXPlugin::LoginDeviceID)},
        {"nLoginAppVersion", GetBuildVersion()},
    };
}

// Relies on the order of eLoginState: every state after Account_Fail counts as a sign-in in
// progress, while Account_Fail itself and those before it allow a new attempt.
bool PanelLogin::LoginUnderWay() { return SceneGlobal::LoginState > eLoginState::Account_Fail; }

void PanelLogin::OnPanelAwake() {
    // Comes before SetTexts, whose GetUIString calls give only a text number and no panel.
    SetUIStringType(PanelUiDefine::PANEL_LOGIN);
    ILoginPanel::Register(this);
    SetTexts();
    InitEventListener();
}

// Writes all fixed captions. btnSetTest and btnTestEvent are not in the table because they show
// current values, which OnPanelDirty writes.
void PanelLogin::SetTexts() {
    const std::pair<const engine::Ref<engine::GameObject>*, int> buttons[] = {
        {&btnStart, StartString},
        {&btnGuest, GuestString},
        {&btnGid, GameIDSignInString},
        {&btnOrvoGame, PlatformSignInString},
        {&btnGameStart, StartGameString},
        {&btnOrvoGuest, PlatformGuestString},
        {&btnFacebook, SocialSignInString},
        {&btnWyGame, GameHallString},
        {&btnAccount, DeveloperAccountString},
        {&btnFight, TestBattleString},
        {&btnClearData, ClearDataString},
        {&btnLeaveServer, BackString},
        {&btnGIDEnter, LogInString},
        {&btnCloseGID, BackString},
        {&btnGuestEnter, EnterGameString},
        {&btnGuestTakePhoto, SavePictureString},
        {&btnReplay, ReplayString},
        {&btnSelectLoginServer, ChooseServerString},
        {&btnLeaveSelectServer, BackString},
        {&btnIntroAnimClose, SkipString},
        {&btnLanguage, LanguageString},
        {&btnIntroAnim, IntroString},
        {&btnTutorial, TutorialStagesString},
        {&btnLeaveLangs, BackString},
        {&btnBackTut, BackString},
    };
    for (const auto& [button, text] : buttons)
        if (engine::GameObject* o = button->Get()) SetButtonText(o, GetUIString(text));
    // The captions of the pages.
    const std::pair<const char*, int> captions[] = {
        {"tfGIDLogin/tfGIDAccount/caption", GameIDSignInString},
        {"tfGIDLogin/tfGIDAccount/gidCaption", GameIDString},
        {"tfGIDLogin/tfGIDAccount/pwdCaption", PasswordString},
        {"tfGIDLogin/showGusetAccount/caption", GuestAccountString},
        {"tfDevSelectServer/caption", ServerString},
        {"gpLanguage/caption", ChooseLanguageString},
        {"tfSelectServer/caption", ServerString},
    };
    // These labels have no field of their own and are found by their path below the panel. A path
    // that no longer matches is passed over silently and leaves the template's text standing, so
    // renaming an object there means changing it here too.
    for (const auto& [path, text] : captions) {
        engine::Transform* found = GetTransform().Find(path);
        engine::UILabel* label = found ? found->GetGameObject().GetComponent<engine::UILabel>() : nullptr;
        if (label) label->SetText(GetUIString(text));
    }
    if (engine::UIInput* field = ipGID.Get()) field->defaultText = GetUIString(GameIDString);
    if (engine::UIInput* field = ipGIDPwd.Get()) field->defaultText = GetUIString(PasswordString);
}

// Attaches every handler of the screen, once per panel. Buttons missing from the template are
// skipped.
void PanelLogin::InitEventListener() {
    // For handlers that finish within the click.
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
    plain(btnGuestTakePhoto, &PanelLogin::OnClickTakeGIDPhoto);
    plain(btnSelectLoginServer, &PanelLogin::OnClickSelectLoginServer);
    plain(btnLeaveSelectServer, &PanelLogin::OnClickLeaveSelectLoginServer);
    // For handlers that have to wait, such as for a typed value: the click yields a routine to
    // run.
    const auto task = [this](const engine::Ref<engine::GameObject>& object, Task (PanelLogin::*handler)()) {
        if (engine::GameObject* o = object.Get())
            UIEvent(*o)->runClick = [this, handler](engine::GameObject&) { return RoutinePtr((this->*handler)()); };
    };
    task(btnSetTest, &PanelLogin::OnBtnSettest);
    task(btnTestEvent, &PanelLogin::OnBtnTestEvent);
    task(btnReplay, &PanelLogin::OnBtnReplay);
    // No server is offered for choice here: every row stays hidden.
    for (const auto& row : svLoginServerlist)
        if (row) row->GetGameObject().SetActive(false);
    plain(btnTutorial, &PanelLogin::OnTutorial);
    plain(btnBackTut, &PanelLogin::OnBackTutorial);
    plain(btnIntroAnim, &PanelLogin::OnPlayIntroAnimation);
    plain(btnIntroAnimClose, &PanelLogin::OnCloseIntroAnimation);
    plain(btnLanguage, &PanelLogin::OnBtnLanguage);
    plain(btnLeaveLangs, &PanelLogin::OnBtnLeaveLangs);
    for (std::size_t i = 0; i < btnLevel.size(); ++i) {
        engine::GameObject* o = btnLevel[i].Get();
        if (!o) continue;
        // Copied into the handler, because i has moved on by the time of a click. Button 2 starts
        // stage FirstTutorialStage + 2.
        const int index = static_cast<int>(i);
        UIEvent(*o)->onClick = [this, index](engine::GameObject&) { goTutLevel(index); };
        // A stage that does not exist leaves the template's caption.
        if (const SingleStage* stage = StageManager::Instance().GetItem(FirstTutorialStage + index))
            SetButtonText(o, stage->Name, engine::Color::White());
    }
    // Remembered before UpdateLanguageMode moves any button, since every later layout of the list
    // is measured from this place.
    if (!btnLangs.empty() && btnLangs.front()) languageTop_ = btnLangs.front()->GetTransform().LocalPosition();
    // The button's index is its language's enum value, and buttons beyond the known modes get no
    // handler.
    for (std::size_t j = 0; j < btnLangs.size() && j < LanguageModes; ++j) {
        engine::GameObject* o = btnLangs[j].Get();
        if (!o) continue;
        const auto mode = static_cast<Language>(j);
        UIEvent(*o)->runClick = [this, mode](engine::GameObject&) { return RoutinePtr(coLanguage(mode)); };
    }
    // Needs a lambda of its own because OnClickGIDLogin returns a bool, while plain takes handlers
    // without a result.
    if (engine::GameObject* o = btnGIDEnter.Get())
        UIEvent(*o)->onClick = [this](engine::GameObject&) { OnClickGIDLogin(); };
    // All of these share one handler, which tells them apart by the clicked object.
    for (const auto& button : {btnGuest, btnFacebook, btnGid, btnWyGame, btnGameStart, btnOrvoGame, btnOrvoGuest}) {
        if (engine::GameObject* o = button.Get())
            UIEvent(*o)->runClick = [this](engine::GameObject& clicked) { return RoutinePtr(coBtnLogin(&clicked)); };
    }
#ifdef TACTICS_DEVELOPMENT
    // Development builds only: a long press on the version label toggles the developer's buttons.
    if (engine::UILabel* version = lbVersion.Get()) UIEvent(*version)->onLongPress = [this](engine::GameObject&) { ShowDev(); };
#endif
    if (engine::GameObject* o = btnFight.Get()) {
#ifdef TACTICS_DEVELOPMENT
        UIEvent(*o)->runClick = [](engine::GameObject&) { return RoutinePtr(OnFight()); };
#else
        // Without a battle to start, the button is hidden and gets no handler.
        o->SetActive(false);
#endif
    }
    for (std::size_t i = 0; i < svDevServerlist.size(); ++i) {
        ServerListHandler* row = svDevServerlist[i].Get();
        if (!row) continue;
        // With five rows and three servers, rows 3 and 4 get null here and are hidden by the next
        // statement.
        row->SetInfo(i < Servers().size() ? &Servers()[i] : nullptr,
                     [this](ServerListHandler& clicked) { cbClickDevServerBtn(&clicked); });
        row->GetGameObject().SetActive(i < Servers().size());
        // The callback is looked up at the time of the click, so one set by a later SetInfo is
        // used without attaching the handler again.
        UIEvent(*row)->onClick = [row](engine::GameObject&) {
            if (row->Callback()) row->Callback()(*row);
        };
    }
    if (engine::UIInput* field = lbAccount.Get()) {
        field->defaultText = GetUIString(TypeAccountString);
        // Submitting the account field acts like a click on the first server row; an empty
        // reference there is refused by cbClickDevServerBtn.
        field->onSubmit.Add([this](const std::string&) {
            if (!svDevServerlist.empty()) cbClickDevServerBtn(svDevServerlist.front().Get());
        });
    }
    if (engine::UIInput* field = ipGIDPwd.Get()) field->onSubmit.Add([this](const std::string&) { OnClickGIDLogin(); });
}

// Brings the screen to the same starting point on every activation, whatever page was open before.
void PanelLogin::OnPanelEnable() {
    if (engine::UILabel* label = lbVersion.Get()) label->SetText("ver : " + GetBuildVersion());
    if (engine::UILabel* label = lbPlayerGID.Get()) {
        const std::string gid = ClientPrefs::PlayerGID();
        // Without a stored id the label is blank instead of showing a bare prefix.
        label->SetText(gid.empty() ? std::string() : "GID: " + gid);
    }
    Show(lbCurSelectServer, false);
    Show(btnSelectLoginServer, false);
    UpdateLoginBtn();
    // Follows UpdateLoginBtn, which has just shown the start button and hidden the login group.
    // This call swaps the two, so the player lands on the login group directly.
    OnBtnStart();
    // Needed after UpdateLoginBtn, which hid both main sign-in buttons; OnPanelDirty shows the one
    // that applies.
    MarkUIDirty();
}

// Hides every sign-in and tool button and all three pages listed here, leaving only the start
// button and the id label. Buttons come back only where other code shows them, as OnPanelDirty and
// ShowDev do.
void PanelLogin::UpdateLoginBtn() {
    for (const auto& button : {btnAccount, btnFacebook, btnGuest, btnWyGame, btnGid, btnGameStart, btnOrvoGame,
                               btnOrvoGuest, btnFight, btnSetTest, btnTestEvent, btnReplay, btnLanguage,
                               btnIntroAnim, btnClearData})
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

// Derives the visible state from the login state, the stored test values and the publisher's
// token. Code that changes one of these has to mark the panel dirty.
void PanelLogin::OnPanelDirty() {
    UpdateLoginStaus();
    if (engine::GameObject* o = btnSetTest.Get()) SetButtonText(o, std::to_string(GameGlobal::Instance().TestHeroID()));
    if (engine::GameObject* o = btnTestEvent.Get()) SetButtonText(o, std::to_string(ClientPrefs::TestStage()));
    // One way in: the platform's sign-in, or the game start once the
    // publisher holds a token (it marks the screen dirty when that changes).
    const bool tokenHeld = !QXOrvoGamePlugin::getOwnerAccessToken().empty();
    // The two conditions are opposites, so exactly one of the two buttons is switched on.
    Show(btnOrvoGame, !tokenHeld);
    Show(btnGameStart, tokenHeld);
}

// Enables or disables the buttons of the page in front while a sign-in runs. Only the first page
// found active is handled, so switching pages needs another pass; that is why the page handlers
// mark the panel dirty.
void PanelLogin::UpdateLoginStaus() {
    const bool idle = !LoginUnderWay();
    if (Shown(tfLogin)) {
        for (const auto& button : {btnAccount, btnFacebook, btnFight, btnGid, btnGuest}) Enable(button.Get(), idle);
    } else if (Shown(tfDevSelectServer)) {
        // Hidden rows stand for no server and are left out.
        for (const auto& row : svDevServerlist)
            if (row && row->GetGameObject().ActiveSelf()) Enable(&row->GetGameObject(), idle);
    } else if (Shown(tfGIDLogin)) {
        Enable(btnGIDEnter.Get(), idle);
    } else if (Shown(tfSelectServer)) {
        for (const auto& row : svLoginServerlist)
            if (row && row->GetGameObject().ActiveSelf()) Enable(&row->GetGameObject(), idle);
    }
}

// Handles all sign-in buttons by comparing the clicked object with each field.
Task PanelLogin::coBtnLogin(engine::GameObject* button) {
    // Has to come first: an optional button that is absent also yields null, and a null click
    // would match it.
    if (button == nullptr) co_return;
    if (button == btnGuest.Get()) {
        if (LoginUnderWay()) co_return;
        Log::Info("click login - guest");
        const QXPlugin::Args args = CommonArgs();
        // Set before the request, so that a reply which changes the state during the call is not
        // overwritten afterwards.
        SceneGlobal::SetLoginState(eLoginState::Account);
        QXPlugin::Instance()->LoginGuest(args);
        MarkUIDirty();
    } else if (button == btnFacebook.Get()) {
        Log::Info("click login - facebook");
    } else if (button == btnGameStart.Get() || button == btnOrvoGame.Get()) {
        Log::Info(button == btnGameStart.Get() ? "click login - game start" : "click login - orvo game");
        // The 1 asks for a normal sign-in; the guest branch below passes 0.
        co_yield RoutinePtr(coOrvoGameLogin(1));
    } else if (button == btnOrvoGuest.Get()) {
        Log::Info("click login - orvo guest");
        // The guest button first offers a real sign-in. Any answer other than Yes, closing the box
        // included, leads on to the second question, and only a Yes there goes on as a guest.
        auto choice = SceneServices::Global().RequestMsgbox_Custom(
            GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, PlatformSignInQuestion),
            GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, SignInString),
            GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, NotNowString));
        co_yield choice;
        if (choice->ack == MsgboxAck::Yes) {
            co_yield RoutinePtr(coOrvoGameLogin(1));
            // Keeps a player who chose to sign in from being asked the guest question as well.
            co_return;
        }
        auto asGuest = SceneServices::Global().RequestMsgbox_YesNo(
            GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, PlatformGuestQuestion), false);
        co_yield asGuest;
        if (asGuest->ack == MsgboxAck::Yes) co_yield RoutinePtr(coOrvoGameLogin(0));
    } else if (button == btnGid.Get()) {
        OpenGIDPage();
    }
    co_return;
}

// Goes through the publisher's update check and sign-in and only then asks the game's own sign-in
// with the token gained. Every early exit leaves the login state untouched, so the buttons stay
// usable for another try.
Task PanelLogin::coOrvoGameLogin(int type) {
    co_yield QXOrvoGamePlugin::coOrvoCheckUpdate();
    // During maintenance the plug-in's sign-in is not even opened.
    if (QXOrvoGamePlugin::IsMaintenance()) co_return;
    co_yield QXOrvoGamePlugin::coOrvoLoginPlugin(type);
    // What the player is told of a failed sign-in is the publisher plug-in's.
    if (QXOrvoGamePlugin::curOrvoState != QXOrvoGamePlugin::eOrvoPluginState::Game) co_return;
    const std::string userKey = QXOrvoGamePlugin::ownerUserKey;
    const std::string accessToken = QXOrvoGamePlugin::getOwnerAccessToken();
    // The request needs both values, so one of them missing ends the attempt.
    if (userKey.empty() || accessToken.empty()) {
        Log::Warn("LoginData is NULL!!!");
        co_return;
    }
    // The token is held by now, so the redraw replaces the platform's sign-in button with the game
    // start.
    MarkUIDirty();
    QXPlugin::Args args = CommonArgs();
    args.emplace_back("szUserKey", userKey);
    QXOrvoGamePlugin::spriglyTrackSequentialEvents(QXOrvoGamePlugin::SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL,
                                                   "SDK_VERIFY_S");
    SceneGlobal::SetLoginState(eLoginState::Account);
    QXPlugin::Instance()->LoginOrvoGame(accessToken, args);
}

// Connects first, then signs in with the id and key of the connector's reply. A connector that is
// not ready or has no login data ends the attempt before the login state is raised.
Task PanelLogin::coWyGameMobileLogin() {
    QXWyGameMobile& connector = *QXWyGameMobile::Instance();
    co_yield RoutinePtr(connector.coConnectWyGameMobile());
    if (!connector.isInit()) {
        Log::Warn("QXWyGameMobile not init !!!!");
        co_return;
    }
    if (!connector.resLoginData()) {
        Log::Warn("LoginData is NULL!!!");
        co_return;
    }
    // Works on its own copy of the reply for the rest of the sign-in.
    const ResponseLoginData data = *connector.resLoginData();
    QXPlugin::Args args = CommonArgs();
    args.emplace_back("openkey", data.openkey);
    SceneGlobal::SetLoginState(eLoginState::Account);
    QXPlugin::Instance()->LoginWyGame(data.openid, args);
}

// A reply of 0 needs no action; any other value tells the player and ends the game.
void PanelLogin::cbConnectWyGame(int reply, int errorCode) {
    if (reply == 0) return;
    Log::Warn("無法與遊戲大廳建立連線, 請從大廳重啟遊戲... ");
    GetWorker() + RoutinePtr(coGameQuit());
}

// The box only informs: its answer is not looked at, and the game quits once it is closed.
Task PanelLogin::coGameQuit() {
    auto box = SceneServices::Global().RequestMsgbox_Confirm(GameData::GetCommonString(62), std::string());
    co_yield box;
    if (engine::Engine::Exists()) engine::Engine::Current().Quit();
}

// Opens the id page in its entry form. The same page also holds the guest's note, so both halves
// are set explicitly here, in the opposite way to RequireShowGIDAccount.
void PanelLogin::OpenGIDPage() {
    Show(tfLogin, false);
    Show(tfGIDLogin, true);
    Show(btnCloseGID, true);
    Show(showGusetAccount, false);
    Show(tfGIDAccount, true);
    const std::string gidAccount = ClientPrefs::LoginGIDAcc();
    // Decides the source of both fields together. Without a saved game id, account and password
    // both come from the guest's saved values, so an id is never paired with the password of
    // another account.
    const bool guest = gidAccount.empty();
    if (engine::UIInput* field = ipGID.Get()) field->SetValue(guest ? ClientPrefs::LoginGuestAcc() : gidAccount);
    if (engine::UIInput* field = ipGIDPwd.Get())
        field->SetValue(guest ? ClientPrefs::LoginGuessPwd() : ClientPrefs::LoginGIDPwd());
    MarkUIDirty();
}

// Called by the enter button and by submitting the password field. Returns true only if a request
// was sent; an empty field brings up a message and returns false.
bool PanelLogin::OnClickGIDLogin() {
    if (LoginUnderWay()) return false;
    const std::string gid = Typed(ipGID);
    const std::string password = Typed(ipGIDPwd);
    if (gid.empty()) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(TypeGameIDString), std::string());
        return false;
    }
    if (password.empty()) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(TypePasswordString), std::string());
        return false;
    }
    Log::Info("click login - GID");
    QXPlugin::Args args = CommonArgs();
    args.emplace_back("szPassword", password);
    // The digest covers the id followed directly by the password, with nothing between them: id 12
    // and password ab are hashed as 12ab. The order has to stay as it is for the receiver to get
    // the same value.
    args.emplace_back("checkKey", SimpleMd5::Convert(gid + password));
    SceneGlobal::SetLoginState(eLoginState::Account);
    QXPlugin::Instance()->LoginGID(gid, args);
    MarkUIDirty();
    return true;
}

void PanelLogin::OnClickLeaveGID() {
    Show(tfLogin, true);
    Show(tfGIDLogin, false);
    // The page in front has changed, and UpdateLoginStaus sets only the buttons of that page.
    MarkUIDirty();
}

// Shows a guest the account and password to write down. The login group's state is remembered on
// the first call only: on a repeated call the group is already hidden by this method, and
// remembering that would keep it hidden after the note is closed.
void PanelLogin::RequireShowGIDAccount(const std::string& guestAccount, const std::string& password) {
    if (QXPlugin::CurrentTokenType() != QXPlugin::TOKEN_TYPE_GUEST) return;
    // The page the player must note from shows alone: drawn over the login
    // group, the id and password were unreadable.
    if (!noteShown_) loginGroupBeforeNote_ = Shown(tfLogin);
    noteShown_ = true;
    Show(tfLogin, false);
    Show(tfGIDLogin, true);
    // With the back button gone, the note is left through the enter button, which also continues
    // the sign-in.
    Show(btnCloseGID, false);
    Show(showGusetAccount, true);
    Show(tfGIDAccount, false);
    if (engine::UILabel* label = lbGuestAccount.Get()) label->SetText(guestAccount);
    if (engine::UILabel* label = lbGuestPwd.Get()) label->SetText(password);
}

// Closes the note if one is open, puts the login group back as it was before, and goes on to the
// game server.
void PanelLogin::OnClickEnterGuestLogin() {
    if (QXPlugin::CurrentTokenType() != QXPlugin::TOKEN_TYPE_GUEST) return;
    // Without an open note the pages are left as they are, and only the sign-in continues.
    if (noteShown_) {
        noteShown_ = false;
        Show(tfGIDLogin, false);
        Show(tfLogin, loginGroupBeforeNote_);
        MarkUIDirty();
    }
    if (SceneGlobal* global = SceneGlobal::Instance()) global->LoginServer();
}

// Checks the id, builds the file name from it and leaves the waiting to TakePhoto.
void PanelLogin::OnClickTakeGIDPhoto() {
    if (QXPlugin::CurrentTokenType() != QXPlugin::TOKEN_TYPE_GUEST) return;
    // The game id becomes a file name: only digits are taken.
    const std::string gid = ClientPrefs::PlayerGID();
    // An id of 12345 gives vyr_12345.png, while 12/3 is refused: with digits alone, no separator
    // or dot can lead the path out of the data folder.
    if (gid.empty() || !std::all_of(gid.begin(), gid.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Log::Warn("the guest's game id is no number: no photo");
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(PhotoNotSavedString), std::string());
        return;
    }
    const std::string name = "vyr_" + gid + ".png";
    GetWorker() / RoutinePtr(TakePhoto(engine::DataFolder::PersistentDataPath() / name, name));
}

// Path and name are taken by value because the coroutine goes on after the caller's locals are
// gone.
Task PanelLogin::TakePhoto(std::filesystem::path path, std::string name) {
    // With an error code the file calls below do not throw, and removing a file that is not there
    // is no error.
    std::error_code error;
    // An old photo must not pass for the new one.
    std::filesystem::remove(path, error);
    bool saved = false;
    if (engine::ScreenCapture::CaptureScreenshot(path)) {
        // A frame comes within a few; a run that draws none gives up.
        float waited = 0.0f;
        // The file appears some time after the capture was asked for. The time waited is counted
        // in poll steps, not measured, so the real wait can be somewhat longer than
        // PhotoWaitSeconds.
        while (!std::filesystem::exists(path, error) && waited < PhotoWaitSeconds) {
            co_yield QxWaitForSeconds(PhotoPollSeconds);
            waited += PhotoPollSeconds;
        }
        // Success means both that the file appeared and that the gallery accepted it; the message
        // at the end reports this result.
        if (std::filesystem::exists(path, error)) saved = engine::Gallery::SaveImage(path, PhotoTitle);
        else Log::Warn("the photo {0} did not appear in {1} s", name, PhotoWaitSeconds);
    }
    // The photo shows the guest's password: no copy stays in the game's folder.
    std::filesystem::remove(path, error);
    SceneServices::Global().RequestMsgbox_Confirm(GetUIString(saved ? PhotoSavedString : PhotoNotSavedString),
                                                  std::string());
}

void PanelLogin::OnBtnAccount() {
    // Set as soon as the page opens, before a server is chosen.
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

// Signs in with the typed account on the server of the clicked row. Returns true only if a request
// was sent; a missing row, a sign-in in progress or an empty account gives false without a
// message.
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
    // Kept so that OnBtnAccount can fill the field with it the next time.
    ClientPrefs::SetLoginAccount(account);
    QXPlugin::Instance()->LoginInput(args);
    MarkUIDirty();
    return true;
}

void PanelLogin::OnClearData() {
    Log::Info("click clear data");
    QXPlugin::Instance()->ClearData();
    SceneServices::Global().RequestMsgbox_Confirm(GetUIString(DataClearedString), std::string());
}

// Flips each button by its own state, so a second long press hides what the first one showed.
void PanelLogin::ShowDev() {
    for (const auto& button : {btnAccount, btnFight, btnSetTest, btnReplay, btnFacebook})
        if (engine::GameObject* o = button.Get()) o->SetActive(!o->ActiveSelf());
    MarkUIDirty();
}

namespace {

// A whole decimal number of int's range, nothing else.
std::optional<int> Decimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit. So 42 and -7 are accepted, 42x is refused because the end is not reached, and
    // 99999999999 because it is out of range.
    const auto [rest, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault != std::errc() || rest != end) return std::nullopt;
    return value;
}

} // namespace

// The shared input box of the test tools; callers wait for it and then read the typed text from
// arg.
ISceneGlobal::MsgboxPtr PanelLogin::AskTestValue(const std::string& title, const std::string& text) {
    return SceneServices::Global().RequestMsgbox_InputPage(title, text, 0, std::string(), 0);
}

// Text that is no whole number keeps the stored stage. The redraw puts the current value on the
// button in either case.
Task PanelLogin::OnBtnTestEvent() {
    auto box = AskTestValue(GetUIString(TestStageText), "StageID");
    co_yield box;
    if (const std::optional<int> stage = Decimal(box->arg)) ClientPrefs::SetTestStage(*stage);
    MarkUIDirty();
}

// Like OnBtnTestEvent, but the value is held by GameGlobal. OnFight later tries it as a unit id
// first and as a hero id second.
Task PanelLogin::OnBtnSettest() {
    auto box = AskTestValue(GetUIString(TestHeroText), "HeroID");
    co_yield box;
    if (const std::optional<int> hero = Decimal(box->arg)) GameGlobal::Instance().SetTestHeroID(*hero);
    MarkUIDirty();
}

Task PanelLogin::OnBtnReplay() {
    auto box = AskTestValue(GetUIString(BattleLogNameText), "ReplayName");
    co_yield box;
    onSetReplayID(box->ack, box->arg);
}

// The box's answer is not considered, only the typed name. Builds without TACTICS_DEVELOPMENT
// refuse every name.
bool PanelLogin::onSetReplayID(MsgboxAck, const std::string& text) {
#ifdef TACTICS_DEVELOPMENT
    // The typed name is checked as --battle-log's is before it names a resource.
    return ReplayBattleLauncher::Instance().PlayTypedBattleLog(text);
#else
    Log::Warn("battle logs are played in development builds only");
    return false;
#endif
}

#ifdef TACTICS_DEVELOPMENT
namespace {

// The hero whose first skin is the unit (the test hero is stored as its
// unit); 0 for none.
int HeroOfUnit(int unitID) {
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    // Without the skin table no hero is found, and OnFight falls back to the stored number itself.
    if (!skins) return 0;
    for (const SkinGameData& skin : skins->DataList)
        if (skin.MonsterID == unitID && skin.IndexInHero == 0) return skin.HeroID;
    return 0;
}

} // namespace

// Builds a match by hand, with one local player and the computer opponents of the chosen stage,
// and switches to the battle.
Task PanelLogin::OnFight() {
    ISceneGlobal::MsgboxPtr question = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetUIString(PanelUiDefine::PANEL_LOGIN, UseStageEventsText), false);
    co_yield question;
    const MsgboxAck ack = question->ack;
    // Only closing the box cancels; No also starts a battle, on TrainingStage. The global test
    // values are set after this line, so a cancelled question changes nothing.
    if (ack == MsgboxAck::Close) co_return;
    GameGlobal::TestMode = true;
    GameGlobal::StageID = ack == MsgboxAck::Yes ? ClientPrefs::TestStage() : TrainingStage;
    PlayerGlobal::Instance()->playerID(TestPlayerID);
    ManagerMatch& match = *ManagerMatch::Instance();
    // A match left from before would put its players in the battle.
    match.InitFightInfo();
    auto self = std::make_shared<MatchPlayer>();
    const int testHero = GameGlobal::Instance().TestHeroID();
    const int hero = HeroOfUnit(testHero);
    // The stored number is normally a unit. If a first skin has that unit, its hero is used;
    // otherwise the number is taken as a hero id.
    self->HeroID[0] = hero != 0 ? hero : testHero;
    self->PlayerID = TestPlayerID;
    self->PlayerName = "player1";
    self->TeamID = TestPlayerTeam;
    // The same player object is set as the match's own player and added to the player list, so
    // both views share its state.
    match.Self(self);
    match.PlayerList().push_back(self);
    // A stage that does not exist adds no opponents, and the player enters alone.
    if (const SingleStage* stage = StageManager::Instance().GetItem(GameGlobal::StageID)) {
        for (auto& computer : StageManager::FillEnemyPlayer(ManagerMatch::FIGHT_NONE, *stage, ComputerTeam))
            match.PlayerList().push_back(std::move(computer));
    }
    // Set once all players are in the list and before the switch, so the battle finds a complete
    // match.
    match.SwitchMapState(ManagerMatch::MAP_STATE_READY);
    GameGlobal::SwitchBattle();
}
#endif

void PanelLogin::OnClickSelectLoginServer() {
    Show(tfLogin, false);
    Show(tfSelectServer, true);
}

// Returns through OnBtnStart, which shows the login group and keeps the start button hidden.
void PanelLogin::OnClickLeaveSelectLoginServer() {
    Show(tfSelectServer, false);
    OnBtnStart();
}

// The intro flow goes to the worker because it may have to wait for an open message box first.
void PanelLogin::OnPanelStart() {
    SetCursor();
    GetWorker() + RoutinePtr(coWaitMsgboxIntroAnim());
}

// No texture name means the cursor is left as it is, and an image that cannot be read costs only a
// warning.
void PanelLogin::SetCursor() const {
    if (cursorTexture.empty()) return;
    const engine::ResourceData data = engine::ResourceStore::Shared().Load(cursorTexture);
    // A resource that is missing and one that is no valid PNG both end as an empty image and share
    // the warning below.
    const std::optional<engine::Image> image = data ? engine::Image::DecodePng(data.Bytes()) : std::nullopt;
    if (!image) {
        Log::Warn("the cursor '{0}' cannot be read", cursorTexture);
        return;
    }
    engine::Cursor::SetImage(*image, hotSpot, cursorMode);
}

// Lets any open message box finish before the intro or the music starts. A first run plays the
// intro and goes on to the language list; later runs go straight to the login music.
Task PanelLogin::coWaitMsgboxIntroAnim() {
    while (PanelManager::Instance()->PanelIsActive(PanelMsgbox::PanelName)) co_yield QxWaitForSeconds(MsgboxPollSeconds);
    // OnPlayIntroAnimation sets this flag itself, so the branch applies from the second run on.
    // The close call is used for its last step, which starts the music.
    if (ClientPrefs::IntroAnim()) {
        OnCloseIntroAnimation();
        co_return;
    }
    QXOrvoGamePlugin::spriglyTrackSequentialEvents(QXOrvoGamePlugin::SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, "INTRO_S");
    OnPlayIntroAnimation();
    while (ins_IntroAnim && !ins_IntroAnim->ActiveSelf()) co_yield QxWaitForSeconds(MsgboxPollSeconds);
    QXOrvoGamePlugin::spriglyTrackSequentialEvents(QXOrvoGamePlugin::SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, "INTRO_E");
    OnBtnLanguage();
}

void PanelLogin::OnPlayIntroAnimation() {
    // With the intro disabled the close path still has to run, because it is what starts the login
    // music.
    if (DISABLE_INTRO_ANIM) {
        OnCloseIntroAnimation();
        return;
    }
    // A second request while an intro is on screen is ignored, so there is never more than one
    // copy.
    if (ins_IntroAnim) return;
    // Marks this run for the timers below. If run 1 is skipped and run 2 started, the timers of
    // run 1 find serial 2 and do nothing.
    const int serial = ++playIntroSerial;
    if (AudioManager::IsTouched()) AudioManager::Instance()->StopBgm();
    // Shown before loading begins; every way out through OnCloseIntroAnimation hides both again.
    Show(btnIntroAnimClose, true);
    Show(introAnimBlocker, true);
    // Saved at the start of the intro, not at its end, so a player who quits halfway is not made
    // to watch it on the next run.
    if (!ClientPrefs::IntroAnim()) {
        ClientPrefs::SetIntroAnim(true);
        ClientPrefs::Save();
    }
    auto intro = QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>(IntroAnimationAsset);
    // The intro is placed beside this panel under the same parent, not inside it, so without a
    // parent it cannot be shown.
    engine::Transform* parent = GetTransform().Parent();
    if (!intro || !parent) {
        // Nothing to play: the screen comes up as at the intro's end.
        Log::Warn("the intro '{0}' cannot be shown", IntroAnimationAsset);
        OnCloseIntroAnimation();
        return;
    }
    ins_IntroAnim = intro->Instantiate(parent);
    // The intro's sound takes the place of the music stopped above and so follows the music
    // volume.
    if (auto* audio = ins_IntroAnim->GetComponentInChildren<engine::AudioSource>()) audio->SetVolume(ClientPrefs::VolumeBgm());
    // Each timer acts only for the run that started it: a skipped and
    // replayed intro is closed 38 s after its own start.
    const auto current = [this, serial] { return playIntroSerial == serial && ins_IntroAnim; };
    // The first timer brings the login screen up and unblocks it while the intro object is left in
    // place; the second one removes that object.
    auto showScreen = TweenForCoroutine::WaitAndDo(IntroShowScreenSeconds, [this, current] {
        if (!current()) return;
        if (engine::TweenComponent* tween = bgTweener.Get()) tween->PlayForward();
        Show(introAnimBlocker, false);
        Show(btnIntroAnimClose, false);
    });
    auto close = TweenForCoroutine::WaitAndDo(IntroCloseSeconds, [this, current] {
        if (current()) OnCloseIntroAnimation();
    });
    GetWorker() + RoutinePtr(std::move(showScreen));
    GetWorker() + RoutinePtr(std::move(close));
}

// The common end for a skipped, finished, disabled or failed intro and for runs that play none. It
// works without an intro object and always starts the login music.
void PanelLogin::OnCloseIntroAnimation() {
    Show(introAnimBlocker, false);
    Show(btnIntroAnimClose, false);
    if (engine::GameObject* intro = ins_IntroAnim.Get()) engine::Object::Destroy(intro);
    // Cleared at once, because the timers and the next OnPlayIntroAnimation test this reference to
    // see whether an intro is running.
    ins_IntroAnim = nullptr;
    SceneBase::PlayBgm(LoginMusic);
}

void PanelLogin::OnBtnLanguage() {
    // Runs before the list is shown, so the player does not see old places or marks.
    UpdateLanguageMode();
    Show(gpLanguage, true);
}

void PanelLogin::OnBtnLeaveLangs() { Show(gpLanguage, false); }

// Lays out the list afresh: hides languages not on offer, closes the gaps they leave and marks the
// current language.
void PanelLogin::UpdateLanguageMode() {
    const Language current = VyrGlobal::Instance().languageMode();
    // The offered languages stand one under the other from the first place down.
    int row = 0;
    for (std::size_t i = 0; i < btnLangs.size(); ++i) {
        engine::GameObject* o = btnLangs[i].Get();
        if (!o) continue;
        const auto mode = static_cast<Language>(i);
        // The index check comes first, so that a button beyond the known modes is never asked
        // about and counts as not offered.
        const bool offered = i < LanguageModes && VyrGlobal::isCanUseLanguage(mode);
        o->SetActive(offered);
        if (offered) {
            glm::vec3 at = languageTop_;
            // Only offered languages advance the row. If modes 0 and 2 are on offer, mode 0 stands
            // at the first place and mode 2 stands 90 below it.
            at.y -= LanguageRowHeight * static_cast<float>(row++);
            o->GetTransform().SetLocalPosition(at);
        }
        if (auto* toggle = o->GetComponent<UISwitch>()) {
            toggle->SetEnabled(offered);
            toggle->SetToggle(mode == current);
        }
    }
}

// Asks before switching; any answer other than Yes leaves the language as it is.
Task PanelLogin::coLanguage(Language mode) {
    if (!VyrGlobal::isCanUseLanguage(mode)) co_return;
    // This question belongs to the settings panel's texts, so that panel is named explicitly.
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, ChangeLanguageQuestion), false);
    co_yield box;
    if (box->ack != MsgboxAck::Yes) co_return;
    UpdateLanguageMode();
    VyrGlobal::Instance().ChangeLanguage(mode);
}

void PanelLogin::OnTutorial() {
    Show(tfLogin, false);
    Show(tfTutorial, true);
}

void PanelLogin::OnBackTutorial() {
    Show(tfLogin, true);
    Show(tfTutorial, false);
}

// The index counts from 0. Steps left from an earlier tutorial are reset before the stage is
// requested, so the new one begins at its first step.
void PanelLogin::goTutLevel(int index) {
    TutorialState::Instance().ResetSteps();
    StageManager::Instance().RequestTutorialStage(FirstTutorialStage + index);
}

// Binds the template's keys to the fields, once, on the first call. Buttons marked optional may be
// absent, which is why the handlers check every reference; btnLangs needs at least one button for
// each language mode.
const engine::TemplateParts<PanelLogin>& PanelLogin::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelLogin>()
        .Object("btnStart", &PanelLogin::btnStart)
        .Component("lbVersion", &PanelLogin::lbVersion)
        .Component("lbPlayerGID", &PanelLogin::lbPlayerGID)
        .Object("tfLogin", &PanelLogin::tfLogin)
        .Object("tfDevSelectServer", &PanelLogin::tfDevSelectServer)
        .Object("tfGIDLogin", &PanelLogin::tfGIDLogin)
        .Object("tfGIDAccount", &PanelLogin::tfGIDAccount)
        .Object("showGusetAccount", &PanelLogin::showGusetAccount)
        .Object("btnGuest", &PanelLogin::btnGuest)
        .Object("btnFacebook", &PanelLogin::btnFacebook, optional)
        .Object("btnGid", &PanelLogin::btnGid)
        .Object("btnWyGame", &PanelLogin::btnWyGame, optional)
        .Object("btnOrvoGame", &PanelLogin::btnOrvoGame)
        .Object("btnOrvoGuest", &PanelLogin::btnOrvoGuest, optional)
        .Object("btnGameStart", &PanelLogin::btnGameStart)
        .Object("btnAccount", &PanelLogin::btnAccount)
        .Object("btnFight", &PanelLogin::btnFight)
        .Object("btnClearData", &PanelLogin::btnClearData, optional)
        .Object("btnLeaveServer", &PanelLogin::btnLeaveServer)
        .Component("lbAccount", &PanelLogin::lbAccount)
        .Components("svDevServerlist", &PanelLogin::svDevServerlist)
        .Component("ipGID", &PanelLogin::ipGID)
        .Component("ipGIDPwd", &PanelLogin::ipGIDPwd)
        .Object("btnGIDEnter", &PanelLogin::btnGIDEnter)
        .Object("btnCloseGID", &PanelLogin::btnCloseGID)
        .Component("lbGuestAccount", &PanelLogin::lbGuestAccount)
        .Component("lbGuestPwd", &PanelLogin::lbGuestPwd)
        .Object("btnGuestEnter", &PanelLogin::btnGuestEnter)
        .Object("btnGuestTakePhoto", &PanelLogin::btnGuestTakePhoto)
        .Object("btnSetTest", &PanelLogin::btnSetTest)
        .Object("btnTestEvent", &PanelLogin::btnTestEvent)
        .Object("btnReplay", &PanelLogin::btnReplay)
        .Object("tfSelectServer", &PanelLogin::tfSelectServer)
        .Components("svLoginServerlist", &PanelLogin::svLoginServerlist, optional)
        .Component("lbCurSelectServer", &PanelLogin::lbCurSelectServer)
        .Object("btnSelectLoginServer", &PanelLogin::btnSelectLoginServer)
        .Object("btnLeaveSelectServer", &PanelLogin::btnLeaveSelectServer)
        .Object("tfTutorial", &PanelLogin::tfTutorial)
        .Object("btnTutorial", &PanelLogin::btnTutorial)
        .Object("btnBackTut", &PanelLogin::btnBackTut)
        .Objects("btnLevel", &PanelLogin::btnLevel)
        .Object("gpLanguage", &PanelLogin::gpLanguage)
        .Object("btnLanguage", &PanelLogin::btnLanguage)
        .Object("btnLeaveLangs", &PanelLogin::btnLeaveLangs)
        .Objects("btnLangs", &PanelLogin::btnLangs, engine::PartCount::AtLeast(LanguageModes))
        .Object("btnIntroAnim", &PanelLogin::btnIntroAnim)
        .Object("btnIntroAnimClose", &PanelLogin::btnIntroAnimClose)
        .Object("introAnimBlocker", &PanelLogin::introAnimBlocker)
        .Component("bgTweener", &PanelLogin::bgTweener)
        .Value("cursorTexture", &PanelLogin::cursorTexture)
        .Custom("hotSpot",
                [](PanelLogin& panel, const nlohmann::json& p, engine::TemplateContext& x) {
                    // A key that gives no value keeps the default. Fractions are cut off towards
                    // zero, so 7.9 becomes 7.
                    if (const auto spot = engine::TemplateValues::Vec2(p, "hotSpot", x))
                        panel.hotSpot = glm::ivec2(static_cast<int>(spot->x), static_cast<int>(spot->y));
                })
        .Custom("cursorMode",
                [](PanelLogin& panel, const nlohmann::json& p, engine::TemplateContext& x) {
                    // Auto is accepted but changes nothing, so the field keeps its initial mode;
                    // any other unknown word is reported as a template error.
                    if (const auto mode = engine::TemplateValues::String(p, "cursorMode", x)) {
                        if (*mode == "ForceSoftware") panel.cursorMode = engine::Cursor::Mode::ForceSoftware;
                        else if (*mode != "Auto") x.Error("\"cursorMode\" is Auto or ForceSoftware");
                    }
                })
        .Value("DISABLE_INTRO_ANIM", &PanelLogin::DISABLE_INTRO_ANIM);
    return parts;
}

std::vector<std::string> PanelLogin::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
