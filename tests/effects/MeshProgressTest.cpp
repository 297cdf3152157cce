/*
 * Tests a progress bar that builds a band-shaped mesh along a path of points and colours it by a
 * value. Each frame samples the path at a fixed step, gives two vertices to each sample, and moves
 * an indicator with its particles to the value's place. The tests change the value, alpha, step or
 * points between frames and look at the mesh in the filter. That mesh doubles as the record of
 * whether a rebuild took place: its old colours stay when the bar was hidden or the path could not
 * be sampled.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "effects/MeshProgress.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::Color;

// A bar from (0, 0, 0) to (1, 0, 0) along +x, step 0.1, with an indicator
// and one particle system.
class MeshProgressTest : public ::testing::Test {
protected:
    MeshProgressTest()
    {
        object = engine::GameObject::Create("bar");
        filter = object->AddComponent<engine::MeshFilter>();
        renderer = object->AddComponent<engine::MeshRenderer>();
        bar = object->AddComponent<MeshProgress>();
        // The two points are children of the bar, while the indicator stands on its own in the
        // scene, so its position is read in world space.
        auto* a = engine::GameObject::Create("a", &object->GetTransform());
        auto* b = engine::GameObject::Create("b", &object->GetTransform());
        b->GetTransform().SetLocalPosition({1, 0, 0});
        bar->points = {&a->GetTransform(), &b->GetTransform()};
        mark = engine::GameObject::Create("mark");
        bar->indicator = &mark->GetTransform();
        sparks = engine::GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
        // The null entry is there in every test of this fixture, so updating the particles has to
        // step over it.
        bar->indicatorParticles = {sparks, nullptr};
    }

    // Needs a built mesh: the filter holds none before the first successful frame or after the bar
    // is disabled.
    const engine::Mesh& mesh() const { return *filter->SharedMesh(); }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::GameObject* mark = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    MeshProgress* bar = nullptr;
};

TEST_F(MeshProgressTest, TwoPointsOneApartGiveElevenSamplesAndTenQuadsOfTheBandsWidth)
{
    bar->width = 0.5f;
    engine.Frame(0.1);
    ASSERT_NE(filter->SharedMesh(), nullptr);
    // A length of 1 at step 0.1 has 10 steps and 11 samples, hence 22 vertices. The index list has
    // six places for each sample, 66 in all, though 11 samples have just 10 gaps to fill.
    EXPECT_EQ(bar->WorldSamples().size(), 11u);
    EXPECT_EQ(mesh().VertexCount(), 22);
    ASSERT_EQ(mesh().Triangles().size(), 66u);
    int quads = 0;
    // Looks at the sixth index of each group, which is nonzero in a filled quad and 0 in the
    // unused group at the end.
    for (std::size_t i = 0; i + 5 < mesh().Triangles().size(); i += 6) {
        if (mesh().Triangles()[i + 5] != 0u) ++quads;
    }
    EXPECT_EQ(quads, 10) << "the last six indices stay 0";
    // A path along +x widens along +y: even vertices below, odd above.
    EXPECT_NEAR(mesh().Vertices()[0].y, -0.25f, 1e-6f);
    EXPECT_NEAR(mesh().Vertices()[1].y, 0.25f, 1e-6f);
    EXPECT_NEAR(mesh().Vertices()[21].x, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(mesh().UVs()[21].x, 1.0f);
    EXPECT_FLOAT_EQ(mesh().UVs()[21].y, 1.0f);
}

TEST_F(MeshProgressTest, ColoursIndicatorAndEmissionFollowTheValue)
{
    struct Case {
        float value;
        glm::vec3 indicator;
        bool emitting;
    };
    // The middle value comes last, so the emission, off at both ends of the range, has to be
    // switched on again.
    for (const Case c : {Case{0.0f, {0, 0, 0}, false}, Case{1.0f, {1, 0, 0}, false}, Case{0.5f, {0.5f, 0, 0}, true}}) {
        bar->SetValue(c.value);
        engine.Frame(0.1);
        const auto& colors = mesh().Colors();
        ASSERT_EQ(colors.size(), 22u);
        if (c.value == 0.0f) {
            for (const Color& color : colors) EXPECT_EQ(color, bar->greater);
        } else if (c.value == 1.0f) {
            for (const Color& color : colors) EXPECT_EQ(color, bar->less);
        } else {
            // Within half a step of the middle only sample 5 lies.
            for (int v = 0; v < 22; ++v) {
                // Two vertices share a sample: 10 and 11 belong to sample 5, at 0.5. Its
                // neighbours at 0.4 and 0.6 are a whole step away, outside the half step of 0.05
                // that is coloured as near.
                const int s = v / 2;
                const Color want = s < 5 ? bar->less : s == 5 ? bar->near : bar->greater;
                EXPECT_EQ(colors[std::size_t(v)], want) << "vertex " << v;
            }
        }
        const glm::vec3 at = mark->GetTransform().Position();
        EXPECT_NEAR(at.x, c.indicator.x, 1e-5f) << "value " << c.value;
        EXPECT_EQ(sparks->EmissionEnabled(), c.emitting) << "value " << c.value;
    }
}

TEST_F(MeshProgressTest, AlphaZeroBuildsOnceTransparentThenHidesUntilItRises)
{
    bar->less = Color(0, 1, 0, 1);
    engine.Frame(0.1);
    bar->SetAlpha(0.0f);
    bar->SetValue(0.0f);
    engine.Frame(0.1);
    EXPECT_FALSE(renderer->Enabled());
    for (const Color& color : mesh().Colors()) EXPECT_EQ(color.a, 0.0f);
    // Keeps the mesh alive, so that the pointer comparison at the end shows one mesh being reused
    // and not a new one at the same address.
    const auto built = filter->SharedMesh();
    bar->SetValue(1.0f);
    engine.Frame(0.1);
    EXPECT_EQ(mesh().Colors()[0], bar->greater * 0.0f) << "a hidden bar is not rebuilt";
    // Raising the alpha also brings in the value set while the bar was hidden: at value 1 the
    // first vertex has the less colour, at half strength.
    bar->SetAlpha(0.5f);
    engine.Frame(0.1);
    EXPECT_TRUE(renderer->Enabled()) << "on again in the same frame";
    EXPECT_EQ(mesh().Colors()[0], bar->less * 0.5f);
    EXPECT_EQ(filter->SharedMesh(), built) << "one mesh, rebuilt in place";
}

TEST_F(MeshProgressTest, ValueAndAlphaAreClamped)
{
    // Both setters clamp at once, 3 to 1 and -1 to 0; no frame is needed before reading them back.
    bar->SetValue(3.0f);
    bar->SetAlpha(-1.0f);
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(bar->Alpha(), 0.0f);
}

TEST_F(MeshProgressTest, AZeroStepIsNotBuiltAndWarnsOnceANegativeOneKeepsTheOldMeshSilently)
{
    testing_support::LogCapture log;
    bar->stepDistance = -0.1f;
    engine.Frame(0.1);
    EXPECT_EQ(filter->SharedMesh(), nullptr) << "one sample for two points: nothing is built";
    bar->stepDistance = 0.1f;
    engine.Frame(0.1);
    ASSERT_NE(filter->SharedMesh(), nullptr);
    bar->stepDistance = -0.1f;
    // A rebuild at value 0 would turn the first vertex to the greater colour, so finding less
    // there proves that the mesh was left alone.
    bar->SetValue(0.0f);
    engine.Frame(0.1);
    EXPECT_EQ(mesh().Colors()[0], bar->less) << "the old mesh stays";
    EXPECT_TRUE(log.Lines(engine::LogType::Warning).empty());
    // A zero step would never advance along the path. Two frames with it leave the mesh as it was
    // and log a single warning.
    bar->stepDistance = 0.0f;
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(mesh().Colors()[0], bar->less);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

TEST_F(MeshProgressTest, CoincidentOrMissingPointsKeepTheOldMeshAndDisablingDropsIt)
{
    engine.Frame(0.1);
    ASSERT_NE(filter->SharedMesh(), nullptr);
    // Puts both points in one place, which leaves a path without length. The value is changed too,
    // so that a rebuild would show in the colours.
    bar->points[1]->SetPosition({0, 0, 0});
    bar->SetValue(0.0f);
    engine.Frame(0.1);
    EXPECT_EQ(mesh().Colors()[0], bar->less) << "fewer samples than points";
    bar->points.push_back(nullptr);
    engine.Frame(0.1);
    EXPECT_EQ(mesh().VertexCount(), 22);
    bar->SetEnabled(false);
    EXPECT_EQ(filter->SharedMesh(), nullptr);
}

TEST_F(MeshProgressTest, ACornerWidensAlongItsBisector)
{
    auto* c = engine::GameObject::Create("c", &object->GetTransform());
    c->GetTransform().SetLocalPosition({1, 1, 0});
    bar->points.push_back(&c->GetTransform());
    // With a step equal to the length of each leg, the samples fall exactly on the three points,
    // and the corner is sample 1 with vertices 2 and 3.
    bar->stepDistance = 1.0f;
    engine.Frame(0.1);
    ASSERT_EQ(bar->WorldSamples().size(), 3u);
    const glm::vec3 outer = mesh().Vertices()[2];  // the corner's even vertex
    // The path turns from +x to +y, so the outer side points along (1, -1) / sqrt(2). The offset
    // is 0.5 long in that direction, which gives 0.354 on each axis.
    EXPECT_NEAR(outer.x, 1.0f + 0.5f * 0.70710678f, 1e-5f);
    EXPECT_NEAR(outer.y, -0.5f * 0.70710678f, 1e-5f);
}

} // namespace
} // namespace game
