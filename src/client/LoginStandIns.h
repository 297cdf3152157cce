#pragma once

#include "scenes/SceneBase.h"

#include <string>

namespace game {

// The sign-in the command line asks for: a development server's address
// and a fixture account, signed in as a typed account (INPUT_LOGIN).
struct CommandLineSignIn {
    static inline std::string server;
    static inline std::string account;
    static bool Requested() { return !server.empty() && !account.empty(); }
};

// "login" until its own screens exist: shows the pre-login panel (with the
// development build's test battle) and, when the command line names a
// server and an account, signs the account in and asks for the login
// sequence.
class SceneLoginStandIn final : public SceneBase {
public:
    SceneLoginStandIn() : SceneBase(SceneType::Main) {}
    // Signs CommandLineSignIn's account in; false when none was asked for
    // or the address does not parse.
    static bool SignIn();

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
    void OnSceneSwitched() override;

private:
    Task coShowPanel();
};

} // namespace game
