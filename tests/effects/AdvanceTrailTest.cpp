/*
 * Drives a trail component through simulated frames and checks the points it samples, the smoothed
 * path it derives from them and the mesh it builds. The raw samples are read through GetPoints and
 * the processed path through Points, whose length also depends on smoothing and on welding on
 * screen. Time advances only when the engine is stepped, so a position must be set before the
 * frame that is to sample it. Two further tests cover the colour conversions and the growing
 * buffer that the interpolation writes into.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "effects/AdvanceTrail.h"

namespace game {
namespace {

using engine::Color;

// The engine is a member, so it exists before the constructor body creates the object and its
// components. The raw pointers only refer to them, and the fixture deletes nothing itself.
class AdvanceTrailTest : public ::testing::Test {
protected:
    AdvanceTrailTest()
    {
        object = engine::GameObject::Create("dash");
        line = object->AddComponent<engine::LineRenderer>();
        trail = object->AddComponent<AdvanceTrail>();
    }

    // Moves the object one unit along x in each of `frames` frames of `seconds`.
    void Run(int frames, double seconds = 0.1)
    {
        // The move comes before the frame, because the trail takes no point from an object that
        // stands still.
        for (int i = 0; i < frames; ++i) {
            object->GetTransform().SetPosition(object->GetTransform().Position() + glm::vec3(1, 0, 0));
            engine.Frame(seconds);
        }
    }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::LineRenderer* line = nullptr;
    AdvanceTrail* trail = nullptr;
};

// Ordered from the oldest point to the newest, the opposite of the interpolated output.
const std::vector<glm::vec3> FourPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};

// The default setting puts three steps on each of the three segments and repeats the newest point
// at the front: 2 + 3 x 3 = 11 entries. The given points therefore land at indices 1, 4, 7 and 10.
TEST_F(AdvanceTrailTest, TheInterpolationRunsFromTheNewestPointToTheOldest)
{
    BufferArray<glm::vec3> out;
    trail->Interpolation(FourPoints, out);
    ASSERT_EQ(out.Length(), 11);
    EXPECT_EQ(out[0], FourPoints[3]);
    EXPECT_EQ(out[1], FourPoints[3]);
    EXPECT_EQ(out[10], FourPoints[0]);
    EXPECT_EQ(out[7], FourPoints[1]);

    // A step count of one or less turns smoothing off: the points are only reversed, with no
    // repeated entry in front.
    for (int steps : {1, 0, -2}) {
        trail->stepCount = steps;
        trail->Interpolation(FourPoints, out);
        ASSERT_EQ(out.Length(), 4) << steps;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], FourPoints[std::size_t(3 - i)]) << "newest first, newest kept";
    }
    // A single point still yields two entries, the first of them zero. The step count is -2 here,
    // left over from the loop.
    trail->Interpolation({{5, 5, 5}}, out);
    ASSERT_EQ(out.Length(), 2);
    EXPECT_EQ(out[0], glm::vec3(0.0f));
}

TEST_F(AdvanceTrailTest, AStraightPathSmoothsOntoItself)
{
    BufferArray<glm::vec3> out;
    trail->Interpolation(FourPoints, out);
    for (int i = 0; i < out.Length(); ++i) {
        EXPECT_NEAR(out[i].y, 0.0f, 1e-5f);
        // Entries 0 and 1 are the same point, so a strict decrease can only be expected from entry
        // 2 on.
        if (i > 1) {
            EXPECT_LT(out[i].x, out[i - 1].x) << "evenly back along the path";
        }
    }
    // Two thirds from the oldest point to the next: halfway (roundness 0.5)
    // between the straight 0.667 and the Bezier's 0.594, whose first
    // control point sits on the oldest point.
    EXPECT_NEAR(out[8].x, 0.6304f, 1e-3f);
}

TEST_F(AdvanceTrailTest, DelayAndDurationBoundTheSamplingAndTheAgeFraction)
{
    // Switching the trail off and on restarts its clock, so the new delay and duration count from
    // zero.
    trail->SetEnabled(false);
    trail->delay = 2.0f;
    trail->duration = 1.0f;
    // Long enough that no sample expires during the test, so the counts reflect the sampling
    // window alone.
    trail->lifetime = 100.0f;
    trail->SetEnabled(true);
    Run(19);
    EXPECT_TRUE(trail->GetPoints().empty()) << "1.9 s";
    Run(10);
    EXPECT_EQ(trail->GetPoints().size(), 10u) << "from 2 s to 2.9 s";
    Run(5);
    EXPECT_EQ(trail->GetPoints().size(), 10u) << "none after 3 s";

    trail->SetEnabled(false);
    trail->delay = 0.0f;
    trail->duration = 2.0f;
    trail->SetEnabled(true);
    // The age follows time and not movement, so the object may stand still: ten frames of 0.1 s
    // are one second of the two.
    engine.StepFrames(10, 0.1);
    EXPECT_NEAR(trail->AgeFraction(), 0.5f, 1e-4f) << "a second into two";
}

// Samples are taken at 0.1, 0.2 and 0.3 s. At 0.7 s only the last is younger than 0.5 s, and at
// 0.9 s it is gone too.
TEST_F(AdvanceTrailTest, AStandingObjectTakesNoPointsAndItsPointsExpire)
{
    trail->lifetime = 0.5f;
    Run(3);
    EXPECT_EQ(trail->GetPoints().size(), 3u);
    engine.StepFrames(4, 0.1);
    EXPECT_EQ(trail->GetPoints().size(), 1u) << "the newest lives 0.5 s";
    engine.StepFrames(2, 0.1);
    EXPECT_TRUE(trail->GetPoints().empty());
}

TEST_F(AdvanceTrailTest, MinAndMaxFlattenToTheLeastAndGreatestHeight)
{
    trail->lifetime = 100.0f;
    trail->flattenAxis = AdvanceTrail::FlattenAxis::Y;
    for (const auto& [mode, height] : {std::pair{AdvanceTrail::FlattenPosition::Min, 2.0f},
                                       std::pair{AdvanceTrail::FlattenPosition::Max, 3.0f}}) {
        // Restarting also drops the points of the previous mode; with a lifetime of 100 s they
        // would otherwise push the count beyond four.
        trail->SetEnabled(false);
        trail->SetEnabled(true);
        trail->flattenPosition = mode;
        // The lowest and highest values stand in the middle, so taking the first or the last
        // height would not pass.
        for (float y : {2.5f, 2.0f, 3.0f, 2.25f}) {
            object->GetTransform().SetPosition({y * 10.0f, y, 0});
            engine.Frame(0.1);
        }
        const auto points = trail->GetPoints();
        ASSERT_EQ(points.size(), 4u);
        for (const glm::vec3& p : points) EXPECT_FLOAT_EQ(p.y, height);
    }
}

// The mesh has two vertices per path point and two triangles per segment, so three points give 6
// vertices and 12 indices. The three start colours are equal, as are the three end colours, which
// makes the head exactly red however they are mixed.
TEST_F(AdvanceTrailTest, TheMeshReplacesTheLineAndFadesFromHeadToTail)
{
    trail->relativeDirection = AdvanceTrail::RelativeDirection::Y;
    trail->startColorA = trail->startColorB = trail->startColorC = Color(1, 0, 0, 1);
    trail->endColorA = trail->endColorB = trail->endColorC = Color(0, 0, 1, 1);
    trail->stepCount = 1;
    Run(3);
    ASSERT_NE(trail->BuiltMesh(), nullptr);
    EXPECT_FALSE(line->Enabled()) << "the line serves until the first mesh";
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
    const engine::Mesh& mesh = *trail->BuiltMesh();
    const int n = trail->Points().Length();
    ASSERT_GE(n, 2);
    ASSERT_EQ(mesh.VertexCount(), 2 * n);
    EXPECT_EQ(mesh.Triangles().size(), std::size_t(6 * (n - 1)));
    EXPECT_EQ(mesh.Colors()[0], Color(1, 0, 0, 1));
    EXPECT_NEAR(mesh.Vertices()[1].y - mesh.Vertices()[0].y, 1.0f, 1e-5f) << "the head is startWidth wide";
    EXPECT_FLOAT_EQ(mesh.UVs()[0].x, 0.0f);
}

// Welding compares a point's screen distances to its two neighbours. With samples at 1, 2 and 3
// the middle one is equally far from both and is dropped. Adding 5 leaves 3 one unit from 2 but
// two units from 5, so it stays, and the path is 5, 3, 1.
TEST_F(AdvanceTrailTest, WeldingDropsAPointMidwayOnScreenAndKeepsAnUnevenOne)
{
    auto* view = engine::GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->GetTransform().SetPosition({0, 0, -10});
    auto* camera = view->AddComponent<engine::Camera>();
    // An orthographic view keeps screen distance proportional to world distance, so equal spacing
    // in the world is equal on screen.
    camera->SetProjection(engine::Camera::Projection::Orthographic);
    trail->stepCount = 1;
    trail->lifetime = 100.0f;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        object->GetTransform().SetPosition({x, 0, 0});
        engine.Frame(0.1);
    }
    EXPECT_EQ(trail->Points().Length(), 2) << "the middle point lies as far from both";
    EXPECT_GT(trail->DistanceOnCamera({0, 0, 0}, {1, 0, 0}), 0.0f);
    object->GetTransform().SetPosition({5, 0, 0});
    engine.Frame(0.1);
    EXPECT_EQ(trail->Points().Length(), 3) << "3 lies nearer 2 than 5, and further than the weld distance";
}

TEST(ColorConversionsTest, LuminanceAndHue)
{
    EXPECT_FLOAT_EQ(ColorConversions::GetLuminance(Color::White()), 1.0f);
    // Pure red gives 1 and not 0, which keeps it apart from grey, whose hue is 0.
    EXPECT_FLOAT_EQ(ColorConversions::GetHue(Color(1, 0, 0)), 1.0f);
    EXPECT_FLOAT_EQ(ColorConversions::GetHue(Color(0, 1, 0)), 120.0f / 360.0f);
    // Blue exceeds green by half the range, which puts the hue 30 degrees before red: 360 - 30 =
    // 330.
    EXPECT_FLOAT_EQ(ColorConversions::GetHue(Color(1, 0, 0.5f)), 330.0f / 360.0f);
    EXPECT_FLOAT_EQ(ColorConversions::GetHue(Color(0.4f, 0.4f, 0.4f)), 0.0f) << "grey has no hue";
}

TEST(BufferArrayTest, GrowsInStepsOfSixteenAndReadsDefaultsOutsideItsCount)
{
    BufferArray<int> buffer;
    EXPECT_EQ(buffer.Capacity(), 0);
    buffer.Add(1);
    EXPECT_EQ(buffer.Capacity(), 16);
    buffer.SetArray(std::vector<int>(17, 2));
    EXPECT_EQ(buffer.Capacity(), 48) << "16 + 16 x 1 + 16";
    // Inserting at the front moves the 17 existing values up by one, so the last 2 is now at index
    // 17.
    buffer.AddAtFirst(7);
    EXPECT_EQ(buffer.Length(), 18);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(buffer[17], 2);
    EXPECT_EQ(buffer[18], 0);
    // Index 40 lies within the capacity of 48 but beyond the count of 18, and writing there does
    // not lengthen the buffer.
    buffer.Set(40, 9);
    EXPECT_EQ(buffer.Length(), 18);
    // Clearing resets the count only; the storage is kept for reuse.
    buffer.Clear();
    EXPECT_EQ(buffer.Capacity(), 48);
    EXPECT_TRUE(buffer.ToArray().empty());
}

} // namespace
} // namespace game
