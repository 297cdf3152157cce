/*
 * Steps an engine by hand and reads the last point of a line renderer to see how a beam grows from
 * caster to target, follows them and fades. The fixture sets two units four apart along z and
 * builds the line object; each test starts a beam on it and later ends it.
 */
#include <gtest/gtest.h>

#include "rules/board/BoardFixture.h"
#include "rules/skills/SkillBeamLine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "effects/FxLine.h"

namespace game {
namespace {

class SkillBeamLineTest : public ::testing::Test {
protected:
    SkillBeamLineTest()
    {
        caster.root()->SetPosition({1, 0, 1});
        target.root()->SetPosition({1, 0, 5});
        auto* object = engine::GameObject::Create("beam(SkillFx)");
        object->SetActive(false);
        renderer = object->AddComponent<engine::LineRenderer>();
        line = object->AddComponent<FxLine>();
        object->SetActive(true);
    }
    glm::vec3 End() const { return renderer->GetPosition(renderer->PositionCount() - 1); }

    // The engine comes first so that it exists before the board and the game objects, and is
    // destroyed after the other members.
    engine::Engine engine;
    testing::BoardFixture board;
    CharObject& caster = board.Unit({1, 1});
    CharObject& target = board.Unit({1, 5}, 2);
    engine::LineRenderer* renderer = nullptr;
    FxLine* line = nullptr;
};

TEST_F(SkillBeamLineTest, TheLineGrowsToTheTargetAtHeightEightThenFollowsBothUnits)
{
    SkillBeamLine beam;
    beam.Start(*line, caster, target, 5.0f, 0.25f);
    // At half time out-quad gives 1 - 0.5 * 0.5 = 0.75, and 1 + 0.75 * 4 puts the end at z = 4.
    engine.Frame(0.125);
    EXPECT_NEAR(End().z, 4.0f, 1e-4f) << "half the time, three quarters of the way by the default out-quad ease";
    EXPECT_FLOAT_EQ(End().y, 8.0f);
    engine.StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(End().z, 5.0f);
    target.root()->SetPosition({1, 0, 7});
    engine.Frame(0.02);
    EXPECT_FLOAT_EQ(End().z, 7.0f) << "it follows the target once grown";
    beam.End();
    engine.StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(line->FadeValue(), 0.0f) << "faded out at speed 5";
}

TEST_F(SkillBeamLineTest, EndingBeforeTheGrowthCompletesItFirst)
{
    SkillBeamLine beam;
    beam.Start(*line, caster, target, 5.0f, 0.25f);
    engine.Frame(0.05);
    beam.End();
    // The target moves after End, so reaching z = 6 needs a line that is already following.
    target.root()->SetPosition({1, 0, 6});
    engine.Frame(0.02);
    EXPECT_FLOAT_EQ(End().z, 6.0f) << "the completion made the line follow the units";
    EXPECT_EQ(SkillBeamLine::Find(-1), nullptr) << "no playback, no line";
}

} // namespace
} // namespace game
