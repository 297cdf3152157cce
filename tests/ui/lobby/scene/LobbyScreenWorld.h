#pragma once

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace lobby_testing {

// The lobby world drawn on a headless screen of the design size (720 x
// 1280), for the reference pictures of the lobby's pages. OpenScreen comes
// before EnterLobby, so that the lobby's panels draw on it.
class LobbyScreenWorld : public LobbyTestWorld {
protected:
    void OpenScreen() {
        device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
    }
    void TearDown() override {
        if (renderer) renderer->Detach();
    }

    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
};

} // namespace lobby_testing
