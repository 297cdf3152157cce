/*
 * Tests a component that animates one shader property of a renderer through its
 * MaterialPropertyBlock. A test configures a modifier, advances the engine, and reads the override
 * back from the block or looks at whether the renderer is enabled. The timeline starts at the
 * enabling, passes through a delay and then runs for the duration.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "effects/MaterialPropertyModifier.h"

namespace game {
namespace {

class MaterialPropertyModifierTest : public ::testing::Test {
protected:
    MaterialPropertyModifierTest()
    {
        object = engine::GameObject::Create("fx");
        renderer = object->AddComponent<engine::MeshRenderer>();
    }

    // Adds a Float modifier of "_Cutoff": 0 -> 1 over 2 s after 1 s.
    MaterialPropertyModifier* addModifier()
    {
        auto* m = object->AddComponent<MaterialPropertyModifier>();
        // Off while the fields are filled in, so that the enabling which starts the clock already
        // finds the name, type and window.
        m->SetEnabled(false);
        m->propertyName = "_Cutoff";
        m->propertyType = MaterialPropertyModifier::PropertyType::Float;
        m->delay = 1.0f;
        m->duration = 2.0f;
        m->SetEnabled(true);
        return m;
    }

    // Gives no value when the block holds no override of that name, which lets a test tell a
    // removed override from one set to 0.
    std::optional<float> value(const char* name) const
    {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(engine::Shader::PropertyToID(name));
    }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(MaterialPropertyModifierTest, TheWindowRunsFromItsDelayForItsDuration)
{
    addModifier();
    // Each pair is a number of 0.1 s frames and the value wanted after them. The times reached are
    // 0.5, 1, 1.5, 2, 3 and 4 s; at 1.5 s the value is (1.5 - 1) / 2 = 0.25. It is 0 during the
    // delay and holds 1 after the end at 3 s.
    const std::pair<int, float> frames[] = {{5, 0.0f}, {5, 0.0f}, {5, 0.25f}, {5, 0.5f}, {10, 1.0f}, {10, 1.0f}};
    double at = 0.0;
    for (const auto& [count, want] : frames) {
        engine.StepFrames(count, 0.1);
        at += count * 0.1;
        ASSERT_TRUE(value("_Cutoff")) << at << " s";
        EXPECT_NEAR(*value("_Cutoff"), want, 1e-3f) << at << " s";
    }
}

TEST_F(MaterialPropertyModifierTest, HidingBeforeAndAfterSwitchesTheRendererOff)
{
    MaterialPropertyModifier* m = addModifier();
    m->hideBeforeStarted = true;
    m->hideAfterFinished = true;
    // The checks fall at 0.5 s, 1.5 s and 3.5 s: before, inside and after the window from 1 s to 3
    // s.
    engine.StepFrames(5, 0.1);
    EXPECT_FALSE(renderer->Enabled());
    engine.StepFrames(10, 0.1);
    EXPECT_TRUE(renderer->Enabled());
    engine.StepFrames(20, 0.1);
    EXPECT_FALSE(renderer->Enabled());
}

TEST_F(MaterialPropertyModifierTest, ItsEnabledCurveRemovesOnlyItsOwnOverride)
{
    engine::MaterialPropertyBlock block;
    // An override that does not belong to the modifier. It must survive both the writing and the
    // removal of the modifier's own.
    block.SetFloat("_Other", 7.0f);
    renderer->SetPropertyBlock(block);
    MaterialPropertyModifier* m = addModifier();
    m->delay = 0.0f;
    // addModifier has already enabled it with a delay of 1 s, so it is switched off and on to
    // start afresh without one.
    m->SetEnabled(false);
    m->SetEnabled(true);
    engine.Frame(0.5);
    EXPECT_TRUE(value("_Cutoff"));
    m->enabled = engine::AnimationCurve{MaterialPropertyModifier::GetEnabledKey(0.0f, true),
                                        MaterialPropertyModifier::GetEnabledKey(0.5f, false)};
    // Brings the time to 1.1 s, 0.55 of the duration, which is past the key that switches the
    // override off.
    engine.Frame(0.6);
    EXPECT_FALSE(value("_Cutoff"));
    EXPECT_EQ(value("_Other"), 7.0f);
}

TEST_F(MaterialPropertyModifierTest, ColourVectorAndGradientTypesInterpolate)
{
    MaterialPropertyModifier* m = object->AddComponent<MaterialPropertyModifier>();
    m->SetEnabled(false);
    m->propertyName = "_TintColor";
    // The type and colours keep their defaults, a fade from white to red, in which green falls
    // from 1 to 0.
    m->duration = 1.0f;
    m->SetEnabled(true);
    engine.Frame(0.5);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    const auto tint = block.GetColor(engine::Shader::PropertyToID("_TintColor"));
    ASSERT_TRUE(tint);
    EXPECT_NEAR(tint->g, 0.5f, 1e-3f) << "white to red, halfway";
    // The type changes while the clock runs on: 0.5 s plus 0.25 s puts the gradient at 0.75, so
    // blue is 0.75.
    m->propertyType = MaterialPropertyModifier::PropertyType::Gradient;
    m->gradient = engine::Gradient::TwoColors(engine::Color(0, 0, 0, 1), engine::Color(0, 0, 1, 1));
    engine.Frame(0.25);
    renderer->GetPropertyBlock(block);
    EXPECT_NEAR(block.GetColor(engine::Shader::PropertyToID("_TintColor"))->b, 0.75f, 1e-3f);
}

} // namespace
} // namespace game
