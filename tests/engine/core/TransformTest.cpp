/*
 * Builds small hierarchies of game objects and checks the local and world poses their transforms
 * report. Local setters are followed by world getters, or the other way round, so each test
 * crosses the parent chain and the cached matrices in it. The fixture owns an Engine, and the
 * tests hold plain references to the transforms made in it. Euler angles are in degrees in a
 * left-handed frame with +Z forward.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Transform;

// Serves two scales: a distance per component in Near, and a cosine of half the angle in
// SameRotation, where 0.9999 lets turns up to about 1.6 degrees apart count as equal.
constexpr float Tolerance = 1e-4f;

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, Tolerance)); }

// Rotations q and -q are the same turn.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - Tolerance; }

// EXPECT_PRED2 reports a failure at the line of the test and prints the argument expressions,
// which a plain EXPECT_TRUE around Near would not.
#define EXPECT_VEC3_NEAR(actual, expected) EXPECT_PRED2(Near, actual, expected)

// GoogleTest builds a new fixture for each test, so no object made in one test is seen by the
// next.
class TransformTest : public ::testing::Test {
protected:
    engine::Engine engine;
    Transform& MakeTransform(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationAndScale) {
    Transform& parent = MakeTransform("parent");
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& child = MakeTransform("child", &parent);
    // Traced outwards: scale 2 makes this (0, 0, 2), the parent's yaw turns it to (2, 0, 0), and
    // the parent's position brings it to (12, 0, 0).
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});

    // Yaw 90 turns +Z (forward) to +X in the content's left-handed frame.
    EXPECT_VEC3_NEAR(child.Position(), glm::vec3(12.0f, 0.0f, 0.0f));
    EXPECT_VEC3_NEAR(child.Forward(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_VEC3_NEAR(child.LossyScale(), glm::vec3(2.0f));
    EXPECT_VEC3_NEAR(child.InverseTransformPoint(child.Position()), glm::vec3(0.0f));
}

TEST_F(TransformTest, MovingAParentRefreshesTheCachedWorldMatrixOfDescendants) {
    Transform& root = MakeTransform("root");
    Transform& middle = MakeTransform("middle", &root);
    Transform& leaf = MakeTransform("leaf", &middle);
    leaf.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Reading the position first fills the cached world matrix, so the later reads would show a
    // stale value if the change at the root did not reach the leaf.
    EXPECT_VEC3_NEAR(leaf.Position(), glm::vec3(1.0f, 0.0f, 0.0f));
    const auto versionBefore = leaf.Version();

    root.SetLocalPosition({0.0f, 5.0f, 0.0f});
    // The version must rise through two levels before anybody reads the leaf again.
    EXPECT_GT(leaf.Version(), versionBefore);
    EXPECT_VEC3_NEAR(leaf.Position(), glm::vec3(1.0f, 5.0f, 0.0f));
    // A second change while the leaf is still dirty must reach it too.
    root.SetLocalPosition({0.0f, 6.0f, 0.0f});
    middle.SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_VEC3_NEAR(leaf.Position(), glm::vec3(1.0f, 6.0f, 1.0f));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    Transform& parent = MakeTransform("parent");
    parent.SetLocalPosition({0.0f, 0.0f, 4.0f});
    // Roll 90 turns +X to +Y. The parent's scale is the same on all axes, so a child's world scale
    // can be kept exactly whatever its rotation.
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});

    Transform& kept = MakeTransform("kept");
    kept.SetLocalPosition({1.0f, 2.0f, 3.0f});
    kept.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::quat rotation = kept.Rotation();
    kept.SetParent(&parent);
    EXPECT_VEC3_NEAR(kept.Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(SameRotation(kept.Rotation(), rotation));
    // Keeping world scale 1 under a parent of scale 2 means the local scale had to become 0.5.
    EXPECT_VEC3_NEAR(kept.LossyScale(), glm::vec3(1.0f));

    Transform& local = MakeTransform("local");
    local.SetLocalPosition({1.0f, 0.0f, 0.0f});
    local.SetParent(&parent, false);
    EXPECT_VEC3_NEAR(local.LocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
    // The untouched local (1, 0, 0) is scaled to (2, 0, 0), rolled to (0, 2, 0) and moved by the
    // parent to (0, 2, 4).
    EXPECT_VEC3_NEAR(local.Position(), glm::vec3(0.0f, 2.0f, 4.0f));

    kept.SetParent(nullptr);
    EXPECT_EQ(kept.Parent(), nullptr);
    EXPECT_VEC3_NEAR(kept.Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // Only "local" is left, so detaching also took "kept" out of the old parent's list.
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(TransformTest, AHierarchyCannotContainACycle) {
    Transform& a = MakeTransform("a");
    Transform& b = MakeTransform("b", &a);
    Transform& c = MakeTransform("c", &b);
    // Both calls are refused without an error: c is a descendant of a, and a transform cannot be
    // its own parent. The chain a, b, c has to come out unchanged.
    a.SetParent(&c);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(c.IsChildOf(a));
    EXPECT_FALSE(a.IsChildOf(c));
    EXPECT_EQ(&c.Root(), &a);
}

TEST_F(TransformTest, FindFollowsNamesAndPathsAmongDirectChildren) {
    Transform& root = MakeTransform("root");
    Transform& arm = MakeTransform("arm", &root);
    Transform& hand = MakeTransform("hand", &arm);
    MakeTransform("hand", &root);  // a second "hand", one level up
    // Only direct children are matched for each part of a path, so this gives root's own "hand"
    // and not the one below "arm".
    Transform& firstHand = *root.Find("hand");
    EXPECT_NE(&firstHand, &hand);
    EXPECT_EQ(root.Find("arm/hand"), &hand);
    EXPECT_EQ(root.Find("arm"), &arm);
    EXPECT_EQ(root.Find("hand/arm"), nullptr);
    // An empty part, at the end, at the start or as the whole path, matches nothing; it does not
    // stand for the transform itself.
    EXPECT_EQ(root.Find("arm/"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(root.Find("/arm"), nullptr);
    EXPECT_EQ(root.Find("leg"), nullptr);
    // No frame runs between this and the lookup, so the skipping must start at Destroy and not
    // when the object is freed.
    engine::Object::Destroy(&arm.GetGameObject());
    EXPECT_EQ(root.Find("arm/hand"), nullptr) << "objects being destroyed are skipped";
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    Transform& root = MakeTransform("root");
    Transform& a = MakeTransform("a", &root);
    Transform& b = MakeTransform("b", &root);
    Transform& c = MakeTransform("c", &root);
    c.SetAsFirstSibling();
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&c, &a, &b}));
    // An index past the end is cut to the last place, turning c, a, b into a, b, c.
    c.SetSiblingIndex(99);
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&a, &b, &c}));
    EXPECT_EQ(b.SiblingIndex(), 1);
}

struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 forward;
};

// Takes the engine and MakeTransform from TransformTest and adds the parameter; each case runs as
// a test of its own.
class EulerTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerTest, EulerAnglesRoundTripAndTurnForwardAsAuthored) {
    const EulerCase& c = GetParam();
    Transform& t = MakeTransform("t");
    t.SetLocalEulerAngles(c.degrees);
    EXPECT_VEC3_NEAR(t.Forward(), c.forward);
    // The rotations are compared and not the angles, since different angles can give the same
    // turn. At pitch 90, for example, yaw and roll act about the same axis.
    EXPECT_TRUE(SameRotation(Transform::EulerToRotation(t.LocalEulerAngles()), t.LocalRotation()));
}

// Positive pitch looks down. For {30, 45, 60}, y is -sin 30 = -0.5, while x and z are cos 30 * sin
// 45 and cos 30 * cos 45, both 0.6124. Roll does not move forward, as {0, 0, 45} shows.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}}, EulerCase{{0, 90, 0}, {1, 0, 0}},
                                           EulerCase{{0, -90, 0}, {-1, 0, 0}}, EulerCase{{90, 0, 0}, {0, -1, 0}},
                                           EulerCase{{0, 0, 45}, {0, 0, 1}},
                                           EulerCase{{30, 45, 60}, {0.6124f, -0.5f, 0.6124f}}));

TEST_F(TransformTest, EulerAnglesReadBackInTheZeroTo360Range) {
    Transform& t = MakeTransform("t");
    t.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    EXPECT_VEC3_NEAR(t.LocalEulerAngles(), glm::vec3(0.0f, 270.0f, 0.0f));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Transform& t = MakeTransform("t");
    t.SetPosition({1.0f, 0.0f, 0.0f});
    t.LookAt({1.0f, 0.0f, -5.0f});
    EXPECT_VEC3_NEAR(t.Forward(), glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_VEC3_NEAR(t.Up(), glm::vec3(0.0f, 1.0f, 0.0f));
    t.LookAt({1.0f, 10.0f, 0.0f});  // straight up: up and forward coincide
    EXPECT_VEC3_NEAR(t.Forward(), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat before = t.Rotation();
    // A target at the transform's own position gives no direction, so the rotation has to stay as
    // it was.
    t.LookAt(t.Position());
    EXPECT_TRUE(SameRotation(t.Rotation(), before));
}

TEST_F(TransformTest, WorldSettersWorkUnderATurnedParent) {
    Transform& parent = MakeTransform("parent");
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalPosition({3.0f, 0.0f, 0.0f});
    Transform& child = MakeTransform("child", &parent);
    // World setters must undo the parent: the offset (0, 0, 2) from the parent becomes local (-2,
    // 0, 0) under yaw 90.
    child.SetPosition({3.0f, 0.0f, 2.0f});
    child.SetEulerAngles({0.0f, 0.0f, 0.0f});
    EXPECT_VEC3_NEAR(child.Position(), glm::vec3(3.0f, 0.0f, 2.0f));
    EXPECT_VEC3_NEAR(child.Forward(), glm::vec3(0.0f, 0.0f, 1.0f));
    // Facing world +Z under a parent yawed 90 needs a local yaw of -90, read back as 270.
    EXPECT_VEC3_NEAR(child.LocalEulerAngles(), glm::vec3(0.0f, 270.0f, 0.0f));
    child.Translate({0.0f, 1.0f, 0.0f});
    EXPECT_VEC3_NEAR(child.Position(), glm::vec3(3.0f, 1.0f, 2.0f));
}

} // namespace
