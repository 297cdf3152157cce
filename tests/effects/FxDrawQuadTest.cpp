/*
 * Tests an effect that draws a quad through its own camera, from its animation curves up to a
 * rendered frame. The curve test needs no engine; the others share a fixture with a headless
 * device, a render system and three cameras. The effect's object stays inactive until start(), so
 * a test can fill the animations before the first enabling. engine.Frame then advances the
 * following, scaling and animation, while system->RenderFrame draws, so the test of the copied
 * frame calls both in that order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "effects/FxDrawQuad.h"

namespace game {
namespace {

using engine::AnimationCurve;
using engine::GameObject;
using Anim = FxDrawQuad::MatAnim;

TEST(FxDrawQuadAnimTest, CurvesAreReadOverTheDurationAndAtZeroForNone)
{
    // Curves run over 0 to 1 and the time is divided by the duration: at 1.5 s of 2 s they are
    // read at 0.75, so x gives 0.75 and y gives 0.25. w is left empty on purpose. GetFloat reads x
    // alone, and GetColor maps x, y, z, w to r, g, b, a.
    Anim a;
    a.duration = 2.0f;
    a.x = AnimationCurve::Linear(0, 0, 1, 1);
    a.y = AnimationCurve::Linear(0, 1, 1, 0);
    a.z = AnimationCurve::Constant(0.25f);
    EXPECT_FLOAT_EQ(a.GetFloat(1.0f), 0.5f);
    EXPECT_EQ(a.GetVector2(1.5f), glm::vec2(0.75f, 0.25f));
    EXPECT_EQ(a.GetVector(1.0f), glm::vec4(0.5f, 0.5f, 0.25f, 0.0f)) << "an empty curve gives 0";
    const engine::Color c = a.GetColor(2.0f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.0f);
    // Dividing by this duration would give no usable time. The curve is read at its start instead,
    // so the rising x stays at 0 however late the time is.
    a.duration = 0.0f;
    for (float t : {0.0f, 0.7f, 5.0f}) EXPECT_FLOAT_EQ(a.GetFloat(t), 0.0f) << "duration 0 reads at 0, at " << t;
}

// A 160 x 90 headless frame; the game's main camera on layer 15, a decoy
// beside it, and the quad effect on a secondary camera with its quad.
class FxDrawQuadTest : public ::testing::Test {
protected:
    FxDrawQuadTest()
    {
        // A fixed step of 1000 s is far longer than the second or so that the longest test here
        // simulates.
        engine::Time::SetFixedDeltaTime(1000.0f);
        device = engine::RenderDevice::Create({.logicalWidth = 160, .logicalHeight = 90, .headless = true});
        system = std::make_unique<engine::RenderSystem>(*device);
        // Matches the device's size, so that the aspect the effect scales by is 160 / 90, about
        // 1.78.
        engine::Screen::SetSize(160, 90);
        // Has the same tag as the main camera and is created before it, so a search by tag alone
        // could settle on the wrong one.
        decoy = camera("decoy", 10, "MainCamera");
        main = camera("main", FxDrawQuad::ReferenceLayer, "MainCamera");
        main->GetTransform().SetPosition({1, 2, -10});
        main->SetOrthographicSize(3.5f);
        main->SetProjection(engine::Camera::Projection::Orthographic);
        auto* object = GameObject::Create("fx camera");
        object->SetLayer(FxDrawQuad::ReferenceLayer);
        // Switched off before the components are added, so that their enabling waits for start(),
        // when the materials, the quad and the test's own settings are in place.
        object->SetActive(false);
        own = object->AddComponent<engine::Camera>();
        quad = object->AddComponent<FxDrawQuad>();
        auto* quadObject = GameObject::Create("quad", &object->GetTransform());
        quadObject->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::Mesh::Quad(1, 1)));
        renderer = quadObject->AddComponent<engine::MeshRenderer>();
        quad->material = std::make_shared<engine::Material>("Hidden/Copy");
        quad->renderMeshMaterial = std::make_shared<engine::Material>("Tactics/Unlit");
        quad->renderMesh = renderer;
        quad->renderMeshTrans = &quadObject->GetTransform();
    }
    engine::Camera* camera(const char* name, int layer, const char* tag)
    {
        auto* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->SetTag(tag);
        return object->AddComponent<engine::Camera>();
    }
    void start() { quad->GetGameObject().SetActive(true); }

    // The order matters on teardown: members are destroyed in reverse, so the render system goes
    // before the device it was given by reference, and the engine goes last.
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> system;
    engine::Camera* decoy = nullptr;
    engine::Camera* main = nullptr;
    engine::Camera* own = nullptr;
    FxDrawQuad* quad = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(FxDrawQuadTest, ItFollowsTheMainCameraOfLayerFifteenAndScalesItsQuadToTheScreen)
{
    start();
    engine.Frame(1.0 / 30.0);
    // The effect's own camera is also on the reference layer, but the fixture gave it no tag.
    EXPECT_EQ(quad->ReferenceCamera(), main) << "not the tagged camera of another layer, not its own";
    EXPECT_EQ(own->GetTransform().Position(), glm::vec3(1, 2, -10));
    EXPECT_TRUE(own->Orthographic());
    EXPECT_FLOAT_EQ(own->OrthographicSize(), 3.5f);
    const glm::vec3 scale = quad->renderMeshTrans->LocalScale();
    // The height side is 1 / 2 = 0.5 and the width side 1.78 / 1; z keeps 1.
    EXPECT_FLOAT_EQ(scale.x, 160.0f / 90.0f) << "aspect over an origin width of 1";
    EXPECT_FLOAT_EQ(scale.y, 0.5f) << "over the origin height of 2";
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    main->GetTransform().SetPosition({4, 0, -8});
    quad->scaleFactor = 2.0f;
    // With a width of 0 the division is left out, so x becomes the scale factor 2 times the
    // aspect, about 3.56, and not infinity.
    quad->originSize = {0.0f, 2.0f, 1.0f};
    engine.Frame(1.0 / 30.0);
    EXPECT_EQ(own->GetTransform().Position(), glm::vec3(4, 0, -8)) << "followed every frame";
    EXPECT_FLOAT_EQ(quad->renderMeshTrans->LocalScale().x, 2.0f * 160.0f / 90.0f) << "a zero origin side divides nothing";
}

TEST_F(FxDrawQuadTest, ItsAnimationsDriveItsOwnCopiesFromEachEnabling)
{
    Anim amount;
    amount.name = "_Amount";
    amount.duration = 2.0f;
    amount.x = AnimationCurve::Linear(0, 0, 1, 1);
    Anim tint;
    tint.name = "_Color";
    tint.type = FxDrawQuad::PropType::Color;
    tint.duration = 0.0f;
    tint.x = AnimationCurve::Constant(0.5f);
    tint.w = AnimationCurve::Constant(1.0f);
    Anim hide;
    // A switch has no float to write, so its curve is compared with one half: at or near 1 the
    // quad is shown, near 0 it is hidden.
    hide.type = FxDrawQuad::PropType::RenderMeshEnabled;
    hide.x = AnimationCurve::Linear(0, 1, 1, 0);  // on until half a second
    quad->anim = {amount, tint, hide};
    start();
    engine.StepFrames(30, 1.0 / 30.0);  // one second after the enabling
    ASSERT_NE(quad->PostMaterial(), nullptr);
    EXPECT_NE(quad->PostMaterial(), quad->material.get()) << "a private copy";
    // One second of a two second duration reads the curve at 0.5. One frame is worth 1/60 on this
    // curve, about 0.017, so the tolerance allows the count to be off by a single frame.
    EXPECT_NEAR(quad->PostMaterial()->GetFloat("_Amount"), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(quad->PostMaterial()->GetColor("_Color").r, 0.5f);
    EXPECT_FLOAT_EQ(quad->material->GetFloat("_Amount"), 0.0f) << "the template's material keeps its values";
    EXPECT_FALSE(quad->RenderMeshEnabled()) << "the enable curve fell below one half";
    // Turning the component off and on must set its clock back. One frame later the amount is
    // about 0.017; had the time run on, it would be above one half and the quad would still be
    // hidden.
    quad->SetEnabled(false);
    quad->SetEnabled(true);
    engine.Frame(1.0 / 30.0);
    EXPECT_LT(quad->PostMaterial()->GetFloat("_Amount"), 0.05f) << "the enabling restarts the time";
    EXPECT_TRUE(quad->RenderMeshEnabled());
}

TEST_F(FxDrawQuadTest, TheQuadShowsACopyOfTheUnprocessedFrameAndFollowsItsSwitch)
{
    Anim hide;
    hide.type = FxDrawQuad::PropType::RenderMeshEnabled;
    hide.duration = 0.0f;
    hide.x = AnimationCurve::Constant(1.0f);
    quad->anim = {hide};
    start();
    engine.Frame(1.0 / 30.0);
    system->RenderFrame();
    ASSERT_NE(quad->QuadMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial().get(), quad->QuadMaterial()) << "drawn with the copy";
    // Holding a shared pointer keeps this texture alive, so the comparison at the end cannot be
    // met by a new texture that happens to reuse the address.
    const std::shared_ptr<engine::Texture> frame = quad->QuadMaterial()->MainTexture();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 160);
    EXPECT_EQ(frame->Height(), 90);
    EXPECT_TRUE(renderer->Enabled());
    // Edits the running component's list in place, without a new enabling. The changed curve has
    // to be picked up by the next frame.
    quad->anim.front().x = AnimationCurve::Constant(0.0f);
    engine.Frame(1.0 / 30.0);
    system->RenderFrame();
    EXPECT_FALSE(renderer->Enabled()) << "switched off by its animation";
    EXPECT_EQ(quad->QuadMaterial()->MainTexture(), frame) << "the same copy, drawn into again";
}

} // namespace
} // namespace game
