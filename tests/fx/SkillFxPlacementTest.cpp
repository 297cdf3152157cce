// The placement rules: depths, rotation rules, attaching, moves and jumps.
#include "SkillFxFixture.h"

#include <cmath>

#include "rules/skills/SkillFxUtility.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/TweenManager.h"

namespace game::testing {
namespace {

using engine::GameObject;
using Depth = SkillFxData::Depth;
using RotationMode = SkillFxData::RotationMode;

// Checks where the effect player puts, turns and moves a single instance, against numbers worked
// out by hand. The constructor starts an empty playback to get an id and borrows one pooled
// instance under that id. The depth and rotation tests only compare returned values, while the
// move and jump tests hand the id, the template id and the instance to the player, step the clock
// with Run and read At(). The id must be known before the instance is taken, because the instance
// is borrowed in its name.
class SkillFxPlacement : public SkillFxFixture {
protected:
    SkillFxPlacement()
    {
        SkillFxPlayer::Initialize();
        spark = QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>("asset/fx/spark");
        // A playback without tracks shows nothing of its own, so the instance borrowed next is the
        // only one these tests deal with.
        live = SkillFxPlayer::Play(StartOf({}), SkillFx::Start, Prepared());
        // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
        instance = SkillFxPlayer::GetObjectFromPool(live, spark, "mover", glm::vec3(0.0f), glm::quat(1, 0, 0, 0), "");
        templateId = SkillFxPlayer::TemplateId(spark);
    }
    glm::vec3 At() const { return instance->GetTransform().Position(); }

    std::shared_ptr<const engine::ObjectTemplate> spark;
    int live = -1;
    int templateId = 0;
    GameObject* instance = nullptr;
};

TEST_F(SkillFxPlacement, DepthsHoldInstancesAtTheTopOrBottomRaisedAlongTheRows)
{
    const glm::vec3 p(2.0f, 1.0f, -3.0f);
    EXPECT_EQ(SkillFxPlayer::FlatPosition(p, Depth::None), p);
    const glm::vec3 top = SkillFxPlayer::FlatPosition(p, Depth::MostTop);
    EXPECT_FLOAT_EQ(top.x, 2.0f);
    // The incoming height of 1 is replaced, not added to. The top is 8 plus a tenth of z, 8 - 0.3
    // = 7.7, and the bottom is 0 - 0.3 = -0.3.
    EXPECT_FLOAT_EQ(top.y, 7.7f);
    EXPECT_FLOAT_EQ(top.z, -3.0f);
    EXPECT_FLOAT_EQ(SkillFxPlayer::FlatPosition(p, Depth::MostBottom).y, -0.3f);
}

TEST_F(SkillFxPlacement, RotationRulesFaceTheNamedPointsOrFallBackToIdentity)
{
    SkillPrepareData data;
    data.rotation = engine::Transform::EulerToRotation({0.0f, 30.0f, 0.0f});
    data.position = glm::vec3(0.0f, 0.0f, -4.0f);
    data.caster.position = glm::vec3(4.0f, 0.0f, 0.0f);
    // Seen from q, the centre, the caster and the two targets lie in four different directions, so
    // a rule that faced the wrong point would give a different rotation.
    data.targets = {HardPoints(glm::vec3(-4.0f, 0.0f, 0.0f), nullptr), HardPoints(glm::vec3(0.0f, 0.0f, 4.0f), nullptr)};
    const glm::vec3 q(0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    auto rule = [&](RotationMode mode, int k, engine::Transform* parent = nullptr) {
        return SkillFxPlayer::DetermineRotation(mode, data, q, parent, k);
    };
    EXPECT_EQ(rule(RotationMode::Default, 0), data.rotation);
    EXPECT_EQ(rule(RotationMode::Identity, 0), identity);
    // With no parent to copy from, the rule falls back to identity; the same rule with a parent is
    // checked further down.
    EXPECT_EQ(rule(RotationMode::Parent, 0), identity);
    EXPECT_EQ(rule(RotationMode::FaceTowardGroundCenter, 0), SkillFxUtility::GetRotation(q, data.position));
    EXPECT_EQ(rule(RotationMode::FaceTowardCaster, 0), SkillFxUtility::GetRotation(q, data.caster.position));
    // Target 0 has no target before it, so the caster stands in. Index 1 looks back at target 0,
    // and -1, outside the series, gives identity.
    EXPECT_EQ(rule(RotationMode::FaceTowardPrevTarget, 0), SkillFxUtility::GetRotation(q, data.caster.position));
    EXPECT_EQ(rule(RotationMode::FaceTowardPrevTarget, 1), SkillFxUtility::GetRotation(q, data.targets[0].position));
    EXPECT_EQ(rule(RotationMode::FaceTowardPrevTarget, -1), identity);
    EXPECT_EQ(rule(RotationMode::FaceTowardNextTarget, 0), SkillFxUtility::GetRotation(q, data.targets[1].position));
    // Index 1 is the last of the two targets, so there is no next one to face.
    EXPECT_EQ(rule(RotationMode::FaceTowardNextTarget, 1), identity);
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetRotation(engine::Transform::EulerToRotation({0.0f, 90.0f, 0.0f}));
    EXPECT_EQ(rule(RotationMode::Parent, 0, &parent->GetTransform()), parent->GetTransform().Rotation());
    const glm::quat random = rule(RotationMode::RandomY, 0);
    // The angle is random, so only the axis can be checked: a turn about y leaves the up vector
    // where it was.
    const glm::vec3 up = random * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST_F(SkillFxPlacement, AMoveByTimeStartsAtItsStartAndIsHalfwayAtHalfTime)
{
    const glm::vec3 from(0.0f, 8.0f, 0.0f);
    const glm::vec3 to(4.0f, 8.0f, 0.0f);
    // The last two arguments are the time and the speed. The first step runs inside StartRoutine,
    // so the start position holds before any frame has passed.
    SkillFxPlayer::instance()->StartRoutine(SkillFxPlayer::MoveEffect(live, templateId, instance, from, to, 1.0f, 0.0f));
    EXPECT_EQ(At(), from);
    Run(0.5);
    EXPECT_NEAR(At().x, 2.0f, 0.05f);
    // 0.5 + 0.6 = 1.1 s, just past the 1 s the move takes.
    Run(0.6);
    const glm::vec3 last = At();
    EXPECT_NEAR(last.x, 4.0f, 0.05f);
    Run(0.2);
    EXPECT_EQ(At(), last);
    // A move by time leaves its instance showing at the end, unlike the move by speed below, which
    // gives it back.
    EXPECT_TRUE(instance->ActiveSelf());
}

TEST_F(SkillFxPlacement, AMoveWithoutTimeStaysAtItsStartAndEnds)
{
    const glm::vec3 from(1.0f, 8.0f, 0.0f);
    const engine::RoutineId zero = SkillFxPlayer::instance()->StartRoutine(
        SkillFxPlayer::MoveEffect(live, templateId, instance, from, glm::vec3(5.0f, 8.0f, 0.0f), 0.0f, 0.0f));
    // A routine that ends in its first step leaves no valid id. A time of 0 still places the
    // instance at the start, not at the end.
    EXPECT_FALSE(zero.IsValid());
    EXPECT_EQ(At(), from);
    // Neither a time nor a speed: it ends where it is.
    instance->GetTransform().SetPosition(glm::vec3(2.0f));
    const engine::RoutineId stuck = SkillFxPlayer::instance()->StartRoutine(
        SkillFxPlayer::MoveEffect(live, templateId, instance, from, glm::vec3(5.0f), -1.0f, 0.0f));
    EXPECT_FALSE(stuck.IsValid());
    EXPECT_EQ(At(), glm::vec3(2.0f));
}

TEST_F(SkillFxPlacement, AMoveBySpeedGoesBackOnArrival)
{
    instance->GetTransform().SetPosition(glm::vec3(0.0f));
    instance->GetTransform().SetRotation(SkillFxPlayer::Facing(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    // A negative time hands over to the speed: 1 unit at 2 units per second takes 0.5 s, so the
    // instance still shows at 0.3 s and is gone by 0.7 s.
    SkillFxPlayer::instance()->StartRoutine(SkillFxPlayer::MoveEffect(live, templateId, instance, glm::vec3(0.0f),
                                                                      glm::vec3(1.0f, 0.0f, 0.0f), -1.0f, 2.0f));
    Run(0.3);
    EXPECT_TRUE(instance->ActiveSelf());
    Run(0.4);
    EXPECT_FALSE(instance->ActiveSelf());
}

TEST_F(SkillFxPlacement, AJumpAlongARowBumpsHalfAUnitSidewaysAndBack)
{
    const float t = SkillFxPlayer::JumpEffect(live, templateId, *instance, glm::vec3(0.0f, 8.0f, 0.0f),
                                              glm::vec3(2.0f, 8.0f, 0.0f), 0.0f, 4.0f, false);
    // With a time of 0 the duration comes from the speed: 2 units / 4 units per second = 0.5 s.
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_EQ(At(), glm::vec3(0.0f, 8.0f, 0.0f));
    Run(0.25);
    // The local player is on team 1: the board is drawn mirrored.
    ASSERT_TRUE(BattleGlobal::Instance().IsUpsideDown());
    // Halfway through the jump the bump is at its full half unit; the mirrored board makes it
    // negative.
    EXPECT_NEAR(At().z, -0.5f, 0.03f);
    Run(0.3);
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
    EXPECT_NEAR(At().z, 0.0f, 1e-4f);
}

TEST_F(SkillFxPlacement, AJumpWithoutTimeOrSpeedLandsAtOnce)
{
    // Neither speed can yield a duration, so the jump returns 0 and is at its end without a frame
    // being run. A move without time stays at its start instead.
    for (float speed : {0.0f, -4.0f}) {
        instance->GetTransform().SetPosition(glm::vec3(0.0f));
        const float t = SkillFxPlayer::JumpEffect(live, templateId, *instance, glm::vec3(0.0f, 8.0f, 0.0f),
                                                  glm::vec3(2.0f, 8.0f, 3.0f), 0.0f, speed, false);
        EXPECT_EQ(t, 0.0f) << speed;
        EXPECT_EQ(At(), glm::vec3(2.0f, 8.0f, 3.0f)) << speed;
    }
}

TEST_F(SkillFxPlacement, AJumpThatFacesItsPathTurnsTowardItsEnd)
{
    SkillFxPlayer::JumpEffect(live, templateId, *instance, glm::vec3(0.0f, 8.0f, 0.0f), glm::vec3(0.0f, 8.0f, 3.0f),
                              1.0f, 0.0f, true);
    Run(0.3);
    const glm::vec3 forward = instance->GetTransform().Forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
}

} // namespace
} // namespace game::testing
