#pragma once

#include "scenes/SceneBase.h"

namespace game {

// The start-up scene "init": prepares the process once (set-up asset, crash
// reporting, the built-in system strings and the game's tables in the
// client's language, the saved audio volumes, the console command "hpm"),
// then returns to login without a reason, which leads through "temp" to the
// pre-login scene.
class SceneInit final : public SceneBase {
public:
    SceneInit() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

} // namespace game
