/*
 * Checks a camera zoom that is requested either by a setter component or through the static Play
 * call, and that the performance option can switch off. A request gives a duration, a curve for
 * the zoom factor and an optional point to zoom towards. The offset measured from that point is
 * the target, while the m_ offset used for the shader jumps or glides to it depending on the zoom
 * already under way. Preferences are attached before the zoom is created and detached before the
 * store goes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "effects/CameraZoom.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class CameraZoomTest : public ::testing::Test {
protected:
    CameraZoomTest()
    {
        store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(store.get(), &vault);
        auto* view = engine::GameObject::Create("BattleCamera");
        view->GetTransform().SetPosition({0, 0, -10});
        camera = view->AddComponent<engine::Camera>();
        zoom = view->AddComponent<CameraZoom>();
        zoom->battleCamera = camera;
    }
    // ClientPrefs was given plain pointers to the store and the vault. This body runs before the
    // members are destroyed, so the pointers are withdrawn while both still exist.
    ~CameraZoomTest() override { ClientPrefs::Attach(nullptr, nullptr); }

    // Members are destroyed in reverse order: the engine goes first, then the open store, and the
    // directory with its database file last.
    testing_support::TempDir dir;
    engine::MemoryCredentialStore vault;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    CameraZoom* zoom = nullptr;
};

TEST_F(CameraZoomTest, TheDefaultSetterZoomsInToOneAtHalfTimeAndBackToNothing)
{
    engine::GameObject::Create("hit")->AddComponent<CameraZoomSetter>();
    engine.Frame(0.0);  // the setter asks at the end of the frame that showed it
    // Two frames of 0.025 s reach the middle of the default 0.1 s zoom, where the factor peaks;
    // two more bring it back to 0.
    engine.StepFrames(2, 0.025);
    EXPECT_NEAR(zoom->zoomFactor, 1.0f, 1e-3f) << "0.05 s";
    engine.StepFrames(2, 0.025);
    EXPECT_FLOAT_EQ(zoom->zoomFactor, 0.0f) << "0.1 s";
}

TEST_F(CameraZoomTest, TheZoomPointIsMeasuredInTheBattleViewAndClamped)
{
    auto* point = engine::GameObject::Create("target");
    // A flat curve keeps the factor at 0 throughout, so the tests of the offset see no zoom under
    // way.
    const engine::AnimationCurve curve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 0.0f)};
    // Viewport x runs from 0 at the left edge to 1 at the right, and the depth of 10 places the
    // point ten units in front of the camera.
    point->GetTransform().SetPosition(camera->ViewportToWorldPoint({0.0f, 0.5f, 10.0f}));
    CameraZoom::Play(1.0f, curve, &point->GetTransform());
    EXPECT_NEAR(zoom->offsetX, -0.2f, 1e-4f) << "the left edge";
    EXPECT_NEAR(zoom->m_offsetX, -0.2f, 1e-4f) << "no zoom under way: the shader offset jumps";
    point->GetTransform().SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}));
    CameraZoom::Play(1.0f, curve, &point->GetTransform());
    EXPECT_NEAR(zoom->offsetX, 0.0f, 1e-4f) << "the centre";
    EXPECT_NEAR(zoom->offsetY, 0.0f, 1e-4f);
    EXPECT_NEAR(zoom->m_offsetX, 0.0f, 1e-4f) << "the running zoom ended at 0: a jump again";
    CameraZoom::Play(1.0f, curve, nullptr);
    EXPECT_EQ(zoom->offsetX, 0.0f) << "without a transform";
}

// The first zoom is cut short after 0.2 s of 1 s and set to its end value of 1. Since the picture
// is then zoomed in, a jump of the offset would show; it starts from 0 instead and has passed
// -0.15 three frames later, on its way to -0.2.
TEST_F(CameraZoomTest, ARequestCompletesTheRunningZoomFirst)
{
    const engine::AnimationCurve rising{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 1.0f)};
    CameraZoom::Play(1.0f, rising, nullptr);
    engine.StepFrames(2, 0.1);
    ASSERT_GT(zoom->zoomFactor, 0.0f);
    auto* point = engine::GameObject::Create("target");
    point->GetTransform().SetPosition(camera->ViewportToWorldPoint({0.0f, 0.5f, 10.0f}));
    CameraZoom::Play(1.0f, rising, &point->GetTransform());
    EXPECT_EQ(zoom->m_offsetX, 0.0f) << "the first zoom ended at 1: the offset glides";
    engine.StepFrames(3, 0.1);
    EXPECT_LT(zoom->m_offsetX, -0.15f);
}

// No frame is run between setting and checking, so the change has to reach the component during
// the call itself.
TEST_F(CameraZoomTest, ThePerformanceOptionSwitchesItOffAtOnce)
{
    ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_FALSE(zoom->Enabled());
    ClientPrefs::SetHighPerformanceMode(false);
    EXPECT_TRUE(zoom->Enabled());
}

TEST_F(CameraZoomTest, ASetterAfterTheZoomWasDestroyedFindsNone)
{
    engine::Object::Destroy(&zoom->GetGameObject());
    // Destruction is completed by a frame, so one must pass before Current is expected to be null.
    engine.Frame(0.1);
    EXPECT_EQ(CameraZoom::Current(), nullptr);
    engine::GameObject::Create("hit")->AddComponent<CameraZoomSetter>();
    engine.StepFrames(3, 0.05);
    // The option changes once more with the zoom gone, which must not reach the destroyed
    // component.
    ClientPrefs::SetHighPerformanceMode(true);
}

} // namespace
} // namespace game
