/*
 * Checks a flask that plays a flipbook of liquid textures while its level and tilt change. A first
 * level runs the Start state, later ones SetValue and a jolt Shake, and each returns to none when
 * its range of textures has played. The level is kept through the renderer's material, so a flask
 * without a renderer changes state but reads 0. Gyroscope readings are static and are fed in
 * before the frames that should react to them. The cutting of the liquid's geometry is tested
 * apart, without a scene.
 */
#include "WidgetTestScene.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/sensors/Gyroscope.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UITexture.h"
#include "panels/UIEnergyWater.h"

#include <cmath>
#include <string>

namespace {

using engine::Gyroscope;
using game::UIEnergyWater;
using State = UIEnergyWater::State;

// A flask of `count` textures at 30 fps, not looping.
class UIEnergyWaterTest : public widget_testing::WidgetScene {
protected:
    // Support and the last reading are static and would carry over into the next test.
    ~UIEnergyWaterTest() override { Gyroscope::Reset(); }

    UIEnergyWater* MakeFlask(int count, bool withRenderer = true) {
        engine::GameObject* object = Make("flask");
        // Inactive until the textures, speed and looping are set, so the flask wakes fully
        // configured.
        object->SetActive(false);
        if (withRenderer) object->AddComponent<engine::UITexture>();
        auto* flask = object->AddComponent<UIEnergyWater>();
        for (int i = 0; i < count; ++i) {
            // Zero padding makes name order equal number order, "w02" before "w10". The shake test
            // also compares names as text to check a range.
            const std::string name = (i < 10 ? "w0" : "w") + std::to_string(i);
            flask->textures.push_back(engine::Texture::FromImage(engine::Image(2, 2), name));
        }
        flask->fps = 30;
        flask->loop = false;
        object->SetActive(true);
        return flask;
    }
    static float Rotate(UIEnergyWater& flask) { return flask.ren->GetMaterial()->GetFloat("_Rotate"); }
    // Without a user acceleration the device is merely tilted, not jolted.
    static void Feed(glm::vec3 gravity, glm::vec3 user = glm::vec3(0.0f)) {
        Gyroscope::Reading reading;
        reading.gravity = gravity;
        reading.userAcceleration = user;
        Gyroscope::Feed(reading);
    }
};

TEST_F(UIEnergyWaterTest, TheFirstLevelFillsFromHalfAtThePaceOfOneSecond) {
    // 30 textures at 30 fps make the start flipbook last one second.
    UIEnergyWater* flask = MakeFlask(30);
    Run(5);  // past the start delay of 0.1 s
    EXPECT_EQ(flask->ren->GetMaterial()->GetShader().Name(), "Tactics/Liquid");
    EXPECT_FLOAT_EQ(flask->GetProgress(), 0.5f);
    flask->SetValue(0.8f);
    EXPECT_EQ(flask->state, State::Start);
    EXPECT_FLOAT_EQ(flask->GetProgress(), 0.5f);
    Run(15);  // half a second of the one-second start flipbook
    // Halfway through, the level is 0.5 + 0.3 * 0.5 = 0.65. A frame moves it by 0.01, so the
    // tolerance allows two frames of lag.
    EXPECT_NEAR(flask->GetProgress(), 0.65f, 0.02f);
    Run(20);
    EXPECT_EQ(flask->state, State::none);
    EXPECT_TRUE(flask->started);
    EXPECT_NEAR(flask->GetProgress(), 0.8f, 0.02f);
}

TEST_F(UIEnergyWaterTest, ALaterLevelDrainsAtTwoLevelsASecond) {
    UIEnergyWater* flask = MakeFlask(30);
    flask->SetValue(0.8f);
    Run(40);
    // The fill ended merely near 0.8; setting it exactly lets the drain below be checked to 1e-4.
    flask->SetValueImmediate(0.8f);
    flask->SetValue(0.3f);
    EXPECT_EQ(flask->state, State::SetValue);
    EXPECT_EQ(flask->direction, -1);
    EXPECT_EQ(flask->setValueCount, 1);
    Run(4);  // 0.133 s
    // Two levels a second for 4 / 30 s takes off 4/15, leaving about 0.533.
    EXPECT_NEAR(flask->GetProgress(), 0.8f - 4.0f / 15.0f, 1e-4f);
    Run(4);  // 0.267 s: arrived at 0.25 s
    // Eight frames would take off 0.533, more than the 0.5 to go, so the level must stop at its
    // target.
    EXPECT_FLOAT_EQ(flask->GetProgress(), 0.3f);
    EXPECT_EQ(flask->direction, 0);
    EXPECT_EQ(flask->state, State::none) << "the one-frame range has ended";

    // Both setters clamp to the range from 0 to 1: 1.5 becomes 1, and -2 below becomes 0.
    flask->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(flask->GetProgress(), 1.0f);
    flask->SetValueImmediate(-2.0f);
    EXPECT_FLOAT_EQ(flask->GetProgress(), 0.0f);
}

TEST_F(UIEnergyWaterTest, TheSurfaceTiltsAgainstTheRollUpToThirtyDegrees) {
    // Support is declared before the flask exists, because the flask switches the gyroscope on
    // when it starts.
    Gyroscope::SetSupported(true, true);
    UIEnergyWater* flask = MakeFlask(3);
    // The start delay of 0.1 s and three textures of 1 / 30 s end well within these ten frames.
    Run(10);
    EXPECT_TRUE(Gyroscope::Enabled()) << "switched on at start";
    ASSERT_TRUE(flask->started);
    // Gravity points straight through the screen and has no part along its plane, so there is no
    // roll to follow.
    Feed({0.0f, 0.0f, -1.0f});  // flat on a table
    Run(30);
    EXPECT_NEAR(Rotate(*flask), 0.0f, 1e-4f);
    const float s = std::sqrt(0.5f);
    Feed({-s, -s, 0.0f});  // upright, rolled 45 degrees
    Run(60);
    // The roll is 45 degrees, but the tilt is limited to 30. The 60 frames give the surface time
    // to get there.
    EXPECT_NEAR(Rotate(*flask), 30.0f, 0.01f);
    EXPECT_FLOAT_EQ(flask->previousAngle, 30.0f);
    EXPECT_NEAR(UIEnergyWater::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
}

TEST_F(UIEnergyWaterTest, AJoltShakesUntilTheLastTexture) {
    Gyroscope::SetSupported(true, true);
    UIEnergyWater* flask = MakeFlask(8);
    // The range includes both ends: textures w02 to w04 repeat while shaking.
    flask->shakeFrames = {2, 4};
    // Half a second covers the 0.1 s delay and the 8 / 30 s start flipbook, so the jolt meets an
    // idle flask.
    Run(15);
    ASSERT_EQ(flask->state, State::none);
    Feed({0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    Run(1);
    EXPECT_EQ(flask->state, State::Shake);
    // The jolt is taken back, so the shaking that follows is kept up by Shake(true) alone.
    Feed({0.0f, -1.0f, 0.0f});
    flask->Shake(true);
    Run(30);
    EXPECT_EQ(flask->state, State::Shake) << "keeps shaking within its range";
    const auto shown = flask->ren->GetMaterial()->MainTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Name() >= "w02" && shown->Name() <= "w04") << shown->Name();
    flask->Shake(false);
    // From w02 at the earliest, ten frames are enough to play out to the last texture, w07.
    Run(10);
    EXPECT_EQ(flask->state, State::none);
    EXPECT_EQ(flask->ren->GetMaterial()->MainTexture()->Name(), "w07");
}

TEST_F(UIEnergyWaterTest, NoTexturesOrNoRendererChangeStateAndDrawNothing) {
    UIEnergyWater* empty = MakeFlask(0);
    empty->loop = true;
    empty->SetValue(0.7f);
    Run(5);
    EXPECT_EQ(empty->ren->GetMaterial()->MainTexture(), nullptr) << "no modulo by zero";
    // The level rises even though there is no texture to draw.
    EXPECT_GT(empty->GetProgress(), 0.5f);

    UIEnergyWater* bare = MakeFlask(4, false);
    Run(1);
    bare->SetValue(0.9f);
    EXPECT_EQ(bare->state, State::Start);
    // There is no material to hold the level, so it reads 0 although the state moved to Start.
    EXPECT_FLOAT_EQ(bare->GetProgress(), 0.0f);
    Run(10);
    bare->SetValue(0.2f);
    EXPECT_EQ(bare->state, State::SetValue);
    EXPECT_FLOAT_EQ(bare->value, 0.0f);
    // A level travels as a grey colour with full alpha. Reading back gives 0.6 here, the red
    // value, where a mean would give about 0.27.
    EXPECT_EQ(UIEnergyWater::GetProgressColor(0.25f), (engine::Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(UIEnergyWater::GetProgressValue({0.6f, 0.1f, 0.1f, 1.0f}), 0.6f);
}

// The area of a geometry's triangles in its own space.
float Area(const engine::UIGeometry& g) {
    float area = 0.0f;
    // Writing the bound as i + 2 < size skips an incomplete triangle and stays right for an empty
    // list, where size - 2 would wrap round.
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const glm::vec2 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
                        c = g.vertices[g.indices[i + 2]].position;
        // Half the cross product of two edges; abs makes the winding of the triangle irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(UIEnergyWaterSurface, TheFlaskKeepsWhatLiesBelowTheSurface) {
    auto quad = [] {
        engine::UIGeometry g;
        g.AddQuad({-50, -100}, {50, 100}, {0, 0}, {1, 1}, engine::Color::White());
        return g;
    };
    engine::UIGeometry full = quad();
    UIEnergyWater::CutBelowSurface(full, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(Area(full), 100.0f * 200.0f);
    engine::UIGeometry half = quad();
    UIEnergyWater::CutBelowSurface(half, 0.3f, 0.0f);
    EXPECT_NEAR(Area(half), 100.0f * 200.0f * 0.3f, 0.5f);
    // The surface of a level of 0.3 lies at -100 + 200 * 0.3 = -40, and no vertex may stay above
    // it.
    for (const auto& v : half.vertices) EXPECT_LE(v.position.y, -100.0f + 200.0f * 0.3f + 1e-3f);
    engine::UIGeometry tilted = quad();
    // At the side edges the surface is 50 * tan(20), about 18 units, off the middle. That stays
    // inside the quad, so the part gained on one side equals the part lost on the other.
    UIEnergyWater::CutBelowSurface(tilted, 0.5f, 20.0f);
    EXPECT_NEAR(Area(tilted), 100.0f * 200.0f * 0.5f, 0.5f) << "a tilt through the middle keeps half";
    engine::UIGeometry none = quad();
    UIEnergyWater::CutBelowSurface(none, 0.0f, 0.0f);
    EXPECT_TRUE(none.indices.empty());
}

} // namespace
