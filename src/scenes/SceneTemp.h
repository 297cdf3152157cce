#pragma once

#include "core/Task.h"
#include "scenes/LoginReason.h"
#include "scenes/SceneBase.h"

namespace game {

// The transit scene "temp" of every return to login: shows why the client
// came back, when there is a reason, then opens the pre-login scene.
class SceneTemp final : public SceneBase {
public:
    SceneTemp() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
    void OnSceneSwitched() override;

private:
    Task coShowReason(LoginReason reason);
    static Task coSwitchToPrelogin();
};

} // namespace game
