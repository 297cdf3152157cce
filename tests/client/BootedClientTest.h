#pragma once

#include "rules/board/BattleGlobal.h"
#include "battle/ManagerReplay.h"
#include "client/ClientApp.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "panels/PanelManager.h"
#include "ui/hero/prepare/PanelHeroPrepare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace testing_support {

// The pre-login scene has arrived: it is current and its switch is over (its
// arrival sets the login state Title, so a test that signs in by hand waits
// for this, not only for the scene to be current).
inline bool PreloginArrived() {
    game::SceneController* controller = game::SceneController::Instance();
    const game::SceneBase* scene = controller->CurScene();
    return scene && scene->SceneName() == "prelogin" && !controller->isLoading();
}

// The player's press on the preparation screen's start button, when the
// screen waits for it; true when it was pressed.
inline bool PressPreparationStart() {
    auto* screen =
        game::PanelManager::Instance()->GetPanel<game::PanelHeroPrepare>(game::PanelHeroPrepare::PanelName);
    if (!screen || !screen->WaitsForStart()) return false;
    engine::UICamera::Notify(screen->Btn_start.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    return true;
}

// The client booted from its first scene on a stepped clock of 30 frames a
// second, the engine's look source (shakes, particles) seeded alike for every
// test, so that a frame drawn is the same on every run and in any order;
// whatever battle a test leaves is cleared with its replay data. Each hero's
// preparation is confirmed as the player would, unless a test turns it off.
class BootedClientTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30.0;
    static constexpr std::uint64_t LookSeed = 54;

    BootedClientTest() : app(engine)
    {
        engine::RandomSource::Shared().Seed(LookSeed);
        app.RegisterScenes();
        app.Boot();
    }
    ~BootedClientTest() override
    {
        game::BattleGlobal::Instance().ClearBattle();
        game::ManagerReplay::Instance().ClearReplayData();
    }

    // Steps frames until the condition holds; false after `limit` frames.
    bool RunUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(FrameSeconds);
            if (confirmPreparation) PressPreparationStart();
            AfterFrame();
        }
        return condition();
    }

    // What the test drives after each frame, as the client's main loop does.
    virtual void AfterFrame() {}

    engine::Engine engine;
    game::ClientApp app;
    bool confirmPreparation = true;
};

} // namespace testing_support
