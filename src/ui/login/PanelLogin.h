#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneLogin.h"
#include "scenes/VyrGlobal.h"
#include "panels/PanelBase.h"

#include "engine/platform/Cursor.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>

#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class TweenComponent;
class UIInput;
class UILabel;
} // namespace engine

namespace game {

// One game server a developer can sign in at.
struct ServerEntryData {
    std::string name;
    std::string connectIP;
    int connectPort = 0;
    std::string domainName;
};

// A row of the developer's server list: the server's name and where it is.
class ServerListHandler final : public engine::Component {
public:
    using ClickCallback = std::function<void(ServerListHandler&)>;

    engine::Ref<engine::UILabel> lbServerName;
    std::string serverName;
    std::string serverAddress;
    std::string connectIP;
    int connectPort = 0;

    // Nothing for a missing entry; else shows and copies the entry and sets
    // the row's click callback.
    void SetInfo(const ServerEntryData* entry, ClickCallback callback);
    const ClickCallback& Callback() const { return callback_; }

private:
    ClickCallback callback_;
};

// The login screen "Panel_login". It opens on the login group with one
// button: the platform's sign-in while the publisher holds no access token,
// else the game start. The other sign-ins (guest, game id, the developer's
// typed account, the test battle) stay bound but hidden. On the first start
// it plays the intro and opens the language choice. The game-id page takes a
// game id and its password, or shows a new guest account to note; the
// developer's page lists the game servers to sign a typed account in at.
// Each sign-in builds the login arguments, puts the global login state at
// Account and hands them to the account plug-in; the login scene takes the
// answers.
class PanelLogin final : public PanelBase, public ILoginPanel {
public:
    static constexpr const char* PanelName = "Panel_login";

    engine::Ref<engine::GameObject> btnStart;
    engine::Ref<engine::UILabel> lbVersion;
    engine::Ref<engine::UILabel> lbPlayerGID;
    engine::Ref<engine::GameObject> tfLogin;
    engine::Ref<engine::GameObject> tfDevSelectServer;
    engine::Ref<engine::GameObject> tfGIDLogin;
    engine::Ref<engine::GameObject> tfGIDAccount;
    engine::Ref<engine::GameObject> showGusetAccount;
    engine::Ref<engine::GameObject> btnGuest;
    engine::Ref<engine::GameObject> btnFacebook;
    engine::Ref<engine::GameObject> btnGid;
    engine::Ref<engine::GameObject> btnWyGame;
    engine::Ref<engine::GameObject> btnOrvoGame;
    engine::Ref<engine::GameObject> btnOrvoGuest;
    engine::Ref<engine::GameObject> btnGameStart;
    engine::Ref<engine::GameObject> btnAccount;
    engine::Ref<engine::GameObject> btnFight;
    // The developer's test hero, test stage and replay.
    engine::Ref<engine::GameObject> btnSetTest;
    engine::Ref<engine::GameObject> btnTestEvent;
    engine::Ref<engine::GameObject> btnReplay;
    // The server choice: this edition offers none, so its list stays empty.
    engine::Ref<engine::GameObject> tfSelectServer;
    std::vector<engine::Ref<ServerListHandler>> svLoginServerlist;
    engine::Ref<engine::UILabel> lbCurSelectServer;
    engine::Ref<engine::GameObject> btnSelectLoginServer;
    engine::Ref<engine::GameObject> btnLeaveSelectServer;
    engine::Ref<engine::GameObject> btnClearData;
    engine::Ref<engine::GameObject> btnLeaveServer;
    // The developer's typed account (the saved one to begin with).
    engine::Ref<engine::UIInput> lbAccount;
    std::vector<engine::Ref<ServerListHandler>> svDevServerlist;
    engine::Ref<engine::UIInput> ipGID;
    engine::Ref<engine::UIInput> ipGIDPwd;
    engine::Ref<engine::GameObject> btnGIDEnter;
    engine::Ref<engine::GameObject> btnCloseGID;
    engine::Ref<engine::UILabel> lbGuestAccount;
    engine::Ref<engine::UILabel> lbGuestPwd;
    engine::Ref<engine::GameObject> btnGuestEnter;
    engine::Ref<engine::GameObject> btnGuestTakePhoto;
    // The tutorial-stage group: one button per tutorial stage from 61 on.
    engine::Ref<engine::GameObject> tfTutorial;
    engine::Ref<engine::GameObject> btnTutorial;
    engine::Ref<engine::GameObject> btnBackTut;
    std::vector<engine::Ref<engine::GameObject>> btnLevel;
    // The language group: one button per language mode, each with a switch.
    engine::Ref<engine::GameObject> gpLanguage;
    engine::Ref<engine::GameObject> btnLanguage;
    engine::Ref<engine::GameObject> btnLeaveLangs;
    std::vector<engine::Ref<engine::GameObject>> btnLangs;
    // The intro: replay, skip, and the blocker that takes input while it plays.
    engine::Ref<engine::GameObject> btnIntroAnim;
    engine::Ref<engine::GameObject> btnIntroAnimClose;
    engine::Ref<engine::GameObject> introAnimBlocker;
    // Played forward a second before the intro ends: the screen comes up under it.
    engine::Ref<engine::TweenComponent> bgTweener;
    // Set in the template: the intro never plays.
    bool DISABLE_INTRO_ANIM = false;
    // The pointer cursor while the game runs: a PNG of the resources, its
    // hot spot in pixels from the top left, and how it is drawn.
    std::string cursorTexture;
    glm::ivec2 hotSpot{0, 0};
    engine::Cursor::Mode cursorMode = engine::Cursor::Mode::Auto;

    static constexpr const char* IntroAnimationAsset = "gui/parts/IntroAnimation_orvo";
    // The intro's length: the screen comes up a second before it closes.
    static constexpr float IntroShowScreenSeconds = 37.0f;
    static constexpr float IntroCloseSeconds = 38.0f;
    static constexpr int LoginMusic = 50;
    // The captions of its buttons and pages, and the hints, warnings and
    // answers it shows (the login section).
    static constexpr int LogInString = 1;
    static constexpr int GuestString = 2;
    static constexpr int ServerString = 4;
    static constexpr int GameIDSignInString = 6;
    static constexpr int EnterGameString = 8;
    static constexpr int BackString = 9;
    static constexpr int GuestAccountString = 15;
    static constexpr int PlatformSignInString = 16;
    static constexpr int StartGameString = 17;
    static constexpr int StartString = 20;
    static constexpr int TestBattleString = 21;
    static constexpr int ClearDataString = 22;
    static constexpr int DeveloperAccountString = 23;
    static constexpr int PlatformGuestString = 24;
    static constexpr int SocialSignInString = 25;
    static constexpr int GameHallString = 26;
    static constexpr int ChooseLanguageString = 27;
    static constexpr int SkipString = 28;
    static constexpr int LanguageString = 29;
    static constexpr int IntroString = 30;
    static constexpr int TutorialStagesString = 31;
    static constexpr int SavePictureString = 32;
    static constexpr int ReplayString = 33;
    static constexpr int ChooseServerString = 34;
    static constexpr int TypeAccountString = 7;
    static constexpr int TypeGameIDString = 10;
    static constexpr int TypePasswordString = 11;
    static constexpr int DataClearedString = 12;
    static constexpr int PhotoSavedString = 13;
    static constexpr int PhotoNotSavedString = 14;
    static constexpr int GameIDString = 18;
    static constexpr int PasswordString = 19;
    // The questions of a platform sign-in (the message box's section) and
    // of a language change (the settings' section).
    static constexpr int PlatformSignInQuestion = 38;
    static constexpr int PlatformGuestQuestion = 39;
    static constexpr int SignInString = 40;
    static constexpr int NotNowString = 41;
    static constexpr int ChangeLanguageQuestion = 41;
    static constexpr int FirstTutorialStage = 61;
    // The photo of a new guest account: how long the screenshot may take to
    // appear, and how often it is looked for.
    static constexpr float PhotoWaitSeconds = 5.0f;
    static constexpr float PhotoPollSeconds = 0.1f;
    static constexpr const char* PhotoTitle = "vyr photo";

    // The developer's game servers (the client's --server).
    static void SetServerList(std::vector<ServerEntryData> servers);
    static const std::vector<ServerEntryData>& ServerList();

    // The three arguments every sign-in starts with.
    static QXPlugin::Args CommonArgs();
    static std::string GetBuildVersion();

    // The login task of a login button (the panel's ordered task).
    Task coBtnLogin(engine::GameObject* button);
    void OnBtnStart();
    void OnBtnAccount();
    void OnLeaveServer();
    // The developer's typed sign-in at a row's server; false (nothing sent)
    // for a missing row, an empty account or while a sign-in is under way.
    bool cbClickDevServerBtn(ServerListHandler* row);
    // The game-id sign-in of the typed id and password; false when one is
    // missing (a box says which) or a sign-in is under way.
    bool OnClickGIDLogin();
    void OnClickLeaveGID();
    void OnClickEnterGuestLogin();
    // The new guest account's page into the gallery (a guest login only).
    void OnClickTakeGIDPhoto();
    Task TakePhoto(std::filesystem::path path, std::string name);
    void OnClearData();
    // The platform's sign-in: type 1 with the platform account, 0 as the
    // platform's guest.
    Task coOrvoGameLogin(int type);
    // The mobile game hall's sign-in: the hall's openid and openkey become a
    // game-hall login at the account binder. No control starts it.
    Task coWyGameMobileLogin();
    // The desktop game hall's connect result, in the shape of
    // QXWyGame::cbConnectEvent: any reply but 0 tells the player to start the
    // game from the hall again, then quits.
    void cbConnectWyGame(int reply, int errorCode);
    Task coGameQuit();

    // Shows or hides the developer's buttons: the typed account, the test
    // battle, hero, stage and replay, the social sign-in. Development builds
    // reach it by a long press on the version.
    void ShowDev();

    // The developer's test inputs (the panel's ordered tasks): a typed
    // decimal becomes the test hero or stage; a typed name plays that
    // built-in battle log.
    // The developer's input boxes: their titles (UI strings of the login
    // screen's section).
    static constexpr int TestStageText = 36, TestHeroText = 37, BattleLogNameText = 38;
    Task OnBtnSettest();
    Task OnBtnTestEvent();
    Task OnBtnReplay();
    bool onSetReplayID(MsgboxAck ack, const std::string& text);
#ifdef TACTICS_DEVELOPMENT
    // The question the developer answers before a test battle (a UI string
    // of the login screen's section): yes plays the stored test stage with
    // its own events, no the training stage.
    static constexpr int UseStageEventsText = 35;
    static constexpr int TrainingStage = 2;
    static constexpr std::uint32_t TestPlayerID = 1;
    static constexpr int TestPlayerTeam = 1;
    static constexpr int ComputerTeam = 2;
    // The test battle against the computer (the panel's ordered task, and
    // the pre-login screen's test button): asks, then makes the match of the
    // test player and the stage's computer players and moves it to the
    // battle, which test mode plays against the loop-back server.
    static Task OnFight();
#endif
    void OnClickSelectLoginServer();
    void OnClickLeaveSelectLoginServer();

    void OnPlayIntroAnimation();
    void OnCloseIntroAnimation();
    engine::GameObject* IntroAnimation() const { return ins_IntroAnim.Get(); }
    void OnBtnLanguage();
    void OnBtnLeaveLangs();
    void UpdateLanguageMode();
    // The language task of a language button (the panel's ordered task).
    Task coLanguage(VyrGlobal::eLanguageMode mode);
    void OnTutorial();
    void OnBackTutorial();
    void goTutLevel(int index);
    void RequireShowGIDAccount(const std::string& account, const std::string& password) override;
    void MarkLoginPanelDirty() override { MarkUIDirty(); }

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLogin>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override { ILoginPanel::Unregister(this); }

private:
    // The captions of the buttons and pages, from the screen's UI strings.
    void SetTexts();
    void SetCursor() const;
    void InitEventListener();
    void UpdateLoginBtn();
    void UpdateLoginStaus();
    void OpenGIDPage();
    static bool LoginUnderWay();
    Task coWaitMsgboxIntroAnim();
    // Asks for a developer's test value; empty when not answered with text.
    static ISceneGlobal::MsgboxPtr AskTestValue(const std::string& title, const std::string& text);

    engine::Ref<engine::GameObject> ins_IntroAnim;
    // Where the first language button stands in the template.
    glm::vec3 languageTop_{0.0f};
    int playIntroSerial = 0;

    // Whether the login group showed when the guest note page covered it: it
    // comes back as it was once the player goes on.
    bool loginGroupBeforeNote_ = false;
    bool noteShown_ = false;
};

} // namespace game
