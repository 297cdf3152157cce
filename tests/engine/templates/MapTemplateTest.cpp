/*
 * Checks the battle map template once it is instantiated: where the intro camera comes to rest,
 * that a headless frame shows something, and which cameras draw which layers. The tests create an
 * Engine first, find parts of the map by name and step frames by hand, so animation advances by a
 * known time. The drawing tests also attach a RenderSystem to the engine before the map is made,
 * then read pixels back from the device.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Physics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/templates/TemplateLibrary.h"

#include <gtest/gtest.h>

namespace {

// The placeholder battle map as the battle scene uses it: an intro camera
// under "fbx_camera" driven by the animator above it, and the front camera
// and grid under "GR".
TEST(MapTemplateTest, TheIntroCameraEndsLookingAtTheWholeBoard) {
    engine::Engine engine;
    // A fixed step far longer than the two seconds or so that are played below.
    engine::Time::SetFixedDeltaTime(1000.0f);
    // A portrait size, set before the camera is asked for viewport points, since the width of its
    // view depends on the aspect ratio.
    engine::Screen::SetSize(720, 1280);
    engine::GameObject* map = engine::TemplateLibrary::Shared().Instantiate("asset/map/battle_01");
    ASSERT_TRUE(map);
    engine::Transform* intro = map->GetTransform().Find("fbx_camera");
    ASSERT_TRUE(intro && intro->ChildCount() > 0);
    auto* back = intro->GetChild(0)->GetGameObject().GetComponent<engine::Camera>();
    ASSERT_TRUE(back);
    auto* animator = back->GetGameObject().GetComponentInParent<engine::Animator>();
    ASSERT_TRUE(animator);
    // 61 frames of 1/30 second are about 2.03 seconds, by which time the intro clip has to be at
    // its end.
    engine.StepFrames(61, 1.0 / 30.0);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.99f);

    // Cells (0, 0) and (5, 7) stand at (-5, 1, -7) and (0, 1, 0): both corners are in view.
    for (const glm::vec3 cell : {glm::vec3(-5, 1, -7), glm::vec3(0, 1, 0), glm::vec3(-5, 1, 0), glm::vec3(0, 1, -7)}) {
        const glm::vec3 viewport = back->WorldToViewportPoint(cell);
        EXPECT_GT(viewport.x, 0.05f);
        EXPECT_LT(viewport.x, 0.95f);
        EXPECT_GT(viewport.y, 0.05f);
        EXPECT_LT(viewport.y, 0.95f);
        // A point behind the camera can also project into the 0 to 1 range, so the depth has to be
        // positive as well.
        EXPECT_GT(viewport.z, 0.0f);
    }
    auto hit = engine::Physics::Raycast(back->ViewportPointToRay({0.5f, 0.5f, 0.0f}));
    ASSERT_TRUE(hit) << "a touch in the middle of the screen lands on the board";
    // The cells stand at y = 1, so a hit at that height is on the board's surface and not on
    // something above or below it.
    EXPECT_NEAR(hit->point.y, 1.0f, 0.05f);

    engine::Transform* gr = map->GetTransform().Find("GR");
    ASSERT_TRUE(gr);
    EXPECT_FALSE(gr->GetGameObject().ActiveSelf()) << "the battle scene switches it on";
    EXPECT_TRUE(gr->Find("grid"));
    // The front camera is expected on the first child of GR; the layer test below reaches it by
    // that index too.
    EXPECT_TRUE(gr->GetChild(0)->GetGameObject().GetComponent<engine::Camera>());
}

TEST(MapTemplateTest, TheMapDrawsHeadless) {
    engine::Engine engine;
    auto device = engine::RenderDevice::Create({.logicalWidth = 90, .logicalHeight = 160, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    ASSERT_TRUE(engine::TemplateLibrary::Shared().Instantiate("asset/map/battle_01"));
    engine.StepFrames(3, 1.0 / 30.0);
    // A uniform image would mean that only the clear colour reached the target.
    EXPECT_FALSE(device->ReadPixels().IsUniform());
}

// A unit making its entrance is lifted to "UI3D": the front camera's child
// draws it after the pieces on "Game", even where a piece stands nearer, and
// the intro camera leaves both layers to the front cameras.
TEST(MapTemplateTest, TheEntranceLayerIsDrawnOverThePiecesOfTheBoard) {
    engine::Engine engine;
    auto device = engine::RenderDevice::Create({.logicalWidth = 90, .logicalHeight = 160, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    engine::GameObject* map = engine::TemplateLibrary::Shared().Instantiate("asset/map/battle_01");
    ASSERT_TRUE(map);
    engine::Transform* gr = map->GetTransform().Find("GR");
    ASSERT_TRUE(gr);
    auto* front = gr->GetChild(0)->GetGameObject().GetComponent<engine::Camera>();
    ASSERT_TRUE(front);
    // Creates an upright square of one colour on a named layer. Each call makes its own mesh and
    // material, so the two quads share nothing.
    const auto addQuad = [](const char* name, const char* layer, glm::vec3 position, float size, engine::Color colour) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(engine::LayerMask::NameToLayer(layer));
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::Mesh::Quad(size, size)));
        auto material = std::make_shared<engine::Material>("Tactics/Unlit");
        material->SetColor("_Color", colour);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    };
    // Both stand up on the middle of the board, the lifted one behind.
    addQuad("lifted", "UI3D", {-2.5f, 1.5f, -4.0f}, 2.0f, engine::Color(0, 0, 1));
    // Nearer to the front camera and larger, 3 units against 2, this quad would hide the lifted
    // one if depth alone decided.
    addQuad("piece", "Game", {-2.5f, 1.5f, -3.0f}, 3.0f, engine::Color(1, 0, 0));
    // Renders one more frame and returns the pixel where the front camera sees a point halfway
    // between the quads, so both calls sample the place where they overlap.
    const auto middle = [&] {
        engine.StepFrames(1, 1.0 / 30.0);
        const glm::vec3 point = front->WorldToViewportPoint({-2.5f, 1.5f, -3.5f});
        // Viewport y grows upwards while image rows are counted from the top, hence the flip: y =
        // 0.75 gives row 40 of 160.
        return device->ReadPixels().GetPixel(int(point.x * 90.0f), int((1.0f - point.y) * 160.0f));
    };
    // GR is still inactive, so this frame comes from the intro camera alone, though the spot is
    // worked out with the front camera.
    const engine::Color withoutFront = middle();
    EXPECT_LT(withoutFront.b, 0.5f) << "the intro camera does not draw the lifted unit";
    EXPECT_LT(withoutFront.r, 0.5f) << "nor the board's pieces";
    // Switched on only after the first sample; the next frame then includes the front camera and
    // its child.
    gr->GetGameObject().SetActive(true);
    const engine::Color seen = middle();
    EXPECT_GT(seen.b, 0.9f) << "the lifted unit is drawn over the nearer piece";
    EXPECT_LT(seen.r, 0.1f);
}

} // namespace
