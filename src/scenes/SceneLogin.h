#pragma once

#include "scenes/ILoginPanel.h"

#include "core/Task.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneBase.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The main scene "login": waits for the account plug-in, preloads the login
// panel and the intro animation, waits for the publisher's pending update
// check and shows the panel. The plug-in's answers become the global scene's
// login data and the start of the game-server login, a message box, or a
// return to login with a reason that the transit scene shows.
//
// The player data of a previous account is cleared by the switch to this
// scene (PlayerData's switch hook), before it starts.
class SceneLogin final : public SceneBase {
public:
    static constexpr const char* PanelName = "Panel_login";
    static constexpr const char* IntroAnimation = "gui/parts/IntroAnimation";
    // The application's identifier in the platform's app store.
    static constexpr const char* ApplicationPackage = "com.tactics.client";

    SceneLogin() : SceneBase(game::SceneType::Main) {}

    // The store page of this application: the store's "store/apps/details"
    // address with "id" set to the package identifier.
    static std::string AppStoreUrl();

    // What the scene calls to leave the application's control; the client
    // keeps the defaults, tests record them. Null restores the default.
    //   loginServer  the global scene's LoginServer (default: SceneGlobal::Instance)
    //   openStore    opens an address in the system's browser (default: engine::ExternalUrl)
    //   registration the attribution registration of a platform sign-in's
    //                game id (the platform layer installs it; default: none)
    //   quit         ends the application (default: the engine's Quit)
    static void SetLoginServerAction(std::function<void()> loginServer);
    static void SetOpenStoreAction(std::function<void(const std::string&)> openStore);
    static void SetRegistrationAction(std::function<void(const std::string&)> registration);
    static void SetQuitAction(std::function<void()> quit);

    // The handlers of the plug-in's four events (public for the tests' replies).
    void OnQXPluginSuccess(const std::string& message, const nlohmann::json* reply);
    void OnLoginError(const std::string& message, const nlohmann::json* reply);
    void OnMaintenance(const std::string& message, const nlohmann::json* reply);
    void OnNeedUpdate(const std::string& message, const nlohmann::json* reply);

    static void ShowMsgboxAndSwitchLogin(const std::string& text);
    static void SaveLoginInfoToCache(const std::string& account, const std::string& authCode,
                                     const std::string& gameId);
    static void SaveGuestLoginInfoToCache(const std::string& gameId, const std::string& password);
    static void SaveGIDLoginInfoToCache(const std::string& gameId, const std::string& password);

    // The text of a failed sign-in ("replyID" 9) for its code, function and ret.
    static std::string LoginFailureText(const std::string& message, int code, const std::string& func, int ret);
    // Why the game server the binder named (and the account set for it)
    // cannot be signed in to; empty when it can.
    static std::string GameServerFault(const std::string& address, int port);

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override;
    void OnSceneDestroy() override { DisconnectQXPluginEvent(); }
    void OnSceneSwitched() override;

private:
    Task coWaitQXPlugin();
    Task coPreloadAssets();
    Task coEnableScence();
    Task coNeedUpdate();
    void ConnectQXPluginEvent();
    void DisconnectQXPluginEvent();
    void OnLoginSuccess(const std::string& message, const nlohmann::json& reply);
    static void LoginServer();
    static void ShowDebugConsole();

    // The plug-in the handlers were added to, while it lives.
    engine::Ref<QXPlugin> plugin_;
    using Id = engine::ListenerList<const std::string&, const nlohmann::json*>::Id;
    Id successId_ = 0;
    Id errorId_ = 0;
    Id maintenanceId_ = 0;
    Id needUpdateId_ = 0;
};

} // namespace game
