// The geometry the effect player and the skill actions share, the attach
// points of a unit model and the prepared data's sorts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/skills/HardPoints.h"
#include "rules/skills/SkillFxUtility.h"
#include "rules/skills/SkillPrepareData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

// Five fixed headings pin both the zero direction and the sense of turning: atan2 of x over z, in
// degrees, gives 90 for +X, and the negative results are lifted by a full turn, so -X reads 270
// and not -90.
TEST(SkillFxGeometry, TheAngleIsTheHeadingClockwiseFromPlusZAboveZeroUpTo360)
{
    // Straight along +Z reads as 360, not 0. Code that divides the angle into sectors has to bring
    // 360 back to 0 first, or it gets one sector too many.
    EXPECT_FLOAT_EQ(SkillFxUtility::GetAngle({0.0f, 0.0f, 1.0f}), 360.0f);
    EXPECT_FLOAT_EQ(SkillFxUtility::GetAngle({1.0f, 0.0f, 0.0f}), 90.0f);
    EXPECT_FLOAT_EQ(SkillFxUtility::GetAngle({0.0f, 0.0f, -1.0f}), 180.0f);
    EXPECT_FLOAT_EQ(SkillFxUtility::GetAngle({-1.0f, 0.0f, 0.0f}), 270.0f);
    EXPECT_FLOAT_EQ(SkillFxUtility::GetAngle({1.0f, 0.0f, 1.0f}), 45.0f);
}

TEST(SkillFxGeometry, TheDirectionIsTheTruncatedEighthWithMinusZOnTop)
{
    struct Case {
        glm::vec3 to;
        Direction direction;
    };
    // The start point has a height of 1 so that the last case can differ from it in height alone.
    const glm::vec3 from(0.0f, 1.0f, 0.0f);
    // The heading is taken from the target back to the start and cut into eighths of 45 degrees,
    // Top being 0 to 44. For a target at (-1, -1) the difference is (1, 1), heading 45, the first
    // degree of TopRight; for (1, 1) it is (-1, -1), heading 225, which starts BottomLeft.
    const std::vector<Case> cases{
        {{0.0f, 1.0f, -3.0f}, Direction::Top},
        {{2.0f, 1.0f, 0.0f}, Direction::Left},
        {{0.0f, 1.0f, 2.0f}, Direction::Bottom},
        {{-1.0f, 1.0f, -1.0f}, Direction::TopRight},
        {{-2.0f, 1.0f, 0.0f}, Direction::Right},
        {{1.0f, 1.0f, -1.0f}, Direction::LeftTop},
        {{-1.0f, 1.0f, 1.0f}, Direction::RightBottom},
        {{1.0f, 1.0f, 1.0f}, Direction::BottomLeft},
        // Whole degrees are truncated toward zero: just left of the top is
        // -1.9 degrees, which is -1, hence 359; just right of it is 1.
        {{0.1f, 1.0f, -3.0f}, Direction::LeftTop},
        {{-0.1f, 1.0f, -3.0f}, Direction::Top},
        // Heights play no part; the same ground point faces the top.
        {{0.0f, 6.0f, 0.0f}, Direction::Top},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillFxUtility::GetDirection(from, c.to), c.direction) << c.to.x << ", " << c.to.z;
    }
}

TEST(SkillFxGeometry, TheRotationTurnsMinusZTowardTheTargetInWholeDegrees)
{
    // Both points share one ground spot and differ only in height, so there is no heading to turn
    // to. The result has to be the identity and not a quaternion of NaNs.
    const glm::quat same = SkillFxUtility::GetRotation({1.0f, 0.0f, 2.0f}, {1.0f, 9.0f, 2.0f});
    EXPECT_FLOAT_EQ(same.w, 1.0f);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(same.x, same.y, same.z)), 0.0f);

    // The target lies at a right angle, so cutting the heading to whole degrees loses nothing here
    // and the tolerance only has to absorb float rounding.
    const glm::quat toPlusX = SkillFxUtility::GetRotation({0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
    const glm::vec3 back = toPlusX * glm::vec3(0.0f, 0.0f, -1.0f);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.z, 0.0f, 1e-5f);
}

TEST(SkillFxGeometry, TheDistanceIgnoresHeights)
{
    // A 3-4-5 triangle on the ground. With the height difference of 5 counted in, the result would
    // be about 7.07.
    EXPECT_FLOAT_EQ(SkillFxUtility::GetDistance({0.0f, 5.0f, 0.0f}, {3.0f, 0.0f, 4.0f}), 5.0f);
}

TEST(SkillFxGeometry, OutsideABattleThereAreNoCells)
{
    // One cell is passed in, so the empty result comes from the missing battle and not from empty
    // input.
    MapNode cell;
    cell.position = MapVector(2, 3);
    EXPECT_TRUE(SkillFxUtility::GetPositions({cell}).empty());
}

TEST(SkillPrepareDataRecord, ANewRecordHasTheFallbackTimingsAndAnIdentityRotation)
{
    const SkillPrepareData data;
    EXPECT_EQ(data.globalDuration, -1.0f);
    EXPECT_EQ(data.globalDelay, 0.5f);
    EXPECT_EQ(data.globalIncrementDelay, 0.0f);
    // The glm constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(data.rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(data.direction, Direction::Top);
    EXPECT_EQ(data.caster.position, glm::vec3(0.0f));
    EXPECT_EQ(data.caster.root.Get(), nullptr);
}

TEST(SkillPrepareDataRecord, SortsOrderTargetsAndCellsAroundTheGroundCentre)
{
    SkillPrepareData data;
    data.position = glm::vec3(1.0f, 0.0f, 1.0f);
    // Squared distances 4, 1 and 9.
    for (glm::vec3 at : {glm::vec3(3.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 2.0f), glm::vec3(1.0f, 0.0f, -2.0f)}) {
        // The same points fill both lists, so one layout checks the target sorts and the cell
        // sorts. The null transform leaves each target with its stored position alone.
        data.targets.push_back(HardPoints(at, nullptr));
        data.positions.push_back(at);
    }
    data.SortTargetByDistance();
    data.SortPositionByDistance();
    ASSERT_EQ(data.targets.size(), 3u);
    // Nearest first: squared distances 1, 4, 9.
    EXPECT_EQ(data.targets[0].position, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(data.targets[1].position, glm::vec3(3.0f, 0.0f, 1.0f));
    EXPECT_EQ(data.targets[2].position, glm::vec3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(data.positions[0], glm::vec3(1.0f, 0.0f, 2.0f));

    // Headings of (centre - point): -z 180, -x 270, +z 360 -> 0; clockwise
    // from the top, and the other way round counter-clockwise.
    data.SortPositionByAngle(false);
    // The point at heading 360 leads because it counts as 0; left at 360 it would come last, after
    // 180 and 270.
    EXPECT_EQ(data.positions[0], glm::vec3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(data.positions[1], glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(data.positions[2], glm::vec3(3.0f, 0.0f, 1.0f));
    // Reversed, the largest heading leads, which is the point at 270.
    data.SortPositionByAngle(true);
    EXPECT_EQ(data.positions[0], glm::vec3(3.0f, 0.0f, 1.0f));

    // The shuffled order is not fixed, so the check is only that no target is lost or doubled.
    data.SortTargetRandom();
    EXPECT_EQ(data.targets.size(), 3u);
}

// A unit model: root > body > HP_head, and two weapon points.
class HardPointSearch : public ::testing::Test {
protected:
    HardPointSearch()
    {
        root = engine::GameObject::Create("model");
        root->GetTransform().SetPosition({2.0f, 1.0f, 3.0f});
        // The head hangs two levels below the root, so a search of direct children alone would
        // miss it.
        engine::GameObject* body = engine::GameObject::Create("body", &root->GetTransform());
        head = engine::GameObject::Create(HardPoints::HeadName, &body->GetTransform());
        head->GetTransform().SetPosition({2.0f, 2.5f, 3.0f});
        weapon = engine::GameObject::Create(HardPoints::WeaponRightName, &root->GetTransform());
    }

    // The engine is a member, hence built before the constructor body creates objects. The
    // pointers below do not keep their objects alive.
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* weapon = nullptr;
};

TEST_F(HardPointSearch, NamedPointsAreFoundBelowTheRootAndFallBackWhenMissingOrInactive)
{
    // The stored position (9, 9, 9) matches no object of the model, so a fallback to it is easy to
    // tell from a found point.
    HardPoints points(glm::vec3(9.0f), &root->GetTransform());
    EXPECT_EQ(points.GetTransform(HardPointLocation::Root), &root->GetTransform());
    EXPECT_EQ(points.GetTransform(HardPointLocation::None), nullptr);
    EXPECT_EQ(points.GetPosition(HardPointLocation::None), glm::vec3(9.0f));
    EXPECT_EQ(points.GetPosition(HardPointLocation::Root), glm::vec3(2.0f, 1.0f, 3.0f));
    EXPECT_EQ(points.GetTransform(HardPointLocation::Head), &head->GetTransform());
    EXPECT_EQ(points.GetPosition(HardPointLocation::Head), glm::vec3(2.0f, 2.5f, 3.0f));
    EXPECT_EQ(points.GetTransform(HardPointLocation::WeaponRight), &weapon->GetTransform());
    // No left weapon point on this model: the stored position.
    EXPECT_EQ(points.GetTransform(HardPointLocation::WeaponLeft), nullptr);
    EXPECT_EQ(points.GetPosition(HardPointLocation::WeaponLeft), glm::vec3(9.0f));

    // The head was found a moment ago. Switching it off and on again shows that a point found
    // earlier is not handed out without a new look at its state.
    head->SetActive(false);
    EXPECT_EQ(points.GetTransform(HardPointLocation::Head), nullptr);
    EXPECT_EQ(points.GetPosition(HardPointLocation::Head), glm::vec3(9.0f));
    head->SetActive(true);
    EXPECT_EQ(points.GetTransform(HardPointLocation::Head), &head->GetTransform());

    // After the model is destroyed and a frame has run, the record outlives it: the root reads as
    // null and positions come from the stored value.
    engine::Object::Destroy(root);
    engine.StepFrames(1, 0.02);
    EXPECT_EQ(points.GetTransform(HardPointLocation::Root), nullptr);
    EXPECT_EQ(points.GetPosition(HardPointLocation::Head), glm::vec3(9.0f));
}

} // namespace
} // namespace game
