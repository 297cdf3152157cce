// The global scene's full-screen background behind the lobby and login.

#include "SceneTestWorld.h"

#include "engine/core/Time.h"
#include "engine/ui/UITexture.h"
#include "scenes/LobbyBackground.h"
#include "scenes/SceneGlobal.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The texture number is the id plus one in two digits, so 9 gives background_10 and 2 gives
// background_03. The rule holds just for known ids: 8 would give background_09, yet it falls back
// to background_01, as do 10 and -1.
TEST(LobbyBackgroundNames, IdsNameTheirTextures) {
    EXPECT_EQ(LobbyBackground::GetBackGroundName(9), "gui/textures/background_10");
    EXPECT_EQ(LobbyBackground::GetBackGroundName(2), "gui/textures/background_03");
    EXPECT_EQ(LobbyBackground::GetBackGroundName(7), "gui/textures/background_08");
    for (int id : {0, 8, 10, -1}) EXPECT_EQ(LobbyBackground::GetBackGroundName(id), "gui/textures/background_01") << id;
}

class SceneGlobalBackgroundTest : public scenes_testing::SceneTestWorld {
protected:
    // SceneGlobal sits on an object kept across scene switches, because the tests hold raw
    // pointers to it and to its two textures while scenes change. Both pictures are children of
    // that object and so stay with it.
    SceneGlobalBackgroundTest() {
        object = engine::GameObject::Create("Global");
        engine::GameObject::DontDestroyOnLoad(object);
        auto* global = object->AddComponent<SceneGlobal>();
        background = engine::GameObject::Create("bg", &object->GetTransform())->AddComponent<engine::UITexture>();
        alpha = engine::GameObject::Create("bgAlpha", &object->GetTransform())->AddComponent<engine::UITexture>();
        // The width of 100 is deliberately not the expected one: the test wants 960, which is 1280
        // * 3 / 4, so a width left untouched fails.
        background->SetDimensions(100, 1280);
        global->SetBackgrounds(background, alpha);
        scene = global;
        for (const char* name : {"lobby", "battle"}) RegisterScene<scenes_testing::JournalScene>(name);
    }
    // displaybackGround is static and would carry its picture into the next test. The last frame
    // runs here because the base class, which drives the frames, is torn down after this body.
    ~SceneGlobalBackgroundTest() override {
        LobbyBackground::displaybackGround = 0;
        engine::GameObject::Destroy(object);
        Run(1);
    }

    engine::GameObject* object = nullptr;
    SceneGlobal* scene = nullptr;
    engine::UITexture* background = nullptr;
    engine::UITexture* alpha = nullptr;
};

TEST_F(SceneGlobalBackgroundTest, TheLobbysPictureFadesInAndABattleHidesIt) {
    Run(2);
    EXPECT_EQ(scene->BackgroundId(), LobbyBackground::Default);
    EXPECT_EQ(background->Width(), 960) << "three quarters of the height";
    EXPECT_TRUE(background->GetGameObject().ActiveSelf());
    EXPECT_FALSE(alpha->GetGameObject().ActiveSelf());

    LobbyBackground::displaybackGround = 2;
    SceneController::Instance()->SwitchScene("lobby");
    RunUntilSwitched();
    // Polled every 0.1 s: the old picture lies above the new one and fades.
    int frames = 0;
    // At 30 frames a second, ten frames are about 0.33 s, three polls of 0.1 s. The bound ends the
    // loop if no fade starts, and the assertion after it reports that.
    while (!alpha->GetGameObject().ActiveSelf() && frames < 10) {
        Run(1);
        ++frames;
    }
    ASSERT_TRUE(alpha->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene->BackgroundId(), 2);
    const double start = engine::Time::RealtimeSinceStartup();
    // The end of the fade shows as the upper picture's object going inactive. The 2 s limit keeps
    // a fade that never ends from hanging the test.
    while (alpha->GetGameObject().ActiveSelf() && engine::Time::RealtimeSinceStartup() - start < 2.0) {
        EXPECT_LE(alpha->Alpha(), 1.0f);
        Run(1);
    }
    const double faded = engine::Time::RealtimeSinceStartup() - start;
    // The start time is read after the frame that showed the upper picture, so up to one frame of
    // the fade, about 0.033 s, may be missing from the measurement.
    EXPECT_GE(faded, SceneGlobal::BackgroundFadeSeconds - 0.04);
    EXPECT_LE(faded, SceneGlobal::BackgroundFadeSeconds + 0.1);
    EXPECT_TRUE(background->GetGameObject().ActiveSelf());

    SceneController::Instance()->SwitchScene("battle");
    RunUntilSwitched();
    Run(5);
    // An id of -1 stands for no picture. displaybackGround still holds 2, which is why the same
    // picture returns with the lobby below.
    EXPECT_EQ(scene->BackgroundId(), -1);
    EXPECT_FALSE(background->GetGameObject().ActiveSelf());

    // Back from the battle the picture shows at once, without a fade.
    SceneController::Instance()->SwitchScene("lobby");
    RunUntilSwitched();
    Run(5);
    EXPECT_EQ(scene->BackgroundId(), 2);
    EXPECT_TRUE(background->GetGameObject().ActiveSelf());
    EXPECT_FALSE(alpha->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace game
