/*
 * Drives volume settings from a preferences store through a booted client into the process-wide
 * AudioManager. The fixture attaches its store to ClientPrefs, the test saves volumes before the
 * client starts, and engine frames carry the start-up to the prelogin scene, where the manager's
 * volumes are read back.
 */
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/system/PreferencesStore.h"
#include "scenes/AudioManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::AudioManager;
using game::AudioSourceType;
using game::ClientPrefs;

// The client's settings in a store of the test's own.
class ClientAudioTest : public ::testing::Test {
protected:
    ClientAudioTest() : store(engine::PreferencesStore::Open(dir.path() / "prefs.sqlite")) {
        ClientPrefs::Attach(store.get(), nullptr);
    }
    // The body runs before the members are destroyed, so ClientPrefs lets go of the raw pointer
    // while the store still exists.
    ~ClientAudioTest() override { ClientPrefs::Attach(nullptr, nullptr); }

    // Declared before the store: the folder must exist when the store opens in it and is removed
    // only after the store is gone.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Engine engine;
};

TEST_F(ClientAudioTest, TheSavedVolumesReachTheAudioManagerWhenTheClientStartsAndWhenAppliedAgain) {
    ASSERT_TRUE(store);
    ClientPrefs::SetVolumeBgm(0.25f);
    ClientPrefs::SetVolumeSfx(0.5f);
    {
        game::ClientApp app(engine);
        app.RegisterScenes();
        app.Boot();
        // 150 steps of 1/30 s give the start-up five seconds of engine time.
        for (int frame = 0; frame < 150; ++frame) engine.Frame(1.0 / 30.0);
        ASSERT_NE(game::SceneController::Instance()->CurScene(), nullptr);
        ASSERT_EQ(game::SceneController::Instance()->CurScene()->SceneName(), "prelogin");
        AudioManager* manager = AudioManager::Instance();
        EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Bgm), 0.25f) << "the init scene applied them";
        EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Sfx), 0.5f);
        EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Voice), 0.5f) << "voice follows the effect volume";

        // As the settings screen does after a change.
        ClientPrefs::SetVolumeSfx(0.0f);
        ClientPrefs::ApplyAudioVolume();
        EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Sfx), 0.0f);
        EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Voice), 0.0f);
        EXPECT_FLOAT_EQ(manager->GetVolume(AudioSourceType::Bgm), 0.25f);
    }
    // Without the client the settings no longer reach the manager, which outlives it.
    ClientPrefs::SetVolumeBgm(0.75f);
    ClientPrefs::ApplyAudioVolume();
    // 0.75 was saved, yet the manager keeps the 0.25 applied while the app existed.
    EXPECT_FLOAT_EQ(AudioManager::Instance()->GetVolume(AudioSourceType::Bgm), 0.25f);
}

} // namespace
