#pragma once

#include "scenes/SceneBase.h"

#include <string>

namespace game {

// "lobby" until its own screens exist: it finds the signed-in player in a
// playable scene (Scene -> Scene_Ok), a new player only once the name has
// been taken (flag bit 28 cleared).
class SceneLobbyStandIn final : public SceneBase {
public:
    SceneLobbyStandIn() : SceneBase(SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override;
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

} // namespace game
