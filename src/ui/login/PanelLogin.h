#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneLogin.h"
#include "ui/framework/PanelBase.h"

#include <string>
#include <vector>

namespace engine {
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

// The login screen "Panel_login". It opens on the login group: the guest
// and game-id sign-ins (this client carries no publisher SDK, so they stand
// where the platform's button would), in development builds the
// developer's typed-account sign-in and the test battle. The game-id page
// takes a game id and its password, or shows a new guest account to note;
// the developer's page lists the game servers to sign a typed account in
// at. Each sign-in builds the login arguments, puts the global login state
// at Account and hands them to the account plug-in; the login scene takes
// the answers.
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
    void OnClearData();
    void RequireShowGIDAccount(const std::string& account, const std::string& password) override;
    void MarkLoginPanelDirty() override { MarkUIDirty(); }

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override { ILoginPanel::Unregister(this); }

private:
    // The captions of the buttons and pages, from the screen's UI strings.
    void SetTexts();
    void InitEventListener();
    void UpdateLoginBtn();
    void UpdateLoginStaus();
    void OpenGIDPage();
    static bool LoginUnderWay();

    // Whether the login group showed when the guest note page covered it: it
    // comes back as it was once the player goes on.
    bool loginGroupBeforeNote_ = false;
    bool noteShown_ = false;
};

} // namespace game
