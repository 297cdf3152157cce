#pragma once

#include "scenes/SceneBase.h"

namespace game {

// A main scene whose own screens come later ("login", "lobby", "battle"):
// registered so that switches to it work, ready as soon as it starts.
class SceneStage final : public SceneBase {
public:
    SceneStage() : SceneBase(game::SceneType::Main) {}

protected:
    void OnSceneAwake() override {}
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

} // namespace game
