/*
 * Tests a line effect that places the vertices of a LineRenderer between two ends, bends, fades
 * and textures it. The fixture creates the object inactive; a test sets what must hold from the
 * start, calls Wake(), then moves the ends and runs frames. Results are read from the renderer,
 * since the effect writes its positions, colour and material there when a frame runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "effects/FxLine.h"

namespace game {
namespace {

class FxLineTest : public ::testing::Test {
protected:
    FxLineTest()
    {
        object = engine::GameObject::Create("fxline");
        // Inactive while the components are added, so that the settings a test makes before Wake()
        // are the ones the line starts with.
        object->SetActive(false);
        renderer = object->AddComponent<engine::LineRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("Tactics/Additive", "beam"));
        line = object->AddComponent<FxLine>();
    }
    void Wake() { object->SetActive(true); }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::LineRenderer* renderer = nullptr;
    FxLine* line = nullptr;
};

TEST_F(FxLineTest, FiveVerticesRunFromBeginToEndBentByTheCurve)
{
    Wake();
    line->SetBeginPosition({0, 0, 0});
    line->SetEndPosition({0, 0, 4});
    engine.Frame(0.1);
    ASSERT_EQ(renderer->PositionCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(renderer->GetPosition(i).z, float(i), 1e-5f) << "straight: begin and end on one x";
        EXPECT_NEAR(renderer->GetPosition(i).x, 0.0f, 1e-5f);
    }

    line->SetEndPosition({4, 0, 0});
    engine.Frame(0.1);
    // Five vertices over a length of 4 lie one unit apart. The bend is zero at both ends and
    // largest, 1, at the middle vertex.
    const float offsets[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(renderer->GetPosition(i).x, float(i), 1e-5f) << "the last vertex on the end";
        // The bend points towards smaller x: d = (-4, 0, 0) turns to +z.
        EXPECT_NEAR(renderer->GetPosition(i).z, offsets[i], 1e-5f) << i;
    }
    line->SetBeginPosition({4, 0, 0});
    line->SetEndPosition({0, 0, 0});
    engine.Frame(0.1);
    // Vertex 2 is the middle in both directions, so it can be compared after the swap. A side
    // taken from the plain begin-to-end direction would have flipped to -1.
    EXPECT_NEAR(renderer->GetPosition(2).z, 1.0f, 1e-5f) << "swapping the ends keeps the side";
}

TEST_F(FxLineTest, OneVertexSitsOnTheBeginAndTheCopiedSettingsHold)
{
    line->vertexCount = 1;
    Wake();
    // Comes after waking and has no effect: the count was copied then, and one vertex remains. A
    // single vertex has no spacing to divide the length by, so it is placed on the begin.
    line->vertexCount = 7;
    line->SetBeginPosition({2, 0, 0});
    line->SetEndPosition({6, 0, 0});
    engine.Frame(0.1);
    ASSERT_EQ(renderer->PositionCount(), 1);
    EXPECT_EQ(renderer->GetPosition(0), glm::vec3(2, 0, 0));
}

TEST_F(FxLineTest, ItFollowsTransformsAndASetEndKeepsFollowingTheBegin)
{
    Wake();
    auto* caster = engine::GameObject::Create("caster");
    auto* target = engine::GameObject::Create("target");
    target->GetTransform().SetPosition({0, 0, 8});
    line->SetFlattenHeight(8.0f);
    line->SetTransform(&caster->GetTransform(), &target->GetTransform());
    // Replaces just the target: the end stays at z 2 instead of the target's 8, while the caster's
    // later move to z 1 still shows. The flatten height replaces y on both ends.
    line->SetEndPosition({0, 0, 2});
    caster->GetTransform().SetPosition({0, 0, 1});
    engine.Frame(0.1);
    EXPECT_EQ(renderer->GetPosition(0), glm::vec3(0, 8, 1)) << "the begin still follows, at the common height";
    EXPECT_EQ(renderer->GetPosition(4), glm::vec3(0, 8, 2));
}

TEST_F(FxLineTest, ItFadesInByItselfAndOutAtItsSpeedWithinZeroToOne)
{
    Wake();
    engine.StepFrames(5, 0.1);
    // Five steps of 0.1 s reach 0.5, so the fade in runs at 1 per second unless told otherwise.
    // Ten more would give 1.5 and stop at 1.
    EXPECT_NEAR(line->FadeValue(), 0.5f, 1e-5f);
    engine.StepFrames(10, 0.1);
    EXPECT_FLOAT_EQ(line->FadeValue(), 1.0f);
    EXPECT_FLOAT_EQ(renderer->startColor.a, 1.0f);
    line->FadeOut(5.0f);
    // One step at speed 5 takes off 0.1 x 5 = 0.5.
    engine.StepFrames(1, 0.1);
    EXPECT_NEAR(line->FadeValue(), 0.5f, 1e-5f);
    engine.StepFrames(1, 0.1);
    EXPECT_FLOAT_EQ(line->FadeValue(), 0.0f) << "0.2 s at speed 5";
    line->EnabledRenderer(false);
    line->FadeIn(5.0f);
    engine.StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(line->FadeValue(), 0.0f) << "an off renderer does not fade";
}

TEST_F(FxLineTest, AGrowingLineShiftsItsTextureOncePerFrame)
{
    line->constantTextureScale = 2.0f;
    line->offsetWhenTextureScale = true;
    Wake();
    line->SetBeginPosition({0, 0, 0});
    // The line grows by 1, 0.5 and 2.5, yet each growth shifts the offset by the same 2. The extra
    // frame after the loop has no growth and must add nothing, so the sum stays 6. The scale
    // follows the length: 4 x 2 = 8.
    for (float length : {1.0f, 1.5f, 4.0f}) {
        line->SetEndPosition({0, 0, length});
        engine.Frame(0.1);
    }
    engine.Frame(0.1);
    const engine::Material* material = renderer->GetMaterial();
    EXPECT_FLOAT_EQ(material->TextureOffset("_MainTex").x, 6.0f) << "three shifts of 2";
    EXPECT_FLOAT_EQ(material->TextureScale("_MainTex").x, 8.0f);
}

} // namespace
} // namespace game
