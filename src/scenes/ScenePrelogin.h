#pragma once

#include "core/Task.h"
#include "scenes/SceneBase.h"

namespace game {

// The pre-login scene as it stands until the platform start-up, the bundle
// check and the login screens exist: it shows the pre-login panel (a notice
// that sign-in is not available and, in development builds, the test battle)
// and is ready once the panel is up.
class ScenePrelogin final : public SceneBase {
public:
    static constexpr const char* PanelName = "Panel_prelogin";

    ScenePrelogin() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}

private:
    Task coShowPanel();
};

} // namespace game
